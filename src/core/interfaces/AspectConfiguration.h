#pragma once

// What the aspect engine searches: the orb of each aspect type, the enabled types,
// whether mirror-point contacts and the two angles take part, and per-point orb factors
// and weights. A new configuration holds the defaults; AspectConfiguratieBouwer fills
// one from the settings.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/SpiegelpuntModus.h"

#include <map>
#include <set>

namespace vdv {

class AspectConfiguration {
public:
    // The orb an enabled type gets when `Orbs` has no entry for it.
    static constexpr double OrbZonderInvoer = 2.0;

    // Degrees per aspect type.
    std::map<AspectType, double> Orbs{
        {AspectType::Conjunctie, 8.0},   {AspectType::Oppositie, 8.0},      {AspectType::Trigon, 7.0},
        {AspectType::Kwadrant, 7.0},     {AspectType::Sextiel, 5.0},        {AspectType::Quincunx, 3.0},
        {AspectType::SemiKwadrant, 2.0}, {AspectType::SesquiKwadrant, 2.0}, {AspectType::SemiSextiel, 1.5},
    };
    std::set<AspectType> EnabledAspects{
        AspectType::Conjunctie, AspectType::Oppositie, AspectType::Trigon,
        AspectType::Kwadrant,   AspectType::Sextiel,   AspectType::Quincunx,
    };
    bool IncludeSpiegelpunten = true;
    vdv::SpiegelpuntModus SpiegelpuntModus = vdv::SpiegelpuntModus::KreeftSteenbok;
    bool IncludeAscMc = true;
    // Orb multiplier per point; a point without an entry has factor 1.
    std::map<AstroPoint, double> PuntOrbFactor;
    // Weight per point for ordering aspects; a point without an entry weighs 0.
    std::map<AstroPoint, double> PuntInvloed;

    // The orb of a type: its entry in `Orbs`, else OrbZonderInvoer.
    double OrbVan(AspectType type) const
    {
        const auto it = Orbs.find(type);
        return it != Orbs.end() ? it->second : OrbZonderInvoer;
    }
};

} // namespace vdv
