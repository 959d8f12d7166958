#pragma once

// One part of a distribution circle (a quadrant, the eastern or western half, the half
// above or below the horizon): its caption and the chart points in it, in display order.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

#include <string>

namespace vdv {

struct VerdelingsSector {
    std::string Label;
    Lijst<AstroPoint> Punten;
    VDV_RECORD(VerdelingsSector, Label, Punten)
};

} // namespace vdv
