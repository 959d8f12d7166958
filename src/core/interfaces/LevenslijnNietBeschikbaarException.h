#pragma once

// Raised by the life-line service for a chart that has no generating moment of its own
// (a composite chart) or whose calculation context cannot be trusted. The message is
// "Levenslijn niet beschikbaar: " followed by the reason's member name.

#include "core/base/RedenFout.h"
#include "core/enums/LevenslijnOnbeschikbaarReden.h"

namespace vdv {

class LevenslijnNietBeschikbaarException : public RedenFout<LevenslijnOnbeschikbaarReden> {
public:
    explicit LevenslijnNietBeschikbaarException(LevenslijnOnbeschikbaarReden reden)
        : RedenFout("Levenslijn niet beschikbaar: ", reden)
    {
    }
};

} // namespace vdv
