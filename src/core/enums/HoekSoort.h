#pragma once

// Which angle. Here the midheaven is 1 and the descendant 2, while AstroPoint numbers them Midhemel
// 102 and Descendant 101.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_HOEKSOORT_LEDEN(X) X(Ascendant, 0) X(Midhemel, 1) X(Descendant, 2) X(IC, 3)
VDV_ENUM(HoekSoort, VDV_HOEKSOORT_LEDEN)

} // namespace vdv
