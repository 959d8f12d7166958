/*
 * Assigns each position a sect status and, for those in sect, checks the further conditions for
 * hayyiz. Bereken calls StatusVan with the whole set of positions, because Mercury's status
 * depends on where the Sun stands.
 */
#include "services/tijdsheren/SectService.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <cmath>

namespace vdv {

SectService::SectService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

SectStatus SectService::StatusVan(AstroPoint punt, bool isDag, std::span<const PuntPositie> posities)
{
    // A planet is in sect when its own nature matches the chart: a day planet by day or a night
    // planet by night.
    const auto binnen = [isDag](bool dagPlaneet) {
        return dagPlaneet == isDag ? SectStatus::InSekte : SectStatus::ContraSekte;
    };
    switch (punt) {
    case AstroPoint::Zon:
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        return binnen(true);
    case AstroPoint::Maan:
    case AstroPoint::Venus:
    case AstroPoint::Mars:
        return binnen(false);
    case AstroPoint::Mercurius: {
        const auto mercurius = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Mercurius);
        const auto zon = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
        if (!mercurius || !zon) return SectStatus::Neutraal;
        // Mercury at 80 with the Sun at 100 gives 340, a day planet; at 10 with the Sun at 350 it
        // gives 20, a night planet.
        const double e = std::fmod(std::fmod(mercurius->Longitude - zon->Longitude, 360.0) + 360.0, 360.0);
        // A morning star (rising before the Sun) belongs to the day.
        return binnen(e > 180.0);
    }
    default:
        return SectStatus::Neutraal;
    }
}

SectSamenvatting SectService::Bereken(std::span<const PuntPositie> posities, bool isDag, SectLightOverride lichtKeuze,
                                      std::span<const HuisCusp> cusps) const
{
    // A forced light changes only the light reported; the planets' statuses keep following isDag.
    AstroPoint licht = isDag ? AstroPoint::Zon : AstroPoint::Maan;
    if (lichtKeuze == SectLightOverride::ForceZon) licht = AstroPoint::Zon;
    if (lichtKeuze == SectLightOverride::ForceMaan) licht = AstroPoint::Maan;

    std::vector<SectPlanetStatus> planeten;
    planeten.reserve(posities.size());
    for (const auto& p : posities) {
        const SectStatus status = StatusVan(p.Punt, isDag, posities);
        bool hayyiz = false;
        // The finite check must come before the sign is computed, since converting NaN to int is
        // undefined.
        if (status == SectStatus::InSekte && std::isfinite(p.Longitude)) {
            const int teken =
                static_cast<int>(std::floor(std::fmod(std::fmod(p.Longitude, 360.0) + 360.0, 360.0) / 30.0));
            // Signs count from 0, so even numbers are the masculine ones: longitude 130 gives 4,
            // masculine.
            const bool mannelijk = teken % 2 == 0;
            bool horizon = true;
            // Without cusps the horizon condition is taken as met and the sign alone decides.
            if (!cusps.empty()) {
                const int huis = HuisHeerschappij::BepaalHuis(cusps, nullptr, p.Longitude);
                horizon = isDag ? huis >= 7 && huis <= 12 : huis >= 1 && huis <= 6;
            }
            hayyiz = (isDag ? mannelijk : !mannelijk) && horizon;
        }
        planeten.push_back({p.Punt, status, hayyiz});
    }
    return SectSamenvatting{licht, isDag, std::move(planeten)};
}

} // namespace vdv
