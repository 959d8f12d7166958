#pragma once

// The explanations beside the aspect grid, in Dutch, English, German and French: what the
// grid is, how to read it, its colours and its orbs. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class AspectGridEducatieContent {
public:
    AspectGridEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
