#pragma once

// The explanations of the solar-return location finder at two reading levels, in Dutch,
// English, German and French. The astrologer reads what the method is, every scored rule
// with its points, the fixed weights and orbs, the rules that need a transit, what is not
// scored, tips and the five themes (German and French join the weights with the transit
// rules and leave the tips out); the beginner reads what the screen does, why one place
// scores better, why to choose one theme and how to read the list. Every call makes the
// set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class SolaarLocatieZoekerEducatieContent {
public:
    SolaarLocatieZoekerEducatieContent() = delete;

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
