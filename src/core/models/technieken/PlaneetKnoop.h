#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

namespace vdv {

// The nodes of one planet's own orbit on the ecliptic.
struct PlaneetKnoop {
    AstroPoint Planeet = AstroPoint::Zon;
    double AscendingNodeLongitude = 0.0;
    double DescendingNodeLongitude = 0.0;
    Zodiac AscendingTeken = Zodiac::Ram;
    Zodiac DescendingTeken = Zodiac::Ram;

    VDV_RECORD(PlaneetKnoop, Planeet, AscendingNodeLongitude, DescendingNodeLongitude, AscendingTeken, DescendingTeken)
};

} // namespace vdv
