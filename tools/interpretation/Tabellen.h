#pragma once

// The interpretation text tables of data/interpretation/ as files: their definitions (file,
// columns, keys), reading them, the writing rules they must follow, and the C++ made from
// them. Used by the build (to compile the texts into the program) and by the tests (to check
// the tables). The README of that folder describes the format for the writers.

#include "services/duiding/DuidingTabelSleutels.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv::duidingtabellen {

// One place in a table and what is wrong there.
struct Melding {
    std::string Plaats; // "natal-aspect-pairs.tsv:12" or a file name
    std::string Tekst;
};

// What kind of text a table holds; the rules follow from it.
enum class Soort {
    AspectPaar,   // pair texts
    HuisRapport,  // point in house, report wording
    HuisVerhaal,  // point in house, narrative wording
    TekenRapport, // point in sign, report wording
    TekenVerhaal, // point in sign, narrative wording
    Sabian,       // image and interpretation of a degree
    Kader,        // narrative framing: theme introductions, no-points texts, transitions
};

struct TabelDefinitie {
    DuidingTabel Tabel;
    std::string Bestand; // "natal-aspect-pairs.tsv"
    Soort Aard;
    bool ZonneReturn = false; // the solar-return wording; the framing tables hold both (their "kaart" column)
    std::vector<std::string> SleutelKolommen;       // "punt", "ander", "aspect"
    std::vector<std::string> VormKolommen;          // "zinnen", "opmaak", "dubbelepunt"
    std::vector<std::string> Delen;                 // the texts of a key: {""}, or {"beeld", "duiding"}
    std::vector<std::vector<std::string>> Sleutels; // every key in the order of the rows
};

// The fourteen tables in the order of DuidingTabel.
const std::vector<TabelDefinitie>& Definities();

// The text column of language `taal` (0 nl .. 3 fr) and part `deel` of a definition:
// "nl", or "nl-beeld".
std::string TekstKolom(const TabelDefinitie& d, int taal, int deel);

struct Rij {
    int Regel = 0; // the line in the file; 0 when the key has no row
    std::map<std::string, std::string> Vorm;
    // [taal][deel]; empty when not written or when the file has no column for the language
    std::array<std::array<std::string, 2>, 4> Tekst;
};

struct Tabel {
    const TabelDefinitie* Definitie = nullptr;
    bool Aanwezig = false;          // the file exists
    std::array<bool, 4> Talen = {}; // the languages that have columns
    std::vector<Rij> Rijen;         // one per key, in key order
    std::vector<Melding> Fouten;    // what could not be read: header, keys, fields
};

// Reads every table of the folder; a table whose file is missing is not Aanwezig.
std::vector<Tabel> LeesTabellen(const std::filesystem::path& map);
Tabel LeesTabel(const TabelDefinitie& d, const std::string& inhoud);

// A text that a table must hold word for word (or at least its opening words).
struct VasteTekst {
    std::string Bestand;
    std::string Sleutel; // the key values joined by single spaces
    std::string Kolom;   // "nl", "en-beeld"
    bool AlleenBegin = false;
    std::string Tekst;
    int Regel = 0;
};

struct Referentie {
    std::vector<VasteTekst> Vast;
    // (file, language) pairs that must be complete: every cell written
    std::vector<std::pair<std::string, std::string>> Volledig;
    std::vector<Melding> Fouten;
};

Referentie LeesReferentie(const std::filesystem::path& map);
Referentie LeesReferentieUitTekst(std::string_view vast, std::string_view volledig);

// The number of sentences of a text: a sentence ends at ".", "!" or "?" followed by a blank
// and a character that is not a small letter, or at the end; markup tags do not count.
int TelZinnen(std::string_view tekst);

struct Uitslag {
    std::vector<Melding> Fouten;
    // per table and language: cells written, cells in all
    std::vector<std::string> Stand;
    bool Volledig = false; // every cell of every table in Dutch
};

Uitslag Controleer(const std::vector<Tabel>& tabellen, const Referentie& referentie);

// The rules of one written cell: what is wrong with it, empty when nothing.
std::vector<std::string> CelFouten(const Tabel& tabel, std::size_t index, int taal, int deel);

// The generated C++: file name -> contents. The build lists the names as its outputs:
// DuidingCellen.h, DuidingTekstCel.cpp and DuidingCellen<Table>.cpp for every table, <Table>
// being the file name in capitalised words ("natal-aspect-pairs.tsv": NatalAspectPairs).
std::map<std::string, std::string> Genereer(const std::vector<Tabel>& tabellen);

} // namespace vdv::duidingtabellen
