#pragma once

// The fixed buckets: today, tomorrow, the day after tomorrow, coming, past.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DAGBUCKET_LEDEN(X) X(Vandaag, 0) X(Morgen, 1) X(Overmorgen, 2) X(Komende, 3) X(Verleden, 4)
VDV_ENUM(DagBucket, VDV_DAGBUCKET_LEDEN)

} // namespace vdv
