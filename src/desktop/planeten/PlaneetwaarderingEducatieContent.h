#pragma once

// The explanations beside the planet rating screen, in Dutch, English, German and French:
// four sections per language (the dignities and their points, the debilities, reading the
// total, day and night births).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class PlaneetwaarderingEducatieContent {
public:
    PlaneetwaarderingEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
