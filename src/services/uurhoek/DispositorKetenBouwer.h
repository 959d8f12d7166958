#pragma once

// The chain of traditional dispositors of a horary significator, with the Dutch names
// the analysis stores.

#include "core/models/chart/PuntPositie.h"
#include "core/models/uurhoek/DispositorKeten.h"
#include "core/models/uurhoek/SignificatorInfo.h"

#include <span>

namespace vdv {

class DispositorKetenBouwer {
public:
    DispositorKetenBouwer() = delete;

    // From the significator to the ruler of its sign, and on through the positions, for
    // at most ten steps: it ends in a planet in its own sign, at a planet met before
    // (cyclic), or at a ruler that is not in the chart.
    static DispositorKeten Bouw(const SignificatorInfo& start, std::span<const PuntPositie> posities);
};

} // namespace vdv
