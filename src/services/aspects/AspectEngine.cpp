/*
 * Compares ecliptic longitudes pair by pair and turns those close enough to an aspect angle into
 * Aspect records. The enabled types are first flattened into a short list of angle, base orb and
 * type, which the pair loops then walk for one chart or across two. Both of those paths end in the
 * same sort by weight, while mirror-point contacts take their own path with a fixed orb and stay
 * in pair order. Nothing is kept between calls. The folding arithmetic expects longitudes in [0,
 * 360).
 */
#include "services/aspects/AspectEngine.h"

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/AspectHoeken.h"
#include "core/calculation/PointCatalog.h"
#include "core/utilities/HoekWiskunde.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vdv {

namespace {

// Decides the order in which the types of one pair are tested, and so the order in which a
// resolver is asked. The order of the result comes from Sorteer instead.
constexpr std::array<AspectType, 16> TypeVolgorde = {
    AspectType::Conjunctie,     AspectType::Vigintiel,    AspectType::SemiSextiel, AspectType::Deciel,
    AspectType::Noviel,         AspectType::SemiKwadrant, AspectType::Septiel,     AspectType::Sextiel,
    AspectType::Quintiel,       AspectType::Kwadrant,     AspectType::Tredeciel,   AspectType::Trigon,
    AspectType::SesquiKwadrant, AspectType::BiQuintiel,   AspectType::Quincunx,    AspectType::Oppositie,
};

// One enabled aspect type with its settings looked up, so the pair loops need not consult the
// configuration for them again.
struct Definitie {
    double Hoek;
    double Orb;
    AspectType Type;
};

std::vector<Definitie> Definities(const AspectConfiguration& config)
{
    // With no type enabled the list stays empty and the callers find no aspects.
    std::vector<Definitie> defs;
    for (AspectType t : TypeVolgorde)
        if (config.EnabledAspects.contains(t)) defs.push_back({AspectHoeken::StandaardHoek(t), config.OrbVan(t), t});
    return defs;
}

// |a - b| folded into [0, 180].
double Afstand(double a, double b)
{
    // Longitudes 350 and 10 differ by 340, which folds to 20. A NaN fails the comparison and is
    // returned as NaN, which the orb tests of the callers then reject.
    const double d = std::fabs(a - b);
    return d > 180.0 ? 360.0 - d : d;
}

double Teken(double x)
{
    // Zero gives 0 rather than a side; the applying test for mirror points relies on that for an
    // exact contact.
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}

// Weight first (largest first), then the smaller orb, then PuntA, PuntB and Type.
void Sorteer(std::vector<Aspect>& aspecten, const AspectConfiguration& config)
{
    // The weight is computed once per aspect, because the comparator runs many times for the same
    // element.
    struct Gewogen {
        double Gewicht;
        Aspect A;
    };
    std::vector<Gewogen> lijst;
    lijst.reserve(aspecten.size());
    for (const Aspect& a : aspecten) lijst.push_back({AspectConfiguratieBouwer::EffectieveOrb(a, config), a});
    std::sort(lijst.begin(), lijst.end(), [](const Gewogen& x, const Gewogen& y) {
        // Exact comparisons keep the ordering transitive. With a tolerance x could tie with y and
        // y with z while x and z differ, which std::sort does not allow.
        if (x.Gewicht != y.Gewicht) return x.Gewicht > y.Gewicht;
        const double ox = std::fabs(x.A.Orb);
        const double oy = std::fabs(y.A.Orb);
        if (ox != oy) return ox < oy;
        // std::sort is not stable, so these last keys are what makes the order repeatable when
        // weight and orb tie.
        if (x.A.PuntA != y.A.PuntA) return AlsGetal(x.A.PuntA) < AlsGetal(y.A.PuntA);
        if (x.A.PuntB != y.A.PuntB) return AlsGetal(x.A.PuntB) < AlsGetal(y.A.PuntB);
        return AlsGetal(x.A.Type) < AlsGetal(y.A.Type);
    });
    for (std::size_t i = 0; i < lijst.size(); ++i) aspecten[i] = lijst[i].A;
}

} // namespace

std::vector<Aspect> AspectEngine::CalculateAspects(std::span<const PuntPositie> positions, std::span<const HuisCusp>,
                                                   double asc, double mc, const AspectConfiguration& config,
                                                   const OrbResolver& orbResolver)
{
    struct Werk {
        double Lengte;
        double Snelheid;
        AstroPoint Punt;
    };
    std::vector<Werk> werk;
    werk.reserve(positions.size() + 2);
    for (const PuntPositie& p : positions) werk.push_back({p.Longitude, p.Speed, p.Punt});
    // The angles join as points with speed 0, but only when the positions do not already hold
    // them; a supplied Ascendant or Midhemel keeps its own longitude and speed.
    if (config.IncludeAscMc) {
        const auto heeft = [&werk](AstroPoint p) {
            return std::any_of(werk.begin(), werk.end(), [p](const Werk& w) { return w.Punt == p; });
        };
        if (!heeft(AstroPoint::Ascendant)) werk.push_back({asc, 0.0, AstroPoint::Ascendant});
        if (!heeft(AstroPoint::Midhemel)) werk.push_back({mc, 0.0, AstroPoint::Midhemel});
    }

    const std::vector<Definitie> defs = Definities(config);
    std::vector<Aspect> aspecten;
    for (std::size_t i = 0; i < werk.size(); ++i) {
        // Starting at i + 1 visits each pair once, with the point listed earlier as PuntA.
        for (std::size_t j = i + 1; j < werk.size(); ++j) {
            const Werk& a = werk[i];
            const Werk& b = werk[j];
            if (PointCatalog::IsEenAs(a.Punt, b.Punt)) continue;
            const double scheiding = Afstand(a.Lengte, b.Lengte);
            for (const Definitie& d : defs) {
                // Distance from the exact angle: a separation of 117 against a trine of 120 gives
                // 3.
                const double delta = std::fabs(scheiding - d.Hoek);
                // A given resolver replaces the configuration's pair rule entirely; it receives
                // the type's base orb as its starting value.
                const double toegestaan =
                    orbResolver ? orbResolver(a.Punt, b.Punt, d.Type, d.Orb)
                                : AspectConfiguratieBouwer::OrbVoorPuntenpaar(config, a.Punt, b.Punt, d.Orb);
                if (!(toegestaan >= delta)) continue; // NaN on either side: no aspect
                // Signed separation a - b in (-180, 180]. The inner fmod can be negative, hence
                // the + 360: 10 - 350 = -340 becomes 20, and 350 - 10 = 340 becomes -20. The
                // relative speed below is also a minus b, so both signs refer to the same
                // direction.
                double s = std::fmod(std::fmod(a.Lengte - b.Lengte, 360.0) + 360.0, 360.0);
                if (s > 180.0) s -= 360.0;
                aspecten.push_back(Aspect{d.Type, a.Punt, b.Punt, d.Hoek, delta,
                                          AspectHoeken::IsApplicerend(s, a.Snelheid - b.Snelheid, d.Hoek)});
            }
        }
    }
    Sorteer(aspecten, config);
    return aspecten;
}

std::vector<Aspect> AspectEngine::CalculateSpiegelpunten(std::span<const PuntPositie> positions, SpiegelpuntModus modus,
                                                         double ayanamsaGraden, double zodiacOffset)
{
    std::vector<Aspect> aspecten;
    // Any mode other than Geen yields both kinds of contact.
    if (modus == SpiegelpuntModus::Geen) return aspecten;

    // The mirror axes are tropical: take sidereal longitudes back first.
    std::vector<PuntPositie> posities(positions.begin(), positions.end());
    // A longitude of 350 with ayanamsa 24 and offset 0 becomes 374, normalised to 14. When both
    // corrections are zero the longitudes are used as passed in.
    if (ayanamsaGraden != 0.0 || zodiacOffset != 0.0)
        for (PuntPositie& p : posities)
            p.Longitude = HoekWiskunde::Normaliseer360(p.Longitude - zodiacOffset + ayanamsaGraden);

    const auto contact = [&aspecten](AspectType type, const PuntPositie& a, const PuntPositie& b, double spiegel) {
        double d = std::fabs(spiegel - b.Longitude);
        if (d > 180.0) d = 360.0 - d;
        // Exactly 1 degree still counts; the negated form also turns away a NaN distance.
        if (!(d <= 1.0)) return;
        // The mirror point moves at minus the speed of a.
        const double verschil = std::fmod(spiegel - b.Longitude + 540.0, 360.0) - 180.0;
        // Rate of change of verschil: the mirror point's speed minus that of b. With both points
        // at speed 1 this is -2, so a verschil of +0.5 is shrinking and the contact applies.
        const double snelheid = -a.Speed - b.Speed;
        // For a nonzero gap the right side is true and the sign test decides. For an exact contact
        // both sides are false, hence equal, and the result is true.
        const bool applicerend = (Teken(verschil) * snelheid < 0.0) == (std::fabs(verschil) > 0.0);
        aspecten.push_back(Aspect{type, a.Punt, b.Punt, 0.0, d, applicerend});
    };
    for (std::size_t i = 0; i < posities.size(); ++i) {
        for (std::size_t j = i + 1; j < posities.size(); ++j) {
            const PuntPositie& a = posities[i];
            const PuntPositie& b = posities[j];
            if (PointCatalog::IsEenAs(a.Punt, b.Punt)) continue;
            // Reflection over the 0 Cancer - 0 Capricorn axis: 100 becomes 80, and 200 becomes
            // -20, then 340. The + 360 is needed because fmod keeps a negative sign.
            contact(AspectType::Antiscion, a, b, std::fmod(180.0 - a.Longitude + 360.0, 360.0));
            // Reflection over the 0 Aries - 0 Libra axis: 100 becomes 260, and fmod brings the 360
            // that comes from longitude 0 back to 0.
            contact(AspectType::ContraAntiscion, a, b, std::fmod(360.0 - a.Longitude, 360.0));
        }
    }
    return aspecten;
}

std::vector<Aspect> AspectEngine::CalculateSynastry(std::span<const PuntPositie> chartA,
                                                    std::span<const PuntPositie> chartB,
                                                    const AspectConfiguration& config)
{
    const std::vector<Definitie> defs = Definities(config);
    std::vector<Aspect> aspecten;
    // Every point of one chart meets every point of the other, so the same point in both charts
    // and axis partners are compared too. PuntA comes from chartA and PuntB from chartB.
    for (const PuntPositie& a : chartA) {
        for (const PuntPositie& b : chartB) {
            const double scheiding = Afstand(a.Longitude, b.Longitude);
            for (const Definitie& d : defs) {
                const double delta = std::fabs(scheiding - d.Hoek);
                // A NaN makes the comparison false, so no aspect results. The applying flag is
                // stored as false throughout, as no speeds are looked at here.
                if (AspectConfiguratieBouwer::OrbVoorPuntenpaar(config, a.Punt, b.Punt, d.Orb) >= delta)
                    aspecten.push_back(Aspect{d.Type, a.Punt, b.Punt, d.Hoek, delta, false});
            }
        }
    }
    Sorteer(aspecten, config);
    return aspecten;
}

} // namespace vdv
