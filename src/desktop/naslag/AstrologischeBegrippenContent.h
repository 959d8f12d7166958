#pragma once

// The glossary of astrological terms, part of the program itself, in Dutch, English, German
// and French: every language has the same terms in the same order, each with its search
// keywords (matched by the search, never shown) and its topics (a title and a text in the
// raw text form of the education panels: paragraphs separated by an empty line, a heading
// opened by "#"). Every call builds the records anew.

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
};

} // namespace vdv
