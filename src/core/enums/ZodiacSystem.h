#pragma once

// Tropical or sidereal zodiac.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ZODIACSYSTEM_LEDEN(X) X(Tropisch, 0) X(Siderisch, 1)
VDV_ENUM(ZodiacSystem, VDV_ZODIACSYSTEM_LEDEN)

} // namespace vdv
