#pragma once

// Sect light chosen automatically or forced to Sun or Moon.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_SECTLIGHTOVERRIDE_LEDEN(X) X(Auto, 0) X(ForceZon, 1) X(ForceMaan, 2)
VDV_ENUM(SectLightOverride, VDV_SECTLIGHTOVERRIDE_LEDEN)

} // namespace vdv
