#pragma once

// The explanations of the moon dates screen in Dutch, English, German and French: the moon
// phases and their meaning, eclipses, the void-of-course Moon, and how to use the dates.
// Every call makes the list anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class MaandatumsEducatieContent {
public:
    MaandatumsEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
