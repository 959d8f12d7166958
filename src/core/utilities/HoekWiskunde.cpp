/*
 * Does the circle and sphere arithmetic for angles in degrees. Normaliseer360 brings an angle into
 * 0 up to 360 and underlies the sign index and the zodiac midpoint; the geographic midpoints work
 * with longitudes in -180..180 instead. The weighted midpoint falls back on the plain ones when
 * its vectors cancel.
 */
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

constexpr double GradenNaarRadialen = 0.017453292519943295;
constexpr double RadialenNaarGraden = 57.29577951308232;

} // namespace

double HoekWiskunde::Normaliseer360(double hoek) noexcept
{
    // A tiny negative remainder plus 360 rounds to exactly 360; the outer fmod turns
    // that into 0, so the result never reaches 360.
    return std::fmod(std::fmod(hoek, 360.0) + 360.0, 360.0);
}

std::optional<int> HoekWiskunde::TekenIndex(double lengte) noexcept
{
    // NaN or an infinity would reach the integer cast as NaN, which is undefined.
    if (!std::isfinite(lengte)) return std::nullopt;
    const int index = static_cast<int>(Normaliseer360(lengte) / 30.0);
    return std::clamp(index, 0, 11);
}

double HoekWiskunde::Middelpunt(double a, double b) noexcept
{
    a = Normaliseer360(a);
    b = Normaliseer360(b);
    const double d = Normaliseer360(b - a);
    // Opposite points have two midpoints. Starting from the smaller angle makes the choice
    // independent of argument order: 10 and 190 give 100 either way.
    if (d == 180.0) return Normaliseer360(std::min(a, b) + 90.0);
    // The signed shorter way from a to b: 350 and 20 give 30, so the midpoint is 365, normalised
    // to 5.
    const double s = d > 180.0 ? d - 360.0 : d;
    return Normaliseer360(a + s / 2.0);
}

double HoekWiskunde::MiddelpuntLengtegraad(double a, double b) noexcept
{
    double d = b - a;
    // Takes the short way across the 180° meridian: 170 and -160 differ by -330, which becomes 30,
    // and the midpoint 185 wraps to -175.
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    double m = a + d / 2.0;
    if (m > 180.0) m -= 360.0;
    if (m < -180.0) m += 360.0;
    return m;
}

double HoekWiskunde::MiddelpuntBreedtegraad(double a, double b) noexcept
{
    return (a + b) / 2.0;
}

HoekWiskunde::BreedteLengte HoekWiskunde::GewogenSferischMiddelpunt(double breedte1, double lengte1, double breedte2,
                                                                    double lengte2, double gewicht) noexcept
{
    const double w = gewicht;
    const double b1 = breedte1 * GradenNaarRadialen;
    const double l1 = lengte1 * GradenNaarRadialen;
    const double b2 = breedte2 * GradenNaarRadialen;
    const double l2 = lengte2 * GradenNaarRadialen;

    // The weight belongs to the first point and the remainder to the second; both are summed as
    // unit vectors.
    const double x = w * std::cos(b1) * std::cos(l1) + (1.0 - w) * std::cos(b2) * std::cos(l2);
    const double y = w * std::cos(b1) * std::sin(l1) + (1.0 - w) * std::cos(b2) * std::sin(l2);
    const double z = w * std::sin(b1) + (1.0 - w) * std::sin(b2);

    const double r = std::sqrt(x * x + y * y + z * z);
    // Vectors that cancel, such as opposite points at weight 0.5, leave no direction to normalise.
    // The fallback ignores the weight.
    if (r < 1e-10) return {(breedte1 + breedte2) / 2.0, MiddelpuntLengtegraad(lengte1, lengte2)};

    const double breedte = std::asin(std::clamp(z / r, -1.0, 1.0)) * RadialenNaarGraden;
    const double lengte = std::atan2(y / r, x / r) * RadialenNaarGraden;
    return {breedte, lengte};
}

double HoekWiskunde::GemiddeldeObliquiteit(double julianDag) noexcept
{
    // At day 2451545 t is 0 and the result is 23.4392911; 36525 days later it is about 23.42629.
    const double t = (julianDag - 2451545.0) / 36525.0;
    return 23.4392911 - 0.0130042 * t - 1.64e-7 * t * t + 5.04e-7 * t * t * t;
}

} // namespace vdv
