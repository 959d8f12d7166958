#pragma once

// A keep-out zone on a glyph circle (the area of an axis label): glyphs that land in it
// are pushed out to the side of `As` their true angle lies on. Degrees.

#include "core/base/Record.h"

namespace vdv {

struct AsLabelZone {
    float Centrum = 0.0f;
    float HalveBreedte = 0.0f;
    float As = 0.0f;
    VDV_RECORD(AsLabelZone, Centrum, HalveBreedte, As)
};

} // namespace vdv
