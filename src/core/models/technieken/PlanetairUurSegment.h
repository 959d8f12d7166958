#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

#include <cstdint>

namespace vdv {

// One of the 24 planetary hours of a planetary day. Day hours carry the offset of the
// sunrise, night hours that of the sunset.
struct PlanetairUurSegment {
    DateTimeOffset Start; // inclusive
    DateTimeOffset Eind;  // exclusive; the next segment's Start
    AstroPoint Planeet = AstroPoint::Zon;
    bool IsDagUur = false;      // between sunrise and sunset
    std::int32_t UurNummer = 1; // 1..12 by day, 13..24 by night

    VDV_RECORD(PlanetairUurSegment, Start, Eind, Planeet, IsDagUur, UurNummer)
};

} // namespace vdv
