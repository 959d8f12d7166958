#pragma once

// The twelve explanations of the life-line screen, in Dutch, English, German and French, in
// the same order in every language: what the life line is, the cycles of Saturn, Jupiter,
// Uranus, Chiron, the lunar nodes, Neptune and Pluto, the progressed lunation, the solar and
// lunar returns and the firdaria. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class LevenslijnEducatieContent {
public:
    LevenslijnEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
