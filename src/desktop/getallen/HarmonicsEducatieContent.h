#pragma once

// The explanations beside the harmonics screen, in Dutch, English, German and French: four
// sections per language (what a harmonic chart is, what each offered factor shows, one line
// per factor, how to read the two tables, practical use).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class HarmonicsEducatieContent {
public:
    HarmonicsEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
