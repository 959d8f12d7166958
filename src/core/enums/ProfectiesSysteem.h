#pragma once

// Profections by whole signs, or by quadrant houses (experimental).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PROFECTIESSYSTEEM_LEDEN(X) X(WholeSignTraditioneel, 0) X(QuadrantModernExperimenteel, 1)
VDV_ENUM(ProfectiesSysteem, VDV_PROFECTIESSYSTEEM_LEDEN)

} // namespace vdv
