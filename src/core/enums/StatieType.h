#pragma once

// A planet turning retrograde or turning direct.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_STATIETYPE_LEDEN(X) X(RetrogradeStation, 0) X(DirectStation, 1)
VDV_ENUM(StatieType, VDV_STATIETYPE_LEDEN)

} // namespace vdv
