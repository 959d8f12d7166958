#pragma once

// Filter of the transit list.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TRANSITFILTERKEUZE_LEDEN(X) X(Alles, 0) X(Persoon, 1) X(Planeten, 2) X(Maan, 3)
VDV_ENUM(TransitFilterKeuze, VDV_TRANSITFILTERKEUZE_LEDEN)

} // namespace vdv
