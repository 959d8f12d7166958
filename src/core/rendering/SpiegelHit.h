#pragma once

// Where the wheel placed a mirror-point glyph: the mirrored longitude (degrees, in the
// displayed zodiac), whether it is the contra-antiscion, the position it mirrors and the
// glyph centre in the surface's pixels.

#include "core/base/Record.h"
#include "core/models/chart/PuntPositie.h"

namespace vdv {

struct SpiegelHit {
    double Lengte = 0.0;
    bool IsContra = false;
    PuntPositie Bron;
    float X = 0.0f;
    float Y = 0.0f;
    VDV_RECORD(SpiegelHit, Lengte, IsContra, Bron, X, Y)
};

} // namespace vdv
