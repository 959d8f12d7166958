#pragma once

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"

#include <span>

namespace vdv {

// The house in which an ecliptic longitude falls: the one house-of-a-longitude
// routine of the whole system.
class HuisHeerschappij {
public:
    HuisHeerschappij() = delete;

    // The `Huis` of the first cusp (in list order) whose span up to the next cusp holds
    // the longitude (the last span wraps to the first cusp, and a span across 0° wraps
    // too). The longitude is taken as it is, not normalised. No match (no cusps, a
    // value outside 0..360, NaN) gives house 1, with a warning when a logger is given.
    static int BepaalHuis(std::span<const HuisCusp> cusps, ISternwaldLogger* logger, double lengte);
};

} // namespace vdv
