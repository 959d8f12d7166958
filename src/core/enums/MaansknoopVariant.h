#pragma once

// Mean or true lunar node.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_MAANSKNOOPVARIANT_LEDEN(X) X(Gemiddeld, 0) X(Waar, 1)
VDV_ENUM(MaansknoopVariant, VDV_MAANSKNOOPVARIANT_LEDEN)

} // namespace vdv
