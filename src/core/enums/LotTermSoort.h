#pragma once

// Kind of a term in a lot formula: the ascendant, a point, the lot of Fortune, the lot of Spirit, a
// house cusp, the ruler of a house cusp.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_LOTTERMSOORT_LEDEN(X) X(Ascendant, 0) X(Punt, 1) X(Fortuin, 2) X(Geest, 3) X(Cusp, 4) X(HeerVanCusp, 5)
VDV_ENUM(LotTermSoort, VDV_LOTTERMSOORT_LEDEN)

} // namespace vdv
