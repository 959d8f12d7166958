#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

namespace vdv {

// One period of the decennials (129 months) with its seven sub-periods.
struct Decennial {
    AstroPoint Planeet = AstroPoint::Zon;
    DateTime Start;               // inclusive
    DateTime Eind;                // exclusive; the next period's Start
    Lijst<Decennial> SubPeriodes; // seven for a main period, none for a sub-period

    VDV_RECORD(Decennial, Planeet, Start, Eind, SubPeriodes)
};

} // namespace vdv
