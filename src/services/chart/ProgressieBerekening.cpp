/*
 * Computes the positions of a birth chart progressed or directed to an age, and their aspects to
 * the natal positions. BerekenPosities sends the three progression types straight to the ephemeris
 * and the two direction types through Gedirigeerd. Bereken then filters, sorts and checks that raw
 * list before the aspect engine sees it, so a kept position without a finite longitude ends in an
 * exception and not in an aspect.
 */
#include "services/chart/ProgressieBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/calculation/PointCatalog.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/entiteiten/Radix.h"
#include "core/values/GeoLocation.h"
#include "services/chart/DirectieTransformatie.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vdv {

namespace {

// Solar arc and primary directions: the natal planets directed from the natal houses, then
// the angles, the Vertex pair and the lots from the directed angles.
std::vector<PuntPositie> Gedirigeerd(IEphemerisService& ephemeris, const Radix& radix,
                                     std::span<const PuntPositie> natal, const ProgressieOpdracht& o,
                                     std::stop_token ct)
{
    const DateTimeOffset geboorte = radix.GeboorteTijdUtc;
    const GeoLocation plaats{radix.Latitude, radix.Longitude, 0.0, {}};
    const HuizenResultaat h =
        ephemeris.CalculateHouses(geboorte, plaats, o.HuisSysteem, o.Zodiac, o.AyanamsaKeuze, o.ZodiacOffset, ct);
    // The natal angles, lots and other derived points are taken out before directing. They are
    // rebuilt below from the directed angles; left in, they would be directed as if they were
    // bodies.
    const auto& afgeleid = PointCatalog::AfgeleidePunten();
    std::vector<PuntPositie> basis;
    for (const PuntPositie& p : natal)
        if (!afgeleid.contains(p.Punt)) basis.push_back(p);
    const DirectieResultaat d = DirectieTransformatie::PasToeMetHoekpunten(
        ephemeris, o.Type == ProgressieType::Primair ? ChartType::PrimaireDirectie : ChartType::SolaireArc, basis,
        h.Huizen.Vector(), h.Asc, h.Mc, geboorte, o.Leeftijd, o.Punten, radix.Latitude, radix.Longitude, o.HuisSysteem,
        o.Methode, o.Zodiac, o.AyanamsaKeuze, o.ZodiacOffset, h.Armc, h.Vertex, h.EastPoint, o.ZonneboogHuizen,
        o.GedirigeerdMc);
    std::vector<PuntPositie> berekend = d.Posities.Vector();
    // Only derived points are taken from this call, so a body that it returns as well cannot
    // appear twice.
    for (PuntPositie& p : ephemeris.BerekenHoekpuntenEnArabischeDelen(d.Asc, d.Mc, d.Vertex, d.EastPoint,
                                                                      d.Posities.Vector(), std::nullopt))
        if (afgeleid.contains(p.Punt)) berekend.push_back(std::move(p));
    return berekend;
}

} // namespace

std::vector<PuntPositie> ProgressieBerekening::BerekenPosities(IEphemerisService& ephemeris, const Radix& radix,
                                                               std::span<const PuntPositie> natal,
                                                               const ProgressieOpdracht& o, std::stop_token ct)
{
    const DateTimeOffset geboorte = radix.GeboorteTijdUtc;
    switch (o.Type) {
    case ProgressieType::Secundair:
        return ephemeris.CalculateSecundaireProgressies(geboorte, o.Leeftijd, o.Punten, o.Zodiac, o.AyanamsaKeuze,
                                                        o.ZodiacOffset, ct);
    case ProgressieType::Tertiair:
        return ephemeris.CalculateTertiaireProgressies(geboorte, o.Leeftijd, o.Punten, o.Zodiac, o.AyanamsaKeuze,
                                                       o.ZodiacOffset, ct);
    case ProgressieType::MinEen:
        return ephemeris.CalculateMinEenProgressies(geboorte, o.Leeftijd, o.Punten, o.Zodiac, o.AyanamsaKeuze,
                                                    o.ZodiacOffset, ct);
    case ProgressieType::SolaireArc:
    case ProgressieType::Primair:
        return Gedirigeerd(ephemeris, radix, natal, o, ct);
    }
    // Reached only by a value outside the enum; Bereken then goes on with an empty list.
    return {};
}

ProgressieUitslag ProgressieBerekening::Bereken(IEphemerisService& ephemeris, IAspectEngine& aspecten,
                                                const Radix& radix, std::span<const PuntPositie> natal,
                                                const ProgressieOpdracht& o, std::stop_token ct)
{
    std::vector<PuntPositie> berekend = BerekenPosities(ephemeris, radix, natal, o, ct);
    // The direction step is not given the token, so a stop requested during it is noticed here,
    // before the aspects are worked out.
    if (ct.stop_requested()) throw GeannuleerdFout();

    // A set, so a point asked twice does not matter; it also drops whatever the ephemeris or the
    // direction returned beyond the request.
    const std::set<AstroPoint> gevraagd(o.Punten.begin(), o.Punten.end());
    ProgressieUitslag u;
    for (PuntPositie& p : berekend)
        if (gevraagd.contains(p.Punt)) u.Posities.push_back(std::move(p));
    std::stable_sort(u.Posities.begin(), u.Posities.end(),
                     [](const PuntPositie& x, const PuntPositie& y) { return x.Punt < y.Punt; });
    // A natal position without a finite longitude counts as absent, since no aspect can be
    // measured to it.
    std::set<AstroPoint> natalePunten;
    for (const PuntPositie& p : natal)
        if (std::isfinite(p.Longitude)) natalePunten.insert(p.Punt);
    std::vector<AstroPoint> ontbrekend;
    // Both sides must be usable: Mars progressed to 123.4 still counts as missing when natal Mars
    // is NaN. All such points are gathered first, so the exception names them together.
    for (const PuntPositie& p : u.Posities)
        if (!std::isfinite(p.Longitude) || !natalePunten.contains(p.Punt)) ontbrekend.push_back(p.Punt);
    if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));
    // The first set holds just the points asked, the second the whole natal list, so progressed
    // Mars can also aspect a natal point that was not asked.
    u.Aspecten = aspecten.CalculateSynastry(u.Posities, natal, o.Configuratie);
    return u;
}

} // namespace vdv
