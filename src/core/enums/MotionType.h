#pragma once

// Apparent motion of a point: direct, retrograde, or stationary (below 0.0003 degrees a day).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_MOTIONTYPE_LEDEN(X) X(Direct, 0) X(Retrograde, 1) X(Stationair, 2)
VDV_ENUM(MotionType, VDV_MOTIONTYPE_LEDEN)

} // namespace vdv
