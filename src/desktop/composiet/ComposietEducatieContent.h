#pragma once

// The explanations of the composite screen at two levels, in Dutch, English, German and
// French. For the astrologer: the midpoint method and its options, composite against
// synastry, the Davison chart, saving. For the beginner: what a composite is, composite
// against Davison, synastry aspects. Paragraphs are separated by an empty line.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class ComposietEducatieContent {
public:
    ComposietEducatieContent() = delete;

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
