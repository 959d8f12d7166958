#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/SectStatus.h"

namespace vdv {

// The sect condition of one point.
struct SectPlanetStatus {
    AstroPoint Punt = AstroPoint::Zon;
    SectStatus Status = SectStatus::Neutraal; // Neutraal for every point but the seven planets
    bool IsHayyiz = false;                    // only ever with InSekte

    VDV_RECORD(SectPlanetStatus, Punt, Status, IsHayyiz)
};

} // namespace vdv
