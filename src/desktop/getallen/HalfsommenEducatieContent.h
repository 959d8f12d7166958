#pragma once

// The explanations beside the half-sums screen, in Dutch, English, German and French: four
// sections per language (the midpoint and its opposite point, occupied midpoints, reading a
// midpoint, the method in practice).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class HalfsommenEducatieContent {
public:
    HalfsommenEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
