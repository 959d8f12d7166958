#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <cstdint>

namespace vdv {

// A planet on the shorter arc between the lunar nodes. Same members as SkippedStep but
// a type of its own: the two never compare equal.
struct KortBoogPlaneet {
    AstroPoint Planeet = AstroPoint::Zon;
    double Longitude = 0.0;
    Zodiac Teken = Zodiac::Ram;
    std::int32_t Huis = 1; // natal house

    VDV_RECORD(KortBoogPlaneet, Planeet, Longitude, Teken, Huis)
};

} // namespace vdv
