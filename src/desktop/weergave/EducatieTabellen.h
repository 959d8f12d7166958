#pragma once

// The education texts of the screens as the build compiles them from data/educatie (the
// generator is tools/educatie; the rules are checked by the test educatie_check). A content
// is named by its file without the language, "retrograde/beginner"; languages are indexed
// 0 nl, 1 en, 2 de, 3 fr. The tables live for the whole process.

#include <cstddef>
#include <span>
#include <string_view>

namespace vdv::educatietabellen {

struct Sectie {
    int Nummer; // the entry's number in a numbered content (the rulership screens), else -1
    std::string_view Titel;
    std::string_view Tekst;
};

// The sections of the content in the language, in file order; empty for a key or language
// the data does not hold.
std::span<const Sectie> Secties(std::string_view sleutel, std::size_t taal);
bool Bestaat(std::string_view sleutel);

} // namespace vdv::educatietabellen
