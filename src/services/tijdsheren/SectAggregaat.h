#pragma once

// The sect of a chart in one number, for the sect tab's total: each of the seven planets in
// sect counts +1 and one more when it is also in hayyiz, each planet contrary to sect −1;
// the outer planets and the points (neutral) count nothing.

#include "core/models/technieken/SectSamenvatting.h"

namespace vdv {

struct SectAggregaat {
    int InSekte = 0;     // of the seven planets
    int InHayyiz = 0;    // of those in sect
    int ContraSekte = 0; // of the seven planets
    int Score = 0;       // InSekte + InHayyiz − ContraSekte

    static SectAggregaat Van(const SectSamenvatting& sect);

    bool operator==(const SectAggregaat&) const = default;
};

} // namespace vdv
