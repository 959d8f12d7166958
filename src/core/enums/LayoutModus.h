#pragma once

// Fixed or free layout.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_LAYOUTMODUS_LEDEN(X) X(Vast, 0) X(Vrij, 1)
VDV_ENUM(LayoutModus, VDV_LAYOUTMODUS_LEDEN)

} // namespace vdv
