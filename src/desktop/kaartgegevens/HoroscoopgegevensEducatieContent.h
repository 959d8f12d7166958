#pragma once

// The explanations of the chart data screen at two levels, in Dutch, English, German and
// French. For the astrologer twelve sections: the screen, the wheel, the time measures, the
// Julian day, Vertex and East Point, reading the positions, declination, out of bounds, the
// houses and their rulers, the I-Ching division, the distributions and the options. For the
// beginner seven, in plain words: the screen, the wheel, the planets, declination, out of
// bounds, the houses and the pie charts. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class HoroscoopgegevensEducatieContent {
public:
    HoroscoopgegevensEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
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
