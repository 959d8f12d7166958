#pragma once

// The decan (face) of a longitude: its sign, which third of the sign, and that third's
// ruler under the chosen decan system.

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

namespace vdv {

struct DecanaatInfo {
    Zodiac Teken = Zodiac::Ram;
    int Decanaat = 1; // 1, 2 or 3
    AstroPoint Heerser = AstroPoint::Zon;
    double GraadInTeken = 0.0; // [0, 30)
    VDV_RECORD(DecanaatInfo, Teken, Decanaat, Heerser, GraadInTeken)
};

} // namespace vdv
