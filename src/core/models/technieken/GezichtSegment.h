#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <cstdint>

namespace vdv {

// One of the 36 faces (decans) of the zodiac; the face ring lists them in zodiac order,
// three per sign.
struct GezichtSegment {
    Zodiac Teken = Zodiac::Ram;
    std::int32_t DecanaatIndex = 1;       // 1, 2 or 3 within the sign
    AstroPoint Heerser = AstroPoint::Zon; // ruler of the face's middle degree under the ring's decan system
    double StartGraad = 0.0;              // 30 * sign index + 0, 10 or 20

    VDV_RECORD(GezichtSegment, Teken, DecanaatIndex, Heerser, StartGraad)
};

} // namespace vdv
