#pragma once

// The releaser (apheta) that is circumambulated.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_CIRCUMAMBULATIELOSLATER_LEDEN(X) \
    X(Ascendant, 0) X(Midhemel, 1) X(Zon, 2) X(Maan, 3) X(LotVanFortuin, 4) X(LotVanGeest, 5)
// clang-format on
VDV_ENUM(CircumambulatieLoslater, VDV_CIRCUMAMBULATIELOSLATER_LEDEN)

} // namespace vdv
