/*
 * Converts ecliptic positions to declinations and collects the significators that lie beyond the
 * obliquity. ZoekBuitenGrenzen first brings each longitude back to the tropical zodiac, because
 * the declination formula measures from the equinox.
 */
#include "services/uurhoek/DeclinatieHelpers.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vdv {

double DeclinatieHelpers::Declinatie(double longitude, double latitude, double obliquiteit) noexcept
{
    if (!std::isfinite(longitude) || !std::isfinite(latitude)) return std::numeric_limits<double>::quiet_NaN();
    constexpr double rad = std::numbers::pi / 180.0;
    const double l = longitude * rad;
    const double b = latitude * rad;
    const double e = obliquiteit * rad;
    // At longitude 90 and latitude 0 the sum is sin(e), so the declination equals the obliquity.
    // Rounding can push the sum just past 1, where asin would give NaN; the clamp prevents that.
    const double s = std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0);
    return std::asin(s) / rad;
}

double DeclinatieHelpers::TropischeLongitude(double longitude, ZodiacSystem zodiac, double ayanamsaGraden,
                                             double zodiacOffset) noexcept
{
    if (zodiac != ZodiacSystem::Siderisch) return longitude;
    // With longitude 350, offset 0 and ayanamsa 24 the sum is 374, which normalises to 14.
    return HoekWiskunde::Normaliseer360(longitude - zodiacOffset + ayanamsaGraden);
}

std::vector<OobSignificator> DeclinatieHelpers::ZoekBuitenGrenzen(
    std::span<const PuntPositie> posities, std::span<const std::optional<SignificatorInfo>> significatoren,
    ZodiacSystem zodiac, double obliquiteit, double ayanamsaGraden, double zodiacOffset)
{
    std::vector<OobSignificator> uit;
    for (const auto& sig : significatoren) {
        // An empty slot, or a significator without a position in the chart, is skipped without an
        // error.
        if (!sig) continue;
        const auto positie = PuntPositieExtensions::FindByPunt(posities, sig->Punt);
        if (!positie) continue;
        const double lengte = TropischeLongitude(positie->Longitude, zodiac, ayanamsaGraden, zodiacOffset);
        const double declinatie = Declinatie(lengte, positie->Latitude, obliquiteit);
        // A NaN declination compares false and is never out of bounds.
        if (OobSignificator::IsBuitenGrenzen(declinatie, obliquiteit))
            uit.push_back(OobSignificator{sig->Punt, sig->Naam, declinatie});
    }
    return uit;
}

} // namespace vdv
