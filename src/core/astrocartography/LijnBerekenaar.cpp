/*
 * Turns a point's equatorial position into map lines by walking over the latitudes. The MC and IC
 * builders fix one longitude and hand it to MeridiaanLijn; the AC and DC builders use HorizonLijn,
 * which asks HalveBoog for the arc at each latitude. Both routes end in MaakLijn, which cuts the
 * points at the map edge through SplitsInSegmenten. Angles travel in degrees and become radians
 * only inside HalveBoog.
 */
#include "core/astrocartography/LijnBerekenaar.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace vdv {

namespace {

constexpr double kGraadNaarRad = 0.017453292519943295;
constexpr double kRadNaarGraad = 57.29577951308232;

// A step of zero, a negative step or NaN would never leave the latitude loop.
void ControleerStap(double stap)
{
    // The negated comparison catches NaN, for which each comparison is false. The finite test adds
    // positive infinity, which would end the loop after a single latitude.
    if (!(stap > 0.0) || !std::isfinite(stap))
        throw ArgumentBuitenBereikFout("De breedtestap moet een positief eindig getal zijn.", "stap");
}

// An upper estimate for reserve only: 170 degrees in steps of 1 gives 172 places for 171 points.
// The extra two cover the starting point and rounding.
std::size_t Capaciteit(double bereik, double stap)
{
    return static_cast<std::size_t>(std::ceil(bereik / stap)) + 2;
}

AstrocartografieLijn MaakLijn(AstroPoint punt, LijnType type, double ra, double declinatie,
                              const std::vector<GeoPunt>& punten)
{
    return AstrocartografieLijn{.Punt = punt,
                                .Type = type,
                                .Segmenten = LijnBerekenaar::SplitsInSegmenten(punten),
                                .Ra = ra,
                                .Dec = declinatie};
}

AstrocartografieLijn MeridiaanLijn(AstroPoint punt, LijnType type, double lengte, double ra, double declinatie,
                                   double stap)
{
    // Has to come before Capaciteit: a zero step would make the division there infinite, and
    // converting that to an integer is undefined.
    ControleerStap(stap);
    std::vector<GeoPunt> punten;
    punten.reserve(Capaciteit(170.0, stap));
    // Accumulated, not multiplied: the last latitude is whatever repeated addition
    // reaches, with a little slack so that -85 + 170 x 1.0 still counts.
    for (double phi = -85.0; phi <= 85.000000001; phi += stap) punten.push_back(GeoPunt{phi, lengte});
    return MaakLijn(punt, type, ra, declinatie, punten);
}

AstrocartografieLijn HorizonLijn(AstroPoint punt, LijnType type, double ra, double declinatie, double sterrentijd,
                                 double stap)
{
    ControleerStap(stap);
    // Rising lies west of the culmination longitude and setting east of it. With ra 100, sidereal
    // time 40 and an arc of 90, the AC point is at 60 - 90 = -30 and the DC point at 150.
    const double teken = type == LijnType::AC ? -1.0 : 1.0;
    std::vector<GeoPunt> punten;
    punten.reserve(Capaciteit(179.8, stap));
    // Starting and ending just short of the poles keeps cos(phi), a divisor in HalveBoog, away
    // from zero.
    for (double phi = -89.9; phi <= 89.90000000100001; phi += stap) {
        const auto h = LijnBerekenaar::HalveBoog(punt, declinatie, phi);
        if (!h) continue;
        punten.push_back(GeoPunt{phi, LijnBerekenaar::NormaliseerLengtegraad(ra - sterrentijd + teken * *h)});
    }
    return MaakLijn(punt, type, ra, declinatie, punten);
}

} // namespace

double LijnBerekenaar::NormaliseerLengtegraad(double x)
{
    // fmod keeps the sign of its argument, hence the added 360 and the second fmod. For -190: -10,
    // then 350, then 170.
    return std::fmod(std::fmod(x + 180.0, 360.0) + 360.0, 360.0) - 180.0;
}

double LijnBerekenaar::StandaardHoogte(std::optional<AstroPoint> punt)
{
    // An empty optional equals neither the Sun nor the Moon and so gets the general altitude on
    // the last line.
    if (punt == AstroPoint::Zon) return -0.8333333333333334;
    if (punt == AstroPoint::Maan) return 0.12500395833333333;
    return -0.6123255607;
}

std::optional<double> LijnBerekenaar::HalveBoog(std::optional<AstroPoint> punt, double declinatie, double breedtegraad)
{
    const double h0 = StandaardHoogte(punt) * kGraadNaarRad;
    const double d = declinatie * kGraadNaarRad;
    const double phi = breedtegraad * kGraadNaarRad;
    // The altitude formula solved for the cosine of the hour angle. At declination 0 on the
    // equator a general point gives about -0.0107, an arc of 90.61 degrees. Below -1 the point
    // stays above the altitude all day, above 1 it never reaches it; declination 23 at latitude 80
    // gives about -2.5, so no arc.
    const double c = (std::sin(h0) - std::sin(d) * std::sin(phi)) / (std::cos(d) * std::cos(phi));
    // Written so that NaN (a missing declination) also has no arc.
    if (!(c >= -1.0 && c <= 1.0)) return std::nullopt;
    const double h = std::acos(c) * kRadNaarGraad;
    if (h < 2.0 || h > 178.0) return std::nullopt;
    return h;
}

AstrocartografieLijn LijnBerekenaar::BouwMcLijn(AstroPoint punt, double ra, double sterrentijd, double declinatie,
                                                double stap)
{
    // The declination does not shape this line; it is only stored in the result.
    return MeridiaanLijn(punt, LijnType::MC, NormaliseerLengtegraad(ra - sterrentijd), ra, declinatie, stap);
}

AstrocartografieLijn LijnBerekenaar::BouwIcLijn(AstroPoint punt, double ra, double sterrentijd, double declinatie,
                                                double stap)
{
    // Adding 180 can leave the range, so the sum is normalised again: 60 becomes 240 and then
    // -120.
    const double lengte = NormaliseerLengtegraad(NormaliseerLengtegraad(ra - sterrentijd) + 180.0);
    return MeridiaanLijn(punt, LijnType::IC, lengte, ra, declinatie, stap);
}

// `declinatie` and `sterrentijd` are both doubles, so swapping them compiles without complaint and
// yields a wrong line.
AstrocartografieLijn LijnBerekenaar::BouwAcLijn(AstroPoint punt, double ra, double declinatie, double sterrentijd,
                                                double stap)
{
    return HorizonLijn(punt, LijnType::AC, ra, declinatie, sterrentijd, stap);
}

AstrocartografieLijn LijnBerekenaar::BouwDcLijn(AstroPoint punt, double ra, double declinatie, double sterrentijd,
                                                double stap)
{
    return HorizonLijn(punt, LijnType::DC, ra, declinatie, sterrentijd, stap);
}

// Empty input gives no pieces and a single point gives one piece of one point. Meridian lines have
// a constant longitude and so come back whole.
std::vector<Lijst<GeoPunt>> LijnBerekenaar::SplitsInSegmenten(const std::vector<GeoPunt>& punten)
{
    std::vector<Lijst<GeoPunt>> segmenten;
    if (punten.empty()) return segmenten;

    std::vector<GeoPunt> huidig{punten.front()};
    for (std::size_t i = 1; i < punten.size(); ++i) {
        const GeoPunt& q = punten[i - 1];
        const GeoPunt& p = punten[i];
        const double delta = p.Longitude - q.Longitude;
        if (std::abs(delta) <= 180.0) {
            huidig.push_back(p);
            continue;
        }
        // The line leaves the map on one edge and comes back on the other.
        const double rand = delta < 0.0 ? 180.0 : -180.0;
        // The short way round across the edge, with its sign. From (10, 170) to (12, -170), delta
        // is -340 and the true step 20; the edge lies halfway, so one piece ends at (11, 180) and
        // the next starts at (11, -180).
        const double wareStap = delta > 0.0 ? delta - 360.0 : delta + 360.0;
        const double phiX = q.Latitude + (rand - q.Longitude) / wareStap * (p.Latitude - q.Latitude);
        huidig.push_back(GeoPunt{phiX, rand});
        segmenten.emplace_back(std::move(huidig));
        // Assigns fresh contents to the vector just moved from, so the new piece does not depend
        // on what the move left behind.
        huidig = {GeoPunt{phiX, -rand}, p};
    }
    segmenten.emplace_back(std::move(huidig));
    return segmenten;
}

} // namespace vdv
