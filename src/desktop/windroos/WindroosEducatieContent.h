#pragma once

// The explanations beside the wind rose, in Dutch, English, German and French, at two reading
// levels: seven sections for the astrologer (what the rose is, azimuth and altitude and how the
// drawing is built, above and below the horizon, sect, reading the directions, the rose over a
// floor plan and feng shui, the rose beside local space and astrocartography) and four for
// beginners. Paragraphs are separated by an empty line; there are no headings.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class WindroosEducatieContent {
public:
    WindroosEducatieContent() = delete;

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
