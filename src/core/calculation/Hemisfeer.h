#pragma once

#include "core/base/Enum.h"

namespace vdv {

// East (houses 10-12 and 1-3) or west (houses 4-9) half of the chart.
#define VDV_HEMISFEER_LEDEN(X) X(Oost, 0) X(West, 1)
VDV_ENUM(Hemisfeer, VDV_HEMISFEER_LEDEN)

} // namespace vdv
