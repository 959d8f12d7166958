#pragma once

// The explanations beside the horary screen, in Dutch, English, German and French: what a
// horary chart is and how it is judged (radicality, the house of the question,
// significators, perfection and its hindrances, receptions, dignities, lots, stars,
// timing) and what the options of the screen change. Paragraphs are separated by an empty
// line; list items begin with "• ". Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class UurhoekEducatieContent {
public:
    UurhoekEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static EducatieSecties Items(std::string_view taalCode);

    static EducatieSecties ItemsNl();
    static EducatieSecties ItemsEn();
    static EducatieSecties ItemsDe();
    static EducatieSecties ItemsFr();
};

} // namespace vdv
