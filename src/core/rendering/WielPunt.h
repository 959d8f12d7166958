#pragma once

// A point on a drawing surface, in device-independent pixels (x to the right, y down).

#include "core/base/Record.h"

namespace vdv {

struct WielPunt {
    float X = 0.0f;
    float Y = 0.0f;
    VDV_RECORD(WielPunt, X, Y)
};

} // namespace vdv
