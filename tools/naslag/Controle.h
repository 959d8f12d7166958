#pragma once

// The rules of the glossary and the history (what naslag_check enforces), and the rules of
// one text that every shown text follows (typography and terms of its language, the form of
// its paragraphs), for the education texts too.

#include "Naslag.h"

#include <map>

namespace vdv::catalogus {
struct Termenlijst;
}

namespace vdv::naslag {

// The sizes the content keeps, per language.
struct Maten {
    int Begrippen = 0, Onderwerpen = 0, Alineas = 0, Koppen = 0;
    std::size_t BegrippenTekens = 0, KortsteOnderwerp = 0, LangsteOnderwerp = 0;
    int AstroloogSecties = 0, AstroloogAlineas = 0, AstroloogKoppen = 0;
    std::size_t AstroloogTekens = 0;
    int BeginnerSecties = 0, BeginnerAlineas = 0, BeginnerKoppen = 0;
    std::size_t BeginnerTekens = 0;
    std::size_t KortsteBijschrift = 0, LangsteBijschrift = 0;
};

struct Uitslag {
    std::vector<Melding> Fouten;
    std::array<Maten, 4> PerTaal;
    int Afbeeldingen = 0, AstroloogMetAfbeelding = 0, BeginnerMetAfbeelding = 0;
};

// The bounds the rules hold the content to. The program's own content is checked against
// Grenzen{}; the tests give smaller ones for their small folders.
struct Grenzen {
    int Begrippen = 84;
    int AstroloogSecties = 66;
    int BeginnerSecties = 53;
    int Afbeeldingen = 64;
    int AstroloogMetAfbeelding = 64;
    int BeginnerMetAfbeelding = 50;
    // The drawings per era (0 to 6) at each level, and the sections (counted from 0) that have
    // none. Empty: not checked.
    std::vector<int> AstroloogAfbeeldingenPerTijdperk = {9, 3, 5, 7, 9, 7, 24};
    std::vector<int> BeginnerAfbeeldingenPerTijdperk = {9, 2, 2, 9, 4, 3, 21};
    std::vector<int> AstroloogZonderAfbeelding = {42, 44};
    std::vector<int> BeginnerZonderAfbeelding = {30, 32, 52};
    // The order of the table, which is the order of the credits list: first the drawings in the
    // order of the astrologer's sections they illustrate, then those of these sections, in this
    // order.
    std::vector<int> AstroloogAchteraan = {27, 32, 14, 30, 57, 34, 38, 51, 54, 61};
    std::size_t OnderwerpMin = 243, OnderwerpMax = 1538;
    // German and French say everything the English says in about eight per cent more
    // characters; the upper bounds leave room for that.
    std::size_t BegrippenTotaalMin = 74000, BegrippenTotaalMax = 83500;
    std::size_t AstroloogTotaalMin = 350000, AstroloogTotaalMax = 380000;
    std::size_t BeginnerTotaalMin = 78000, BeginnerTotaalMax = 89000;
    std::size_t BijschriftMin = 46, BijschriftMax = 200;
    // The beginner's section that ends with its sources in every language (the one on the names
    // of the weekdays); -1 for none.
    int BeginnerBronnenSectie = 8;
    // The topics (term, topic, counted from 1) whose text begins with a heading of its own.
    std::vector<std::pair<int, int>> BeginMetKop = {{9, 2}, {52, 2}};
    // How many sentences a topic or a section may have more or fewer than the English one: a
    // language joins or splits a sentence now and then, it does not drop one.
    int ZinnenSpeling = 1;
};

// The sentences of a text as a reader counts them, headings and source lists left out: a full
// stop, question or exclamation mark before the end of a paragraph, or before a blank and a
// capital, ends one; the full stop of an abbreviation, an initial or a German ordinal ("am
// 14. März") does not.
int Zinnen(std::string_view tekst, std::string_view taal);

Uitslag Controleer(const Naslag& naslag, const catalogus::Termenlijst& termen, const Grenzen& grenzen = {});

// The faults of one shown text of a language: its form (no carriage return, tab, triple line
// feed or blank at a line's end, no heading without a body where `kopMetTekst`), the typography
// of the catalogue and the term list.
std::vector<std::string> TekstFouten(std::string_view tekst, std::string_view taal,
                                     const catalogus::Termenlijst& termen, bool kopMetTekst = true);

} // namespace vdv::naslag
