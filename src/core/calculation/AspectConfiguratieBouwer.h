#pragma once

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/AspectConfiguration.h"
#include "core/models/chart/Aspect.h"
#include "core/settings/AppSettings.h"

#include <map>
#include <optional>

namespace vdv {

// Turns the user's aspect and planet settings into the configuration the aspect engine
// consumes, and applies its two rules: the allowed orb of a pair and the weight of a
// found aspect.
class AspectConfiguratieBouwer {
public:
    AspectConfiguratieBouwer() = delete;

    // A fresh configuration: the enabled aspect types and their orbs (times the orb
    // reduction, `orbReductie` or else the wheel's, clamped to 0..100 %), the per-point
    // orb factors and influences, carried from the mean node and Black Moon to the true
    // ones where those have none of their own. The settings are not changed.
    static AspectConfiguration Bouw(const AppSettings& instellingen, std::optional<int> orbReductie = std::nullopt);

    // orb x the smaller orb factor of the two points (1 for a point without one).
    static double OrbVoorPuntenpaar(const AspectConfiguration& configuratie, AstroPoint a, AstroPoint b, double orb);

    // (influence A + influence B + 1) x closeness, the closeness being 1 - |orb| over the
    // largest configured orb, within [0, 1].
    static double EffectieveOrb(const Aspect& aspect, const AspectConfiguration& configuratie);
    // The same weight under the name the ephemeris and screen code use for sorting.
    static double AspectGewicht(const Aspect& aspect, const AspectConfiguration& configuratie)
    {
        return EffectieveOrb(aspect, configuratie);
    }

    // The composite calculator's two orb sets; a new map on every call.
    static std::map<AspectType, double> StandaardOrbsPerHoek();
    static std::map<AspectType, double> RuimeOrbsPerHoek();
};

} // namespace vdv
