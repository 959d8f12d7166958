#pragma once

// Horizontal alignment of a text on its anchor point.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TEKSTUITLIJNING_LEDEN(X) X(Links, 0) X(Midden, 1) X(Rechts, 2)
VDV_ENUM(TekstUitlijning, VDV_TEKSTUITLIJNING_LEDEN)

} // namespace vdv
