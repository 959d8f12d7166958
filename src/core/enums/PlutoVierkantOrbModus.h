#pragma once

// Orb for Pluto squares: 10 degrees, 5 degrees, 8 degrees.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PLUTOVIERKANTORBMODUS_LEDEN(X) X(Normaal10Graden, 0) X(Streng5Graden, 1) X(Forrest8Graden, 2)
VDV_ENUM(PlutoVierkantOrbModus, VDV_PLUTOVIERKANTORBMODUS_LEDEN)

} // namespace vdv
