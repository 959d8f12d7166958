#pragma once

// The explanations beside the planet patterns screen, in Dutch, English, German and French:
// eleven sections per language (what the whole-chart shapes are, seven or ten planets, then
// one section per shape with the limits in degrees by which the screen finds it).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class PlaneetPatronenEducatieContent {
public:
    PlaneetPatronenEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
