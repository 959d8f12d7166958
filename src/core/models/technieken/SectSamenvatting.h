#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/technieken/SectPlanetStatus.h"

namespace vdv {

// The sect of a chart.
struct SectSamenvatting {
    AstroPoint SectLight = AstroPoint::Zon; // Zon by day, Maan by night, unless forced
    bool IsDagKaart = false;
    Lijst<SectPlanetStatus> Planeten; // one per position, in the position list's order

    VDV_RECORD(SectSamenvatting, SectLight, IsDagKaart, Planeten)
};

} // namespace vdv
