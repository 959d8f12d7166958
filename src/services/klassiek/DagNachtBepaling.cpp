#include "services/klassiek/DagNachtBepaling.h"

#include <cmath>
#include <numbers>

namespace vdv {

bool DagNachtBepaling::IsDagkaart(double zonLongitude, double ascendantLongitude) noexcept
{
    double d = std::fmod(zonLongitude - ascendantLongitude, 360.0);
    if (d < 0.0) d += 360.0;
    return d == 0.0 || d > 180.0;
}

bool DagNachtBepaling::IsDagkaart(double zonLongitude, double ascendantLongitude, double midhemelLongitude) noexcept
{
    constexpr double rad = std::numbers::pi / 180.0;
    // The obliquity of J2000; its drift over the centuries moves the result only within a
    // fraction of a degree of the horizon.
    constexpr double eps = 23.4393 * rad;
    const double asc = ascendantLongitude * rad;
    const double mc = midhemelLongitude * rad;
    // The right ascension of the meridian from the Midheaven, then the latitude from the
    // Ascendant: tan(asc) = cos(ramc) / -(sin(eps) tan(phi) + cos(eps) sin(ramc)).
    const double ramc = std::atan2(std::sin(mc) * std::cos(eps), std::cos(mc));
    const double noemer = std::sin(eps) * std::sin(asc);
    if (!std::isfinite(ramc) || std::fabs(noemer) < 1e-9) return IsDagkaart(zonLongitude, ascendantLongitude);
    const double phi =
        std::atan((-std::cos(ramc) * std::cos(asc) - std::cos(eps) * std::sin(ramc) * std::sin(asc)) / noemer);
    // Between the polar circles the ecliptic test is exact: the Midheaven is always above the horizon.
    if (std::fabs(phi) < 66.0 * rad) return IsDagkaart(zonLongitude, ascendantLongitude);
    const double zon = zonLongitude * rad;
    const double ra = std::atan2(std::sin(zon) * std::cos(eps), std::cos(zon));
    const double dec = std::asin(std::sin(zon) * std::sin(eps));
    const double hoogte = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(ramc - ra);
    return hoogte > 0.0;
}

} // namespace vdv
