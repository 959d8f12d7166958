#pragma once

// The explanations of the antiscia screen, in Dutch, English, German and French, at two
// reading levels: four sections for the astrologer (definition and astronomical basis,
// contra-antiscia, interpretation and orbs, history) and three for the beginner (what
// antiscia are, what they mean in a chart, how they are found).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class AntiscionenEducatieContent {
public:
    AntiscionenEducatieContent() = delete;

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
