/*
 * Turns a list of chart positions into the Pluto, nodal axis, skipped step and short arc results.
 * The analyses work from their arguments alone and share no state, so they can run in any order;
 * ZoekMaansknoop yields a north node of the kind the axis, step and arc methods take. The helpers
 * at the top hold the fallbacks for sign and ruler, and BepaalAspect does the orb matching for the
 * Pluto contacts. The point predicates decide which bodies take part, so a change there shifts
 * several results at once.
 */
#include "services/evolutionair/EvolutionaireAnalyseService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <cmath>

namespace vdv {

namespace {

double Hoek(double a, double b) noexcept
{
    return AccidenteleWaardigheidService::HoekAfstand(a, b);
}

// Brings a difference of two longitudes into 0 up to 360: 10 - 350 = -340 becomes 20. Adding 360
// once is enough only for x of -360 or more, which holds while both longitudes lie in 0 up to 360.
double Rond360(double x) noexcept
{
    return std::fmod(x + 360.0, 360.0);
}

Zodiac TekenVan(double lengte) noexcept
{
    return ZodiacHelper::TekenVan(lengte).value_or(Zodiac::Ram);
}

int HuisVan(std::span<const HuisCusp> huizen, double lengte)
{
    return HuisHeerschappij::BepaalHuis(huizen, nullptr, lengte);
}

// Without an Essentieel block the traditional rulers apply. The result can be empty, so each
// caller adds its own fallback point.
std::optional<AstroPoint> HeerserVan(Zodiac teken, const HeersersInstellingen& instellingen) noexcept
{
    const bool modern = instellingen.Essentieel && instellingen.Essentieel->GebruikModerneHeersers;
    return modern ? EssentieleDigniteiten::ModerneHeerser(teken) : EssentieleDigniteiten::TraditioneleHeerser(teken);
}

bool IsGemiddeldeKnoop(AstroPoint p) noexcept
{
    return p == AstroPoint::Knoop || p == AstroPoint::Zuidknoop;
}

// Copies the whole north position and changes only point and longitude, so the south node has the
// north node's speed. A longitude of 200 gives 380 and so 20.
PuntPositie Tegenover(const PuntPositie& noord, AstroPoint zuidPunt)
{
    PuntPositie zuid = noord;
    zuid.Punt = zuidPunt;
    zuid.Longitude = std::fmod(noord.Longitude + 180.0, 360.0);
    return zuid;
}

} // namespace

EvolutionaireAnalyseService::EvolutionaireAnalyseService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

bool EvolutionaireAnalyseService::IsNoordKnoop(AstroPoint p) noexcept
{
    return p == AstroPoint::Knoop || p == AstroPoint::NoordknoopWaar;
}

bool EvolutionaireAnalyseService::IsZuidKnoop(AstroPoint p) noexcept
{
    return p == AstroPoint::Zuidknoop || p == AstroPoint::ZuidknoopWaar;
}

// Depends on the numbering of AstroPoint: values 0 to 9 pass, and Chiron by name. A negative value
// becomes a large unsigned number and fails.
bool EvolutionaireAnalyseService::IsPlaneetOfChiron(AstroPoint p) noexcept
{
    const auto v = static_cast<std::uint32_t>(p);
    return v <= 9u || p == AstroPoint::Chiron;
}

bool EvolutionaireAnalyseService::IsPlaneetOfHoekpunt(AstroPoint punt, bool metHoekpunten) noexcept
{
    if (IsPlaneetOfChiron(punt)) return true;
    const bool hoek = punt == AstroPoint::Ascendant || punt == AstroPoint::Descendant || punt == AstroPoint::Midhemel ||
                      punt == AstroPoint::ImumCoeli;
    return hoek && metHoekpunten;
}

std::pair<AstroPoint, AstroPoint> EvolutionaireAnalyseService::KnoopPuntenVoor(MaansknoopVariant variant) noexcept
{
    if (variant == MaansknoopVariant::Waar) return {AstroPoint::NoordknoopWaar, AstroPoint::ZuidknoopWaar};
    return {AstroPoint::Knoop, AstroPoint::Zuidknoop};
}

std::optional<Aspect> EvolutionaireAnalyseService::BepaalAspect(const PuntPositie& a, const PuntPositie& b,
                                                                bool metMineure, double orb) noexcept
{
    const double s = Hoek(a.Longitude, b.Longitude);
    std::optional<double> k;
    // The first hit wins, not the nearest. With an orb of 16 a separation of 76 is taken as 60 (16
    // off) although 90 is only 14 off; below an orb of 15 these ranges cannot overlap. A negative
    // or NaN orb matches nothing.
    for (double hoek : {0.0, 60.0, 90.0, 120.0, 180.0})
        if (std::fabs(s - hoek) <= orb) {
            k = hoek;
            break;
        }
    if (!k && metMineure) {
        const double klein = std::min(orb, 4.0);
        for (double hoek : {135.0, 150.0})
            if (std::fabs(s - hoek) <= klein) {
                k = hoek;
                break;
            }
    }
    if (!k) return std::nullopt;
    Aspect uit;
    // The cast needs AspectType members whose numeric values equal the angle in degrees, so an
    // angle added to the lists above needs such a member too.
    uit.Type = static_cast<AspectType>(static_cast<int>(*k));
    uit.PuntA = a.Punt;
    uit.PuntB = b.Punt;
    uit.ExacteHoek = *k;
    uit.Orb = std::fabs(s - *k);
    // Both points move on by one day's speed. A separation of 88 is 2 short of a square; if it is
    // 89 a day later, the distance is 1 and the aspect applies.
    const double later = Hoek(a.Longitude + a.Speed, b.Longitude + b.Speed);
    uit.IsApplying = std::fabs(later - *k) < uit.Orb;
    return uit;
}

PlutoPolariteit EvolutionaireAnalyseService::BerekenPlutoPolariteit(
    const PuntPositie& pluto, std::span<const HuisCusp> huizen, std::span<const PuntPositie> allePosities,
    const HeersersInstellingen& instellingen, bool toonMinorAspecten, bool toonAscMc, double plutoNaarKnoopOrb,
    double plutoNaarPlaneetOrb, double plutoVierkantKnopenOrb, MaansknoopVariant variant) const
{
    PlutoPolariteit r;
    r.Pluto = pluto;
    r.PolariteitsLongitude = std::fmod(pluto.Longitude + 180.0, 360.0);
    r.PolariteitsTeken = TekenVan(r.PolariteitsLongitude);
    r.PolariteitsHuis = HuisVan(huizen, r.PolariteitsLongitude);
    r.HeerserPluto = HeerserVan(TekenVan(pluto.Longitude), instellingen).value_or(AstroPoint::Mars);
    r.HeerserPolariteit = HeerserVan(r.PolariteitsTeken, instellingen).value_or(AstroPoint::Venus);

    // The nodes of the chosen variant only: a chart that carries mean and true nodes would
    // otherwise list every Pluto-node aspect twice.
    const auto [noordPunt, zuidPunt] = KnoopPuntenVoor(variant);
    std::vector<PuntPositie> knopen;
    PuntPositie noord;
    bool heeftNoord = false;
    bool heeftZuid = false;
    for (const PuntPositie& p : allePosities) {
        if (p.Punt == noordPunt && !heeftNoord) {
            knopen.push_back(p);
            noord = p;
            heeftNoord = true;
        } else if (p.Punt == zuidPunt && !heeftZuid) {
            knopen.push_back(p);
            heeftZuid = true;
        }
    }
    // Only a missing south node is derived. With a south node but no north node the list holds
    // that one point, and with neither it stays empty.
    if (heeftNoord && !heeftZuid) knopen.push_back(Tegenover(noord, zuidPunt));

    // Matching with the larger orb lets one pass serve both tests. With a node orb of 3 and a
    // square orb of 8, a square 5 degrees off sets PlutoVierkantKnopen but is not listed.
    const double knoopOrb = std::max(plutoNaarKnoopOrb, plutoVierkantKnopenOrb);
    std::vector<Aspect> naarKnopen;
    for (const PuntPositie& n : knopen) {
        const std::optional<Aspect> a = BepaalAspect(pluto, n, false, knoopOrb);
        if (!a) continue;
        if (a->Type == AspectType::Kwadrant && a->Orb <= plutoVierkantKnopenOrb) r.PlutoVierkantKnopen = true;
        // Must follow the square test, or squares between the two orbs would be lost. The
        // conjunction flags come after it and so obey plutoNaarKnoopOrb.
        if (a->Orb > plutoNaarKnoopOrb) continue;
        naarKnopen.push_back(*a);
        if (a->Type == AspectType::Conjunctie) {
            if (IsNoordKnoop(a->PuntB)) r.PlutoConjunctNoordKnoop = true;
            if (IsZuidKnoop(a->PuntB)) r.PlutoConjunctZuidKnoop = true;
        }
    }
    r.AspectenNaarMaansknopen = std::move(naarKnopen);
    r.PlutoConjunctKnopen = r.PlutoConjunctNoordKnoop || r.PlutoConjunctZuidKnoop;
    r.PlutoIsRetrograde = pluto.IsRetrograde();

    std::vector<Aspect> naarPlaneten;
    for (const PuntPositie& p : allePosities) {
        if (p.Punt == pluto.Punt || IsNoordKnoop(p.Punt) || IsZuidKnoop(p.Punt)) continue;
        if (!IsPlaneetOfHoekpunt(p.Punt, toonAscMc)) continue;
        if (const std::optional<Aspect> a = BepaalAspect(pluto, p, toonMinorAspecten, plutoNaarPlaneetOrb))
            naarPlaneten.push_back(*a);
    }
    r.AspectenNaarPlaneten = std::move(naarPlaneten);
    r.KnoopPosities = std::move(knopen);
    return r;
}

std::tuple<bool, int, PuntPositie>
EvolutionaireAnalyseService::ZoekMaansknoop(std::span<const PuntPositie> positieLijst, int variant)
{
    const AstroPoint gezocht = variant == 1 ? AstroPoint::NoordknoopWaar : AstroPoint::Knoop;
    for (const PuntPositie& p : positieLijst)
        if (p.Punt == gezocht) return {true, variant, p};
    // The point reads Zon when nothing was found, so a caller must test the bool before using the
    // position.
    PuntPositie leeg;
    leeg.Punt = AstroPoint::Zon;
    return {false, 0, leeg};
}

KnoopAsAnalyse EvolutionaireAnalyseService::AnalyseerKnoopAs(const PuntPositie& noordKnoop,
                                                             std::span<const HuisCusp> huizen,
                                                             std::span<const PuntPositie> allePosities,
                                                             const HeersersInstellingen& instellingen, int variant,
                                                             double orb) const
{
    (void)huizen;
    // The negated test turns NaN into 0 as well. An orb of 0 still accepts a body exactly on a
    // node, as the bounds below are inclusive.
    if (!(orb > 0.0)) orb = 0.0;
    const AstroPoint zuidPunt = variant == 1 ? AstroPoint::ZuidknoopWaar : AstroPoint::Zuidknoop;
    PuntPositie zuid;
    bool gevonden = false;
    for (const PuntPositie& p : allePosities)
        if (p.Punt == zuidPunt) {
            zuid = p;
            gevonden = true;
            break;
        }
    if (!gevonden) zuid = Tegenover(noordKnoop, zuidPunt);

    KnoopAsAnalyse r;
    r.ZuidKnoop = zuid;
    r.NoordKnoop = noordKnoop;
    r.HeerserNoord = HeerserVan(TekenVan(noordKnoop.Longitude), instellingen).value_or(AstroPoint::Zon);
    r.HeerserZuid = HeerserVan(TekenVan(zuid.Longitude), instellingen).value_or(AstroPoint::Zon);
    std::vector<PuntPositie> opNoord;
    std::vector<PuntPositie> opZuid;
    for (const PuntPositie& p : allePosities) {
        if (IsGemiddeldeKnoop(p.Punt) || !IsPlaneetOfChiron(p.Punt)) continue;
        // Two separate tests, not a choice: with an orb of 90 or more one body can stand in both
        // lists.
        if (Hoek(p.Longitude, noordKnoop.Longitude) <= orb) opNoord.push_back(p);
        if (Hoek(p.Longitude, zuid.Longitude) <= orb) opZuid.push_back(p);
    }
    r.PlanetenOpNoord = std::move(opNoord);
    r.PlanetenOpZuid = std::move(opZuid);
    return r;
}

std::vector<SkippedStep> EvolutionaireAnalyseService::ZoekSkippedSteps(const PuntPositie& zuidKnoop,
                                                                       const PuntPositie& noordKnoop,
                                                                       std::span<const HuisCusp> huizen,
                                                                       std::span<const PuntPositie> allePosities,
                                                                       double orb) const
{
    if (!std::isfinite(orb) || orb <= 0.0) orb = 10.0;
    const double boog = Rond360(noordKnoop.Longitude - zuidKnoop.Longitude);
    std::vector<SkippedStep> uit;
    if (boog < 1.0 || boog > 359.0) return uit;
    for (const PuntPositie& p : allePosities) {
        if (IsGemiddeldeKnoop(p.Punt) || !IsPlaneetOfChiron(p.Punt)) continue;
        // Folds both squares into one test. With the north node at 10, bodies at 105 and 275 are
        // 95 and 265 ahead; modulo 180 that is 95 and 85, each 5 degrees from 90.
        const double afwijking = std::fabs(std::fmod(Rond360(p.Longitude - noordKnoop.Longitude), 180.0) - 90.0);
        if (afwijking <= orb)
            uit.push_back(SkippedStep{p.Punt, p.Longitude, TekenVan(p.Longitude), HuisVan(huizen, p.Longitude)});
    }
    return uit;
}

std::vector<KortBoogPlaneet>
EvolutionaireAnalyseService::ZoekKortBoogPlaneten(const PuntPositie& zuidKnoop, const PuntPositie& noordKnoop,
                                                  std::span<const HuisCusp> huizen,
                                                  std::span<const PuntPositie> allePosities) const
{
    const double boog = Rond360(noordKnoop.Longitude - zuidKnoop.Longitude);
    std::vector<KortBoogPlaneet> uit;
    if (boog < 1.0 || boog > 359.0) return uit;
    for (const PuntPositie& p : allePosities) {
        if (IsGemiddeldeKnoop(p.Punt) || !IsPlaneetOfChiron(p.Punt)) continue;
        // g is the distance forward from the south node. South 40 and north 100 give an arc of 60,
        // so a body at 70 (g 30) is inside. South 100 and north 40 give 300, and the short arc is
        // the part beyond the north node: 70 (g 330) counts, 200 (g 100) does not.
        const double g = Rond360(p.Longitude - zuidKnoop.Longitude);
        // The strict bounds leave out a body on the north node in both cases; one on the south
        // node (g 0) counts only when the arc is 180 or less.
        const bool op = boog <= 180.0 ? g < boog : g > boog;
        if (op)
            uit.push_back(KortBoogPlaneet{p.Punt, p.Longitude, TekenVan(p.Longitude), HuisVan(huizen, p.Longitude)});
    }
    return uit;
}

// Pluto at 350 and the point at 10 give 20, so true; exactly 180 gives false.
bool EvolutionaireAnalyseService::IsBoogKleinerDan180(AstroPoint, double plutoLongitude,
                                                      double andereLongitude) noexcept
{
    return Rond360(andereLongitude - plutoLongitude) < 180.0;
}

} // namespace vdv
