#pragma once

// The content tables of the education panels: a section is a row's title and its raw text,
// and a screen's XxxEducatieContent class gives one ordered list of them per language (see
// EducatieRij.h for the whole pattern). The texts themselves are data/educatie, compiled in
// (EducatieTabellen.h).

#include "core/base/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace vdv {

// One section of a content table: the row's title and its raw text.
struct EducatieSectie {
    std::string Titel;
    std::string Tekst;
    VDV_RECORD(EducatieSectie, Titel, Tekst)
};
using EducatieSecties = std::vector<EducatieSectie>;

// The table of the language: "en", "de" and "fr" (exactly, case and all) their own, every
// other code ("nl", "EN", "en-GB", "") the Dutch one.
EducatieSecties EducatieVoorTaal(std::string_view taalCode, EducatieSecties (*nl)(), EducatieSecties (*en)(),
                                 EducatieSecties (*de)(), EducatieSecties (*fr)());

// The sections of a content of data/educatie ("retrograde/beginner") in one language, "nl",
// "en", "de" or "fr". A key or language the data does not hold is a fault of the program:
// std::out_of_range.
EducatieSecties EducatieUitData(std::string_view sleutel, std::string_view taal);

} // namespace vdv
