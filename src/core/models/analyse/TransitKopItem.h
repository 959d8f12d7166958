#pragma once

#include "core/base/Record.h"
#include "core/enums/DagBucket.h"
#include "core/time/DateTime.h"

namespace vdv {

// The heading of one group in the flattened transit summary, copied from the group.
struct TransitKopItem {
    DagBucket Bucket = DagBucket::Vandaag;
    DateTime EersteMomentLokaal;

    VDV_RECORD(TransitKopItem, Bucket, EersteMomentLokaal)
};

} // namespace vdv
