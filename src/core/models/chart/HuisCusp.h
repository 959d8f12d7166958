#pragma once

// One house cusp of a computed chart.

#include "core/base/Record.h"

namespace vdv {

struct HuisCusp {
    int Huis = 0;           // 1 to 12
    double Longitude = 0.0; // ecliptic longitude of the cusp, degrees
    VDV_RECORD(HuisCusp, Huis, Longitude)
};

} // namespace vdv
