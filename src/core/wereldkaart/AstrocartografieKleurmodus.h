#pragma once

#include "core/base/Enum.h"

namespace vdv {

// How the astrocartography map colours its lines: by planet, or by the angle of the line.
#define VDV_ASTROCARTOGRAFIEKLEURMODUS_LEDEN(X) X(PerPlaneet, 0) X(PerLijntype, 1)
VDV_ENUM(AstrocartografieKleurmodus, VDV_ASTROCARTOGRAFIEKLEURMODUS_LEDEN)

} // namespace vdv
