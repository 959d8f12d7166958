#pragma once

// The texts of the source tree that a user can come to read, gathered for the checks that hold
// every shown text to one rule: the string literals of the code, the lines of the data files,
// the cells of the text tables by language.

#include <filesystem>
#include <string>
#include <vector>

namespace vdv::test {

struct BronTekst {
    std::string Plaats; // file (relative to the source tree) and line
    std::string Tekst;
};

// The string literals of a C++ or QML source, with the line each begins on (comments and
// character literals skipped, escapes left as written).
std::vector<BronTekst> StringLiterals(const std::filesystem::path& bestand);
std::vector<BronTekst> StringLiteralsIn(const std::string& bron, const std::string& naam);

// Every file below `map` (recursively) whose extension is one of `extensies`, in a fixed order.
std::vector<std::filesystem::path> BestandenMet(const std::filesystem::path& map,
                                                const std::vector<std::string>& extensies);

// The lines of a text file.
std::vector<BronTekst> Regels(const std::filesystem::path& bestand);

// The cells of a tab-separated table whose first line that is no comment names the columns,
// in the columns of language `taal` ("nl", or "nl-beeld" and the like).
std::vector<BronTekst> TaalCellen(const std::filesystem::path& bestand, const std::string& taal);

// The path as the messages write it: relative to the source tree.
std::string Relatief(const std::filesystem::path& bestand);

} // namespace vdv::test
