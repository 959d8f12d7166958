#pragma once

#include "core/calculation/HalfsomData.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"

#include <vector>

namespace vdv {

// Midpoints of every pair of selected points and the points that occupy them by a
// hard aspect (0, 45, 90, 135, 180 degrees).
class HalfsomBerekenaar {
public:
    HalfsomBerekenaar() = delete;

    // One row per pair of the selected positions (i < j, in the order of `posities`),
    // rows without occupants included; not sorted. The order of `punten` plays no part.
    static std::vector<HalfsomData> BerekenAlle(const std::vector<PuntPositie>& posities,
                                                const std::vector<AstroPoint>& punten, double orb);

    // The first of 0, 45, 90, 135, 180 by which `lengte` lies within `orb` of
    // `middelpunt` (either side), or -1. Both longitudes are expected in [0, 360).
    static int ZoekHalfsomAspect(double middelpunt, double lengte, double orb);
};

} // namespace vdv
