#pragma once

// The glossary, the history and the history's pictures as the build compiles them from
// data/naslag (the generator is tools/naslag; the rules are checked by the test naslag_check).
// Languages are indexed 0 nl, 1 en, 2 de, 3 fr. The tables live for the whole process.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vdv::naslagtabellen {

using Vier = std::array<std::string_view, 4>;

struct Onderwerp {
    std::string_view Titel;
    std::string_view Inhoud;
};

struct Begrip {
    std::string_view Term;
    std::span<const std::string_view> Trefwoorden;
    std::span<const Onderwerp> Onderwerpen;
};

struct Sectie {
    std::string_view Titel;
    std::string_view Tekst;
    int Tijdperk; // 0 to 6
};

struct Afbeelding {
    std::string_view Sleutel;
    std::string_view Bestand;        // "mesopotamie-maansikkel.svg"
    std::string_view AstroloogTitel; // the Dutch title of the astrologer's section it illustrates
    std::string_view BeginnerTitel;  // the same for the beginner, or empty
    Vier Bijschrift;
    std::string_view Svg; // the drawing
};

std::span<const Begrip> Begrippen(std::size_t taal);
std::span<const Sectie> Astroloog(std::size_t taal);
std::span<const Sectie> Beginner(std::size_t taal);
// The names of the seven eras.
std::span<const Vier> Tijdperken();
std::span<const Afbeelding> Afbeeldingen();
// The credits row: its title, the heading of its list and its introduction.
const Vier& VerantwoordingTitel();
const Vier& VerantwoordingKop();
const Vier& VerantwoordingInleiding();

} // namespace vdv::naslagtabellen
