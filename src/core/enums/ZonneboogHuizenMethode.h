#pragma once

// Solar-arc houses: shift the natal cusps by the arc, or recompute them from the directed midheaven.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ZONNEBOOGHUIZENMETHODE_LEDEN(X) X(Verschuiven, 0) X(VanuitMc, 1)
VDV_ENUM(ZonneboogHuizenMethode, VDV_ZONNEBOOGHUIZENMETHODE_LEDEN)

} // namespace vdv
