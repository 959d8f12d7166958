#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// A point crossing into another sign.
struct IngresGebeurtenis {
    DateTimeOffset Moment;
    AstroPoint Punt = AstroPoint::Zon;
    Zodiac VanTeken = Zodiac::Ram;
    Zodiac NaarTeken = Zodiac::Ram;
    bool IsRetrograde = false; // crossed moving backwards, back into the previous sign

    VDV_RECORD(IngresGebeurtenis, Moment, Punt, VanTeken, NaarTeken, IsRetrograde)
};

} // namespace vdv
