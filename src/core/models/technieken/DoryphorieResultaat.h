#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/technieken/DoryphoreSatelliet.h"

namespace vdv {

// The spear-bearers of one light.
struct DoryphorieResultaat {
    AstroPoint Significator = AstroPoint::Zon; // Zon or Maan
    Lijst<DoryphoreSatelliet> Satellieten;     // in the position list's order

    VDV_RECORD(DoryphorieResultaat, Significator, Satellieten)
};

} // namespace vdv
