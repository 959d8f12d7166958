#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// One exact aspect between two transiting points.
struct MundaanAspectGebeurtenis {
    DateTimeOffset Moment;
    AstroPoint PuntA = AstroPoint::Zon;
    AstroPoint PuntB = AstroPoint::Zon;
    AspectType Aspect = AspectType::Conjunctie;
    double Orb = 0.0; // degrees from exactness at Moment, as in TransitGebeurtenis
    bool IsIngaand = false;

    VDV_RECORD(MundaanAspectGebeurtenis, Moment, PuntA, PuntB, Aspect, Orb, IsIngaand)
};

} // namespace vdv
