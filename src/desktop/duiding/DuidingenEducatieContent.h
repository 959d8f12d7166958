#pragma once

// The explanations beside the interpretations screen, in Dutch, English, German and French:
// nine sections per language (what the screen shows, what a Sabian symbol is, where the
// symbols come from, how a degree gets its symbol, why only in the tropical zodiac, the
// layers sign, house and aspects, birth chart and solar return, the points covered, how to
// read the result).

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class DuidingenEducatieContent {
public:
    DuidingenEducatieContent() = delete;

    // "en", "de" and "fr" give their language; every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
