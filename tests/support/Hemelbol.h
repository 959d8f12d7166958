#pragma once

// The celestial sphere worked out with vectors, for the direction tests: an independent
// route to what the code computes with closed formulas. A point is given by its meridian
// distance A (right ascension minus the right ascension of the midheaven, degrees) and its
// declination; x points to the upper meridian on the equator, z to the celestial pole.
//
// A Regiomontanus position circle is the great circle through the north and south points
// of the horizon and the point: the north point lies on the lower meridian at declination
// 90 - latitude, the south point on the upper meridian at latitude - 90, so the two are
// antipodes and the circle is the plane through the south point and the point.

#include <cmath>
#include <numbers>
#include <utility>

namespace vdv::test::hemel {

inline constexpr double Rad = std::numbers::pi / 180.0;

struct Vec {
    double X, Y, Z;
};

inline Vec Punt(double meridiaanAfstand, double declinatie)
{
    const double a = meridiaanAfstand * Rad, d = declinatie * Rad;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

inline Vec Kruis(const Vec& a, const Vec& b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

inline double Inproduct(const Vec& a, const Vec& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

inline Vec ZuidpuntVanDeHorizon(double breedte)
{
    return Punt(0.0, breedte - 90.0);
}

// The meridian distance in (-180, 180] at which the circle of declination `declinatie`
// meets the position circle through `door`, on the half of that circle that holds `door`
// (the half on one side of the meridian). Found by scanning in steps of 0.1 degree and
// bisecting the crossing; NaN when the two circles do not meet on that side.
inline double OpPositieCirkel(const Vec& door, double declinatie, double breedte)
{
    const Vec n = Kruis(ZuidpuntVanDeHorizon(breedte), door);
    const auto f = [&](double a) { return Inproduct(n, Punt(a, declinatie)); };
    const double kant = door.Y > 0 ? 1.0 : -1.0;
    for (int i = 0; i < 1800; ++i) {
        // Only the half of the sphere beyond the meridian on the side of `door`.
        double laag = kant * 0.1 * i, hoog = kant * 0.1 * (i + 1);
        if (kant < 0) std::swap(laag, hoog);
        if ((f(laag) < 0) == (f(hoog) < 0)) continue;
        for (int k = 0; k < 100; ++k) {
            const double midden = (laag + hoog) / 2;
            ((f(laag) < 0) == (f(midden) < 0) ? laag : hoog) = midden;
        }
        return (laag + hoog) / 2;
    }
    return std::nan("");
}

// Ecliptic longitude and latitude to right ascension (0..360) and declination, by turning
// the ecliptic frame about the equinox direction by the obliquity.
inline std::pair<double, double> Equatoriaal(double lengte, double breedte, double obliquiteit)
{
    const double l = lengte * Rad, b = breedte * Rad, e = obliquiteit * Rad;
    const Vec v{std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
    const Vec q{v.X, v.Y * std::cos(e) - v.Z * std::sin(e), v.Y * std::sin(e) + v.Z * std::cos(e)};
    double ra = std::atan2(q.Y, q.X) / Rad;
    if (ra < 0) ra += 360.0;
    return {ra, std::asin(q.Z) / Rad};
}

// The ecliptic longitude (0..360) of a point given by right ascension and declination.
inline double Lengte(double rechteKlimming, double declinatie, double obliquiteit)
{
    const double a = rechteKlimming * Rad, d = declinatie * Rad, e = obliquiteit * Rad;
    const Vec q{std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
    const Vec v{q.X, q.Y * std::cos(e) + q.Z * std::sin(e), -q.Y * std::sin(e) + q.Z * std::cos(e)};
    double l = std::atan2(v.Y, v.X) / Rad;
    if (l < 0) l += 360.0;
    return l;
}

} // namespace vdv::test::hemel
