#pragma once

// The explanations of the lunar-return location finder at two reading levels, in Dutch,
// English, German and French. The astrologer reads that the lunar return works inside the
// solar return, what shifts with the place (Dutch and English only), the rules applied, that
// R14 is left out, what is not scored and the five themes; the beginner reads what a lunar
// return adds, why the solar return comes first and how to choose a theme per month. Every
// call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class LunaarLocatieZoekerEducatieContent {
public:
    LunaarLocatieZoekerEducatieContent() = delete;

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
