#pragma once

// Where the wheel placed a fixed star's glyph (its centre, in the surface's pixels).

#include "core/base/Record.h"
#include "core/models/chart/VasteSterPositie.h"

namespace vdv {

struct SterHit {
    VasteSterPositie Ster;
    float X = 0.0f;
    float Y = 0.0f;
    VDV_RECORD(SterHit, Ster, X, Y)
};

} // namespace vdv
