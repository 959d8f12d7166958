#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/WereldcyclusFase.h"
#include "core/models/technieken/WereldcyclusAspect.h"

#include <optional>

namespace vdv {

// The world cycle of one pair of slow planets.
struct WereldcyclusPaar {
    AstroPoint PlaneetA = AstroPoint::Zon;
    AstroPoint PlaneetB = AstroPoint::Zon;
    // Phase of the faster planet A's elongation from B, (A - B) mod 360, so that 90 is the
    // waxing square after a conjunction; Onbekend outside every phase window.
    WereldcyclusFase HuidigeFase = WereldcyclusFase::Onbekend;
    double HuidigOrb = 0.0; // degrees from the exact phase angle; 0 with Onbekend
    // The dates of the cycle's phases; none when the timeline was not asked for (JSON:
    // "tijdlijn" is then left out, and an object without it reads as none).
    std::optional<Lijst<WereldcyclusAspect>> Tijdlijn;

    VDV_RECORD(WereldcyclusPaar, PlaneetA, PlaneetB, HuidigeFase, HuidigOrb, Tijdlijn)
};

} // namespace vdv
