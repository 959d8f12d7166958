#pragma once

// The explanations beside the aspect list, in Dutch, English, German and French: four
// (heading, text) pairs per language, in the order the panel shows them. A text is two or
// three paragraphs separated by an empty line, without subheadings, as an
// education panel reads it. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class AspectenlijstEducatieContent {
public:
    using Set = EducatieSecties;

    AspectenlijstEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static Set Items(std::string_view taalCode);

    static Set ItemsNl();
    static Set ItemsEn();
    static Set ItemsDe();
    static Set ItemsFr();
};

} // namespace vdv
