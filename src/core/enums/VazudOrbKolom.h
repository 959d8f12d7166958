#pragma once

// Which column of Vazud's orb table: his own values, or the values he reports from other authors.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_VAZUDORBKOLOM_LEDEN(X) X(VazudEigen, 0) X(VolgensAnderen, 1)
VDV_ENUM(VazudOrbKolom, VDV_VAZUDORBKOLOM_LEDEN)

} // namespace vdv
