#pragma once

// Kind of eclipse: total, annular, hybrid (annular-total), partial, penumbral.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ECLIPSSOORT_LEDEN(X) X(Totaal, 0) X(Ringvormig, 1) X(RingTotaal, 2) X(Partieel, 3) X(Penumbraal, 4)
VDV_ENUM(EclipsSoort, VDV_ECLIPSSOORT_LEDEN)

} // namespace vdv
