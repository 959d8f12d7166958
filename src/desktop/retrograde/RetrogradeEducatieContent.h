#pragma once

// The explanations of the retrograde periods screen at two reading levels, in Dutch, English,
// German and French: seven sections for the beginner (the word, why a planet seems to go
// back, the phases and the shadow, how often per planet, myths, retrograde planets at birth,
// how to read the screen) and eleven for the astrologer (stations and daily motion, the
// shadow zone, the synodic cycle, each planet or group, the birth chart, elections, common
// mistakes). Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class RetrogradeEducatieContent {
public:
    RetrogradeEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Beginner(std::string_view taalCode);
    static EducatieSecties Astroloog(std::string_view taalCode);

    static EducatieSecties BeginnerNl();
    static EducatieSecties BeginnerEn();
    static EducatieSecties BeginnerDe();
    static EducatieSecties BeginnerFr();
    static EducatieSecties AstroloogNl();
    static EducatieSecties AstroloogEn();
    static EducatieSecties AstroloogDe();
    static EducatieSecties AstroloogFr();
};

} // namespace vdv
