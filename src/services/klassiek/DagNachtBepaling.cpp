#include "services/klassiek/DagNachtBepaling.h"

#include "core/models/chart/PuntPositieExtensions.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace vdv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

// The obliquity of J2000. It drifts by 0.13° in a thousand years, which moves the altitude
// found beyond the polar circles by less than that, only for a Sun within a fraction of a
// degree of the horizon.
constexpr double Obliquiteit = 23.4393;

bool ZonVoorbijDescendant(double zonLongitude, double ascendantLongitude) noexcept
{
    double d = std::fmod(zonLongitude - ascendantLongitude, 360.0);
    if (d < 0.0) d += 360.0;
    return d == 0.0 || d > 180.0;
}

} // namespace

bool DagNachtBepaling::IsDagkaart(double zonLongitude, double ascendantLongitude, double midhemelLongitude,
                                  const std::optional<KaartHorizon>& horizon) noexcept
{
    const bool ecliptisch = ZonVoorbijDescendant(zonLongitude, ascendantLongitude);
    if (!horizon || !std::isfinite(horizon->Breedtegraad) || !std::isfinite(horizon->Armc) ||
        !std::isfinite(midhemelLongitude))
        return ecliptisch;
    // Inside the polar circles the Midheaven is above the horizon at every moment, and the
    // ecliptic test is exact.
    if (std::fabs(horizon->Breedtegraad) < 90.0 - Obliquiteit) return ecliptisch;

    const double eps = Obliquiteit * Rad;
    const double ramc = horizon->Armc * Rad;
    const double mcTropisch = std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(eps));
    const double zon = mcTropisch + (zonLongitude - midhemelLongitude) * Rad;
    const double ra = std::atan2(std::sin(zon) * std::cos(eps), std::cos(zon));
    const double dec = std::asin(std::sin(zon) * std::sin(eps));
    const double phi = horizon->Breedtegraad * Rad;
    const double hoogte = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(ramc - ra);
    // On the horizon itself (the Sun on an angle) the ecliptic test's own convention holds.
    if (!std::isfinite(hoogte) || std::fabs(hoogte) < 1e-9) return ecliptisch;
    return hoogte > 0.0;
}

std::optional<KaartHorizon> DagNachtBepaling::HorizonUitHoeken(double ascendantTropisch,
                                                               double midhemelTropisch) noexcept
{
    const double eps = Obliquiteit * Rad;
    const double asc = ascendantTropisch * Rad;
    const double mc = midhemelTropisch * Rad;
    const double ramc = std::atan2(std::sin(mc) * std::cos(eps), std::cos(mc));
    // tan(asc) = cos(ramc) / -(sin(eps) tan(phi) + cos(eps) sin(ramc)), solved for phi.
    const double noemer = std::sin(eps) * std::sin(asc);
    if (!std::isfinite(ramc) || !std::isfinite(noemer) || std::fabs(noemer) < 1e-9) return std::nullopt;
    const double phi =
        std::atan((-std::cos(ramc) * std::cos(asc) - std::cos(eps) * std::sin(ramc) * std::sin(asc)) / noemer);
    double armc = std::fmod(ramc / Rad, 360.0);
    if (armc < 0.0) armc += 360.0;
    return KaartHorizon{phi / Rad, armc};
}

std::optional<bool> DagNachtBepaling::IsDagkaart(std::span<const PuntPositie> posities,
                                                 const std::optional<KaartHorizon>& horizon)
{
    PuntPositie zon;
    PuntPositie asc;
    if (!PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Zon, zon) ||
        !PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Ascendant, asc))
        return std::nullopt;
    PuntPositie mc;
    const double mcLengte = PuntPositieExtensions::TryFindByPunt(posities, AstroPoint::Midhemel, mc)
                                ? mc.Longitude
                                : std::numeric_limits<double>::quiet_NaN();
    return IsDagkaart(zon.Longitude, asc.Longitude, mcLengte, horizon);
}

} // namespace vdv
