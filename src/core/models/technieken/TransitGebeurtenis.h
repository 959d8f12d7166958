#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// One exact aspect of a transiting point to a natal point within a searched range.
struct TransitGebeurtenis {
    DateTimeOffset Moment; // closest approach to exactness within the range
    AstroPoint TransitPunt = AstroPoint::Zon;
    AstroPoint RadixPunt = AstroPoint::Zon;
    AspectType Aspect = AspectType::Conjunctie;
    // Degrees from exactness at Moment: |separation folded into 0..180 - aspect angle|;
    // never negative and never above the orb the search allowed.
    double Orb = 0.0;
    bool IsIngaand = false; // applying at Moment

    VDV_RECORD(TransitGebeurtenis, Moment, TransitPunt, RadixPunt, Aspect, Orb, IsIngaand)
};

} // namespace vdv
