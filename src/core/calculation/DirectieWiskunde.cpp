/*
 * Converts ecliptic points to right ascension and declination, derives semi-arcs from these, and
 * expresses a point's place between meridian and horizon as a proportional position. A direction
 * takes A's position, asks which meridian distance B would have there, and returns the difference
 * as an arc. Both arc calculations share one geometry helper, and an empty result from any step is
 * passed up to the caller.
 */
#include "core/calculation/DirectieWiskunde.h"

#include "core/calculation/AspectHoeken.h"
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

constexpr double kRad = 0.017453292519943295;
constexpr double kGraad = 57.29577951308232;

double N360(double x)
{
    return HoekWiskunde::Normaliseer360(x);
}

struct Geometrie {
    double P;   // A's proportional position
    double MdB; // B's meridian distance
    double SB;  // B's semi-arc
};

// Prepares what a direction of B to A needs: A's position, and B's meridian distance and semi-arc.
// B is always taken on the ecliptic, at latitude 0.
std::optional<Geometrie> BouwGeometrie(bool metBreedte, double lengteA, double breedteA, double lengteB, double phi,
                                       double eps, double armc)
{
    const auto a = DirectieWiskunde::EclipticaNaarEquatoriaal(lengteA, metBreedte ? breedteA : 0.0, eps);
    const auto sA = DirectieWiskunde::HalveDagboog(a.Dec, phi);
    if (!sA) return std::nullopt;
    const auto b = DirectieWiskunde::EclipticaNaarEquatoriaal(lengteB, 0.0, eps);
    const auto sB = DirectieWiskunde::HalveDagboog(b.Dec, phi);
    if (!sB) return std::nullopt;
    // The bounds are strict because the position formulas divide by the semi-arc and by 180 minus
    // it; HalveDagboog can return exactly 0 or 180.
    const auto binnen = [](double s) { return s > 0.0 && s < 180.0; };
    if (!binnen(*sA) || !binnen(*sB)) return std::nullopt;
    return Geometrie{DirectieWiskunde::MundanePositie(a.Ra - armc, *sA), DirectieWiskunde::Normaliseer180(b.Ra - armc),
                     *sB};
}

} // namespace

DirectieWiskunde::Equatoriaal DirectieWiskunde::EclipticaNaarEquatoriaal(double lengte, double breedte,
                                                                         double obliquiteit)
{
    const double l = lengte * kRad;
    const double b = breedte * kRad;
    const double e = obliquiteit * kRad;
    // Rounding can push the sine just past 1 in size, where asin would give NaN; the clamp
    // prevents that.
    const double sinDec = std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0);
    // Both atan2 arguments have been divided by cos(breedte), which keeps the quadrant right for
    // latitudes strictly between -90 and 90.
    const double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
    return Equatoriaal{N360(ra * kGraad), std::asin(sinDec) * kGraad};
}

std::optional<double> DirectieWiskunde::AscensieVerschil(double dec, double pool)
{
    const double x = std::tan(pool * kRad) * std::tan(dec * kRad);
    // Written as a negated comparison so that a NaN product is also reported as absent.
    if (!(std::abs(x) <= 1.0)) return std::nullopt;
    return std::asin(x) * kGraad;
}

std::optional<double> DirectieWiskunde::SchuineAscensie(double lengte, double pool, double obliquiteit)
{
    const auto eq = EclipticaNaarEquatoriaal(lengte, 0.0, obliquiteit);
    const auto ad = AscensieVerschil(eq.Dec, pool);
    if (!ad) return std::nullopt;
    // The ascensional difference can exceed the right ascension, hence the fold back into the
    // circle.
    return N360(eq.Ra - *ad);
}

std::optional<double> DirectieWiskunde::BoogVerschil(double lengteA, double lengteB, double pool, double obliquiteit)
{
    const auto a = SchuineAscensie(lengteA, pool, obliquiteit);
    const auto b = SchuineAscensie(lengteB, pool, obliquiteit);
    if (!a || !b) return std::nullopt;
    // The fold makes the arc run forward: from 350 to 10 it is 20, not -340.
    return N360(*b - *a);
}

std::optional<double> DirectieWiskunde::HalveDagboog(double dec, double breedte)
{
    const double x = -std::tan(breedte * kRad) * std::tan(dec * kRad);
    if (!(std::abs(x) <= 1.0)) return std::nullopt;
    return std::acos(x) * kGraad;
}

double DirectieWiskunde::Normaliseer180(double x)
{
    // fmod keeps the sign of its first argument, so -190 leaves -10 here, becomes 350 in the next
    // step and ends as 170.
    double r = std::fmod(x + 180.0, 360.0);
    if (r < 0.0) r += 360.0;
    r -= 180.0;
    return r == -180.0 ? 180.0 : r;
}

// Each quadrant is stretched linearly to 90 degrees, using the semi-arc above the horizon and 180
// minus it below. With semi-arc 100, distances 50, 140, -140 and -50 give 45, 135, 225 and 315.
// The semi-arc must lie strictly between 0 and 180.
double DirectieWiskunde::MundanePositie(double meridiaanAfstand, double halveDagboog)
{
    const double md = Normaliseer180(meridiaanAfstand);
    const double s = halveDagboog;
    double p = 0.0;
    if (md >= 0.0 && md <= s)
        p = 90.0 * md / s;
    else if (md > s)
        p = 90.0 + 90.0 * (md - s) / (180.0 - s);
    else if (md < -s)
        p = 180.0 + 90.0 * (md + 180.0) / (180.0 - s);
    else
        p = 360.0 + 90.0 * md / s;
    return N360(p);
}

double DirectieWiskunde::MeridiaanAfstandUitPositie(double positie, double halveDagboog)
{
    // Folding first lets callers pass a position plus or minus an aspect angle. With semi-arc 100,
    // position 135 gives 45 * 80 / 90 + 100 = 140, undoing the example of MundanePositie.
    const double p = N360(positie);
    const double s = halveDagboog;
    if (p < 90.0) return s * p / 90.0;
    if (p < 180.0) return (p - 90.0) * (180.0 - s) / 90.0 + s;
    if (p < 270.0) return (p - 180.0) * (180.0 - s) / 90.0 - 180.0;
    return s * (p - 360.0) / 90.0;
}

std::optional<double> DirectieWiskunde::BerekenDirectieBoog(bool metBreedte, double lengteA, double breedteA,
                                                            double lengteB, double breedtegraad, double obliquiteit,
                                                            double armc)
{
    const auto g = BouwGeometrie(metBreedte, lengteA, breedteA, lengteB, breedtegraad, obliquiteit, armc);
    if (!g) return std::nullopt;
    // Meridian distance is right ascension minus armc, so it falls as armc grows: from 50 to a
    // target of 20 takes an arc of 30. A target of 50 from 20 gives 330, the long way round.
    return N360(g->MdB - MeridiaanAfstandUitPositie(g->P, g->SB));
}

double DirectieWiskunde::BoogNaarJaren(int sleutel, double boog)
{
    // An arc of 30 gives about 30.44 years with key 1 or 2, and 30 with any other value,
    // undeclared keys included.
    return sleutel == 1 || sleutel == 2 ? boog / NaibodGradenPerJaar : boog;
}

std::vector<DirectieWiskunde::AspectDrietal> DirectieWiskunde::AspectPunten(double lengte)
{
    std::vector<AspectDrietal> punten;
    punten.reserve(8);
    punten.push_back({N360(lengte), AspectType::Conjunctie, true});
    // For longitude 10 the sextile points are 310 and 70, in that order.
    for (AspectType t : {AspectType::Sextiel, AspectType::Kwadrant, AspectType::Trigon}) {
        const double hoek = AspectHoeken::StandaardHoek(t);
        punten.push_back({N360(lengte - hoek), t, true});
        punten.push_back({N360(lengte + hoek), t, false});
    }
    punten.push_back({N360(lengte - AspectHoeken::StandaardHoek(AspectType::Oppositie)), AspectType::Oppositie, true});
    return punten;
}

std::optional<std::vector<DirectieWiskunde::AspectDrietal>>
DirectieWiskunde::BerekenAspectDirecties(bool metBreedte, double lengteA, double breedteA, double lengteB,
                                         double breedtegraad, double obliquiteit, double armc)
{
    const auto g = BouwGeometrie(metBreedte, lengteA, breedteA, lengteB, breedtegraad, obliquiteit, armc);
    if (!g) return std::nullopt;
    // The same formula as BerekenDirectieBoog, so the conjunction entry equals that method's
    // result. Aspect angles are added to the mundane position, not to the longitude, and B's own
    // semi-arc turns each target back into a meridian distance.
    const auto boog = [&](double positie) { return N360(g->MdB - MeridiaanAfstandUitPositie(positie, g->SB)); };

    std::vector<AspectDrietal> bogen;
    bogen.reserve(8);
    bogen.push_back({boog(g->P), AspectType::Conjunctie, true});
    for (AspectType t : {AspectType::Sextiel, AspectType::Kwadrant, AspectType::Trigon}) {
        const double hoek = AspectHoeken::StandaardHoek(t);
        bogen.push_back({boog(g->P + hoek), t, true});
        bogen.push_back({boog(g->P - hoek), t, false});
    }
    bogen.push_back({boog(g->P + 180.0), AspectType::Oppositie, true});
    return bogen;
}

} // namespace vdv
