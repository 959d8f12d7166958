#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <cstdint>

namespace vdv {

// A planet square the nodal axis: within the skipped-step orb of the nearer of the two
// points 90 degrees from the north node. Same members as KortBoogPlaneet but a type of
// its own: the two never compare equal.
struct SkippedStep {
    AstroPoint Planeet = AstroPoint::Zon;
    double Longitude = 0.0;
    Zodiac Teken = Zodiac::Ram;
    std::int32_t Huis = 1; // natal house

    VDV_RECORD(SkippedStep, Planeet, Longitude, Teken, Huis)
};

} // namespace vdv
