#pragma once

// The explanations beside the dispositors screen, in Dutch, English, German and French: four
// sections per language, in the order the panel shows them (the chain with an example, final
// dispositors and loops, mutual reception, the classical against the modern rulers). A text
// is two or three paragraphs separated by an empty line. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class DispositoriesEducatieContent {
public:
    DispositoriesEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
