#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

namespace vdv {

// One period of the firdaria with its seven sub-periods.
struct FirdariaPeriode {
    AstroPoint Planeet = AstroPoint::Zon; // a planet, or Knoop / Zuidknoop for the node periods
    DateTime Start;                       // inclusive
    DateTime Eind;                        // exclusive; the next period's Start
    Lijst<FirdariaPeriode> SubPeriodes;   // seven for a main period, none for a sub-period

    VDV_RECORD(FirdariaPeriode, Planeet, Start, Eind, SubPeriodes)
};

} // namespace vdv
