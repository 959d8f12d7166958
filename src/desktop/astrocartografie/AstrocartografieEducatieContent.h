#pragma once

// The explanations of the astrocartography screen at two reading levels, in Dutch, English,
// German and French. The astrologer reads thirteen sections: the method and its schools, the
// four line types, the orb of a line, parans, the projections, the reference latitudes,
// relocation against travel, planet and angle combined, in mundo against in zodiaco,
// cyclocartography, the solar return on the map and the two sections on choosing a birthday
// place. The beginner reads eight: what the map is, AC against MC, which line for which
// question, no line is bad, the map in five steps, common mistakes and the solar return
// travelled to. Every call makes the set anew; the texts hold no headings.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class AstrocartografieEducatieContent {
public:
    AstrocartografieEducatieContent() = delete;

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
