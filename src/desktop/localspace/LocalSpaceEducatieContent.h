#pragma once

// The explanations of the local-space screen at two reading levels, in Dutch, English, German
// and French. The astrologer reads what the technique is and where it comes from, how azimuth
// and height are computed, how compass and map go together, the planets' archetypes by
// direction, its use for a home, relocated local space and how it compares with
// astrocartography; the beginner reads what it is, how to read the compass, one direction read
// through, what it is good for and where it stops. Every call makes the set anew.

#include "desktop/weergave/EducatieInhoud.h"

#include <string_view>

namespace vdv {

class LocalSpaceEducatieContent {
public:
    LocalSpaceEducatieContent() = delete;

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
