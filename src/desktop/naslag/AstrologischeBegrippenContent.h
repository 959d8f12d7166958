#pragma once

// The glossary of astrological terms, part of the program itself, in Dutch, English, German
// and French: every language has the same terms in the same order, each with its search
// keywords (matched by the search, never shown) and its topics (a title and a text in the
// raw text form of the education panels: paragraphs separated by an empty line, a heading
// opened by "#"). The texts are written in data/naslag/begrippen and compiled into the
// program; every call builds the records anew.

#include "core/base/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

struct Onderwerp {
    std::string Titel;
    std::string Inhoud;
    VDV_RECORD(Onderwerp, Titel, Inhoud)
};

struct Begrip {
    std::string Term;
    std::vector<std::string> Trefwoorden;
    std::vector<Onderwerp> Onderwerpen; // at least one
};

class AstrologischeBegrippenContent {
public:
    AstrologischeBegrippenContent() = delete;

    // "nl", "en", "de" or "fr" (exactly); none for any other code.
    static std::optional<std::vector<Begrip>> VoorTaal(std::string_view taal);
    // The language's terms, the Dutch ones for any other code.
    static std::vector<Begrip> Items(std::string_view taal);

    static std::vector<Begrip> ItemsNl();
    static std::vector<Begrip> ItemsEn();
    static std::vector<Begrip> ItemsDe();
    static std::vector<Begrip> ItemsFr();

    // The terms in blocks of 21: Deel1 the terms 1 to 21, Deel2 22 to 42, Deel3 43 to 63,
    // Deel4 64 to 84.
    static constexpr std::size_t TermenPerDeel = 21;
    static std::vector<Begrip> ItemsEnDeel1();
    static std::vector<Begrip> ItemsEnDeel2();
    static std::vector<Begrip> ItemsEnDeel3();
    static std::vector<Begrip> ItemsEnDeel4();
    static std::vector<Begrip> ItemsDeDeel1();
    static std::vector<Begrip> ItemsDeDeel2();
    static std::vector<Begrip> ItemsDeDeel3();
    static std::vector<Begrip> ItemsDeDeel4();
    static std::vector<Begrip> ItemsFrDeel1();
    static std::vector<Begrip> ItemsFrDeel2();
    static std::vector<Begrip> ItemsFrDeel3();
    static std::vector<Begrip> ItemsFrDeel4();
};

} // namespace vdv
