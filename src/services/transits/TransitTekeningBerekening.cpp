/*
 * Builds the data of one transit wheel: it selects the points that the settings and the display
 * allow, has the ephemeris compute bodies and houses, derives angles and lots from those, and
 * compares the resulting ring with the natal positions. The order matters: the angles and lots
 * need the body positions and the houses, and the aspects need the finished ring. No changing
 * state is kept between calls; what a run needs comes in through its arguments. A requested stop
 * leaves the run as an exception at the checks between the steps.
 */
#include "services/transits/TransitTekeningBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/calculation/PointCatalog.h"
#include "core/models/chart/KaartHorizon.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace vdv {

namespace {

using P = AstroPoint;

// Bereken walks this table, so its order becomes the order of the ring and of the missing points
// in the error. The size is written out: with fewer entries than 36 the rest would silently hold
// the zero value of AstroPoint, so change the number together with the list.
constexpr std::array<AstroPoint, 36> transitPlaneten{
    P::Zon,
    P::Maan,
    P::Mercurius,
    P::Venus,
    P::Mars,
    P::Jupiter,
    P::Saturnus,
    P::Uranus,
    P::Neptunus,
    P::Pluto,
    P::Knoop,
    P::NoordknoopWaar,
    P::Zuidknoop,
    P::ZuidknoopWaar,
    P::Chiron,
    P::Pholus,
    P::Nessus,
    P::ZwarteMaanGemiddeld,
    P::ZwarteMaanWaar,
    P::ZwarteMaanGecorrigeerd,
    P::Priapus,
    P::WitteMaan,
    P::Vertex,
    P::AntiVertex,
    P::Ceres,
    P::Pallas,
    P::Juno,
    P::Vesta,
    P::Hygiea,
    P::Eros,
    P::Ascendant,
    P::Descendant,
    P::Midhemel,
    P::ImumCoeli,
    P::ParsFortunae,
    P::NachtPars,
};

// The points that come from the houses of the moment, not from the ephemeris of a body.
bool UitHuizen(AstroPoint p)
{
    // A point listed here is left out of the CalculatePositions request and is expected from the
    // angles and lots step instead. A house-based point added to the table above must be added
    // here too, or it would be requested as a body.
    switch (p) {
    case P::Vertex:
    case P::AntiVertex:
    case P::Ascendant:
    case P::Descendant:
    case P::Midhemel:
    case P::ImumCoeli:
    case P::ParsFortunae:
    case P::NachtPars:
        return true;
    default:
        return false;
    }
}

bool Bevat(std::span<const PuntPositie> posities, AstroPoint p)
{
    return std::any_of(posities.begin(), posities.end(), [p](const PuntPositie& x) { return x.Punt == p; });
}

// Throwing instead of returning a flag means that a half-filled result never reaches the caller.
void StopBijAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

// Transit point (PuntA) to natal point (PuntB), heaviest first, then the smaller orb.
std::vector<Aspect> AspectenNaarNataal(IAspectEngine& engine, std::span<const PuntPositie> ring,
                                       std::span<const PuntPositie> nataal, const AppSettings& s)
{
    // The same configuration serves the search and the weighing, so the aspects are ranked by the
    // settings they were found with.
    const AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(s);
    std::vector<Aspect> aspecten = engine.CalculateSynastry(ring, nataal, configuratie);
    // Aspects with weights 3, 3 and 5 and orbs 2.0, 0.5 and 4.0 come out as 5 (4.0), 3 (0.5), 3
    // (2.0). The sort is stable, so a tie on both weight and orb keeps the order of the engine.
    std::stable_sort(aspecten.begin(), aspecten.end(), [&configuratie](const Aspect& a, const Aspect& b) {
        const double ga = AspectConfiguratieBouwer::AspectGewicht(a, configuratie);
        const double gb = AspectConfiguratieBouwer::AspectGewicht(b, configuratie);
        if (ga != gb) return ga > gb;
        return a.Orb < b.Orb;
    });
    return aspecten;
}

// The fixed stars the settings show, only when the wheel's star layer is on.
Lijst<VasteSterPositie> VasteSterren(IEphemerisService& ephemeris, const DateTimeOffset& moment, const AppSettings& s,
                                     const ChartDisplaySettings& weergave, const std::stop_token& ct)
{
    std::vector<VasteSterInstelling> sterren;
    // The layers and the star list can each be absent, and either absence simply means no stars.
    if (weergave.Layers && weergave.Layers->VasteSterren() && s.VasteSterren)
        for (const VasteSterInstelling& ster : *s.VasteSterren)
            if (ster.Tonen) sterren.push_back(ster);
    // With nothing to show, the ephemeris is not called at all.
    if (sterren.empty()) return {};
    StopBijAnnulering(ct);
    return Lijst<VasteSterPositie>(
        ephemeris.BerekenVasteSterren(moment, sterren, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct));
}

} // namespace

std::span<const AstroPoint> TransitTekeningBerekening::TransitPlaneten()
{
    return transitPlaneten;
}

bool TransitTekeningBerekening::IsInactieveNode(AstroPoint punt, bool gebruikWareNode,
                                                bool gebruikWareZwarteMaan) noexcept
{
    return PointCatalog::IsInactieveKnoopVariant(punt, gebruikWareNode, gebruikWareZwarteMaan);
}

TransitTekeningBerekening::Context TransitTekeningBerekening::BerekenContext(IEphemerisService& ephemeris,
                                                                             const DateTimeOffset& moment,
                                                                             const AppSettings& s, std::stop_token ct)
{
    Context c;
    const DateTimeOffset utc = moment.ToUniversalTime();
    c.WareObliquiteit = ephemeris.BerekenWareObliquiteit(utc, ct);
    // The ayanamsa is asked for only in the sidereal zodiac. The user's own zodiac offset is not
    // part of this value, so a reader of the context has to account for it separately.
    c.AyanamsaGraden =
        s.ZodiacSysteem == ZodiacSystem::Siderisch ? ephemeris.BerekenAyanamsaGraden(utc, s.Ayanamsa) : 0.0;
    return c;
}

TransitTekeningBerekening::Uitslag TransitTekeningBerekening::Bereken(IEphemerisService& ephemeris,
                                                                      IAspectEngine& aspectEngine, const Invoer& invoer,
                                                                      std::stop_token ct)
{
    // Settings are required, since every later step reads them, while a missing display falls back
    // to the default display settings below.
    if (!invoer.Instellingen) throw ArgumentNullFout("Instellingen");
    const AppSettings& s = *invoer.Instellingen;
    const ChartDisplaySettings weergave = invoer.Weergave ? *invoer.Weergave : ChartDisplaySettings{};
    const DateTimeOffset moment = invoer.Moment.ToUniversalTime();
    const std::span<const PuntPositie> nataal = invoer.NataalPosities.Vector();

    // The points the ring shows, in the variants the settings use; the Sun and the Moon
    // always, for the lots.
    std::vector<AstroPoint> gevraagd;
    // The requested points whose absence makes the run fail; a requested point outside this set
    // may be missing without an error.
    std::set<AstroPoint> vereist;
    for (AstroPoint p : transitPlaneten) {
        // The unused variant goes out before visibility is looked at, so a wheel that shows both
        // variants of a node still gets one.
        if (IsInactieveNode(p, s.GebruikWareNode, s.GebruikWareZwarteMaan)) continue;
        const bool licht = p == P::Zon || p == P::Maan;
        // The Sun and the Moon pass even when the wheel hides them, and so they also stand in the
        // ring and take part in the aspects.
        if (!licht && !weergave.IsPuntZichtbaar(p)) continue;
        gevraagd.push_back(p);
        // If Chiron is visible and in the natal chart, its absence from the ephemeris result is an
        // error; if the natal chart has no Chiron, it is quietly dropped from the ring.
        if (licht || Bevat(nataal, p)) vereist.insert(p);
    }
    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : gevraagd)
        if (!UitHuizen(p)) lichamen.push_back(p);

    StopBijAnnulering(ct);
    const std::vector<PuntPositie> berekend =
        ephemeris.CalculatePositions(moment, lichamen, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    const HuizenResultaat h = ephemeris.CalculateHouses(moment, invoer.Plaats, s.HuisSysteem, s.ZodiacSysteem,
                                                        s.Ayanamsa, s.ZodiacOffset, ct);
    StopBijAnnulering(ct);

    // This is a copy and not a move, because the call in the loop header below still reads the
    // computed bodies.
    std::vector<PuntPositie> alle = berekend;
    // The check runs against the growing list, so the first position of a point wins: a body
    // already computed is not replaced by a derived one, and a point derived twice is added once.
    for (PuntPositie& p : ephemeris.BerekenHoekpuntenEnArabischeDelen(h.Asc, h.Mc, h.Vertex, h.EastPoint, berekend,
                                                                      KaartHorizon{invoer.Plaats.Latitude, h.Armc}))
        if (!Bevat(alle, p.Punt)) alle.push_back(std::move(p));

    std::vector<PuntPositie> ring;
    std::vector<AstroPoint> ontbrekend;
    // Walking the request instead of the results gives the ring the table's order and leaves out
    // derived points that were not requested.
    for (AstroPoint p : gevraagd) {
        const auto gevonden = std::find_if(alle.begin(), alle.end(), [p](const PuntPositie& x) { return x.Punt == p; });
        if (gevonden != alle.end())
            ring.push_back(*gevonden);
        else if (vereist.contains(p))
            ontbrekend.push_back(p);
    }
    // All missing points are gathered first, so the error names them together, and it is thrown
    // before any aspects are computed on an incomplete ring.
    if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));

    std::vector<Aspect> aspecten = AspectenNaarNataal(aspectEngine, ring, nataal, s);
    Lijst<VasteSterPositie> sterPosities = VasteSterren(ephemeris, moment, s, weergave, ct);

    StopBijAnnulering(ct);
    Uitslag uit;
    // The moment is already universal time here, so the conversion inside BerekenContext does not
    // shift it; that conversion serves callers who pass another offset.
    uit.Moment = BerekenContext(ephemeris, moment, s, ct);
    uit.Posities = Lijst<PuntPositie>(std::move(ring));
    uit.Aspecten = Lijst<Aspect>(std::move(aspecten));
    uit.Sterren = std::move(sterPosities);
    return uit;
}

} // namespace vdv
