#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

#include <optional>
#include <string>

namespace vdv {

// Frustration: a retrograde third planet perfects an aspect with one significator before
// the significators perfect theirs. `GefrustreerdNaam` is spelled without the second e
// on purpose: it is the stored field name.
struct FrustratieInfo {
    AstroPoint FrustrerenderPunt = AstroPoint::Zon;
    std::string FrustrerenderNaam;
    AstroPoint GefrustreerdePunt = AstroPoint::Zon;
    std::string GefrustreerdNaam;
    double Orb = 0.0;
    // From the ephemeris (universal time): when the third planet's aspect is exact.
    std::optional<DateTime> Moment;

    VDV_RECORD(FrustratieInfo, FrustrerenderPunt, FrustrerenderNaam, GefrustreerdePunt, GefrustreerdNaam, Orb, Moment)
};

} // namespace vdv
