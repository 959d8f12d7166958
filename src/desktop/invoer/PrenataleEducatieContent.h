#pragma once

// The explanations beside the three pre-natal charts (syzygy, lunation, eclipse), for
// beginners and for astrologers, in Dutch, English, German and French. Each set is four
// (heading, text) pairs; a text is an opening paragraph, an empty line, a line "#" with a
// subheading, and the closing paragraph on the next line, as an
// education panel reads it. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class PrenataleEducatieContent {
public:
    using Set = EducatieSecties;

    PrenataleEducatieContent() = delete;

    // "en", "de" and "fr" give their language (compared exactly); every other code Dutch.
    static Set Beginner(std::string_view taalCode);
    static Set Astroloog(std::string_view taalCode);

    static Set BeginnerNl();
    static Set AstroloogNl();
    static Set BeginnerEn();
    static Set AstroloogEn();
    static Set BeginnerDe();
    static Set AstroloogDe();
    static Set BeginnerFr();
    static Set AstroloogFr();
};

} // namespace vdv
