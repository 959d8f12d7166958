#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

#include <optional>
#include <string>

namespace vdv {

// Prohibition: a third planet perfects an aspect with one significator before the two
// significators perfect their own. The analysis reports the earliest such planet.
struct ProhibitieInfo {
    AstroPoint BlokkerendePunt = AstroPoint::Zon;
    std::string BlokkerendeNaam;
    AstroPoint GeblokkeerdePunt = AstroPoint::Zon;
    std::string GeblokkeerdeNaam;
    vdv::AspectType AspectType = vdv::AspectType::Conjunctie;
    double OrbTotGeblokkeerde = 0.0;
    double OrbSignificatorenOnderling = 0.0;
    bool IsMalefiek = false; // the prohibiting planet is Mars or Saturn
    // From the ephemeris (universal time): when the third planet's aspect is exact, and when
    // the significators' own would have been.
    std::optional<DateTime> Moment;
    std::optional<DateTime> MomentSignificatoren;

    VDV_RECORD(ProhibitieInfo, BlokkerendePunt, BlokkerendeNaam, GeblokkeerdePunt, GeblokkeerdeNaam, AspectType,
               OrbTotGeblokkeerde, OrbSignificatorenOnderling, IsMalefiek, Moment, MomentSignificatoren)
};

} // namespace vdv
