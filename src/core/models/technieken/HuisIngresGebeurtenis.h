#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

#include <cstdint>

namespace vdv {

// A transiting point crossing a cusp of the natal houses.
struct HuisIngresGebeurtenis {
    DateTimeOffset Moment;
    AstroPoint Punt = AstroPoint::Zon;
    std::int32_t VanHuis = 1;  // 1..12
    std::int32_t NaarHuis = 1; // 1..12
    double CuspLongitude = 0.0;
    bool IsRetrograde = false;

    VDV_RECORD(HuisIngresGebeurtenis, Moment, Punt, VanHuis, NaarHuis, CuspLongitude, IsRetrograde)
};

} // namespace vdv
