#pragma once

// The explanations of the transits screen, in Dutch, English, German and French: four
// (heading, text) pairs per language in the order the panel shows them (what transits are,
// their orb, the choice of period, stations). Paragraphs are separated by an empty line.
// Every call makes the set anew.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class TransitsEducatieContent {
public:
    using Sectie = std::pair<std::string, std::string>;
    using Set = std::vector<Sectie>;

    TransitsEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static Set Items(std::string_view taalCode);

    static Set ItemsNl();
    static Set ItemsEn();
    static Set ItemsDe();
    static Set ItemsFr();
};

} // namespace vdv
