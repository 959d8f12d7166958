#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// One spear-bearer of a light.
struct DoryphoreSatelliet {
    AstroPoint Punt = AstroPoint::Zon;
    bool IsOosterling = false; // true for the Sun's spear-bearers, false for the Moon's
    // Degrees: for the Sun how far the planet precedes it (8.5 to 45), for the Moon the
    // shortest distance to it (at most 7).
    double Graad = 0.0;
    bool IsVoorkeurSect = false; // of the light's own sect

    VDV_RECORD(DoryphoreSatelliet, Punt, IsOosterling, Graad, IsVoorkeurSect)
};

} // namespace vdv
