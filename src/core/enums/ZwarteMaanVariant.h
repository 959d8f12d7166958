#pragma once

// Mean, true or corrected Black Moon.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ZWARTEMAANVARIANT_LEDEN(X) X(Gemiddeld, 0) X(Waar, 1) X(Gecorrigeerd, 2)
VDV_ENUM(ZwarteMaanVariant, VDV_ZWARTEMAANVARIANT_LEDEN)

} // namespace vdv
