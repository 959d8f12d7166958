#pragma once

// The term list: for the technical words of astrology, the one spelling each language uses and
// the other spellings a text must not use (referentie/termen.tsv of the catalogue). Every text the
// program shows is held against it: the catalogue, the glossary, the history and the
// education texts.
//
// A listed spelling is found as a whole word (or words) in the folded form of the text, so
// case and accents do not matter ("Huizensysteem", "huizensysteem"); a fixed name that keeps
// the other spelling on purpose (a screen's title, a work's title) is written in the row's
// exceptions and passes where it stands.

#include "Catalogus.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::catalogus {

struct TermRegel {
    std::string Begrip;               // the concept, as the first column names it
    int Taal = 0;                     // index into kTalen
    std::vector<std::string> Termen;  // the spellings to use (for the message)
    std::vector<std::string> Niet;    // the other spellings, folded
    std::vector<std::string> Behalve; // fixed names that keep one of them, folded
    int Regel = 0;
};

struct Termenlijst {
    std::vector<TermRegel> Regels;
    std::vector<Melding> Fouten; // what could not be read
};

Termenlijst LeesTermen(const std::filesystem::path& bestand);
Termenlijst LeesTermenUitTekst(std::string_view tekst, const std::string& naam = "termen.tsv");

// The other spellings the text uses, one message each ("'huizensysteem': the term list has
// 'huissysteem'"), in the order of the list.
std::vector<std::string> TermFouten(const Termenlijst& lijst, std::string_view tekst, std::string_view taal);

} // namespace vdv::catalogus
