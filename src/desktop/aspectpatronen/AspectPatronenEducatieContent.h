#pragma once

// The explanations beside the aspect patterns screen, in Dutch, English, German and
// French: an introduction, then one section per pattern kind (grand trine, T-square,
// grand cross, yod, kite, minor grand trine, hard rectangle, Thor's hammer, irritation
// triangle, Pythagorean triangle, the small, medium and large learning triangle, golden
// yod, cradle, butterfly, double yod key, mystic rectangle, stellium, boomerang yod,
// grand sextile, pentagram, wedge, trapezium). Each text is one paragraph naming the
// figure's aspects, its apex where it has one, and its meaning; the butterfly and the
// trapezium are described by the aspects their detection looks for. Every call makes the
// set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class AspectPatronenEducatieContent {
public:
    AspectPatronenEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
