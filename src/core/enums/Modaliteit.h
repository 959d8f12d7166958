#pragma once

// Cardinal, fixed, mutable.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_MODALITEIT_LEDEN(X) X(Cardinaal, 0) X(Vast, 1) X(Beweeglijk, 2)
VDV_ENUM(Modaliteit, VDV_MODALITEIT_LEDEN)

} // namespace vdv
