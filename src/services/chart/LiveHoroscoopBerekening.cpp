/*
 * Turns one moment and place into a complete chart result. Bereken first has Posities yield the
 * points, houses and origin; GewogenAspecten and Declinaties then work on those points, and
 * VasteSterren adds stars when the display asks for them. The positions, houses and stars share
 * one universal moment and one set of zodiac settings, so they describe the same sky. Nothing is
 * kept between calls: the data travels through locals and ends up in the Uitslag, and a stop
 * request is also tested between steps.
 */
#include "services/chart/LiveHoroscoopBerekening.h"

#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/calculation/PointCatalog.h"
#include "core/models/chart/KaartHorizon.h"
#include "services/astronomie/KaartgegevensBerekening.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vdv {

namespace {

using P = AstroPoint;

// The order here becomes the order of the result, because Posities walks this array. Keep the size
// equal to the number of names: too many fail to compile, but too few silently fill the end with
// the enum's zero value.
constexpr std::array<AstroPoint, 40> punten{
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
    P::Lilith,
    P::Eris,
    P::Haumea,
    P::Makemake,
    P::Ascendant,
    P::Descendant,
    P::Midhemel,
    P::ImumCoeli,
    P::ParsFortunae,
    P::NachtPars,
};

// The points that come from the houses of the moment, or opposite a node: not asked of the
// ephemeris as bodies.
bool Afgeleid(AstroPoint p)
{
    // A new derived point belongs in this list as well as in punten; otherwise Posities would
    // request it from the ephemeris as a body.
    switch (p) {
    case P::Vertex:
    case P::AntiVertex:
    case P::Ascendant:
    case P::Descendant:
    case P::Midhemel:
    case P::ImumCoeli:
    case P::ParsFortunae:
    case P::NachtPars:
    case P::Zuidknoop:
    case P::ZuidknoopWaar:
        return true;
    default:
        return false;
    }
}

// The ten planets: every chart has their files.
bool Vereist(AstroPoint p)
{
    // Relies on the enum numbering the planets without a gap from Zon to Pluto; a point inserted
    // between them would become required too.
    return static_cast<int>(p) >= static_cast<int>(P::Zon) && static_cast<int>(p) <= static_cast<int>(P::Pluto);
}

// Throws instead of returning a flag, so a stopped computation never hands back a partial result.
void StopBijAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

// Bereken unpacks this by position with a structured binding and Posities fills it with a braced
// return, so the order of the members matters to both.
struct PuntenEnHuizen {
    std::vector<PuntPositie> Kaart;
    HuizenResultaat Huizen;
    PositieHerkomst Herkomst;
};

// The points the settings use, in the order of Punten(): the bodies from the ephemeris, then
// what the houses of the moment give; a required point the ephemeris did not give fails the
// computation.
PuntenEnHuizen Posities(IEphemerisService& ephemeris, const AppSettings& s, const DateTimeOffset& moment,
                        const GeoLocation& plaats, const std::stop_token& ct)
{
    std::vector<AstroPoint> gevraagd;
    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : punten) {
        // Variants the settings do not use are left out of both lists, so they are neither
        // requested nor reported as missing.
        if (PointCatalog::IsInactieveKnoopVariant(p, s.GebruikWareNode, s.GebruikWareZwarteMaan)) continue;
        gevraagd.push_back(p);
        if (!Afgeleid(p)) lichamen.push_back(p);
    }
    StopBijAnnulering(ct);
    // The points the settings use tell where they came from (a missing file of a point no
    // setting uses troubles nobody, as on the chart screen); the others are only asked.
    std::vector<AstroPoint> gebruikt;
    // These points still reach the chart when the ephemeris gives them, but their absence does not
    // show up in the origin, which comes from the first request alone.
    std::vector<AstroPoint> overig;
    for (AstroPoint p : lichamen) (s.BerekentPunt(p) ? gebruikt : overig).push_back(p);
    PositieBerekeningResultaat uitEfemeride =
        ephemeris.BerekenPositiesMetHerkomst(moment, gebruikt, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    std::vector<PuntPositie> berekend = uitEfemeride.Posities.Vector();
    if (!overig.empty()) {
        for (PuntPositie& p :
             ephemeris.CalculatePositions(moment, overig, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct)) {
            // Accepting only points of this second request keeps an extra one in the answer from
            // doubling a position of the first.
            if (std::find(overig.begin(), overig.end(), p.Punt) != overig.end()) berekend.push_back(std::move(p));
        }
    }
    HuizenResultaat h =
        ephemeris.CalculateHouses(moment, plaats, s.HuisSysteem, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    StopBijAnnulering(ct);

    // Starts as a copy so that berekend stays the plain input for the derived points. A derived
    // point is added only if it is not present yet, so a position already given by the ephemeris
    // is kept.
    std::vector<PuntPositie> alle = berekend;
    for (PuntPositie& p : ephemeris.BerekenHoekpuntenEnArabischeDelen(h.Asc, h.Mc, h.Vertex, h.EastPoint, berekend,
                                                                      KaartHorizon{plaats.Latitude, h.Armc}))
        if (std::none_of(alle.begin(), alle.end(), [&p](const PuntPositie& x) { return x.Punt == p.Punt; }))
            alle.push_back(std::move(p));

    // Walking gevraagd instead of alle restores the order of punten and drops positions that were
    // not asked for.
    std::vector<PuntPositie> kaart;
    std::vector<AstroPoint> ontbrekend;
    for (AstroPoint p : gevraagd) {
        const auto gevonden = std::find_if(alle.begin(), alle.end(), [p](const PuntPositie& x) { return x.Punt == p; });
        // A longitude that is NaN or infinite is treated like an absent point. For example, Chiron
        // without a usable position is simply left out, while Mars in the same state is put on the
        // list of missing points.
        if (gevonden != alle.end() && std::isfinite(gevonden->Longitude))
            kaart.push_back(*gevonden);
        else if (Vereist(p))
            ontbrekend.push_back(p);
    }
    // Thrown after the loop, so the exception names all the missing planets at once and not just
    // the first.
    if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));
    return {std::move(kaart), std::move(h), std::move(uitEfemeride.Herkomst)};
}

// The aspects between the points, heaviest first, then the smaller orb.
std::vector<Aspect> GewogenAspecten(IAspectEngine& aspectEngine, const AppSettings& s,
                                    const std::vector<PuntPositie>& kaart, const HuizenResultaat& h)
{
    // One configuration serves both the aspect calculation and the weights, so the sort ranks the
    // aspects by the rules that produced them.
    const AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(s);
    std::vector<Aspect> aspecten = aspectEngine.CalculateAspects(kaart, h.Huizen, h.Asc, h.Mc, configuratie);
    // Orbs are compared by size without their sign: with equal weights, an orb of -0.5 goes before
    // one of 1.2. Aspects equal in both respects keep the engine's order.
    std::stable_sort(aspecten.begin(), aspecten.end(), [&configuratie](const Aspect& a, const Aspect& b) {
        const double ga = AspectConfiguratieBouwer::AspectGewicht(a, configuratie);
        const double gb = AspectConfiguratieBouwer::AspectGewicht(b, configuratie);
        if (ga != gb) return ga > gb;
        return std::fabs(a.Orb) < std::fabs(b.Orb);
    });
    return aspecten;
}

// The fixed stars the settings show, when the wheel shows its star layer.
Lijst<VasteSterPositie> VasteSterren(IEphemerisService& ephemeris, const AppSettings& s,
                                     const ChartDisplaySettings& weergave, const DateTimeOffset& moment,
                                     const std::stop_token& ct)
{
    // Stars are gathered only when the display has layers, the star layer is on and the settings
    // hold a star list; then each star's own Tonen decides. If none remains, the ephemeris is not
    // called.
    std::vector<VasteSterInstelling> sterren;
    if (weergave.Layers && weergave.Layers->VasteSterren() && s.VasteSterren)
        for (const VasteSterInstelling& ster : *s.VasteSterren)
            if (ster.Tonen) sterren.push_back(ster);
    if (sterren.empty()) return {};
    StopBijAnnulering(ct);
    return ephemeris.BerekenVasteSterren(moment, sterren, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
}

// The declination of each position; a sidereal longitude goes back to the tropical frame first.
std::vector<double> Declinaties(IEphemerisService& ephemeris, const AppSettings& s,
                                const std::vector<PuntPositie>& kaart, double obliquiteit, double ayanamsa,
                                const std::stop_token& ct)
{
    // Filled in step with kaart, one value per position, so index i here belongs to position i
    // there; skipping an entry would shift the ones after it.
    std::vector<double> uit;
    uit.reserve(kaart.size());
    for (const PuntPositie& p : kaart) {
        const double tropisch =
            KaartgegevensBerekening::NaarTropischeLengte(p.Longitude, s.ZodiacSysteem, s.ZodiacOffset, ayanamsa);
        uit.push_back(KaartgegevensBerekening::Declinatie(&ephemeris, tropisch, p.Latitude, obliquiteit, ct));
    }
    return uit;
}

} // namespace

std::span<const AstroPoint> LiveHoroscoopBerekening::Punten()
{
    return punten;
}

LiveHoroscoopBerekening::Uitslag LiveHoroscoopBerekening::Bereken(IEphemerisService& ephemeris,
                                                                  IAspectEngine& aspectEngine, const Invoer& invoer,
                                                                  std::stop_token ct)
{
    // Checked before anything is dereferenced, since the computation cannot run without settings.
    // Missing display settings, in contrast, fall back to the defaults.
    if (!invoer.Instellingen) throw ArgumentNullFout("Instellingen");
    const AppSettings& s = *invoer.Instellingen;
    const ChartDisplaySettings weergave = invoer.Weergave ? *invoer.Weergave : ChartDisplaySettings{};
    const DateTimeOffset moment = invoer.Moment.ToUniversalTime();

    auto [kaart, h, herkomst] = Posities(ephemeris, s, moment, invoer.Plaats, ct);
    std::vector<Aspect> aspecten = GewogenAspecten(aspectEngine, s, kaart, h);
    Lijst<VasteSterPositie> sterPosities = VasteSterren(ephemeris, s, weergave, moment, ct);

    StopBijAnnulering(ct);
    // Sorted in a copy, which leaves h as the engine received it.
    std::vector<HuisCusp> huizen(h.Huizen.begin(), h.Huizen.end());
    std::stable_sort(huizen.begin(), huizen.end(),
                     [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });

    Uitslag uit;
    uit.Moment = moment;
    uit.WareObliquiteit = ephemeris.BerekenWareObliquiteit(moment, ct);
    // Asked only for a sidereal zodiac. It must be set before the declinations, which use it
    // together with the obliquity.
    uit.AyanamsaGraden =
        s.ZodiacSysteem == ZodiacSystem::Siderisch ? ephemeris.BerekenAyanamsaGraden(moment, s.Ayanamsa) : 0.0;
    uit.Declinaties = Declinaties(ephemeris, s, kaart, uit.WareObliquiteit, uit.AyanamsaGraden, ct);
    // The points are moved away here, so the aspects and declinations, which read kaart, have to
    // be finished by now.
    uit.Posities = Lijst<PuntPositie>(std::move(kaart));
    uit.Huizen = Lijst<HuisCusp>(std::move(huizen));
    uit.Asc = h.Asc;
    uit.Mc = h.Mc;
    uit.Aspecten = Lijst<Aspect>(std::move(aspecten));
    uit.Sterren = std::move(sterPosities);
    uit.Herkomst = std::move(herkomst);
    return uit;
}

} // namespace vdv
