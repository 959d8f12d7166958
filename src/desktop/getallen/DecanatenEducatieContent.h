#pragma once

// The explanations beside the decans screen, in Dutch, English, German and French: five
// sections per language (what a decan is, the Chaldean faces, the triplicity decans, the same
// with the modern rulers, how the three systems differ, with worked examples).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class DecanatenEducatieContent {
public:
    DecanatenEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
