#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/DagBucket.h"
#include "core/models/analyse/TransitSamenvattingRij.h"
#include "core/time/DateTime.h"

namespace vdv {

// The rows of one day bucket (or, within the coming days, of one day), in display order.
struct TransitDagGroep {
    DagBucket Bucket = DagBucket::Vandaag;
    DateTime EersteMomentLokaal; // MomentLokaal of the first row
    Lijst<TransitSamenvattingRij> Rijen;

    VDV_RECORD(TransitDagGroep, Bucket, EersteMomentLokaal, Rijen)
};

} // namespace vdv
