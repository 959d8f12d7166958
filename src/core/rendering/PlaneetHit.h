#pragma once

// Where the wheel placed a point's glyph: the drawn position and the glyph centre in
// the surface's pixels.

#include "core/base/Record.h"
#include "core/models/chart/PuntPositie.h"

namespace vdv {

struct PlaneetHit {
    PuntPositie Positie;
    float X = 0.0f;
    float Y = 0.0f;
    VDV_RECORD(PlaneetHit, Positie, X, Y)
};

} // namespace vdv
