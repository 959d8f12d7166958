#pragma once

#include "core/enums/AstroPoint.h"

namespace vdv {

// The orbs of the relocation rules.
class DiscepoloRegels {
public:
    DiscepoloRegels() = delete;

    // Degrees within which the rule set counts a conjunction or hard aspect of the
    // point: 5 for the Sun to Mars, 3 for Jupiter and Saturn, 1 for Pluto, 2 for
    // Uranus, Neptune and every other point.
    static double OrbVoor(AstroPoint punt) noexcept;
};

} // namespace vdv
