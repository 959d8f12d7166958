#pragma once

// Aspect patterns: T-square, grand trine, yod, kite, mystic rectangle, grand cross.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ASPECPATROONTYPE_LEDEN(X) \
    X(TVierkant, 0) X(GrootTrigon, 1) X(Yod, 2) X(Vliegerdelta, 3) X(MysticRectangle, 4) X(GrootKruis, 5)
// clang-format on
VDV_ENUM(AspecPatroonType, VDV_ASPECPATROONTYPE_LEDEN)

} // namespace vdv
