#pragma once

// The kind of a pattern arc along the wheel: over a group of points or over an empty
// stretch of the zodiac. Each takes its own colour from the colour scheme.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PATROONBOOGSTIJL_LEDEN(X) X(Cluster, 0) X(Leegte, 1)
VDV_ENUM(PatroonBoogStijl, VDV_PATROONBOOGSTIJL_LEDEN)

} // namespace vdv
