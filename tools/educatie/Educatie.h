#pragma once

// The education texts of the screens as files (data/educatie): reading them, the rules they
// follow, and the C++ tables the desktop is built with (desktop/weergave/EducatieTabellen.h).
// Used by the build (to compile the texts into the program) and by the test educatie_check.

#include "Naslag.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::catalogus {
struct Termenlijst;
}

namespace vdv::educatie {

using naslag::kTalen;
using naslag::Melding;

struct Sectie {
    int Nummer = -1; // the entry's number in a numbered content ("=== [12] Title"), else -1
    std::string Titel;
    std::string Tekst;
    int Regel = 0;
};

// One list of sections of a screen, "retrograde/beginner", in the four languages: the file
// <screen>/<content>.<language>.txt.
struct Inhoud {
    std::string Sleutel;
    std::array<std::vector<Sectie>, 4> PerTaal;
    std::array<std::string, 4> Bestand; // relative to the folder; empty when it is missing
};

struct Educatie {
    std::vector<Inhoud> Inhouden; // in the order of their keys
    // The contents whose languages have different numbers of sections on purpose, with the
    // number of each language (aantallen.tsv).
    std::map<std::string, std::array<int, 4>> Aantallen;
    std::vector<Melding> Fouten; // what could not be read
};

// Reads the folder. What cannot be read is reported in Fouten, the rest is kept.
Educatie Lees(const std::filesystem::path& map);

// The words of a text that speak to the reader in the form its language does not use here:
// Dutch "u" (the texts say "je"), German "du" and its imperative (the texts say "Sie"), French
// "tu" and its imperative (the texts say "vous"). One message per word found.
std::vector<std::string> AansprekingFouten(std::string_view tekst, std::string_view taal);

// Every breach of the rules (see data/educatie/README.md).
std::vector<Melding> Controleer(const Educatie& educatie, const catalogus::Termenlijst& termen);

// The generated C++: file name -> contents.
std::vector<std::pair<std::string, std::string>> Genereer(const Educatie& educatie);

} // namespace vdv::educatie
