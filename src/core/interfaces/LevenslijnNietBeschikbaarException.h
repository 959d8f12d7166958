#pragma once

// Raised by the life-line service for a chart that has no generating moment of its own
// (a composite chart) or whose calculation context cannot be trusted. The message is
// "Levenslijn niet beschikbaar: " followed by the reason's member name.

#include "core/base/Enum.h"
#include "core/enums/LevenslijnOnbeschikbaarReden.h"

#include <stdexcept>
#include <string>

namespace vdv {

class LevenslijnNietBeschikbaarException : public std::runtime_error {
public:
    explicit LevenslijnNietBeschikbaarException(LevenslijnOnbeschikbaarReden reden)
        : std::runtime_error("Levenslijn niet beschikbaar: " + NaamOfGetal(reden)), reden_(reden)
    {
    }

    LevenslijnOnbeschikbaarReden Reden() const noexcept { return reden_; }

private:
    LevenslijnOnbeschikbaarReden reden_;
};

} // namespace vdv
