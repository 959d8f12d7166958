#pragma once

// Directed midheaven by the chosen direction method, or classically.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_GEDIRIGEERDMCMETHODE_LEDEN(X) X(MetDirectiemethode, 0) X(Klassiek, 1)
VDV_ENUM(GedirigeerdMcMethode, VDV_GEDIRIGEERDMCMETHODE_LEDEN)

} // namespace vdv
