#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// A point of the chart that takes part in the primary-direction table.
struct PrimaireDirectiePunt {
    AstroPoint Punt = AstroPoint::Zon;
    double Lengte = 0.0; // tropical ecliptic longitude, degrees
    VDV_RECORD(PrimaireDirectiePunt, Punt, Lengte)
};

} // namespace vdv
