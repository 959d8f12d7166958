#pragma once

// Grouping of the transit summary: fixed buckets or per calendar day.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DAGGROEPERING_LEDEN(X) X(VasteBuckets, 0) X(PerKalenderdag, 1)
VDV_ENUM(DagGroepering, VDV_DAGGROEPERING_LEDEN)

} // namespace vdv
