#pragma once

// The explanations beside the planet distribution screen, in Dutch, English, German and
// French, at two reading levels: six sections for the astrologer (what the screen shows,
// quadrants, east and west, above and below the horizon, reading concentrations, the point
// set) and four for beginners, with sub-headings.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class PlaneetverdelingEducatieContent {
public:
    PlaneetverdelingEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Astroloog(std::string_view taalCode);
    static EducatieSecties Beginner(std::string_view taalCode);

    static EducatieSecties AstroloogNl();
    static EducatieSecties AstroloogEn();
    static EducatieSecties AstroloogDe();
    static EducatieSecties AstroloogFr();
    static EducatieSecties BeginnerNl();
    static EducatieSecties BeginnerEn();
    static EducatieSecties BeginnerDe();
    static EducatieSecties BeginnerFr();
};

} // namespace vdv
