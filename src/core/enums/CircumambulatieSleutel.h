#pragma once

// Time key that converts arc into years.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_CIRCUMAMBULATIESLEUTEL_LEDEN(X) X(Ptolemeisch, 0) X(Naibod, 1) X(Placidus, 2)
VDV_ENUM(CircumambulatieSleutel, VDV_CIRCUMAMBULATIESLEUTEL_LEDEN)

} // namespace vdv
