#pragma once

// The rules of what a text says, in the words of its language: the report texts name their point
// and their house or sign, the narrative texts never name them, the solar-return texts place
// themselves in the year and the birth-chart texts never, the pair texts name both points before
// their colon and an opposition to an angle names the opposite one, and the address form of the
// language.

#include "Tabellen.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv::duidingtabellen {

// The text without its markup tags.
std::string ZonderOpmaak(std::string_view tekst);

// The sentences of a text without its markup.
std::vector<std::string> Zinnen(std::string_view tekst);

// What is wrong with what a written text of language `taal` (0 nl .. 3 fr) says.
std::vector<std::string> InhoudFouten(const TabelDefinitie& d, const std::vector<std::string>& sleutel, int taal,
                                      int deel, const std::string& tekst);

// Whether a text of language `taal` names the point of member name `punt` in that language's words.
bool NoemtPunt(int taal, const std::string& punt, std::string_view tekst);

// The counts a whole table keeps: how many of its texts name their point, and in which keys the
// translations name it.
std::vector<Melding> TellingFouten(const Tabel& tabel);

// The lengths the texts of a table run to in a language, in characters without markup.
std::pair<int, int> Lengte(const TabelDefinitie& d, int taal, int deel);

} // namespace vdv::duidingtabellen
