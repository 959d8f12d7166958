#pragma once

// The explanations of the progressions and directions screen, in Dutch, English, German and
// French, at two reading levels: twelve sections for the astrologer (the screen, each of the
// five methods, converse directions, age and date, the two marks, the aspect table, the
// directed angles, which points appear) and six for the beginner.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class ProgressiesEducatieContent {
public:
    ProgressiesEducatieContent() = delete;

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
