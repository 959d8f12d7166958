// A measuring program: over a year of horary charts, how often the horary judgement on the
// planets' real motion (the analysis with the ephemeris, EchteBeweging) comes to another
// verdict than the straight-line judgement on the present speeds it replaced, and why.
//
//   vdv_uurhoeksweep_proef [year 2024] [hours between charts 2] [threads 3] [charts, 0 = all]
//                          [file for every judgement with a differing fact]
//
// One chart every so many hours of the year (universal time) in London (51.5074 N, 0.1278 W),
// Regiomontanus, the program's default settings and the horary screen's default options, the
// fixed stars and the day's sunrise and sunset as the screen has them; each chart judged for
// the quesited houses 2, 3, 5, 7, 10 and 11. Per chart and house:
// - the program's judgement: the analysis with the ephemeris, worded in English (timed);
// - the comparison: the straight-line rule on the present speeds as the judgement had it
//   before it followed the real motion, re-implemented below (namespace rechtelijn) from that
//   code, for the aspects of the significators, prohibition, frustration and translation or
//   collection of light;
// - the verdict on the present speeds: the same analysis without an ephemeris (the path the
//   program still takes where the real motion knows nothing), whose facts must agree with the
//   comparison's (the count of disagreements is printed; it should be 0).
// It prints the number of charts x houses, the verdicts that differ, broken down by cause,
// the significators' aspects that really come no closer with a station of one of the two
// shortly after the closest approach, two or three example moments per cause, the moments
// worked out by hand (BekendeMomenten) in detail where the sweep passes them, and the median
// run time of the new judgement.
// The charts are shared out over the threads; the timings run while the other threads work.
#include "composition/SternwaldKernRegistratie.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/AspectHoeken.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/uurhoek/UurhoekOordeel.h"
#include "core/utilities/HoekWiskunde.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "services/chart/ChartAssembler.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/uurhoek/EchteBeweging.h"
#include "services/uurhoek/UurhoekAnalyseService.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace vdv {
namespace {

// The observer's place for the whole sweep, in degrees with north and east positive, so a
// longitude of -0.1278 is west. BouwKaart and the two analyses per judgement must use the same
// pair. The heading printed by Draai spells the place out as text and has to be changed along with
// it.
constexpr double Breedte = 51.5074;
constexpr double Lengte = -0.1278;
// Every chart is judged once per house in this list, so it sets how many judgements one chart
// yields. The report prints the house numbers and the count of six as literal text, which does not
// follow a change made here.
constexpr std::array<int, 6> VraagHuizen{2, 3, 5, 7, 10, 11};

// ---- Names for the output ---------------------------------------------------------------

// Names as the English judgement writes them (an aspect's in lower case, inside a line).
const UurhoekOordeelStringsEn& Engels()
{
    // A function-local static is initialised once, even when several worker threads arrive
    // together, and is only read after that. The threads word their cause texts through it while
    // the sweep runs.
    static const UurhoekOordeelStringsEn engels;
    return engels;
}

std::string Naam(AstroPoint p)
{
    return Engels().PlaneetNaam(p);
}

std::string Naam(AspectType t)
{
    std::string naam = Engels().AspectNaam(t);
    // The cast to unsigned char is needed because std::tolower has undefined behaviour for a
    // negative char. The empty check keeps the access to the first character valid.
    if (!naam.empty()) naam[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(naam[0])));
    return naam;
}

std::string Tijd(const DateTime& t)
{
    char buf[32];
    // Seconds are dropped and not rounded, so 16:05:59 prints as 16:05. Two events less than a
    // minute apart can therefore read as the same moment in the report, although the comparisons
    // use the full DateTime.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
    return buf;
}

// ---- What an aspect of two significators comes to ---------------------------------------

enum class Uit { Perfectie, Terugkeer, Refranatie, Abscisie, NaderingGestopt, Geen };

const char* Naam(Uit u)
{
    switch (u) {
    case Uit::Perfectie:
        return "perfects";
    case Uit::Terugkeer:
        return "perfects by return";
    case Uit::Refranatie:
        return "refranation";
    case Uit::Abscisie:
        return "abscission";
    case Uit::NaderingGestopt:
        return "never closes";
    case Uit::Geen:
        return "no perfection";
    }
    return "?";
}

// Says only what the aspect itself comes to. A prohibition is kept in a separate flag on both
// sides of the comparison, so callers that want a perfection that holds must test that flag as
// well.
bool Perfecteert(Uit u)
{
    return u == Uit::Perfectie || u == Uit::Terugkeer;
}

// The program's flags on a significator aspect, before a prohibition took its perfection.
Uit UitVlaggen(const SignificatorAspect& s)
{
    // The three failures are tested before the perfection, so an aspect with a failure flag never
    // counts as perfecting. The test on IsGeprohibeerd further down lets a prohibited aspect still
    // count as one that would have perfected, which keeps prohibition apart from the course of the
    // aspect itself.
    if (s.IsRefranatie) return Uit::Refranatie;
    if (s.IsAbscisie) return Uit::Abscisie;
    if (s.IsNaderingGestopt) return Uit::NaderingGestopt;
    if (s.HeeftPerfectie || s.IsGeprohibeerd) return s.IsReturnPerfectie ? Uit::Terugkeer : Uit::Perfectie;
    return Uit::Geen;
}

using Sleutel = std::tuple<int, int, int>;

// The lower point number goes first, so an aspect listed as A with B and one listed as B with A
// get the same key. The two analyses and the chart's aspect list can then be matched without
// relying on the order of the points.
Sleutel SleutelVan(AstroPoint a, AstroPoint b, AspectType t)
{
    return {std::min(AlsGetal(a), AlsGetal(b)), std::max(AlsGetal(a), AlsGetal(b)), AlsGetal(t)};
}

// ---- THE COMPARISON: the straight-line rule on the present speeds -----------------------
//
// The judgement as it was before it followed the real motion, re-implemented here from that
// code for the default options (fixed orbs, lenient refranation unless asked otherwise, the
// seven planets as third planets, no minor aspects, no modern rulers): an applying aspect
// perfects unless a planet, extended in a straight line at its present speed, leaves its sign
// before the aspect is exact; a separating one within 10 degrees in one sign between a direct
// and a retrograde planet perfects by return; a third planet prohibits when its applying major
// aspect to one significator, on the present speeds, is exact before theirs; translation and
// collection take their applying aspects on the same straight-line test.
namespace rechtelijn {

// Degrees left in the present sign in the direction of motion. At longitude 47.5 the planet stands
// 17.5 degrees into its sign: moving direct it has 12.5 degrees to go, retrograde 17.5. A speed of
// exactly zero is treated as direct.
double RuimteInTeken(const PuntPositie& p)
{
    const double graad = std::fmod(HoekWiskunde::Normaliseer360(p.Longitude), 30.0);
    return p.Speed < 0.0 ? graad : 30.0 - graad;
}

// Whether either planet leaves its sign before the orb is closed, both moving on at their present
// speeds. Each covers its own share of the way, its speed divided by the relative speed, times the
// orb. With speeds 13 and 1 and an orb of 6, the relative speed is 12 and the shares are 6.5 and
// 0.5 degrees; a fast planet with only 6 degrees left in its sign is cut off.
bool Afgesneden(const std::optional<PuntPositie>& a, const std::optional<PuntPositie>& b, double orb)
{
    if (!a || !b) return false;
    const double u = std::abs(a->Speed - b->Speed);
    // Practically equal speeds would make the division below blow up, so such a pair counts as not
    // cut off. Dagen handles the same case by returning infinity, and the threshold is the same in
    // both places.
    if (!(u > 0.000001)) return false;
    return std::abs(a->Speed) / u * orb > RuimteInTeken(*a) || std::abs(b->Speed) / u * orb > RuimteInTeken(*b);
}

// Days until the orb is closed at the present relative speed: an orb of 6 at speeds 13 and 1 takes
// half a day. A point without a position counts as standing still. Equal speeds give infinity,
// which loses every "earlier than" test in ZoekBlokkade, so such an aspect can never prohibit.
double Dagen(std::span<const PuntPositie> posities, AstroPoint a, AstroPoint b, double orb)
{
    const auto snelheid = [&](AstroPoint p) {
        const auto x = PuntPositieExtensions::FindByPunt(posities, p);
        return x ? x->Speed : 0.0;
    };
    const double d = std::abs(snelheid(a) - snelheid(b));
    return d < 0.000001 ? std::numeric_limits<double>::infinity() : orb / d;
}

bool IsHoofd(AspectType t)
{
    return UurhoekHelpers::IsHoofdaspect(t);
}

struct SigAspect {
    // Points into the aspect list handed to Beoordeel and owns nothing. That list, the chart's own
    // vector, must stay alive and unchanged as long as the judgement is in use.
    const vdv::Aspect* Bron = nullptr;
    Uit Uitkomst = Uit::Geen;
    bool Geprohibeerd = false;
};

// Outcome of the straight-line rule for one chart and house. In its default state it has no
// aspects, no blockage and no perfection, and that is what Beoordeel returns when one of the two
// significators is missing. The aspect pointers refer to the chart's list, as those in SigAspect
// do.
struct Oordeel {
    std::vector<SigAspect> Aspecten;
    const vdv::Aspect* Eigen = nullptr; // the querent's and quesited's applying perfection judged for prohibition
    double EigenDagen = 0.0;
    const vdv::Aspect* Prohibitie = nullptr;
    std::optional<AstroPoint> Prohibitor;
    std::optional<AstroPoint> Frustrator;
    std::optional<AstroPoint> Licht;
    bool LichtTranslatie = false;
    bool Direct = false; // a perfection by an aspect of the significators
    bool KomtTotPerfectie = false;
};

struct Blokkade {
    const vdv::Aspect* Bron = nullptr;
    std::optional<AstroPoint> Derde;
};

// Finds the third planet whose applying major aspect to exactly one of the significators a and b
// is exact soonest, and before their own aspect. Prohibition and frustration share this search and
// differ only in the condition on the third planet. When nothing qualifies, the result has a null
// source and no planet.
template <class Voorwaarde>
Blokkade ZoekBlokkade(AstroPoint a, AstroPoint b, double eigenDagen, std::span<const vdv::Aspect> aspecten,
                      std::span<const PuntPositie> posities, AstroPoint co, Voorwaarde&& voorwaarde)
{
    Blokkade uit;
    double beste = std::numeric_limits<double>::max();
    for (const vdv::Aspect& x : aspecten) {
        if (x.IsSpiegelpunt() || !IsHoofd(x.Type) || !x.IsApplying) continue;
        const bool metA = x.PuntA == a || x.PuntB == a;
        const bool metB = x.PuntA == b || x.PuntB == b;
        // Equal flags mean the aspect touches neither significator, or is the one between the two
        // themselves. Both cases are passed over, since a blockage needs one significator and one
        // outsider.
        if (metA == metB) continue;
        const AstroPoint betrokkene = metA ? a : b;
        const AstroPoint derde = x.PuntA == betrokkene ? x.PuntB : x.PuntA;
        // The querent's co-significator is not an outsider and may not prohibit, so it is excluded
        // together with the two significators and everything outside the traditional planets.
        if (derde == a || derde == b || !UurhoekHelpers::IsTraditioneel(derde) || derde == co) continue;
        const double dagen = Dagen(posities, x.PuntA, x.PuntB, x.Orb);
        // Both comparisons are strict: an aspect exact at the same time as the significators' own
        // does not block it, and of two equally early candidates the first in the list stays.
        if (!(dagen < eigenDagen && dagen < beste)) continue;
        // The condition is tested before the best time is updated. A planet that fails it
        // therefore does not shut out a later one that passes, which frustration needs when the
        // earliest third planet is direct and the next one retrograde.
        if (!voorwaarde(derde)) continue;
        uit.Bron = &x;
        uit.Derde = derde;
        beste = dagen;
    }
    return uit;
}

// Judges one chart and house by the straight-line rule. From the program's analysis it takes only
// the significators; everything else is worked out from the raw aspects and positions, so it can
// serve as a check on the program. The order matters: outcomes per aspect first, then the blockage
// of the main pair, then whether a direct perfection is left, and only then the search for light.
Oordeel Beoordeel(const UurhoekAnalyse& analyse, std::span<const vdv::Aspect> aspecten,
                  std::span<const PuntPositie> posities, const UurhoekAnalyseOpties& opties)
{
    Oordeel o;
    const auto& vrager = analyse.VragerSignificator;
    const auto& co = analyse.VragerCoSignificator;
    const auto& gevraagde = analyse.GevraagdeSignificator;
    if (!vrager || !gevraagde) return o;
    const auto positie = [&](AstroPoint p) { return PuntPositieExtensions::FindByPunt(posities, p); };
    static constexpr std::array<AspectType, 7> soorten{
        AspectType::Conjunctie, AspectType::Sextiel,   AspectType::Kwadrant,       AspectType::Trigon,
        AspectType::Oppositie,  AspectType::Antiscion, AspectType::ContraAntiscion};
    // An aspect type counts once per pair of planets, and the first entry in the list decides.
    // This also prevents double counting when the co-significator gives the same pair as the main
    // significator.
    std::set<Sleutel> gezien;
    std::vector<std::pair<AstroPoint, AstroPoint>> paren{{vrager->Punt, gevraagde->Punt}};
    if (co) paren.emplace_back(co->Punt, gevraagde->Punt);
    for (const auto& [p, q] : paren) {
        const auto pa = positie(p);
        const auto pb = positie(q);
        // True only when both positions were found and exactly one of the two moves backwards. The
        // return test below dereferences both positions after checking this flag, so the flag has
        // to stay ahead of them in that condition.
        const bool eenRetrograde = pa && pb && pa->IsRetrograde() != pb->IsRetrograde();
        for (const vdv::Aspect& x : aspecten) {
            if (!((x.PuntA == p && x.PuntB == q) || (x.PuntA == q && x.PuntB == p))) continue;
            if (std::find(soorten.begin(), soorten.end(), x.Type) == soorten.end()) continue;
            if (!gezien.insert(SleutelVan(p, q, x.Type)).second) continue;
            // Starting outcome, taken from the applying flag alone. Mirror-point aspects keep it,
            // because the tests for refranation, abscission and return below all exclude them.
            Uit u = x.IsApplying ? Uit::Perfectie : Uit::Geen;
            if (!x.IsSpiegelpunt() && x.IsApplying) {
                // With the strict option a pair of one direct and one retrograde planet is
                // refranated whatever its orb, and this takes precedence over the sign test. With
                // the lenient option only leaving the sign can stop an applying aspect.
                if (!opties.SoepeleRefranatie && eenRetrograde)
                    u = Uit::Refranatie;
                else if (Afgesneden(pa, pb, x.Orb))
                    u = Uit::Abscisie;
            }
            // A separating pair can still meet when one of the two runs back towards the other.
            // For example, at 12 and 15 degrees of the same sign, orb 3, one direct and one
            // retrograde, the outcome becomes a return; at an orb of 10.5, or in two different
            // signs, it stays without perfection.
            if (!x.IsSpiegelpunt() && !x.IsApplying && x.Orb <= 10.0 && eenRetrograde &&
                UurhoekHelpers::TekenVan(pa->Longitude) == UurhoekHelpers::TekenVan(pb->Longitude))
                u = Uit::Terugkeer;
            o.Aspecten.push_back(SigAspect{&x, u, false});
        }
    }

    // Prohibition and frustration, before the prohibition takes the perfection away.
    const AstroPoint a = vrager->Punt;
    const AstroPoint b = gevraagde->Punt;
    for (const SigAspect& s : o.Aspecten) {
        const bool paar = (s.Bron->PuntA == a && s.Bron->PuntB == b) || (s.Bron->PuntA == b && s.Bron->PuntB == a);
        if (!paar || !s.Bron->IsApplying || s.Uitkomst != Uit::Perfectie) continue;
        // Both points are the same for every candidate, so their relative speed is too, and the
        // smallest orb is also the soonest to be exact. Aspects of the co-significator never get
        // this far, which means that prohibition is judged on the main pair alone.
        if (o.Eigen == nullptr || s.Bron->Orb < o.Eigen->Orb) o.Eigen = s.Bron;
    }
    // The Ascendant stands in for "no co-significator". It is not one of the seven planets that
    // ZoekBlokkade lets through as third planet, so the exclusion then has no effect.
    const AstroPoint coPunt = co ? co->Punt : AstroPoint::Ascendant;
    if (o.Eigen != nullptr) {
        o.EigenDagen = Dagen(posities, o.Eigen->PuntA, o.Eigen->PuntB, o.Eigen->Orb);
        const Blokkade p =
            ZoekBlokkade(a, b, o.EigenDagen, aspecten, posities, coPunt, [](AstroPoint) { return true; });
        o.Prohibitie = p.Bron;
        o.Prohibitor = p.Derde;
        // The same search again, now limited to retrograde third planets. It can name a different
        // planet from the prohibition when the earliest one is direct and a slower one that also
        // comes before the significators is retrograde.
        const Blokkade f = ZoekBlokkade(a, b, o.EigenDagen, aspecten, posities, coPunt, [&](AstroPoint d) {
            const auto x = positie(d);
            return x && x->Beweging() == MotionType::Retrograde;
        });
        o.Frustrator = f.Derde;
    }
    if (o.Prohibitor)
        for (SigAspect& s : o.Aspecten) {
            // The prohibition falls on every applying perfection of the main pair and not just on
            // the one with the smallest orb. Aspects of the co-significator and perfections by
            // return are left alone and can still carry the judgement.
            const bool paar = (s.Bron->PuntA == a && s.Bron->PuntB == b) || (s.Bron->PuntA == b && s.Bron->PuntB == a);
            if (paar && s.Bron->IsApplying && s.Uitkomst == Uit::Perfectie) s.Geprohibeerd = true;
        }
    o.Direct = std::any_of(o.Aspecten.begin(), o.Aspecten.end(),
                           [](const SigAspect& s) { return Perfecteert(s.Uitkomst) && !s.Geprohibeerd; });

    // Translation or collection of light, when the significators do not perfect by themselves.
    if (!o.Direct) {
        // First major aspect in the list between the two planets with the wanted direction, or
        // null. Mirror points are left out, so light is only carried by real aspects.
        const auto vind = [&](AstroPoint p, AstroPoint q, bool applying) -> const vdv::Aspect* {
            for (const vdv::Aspect& x : aspecten)
                if (((x.PuntA == p && x.PuntB == q) || (x.PuntA == q && x.PuntB == p)) && !x.IsSpiegelpunt() &&
                    IsHoofd(x.Type) && x.IsApplying == applying)
                    return &x;
            return nullptr;
        };
        // For light an applying aspect is good enough when neither planet leaves its sign first on
        // the straight line. Refranation is not tested here, even with the strict option.
        const auto perfecteert = [&](AstroPoint p, AstroPoint q) {
            const vdv::Aspect* x = vind(p, q, true);
            return x != nullptr && !Afgesneden(positie(p), positie(q), x->Orb);
        };
        const double sA = std::abs(vrager->Speed);
        const double sB = std::abs(gevraagde->Speed);
        // The order is a preference: the first planet that fits becomes the translator and the
        // rest are not looked at.
        for (const AstroPoint x : {AstroPoint::Maan, AstroPoint::Mercurius, AstroPoint::Venus, AstroPoint::Mars}) {
            if (x == a || x == b) continue;
            const auto px = positie(x);
            if (!px) continue;
            const double sX = std::abs(px->Speed);
            // The lenient rule asks only for more speed than the slower significator. With
            // significators at 13 and 0.1 degrees a day, a planet at 1.2 qualifies; the strict
            // rule refuses it because it is slower than the first.
            const bool snelGenoeg = opties.TranslatorStrict ? (sX > sA && sX > sB) : sX > std::min(sA, sB);
            if (!snelGenoeg) continue;
            // A translator must separate from one significator and come to a perfection with the
            // other, in either direction. The separating aspect has no orb limit of its own here
            // beyond being in the chart's list.
            if ((vind(x, a, false) && perfecteert(x, b)) || (vind(x, b, false) && perfecteert(x, a))) {
                o.Licht = x;
                o.LichtTranslatie = true;
                break;
            }
        }
        // Collection is tried only when no translator was found. It works the other way round: the
        // collector must be slower than both significators, and both must reach it by an applying
        // aspect. LichtTranslatie keeps its default of false, which is how the two forms are told
        // apart later.
        if (!o.Licht)
            for (const AstroPoint y : {AstroPoint::Zon, AstroPoint::Mars, AstroPoint::Jupiter, AstroPoint::Saturnus}) {
                if (y == a || y == b) continue;
                const auto py = positie(y);
                if (!py) continue;
                const double sY = std::abs(py->Speed);
                if (!(sA > sY && sB > sY)) continue;
                if (perfecteert(a, y) && perfecteert(b, y)) {
                    o.Licht = y;
                    break;
                }
            }
    }
    const bool doorAspect = std::any_of(o.Aspecten.begin(), o.Aspecten.end(), [](const SigAspect& s) {
        return Perfecteert(s.Uitkomst) && !s.Geprohibeerd && s.Uitkomst != Uit::Refranatie;
    });
    // Either an aspect of the significators holds, or a third planet carries the light between
    // them. The second is only looked for when the first fails, so both parts are never true
    // together.
    o.KomtTotPerfectie = doorAspect || o.Licht.has_value();
    return o;
}

} // namespace rechtelijn

// ---- The causes ----------------------------------------------------------------------------

enum Oorzaak : int {
    StatieEerst,         // straight-line perfection, a planet stations first: refranation
    SluitNooit,          // straight-line perfection, the two come no closer and separate
    TekenEerst,          // straight-line perfection, a planet leaves its sign first: abscission
    EchtePerfectie,      // the old method called it abscission, it really perfects
    TerugkeerNooit,      // the old return perfection never comes back
    ProhibitorNietEerst, // the old prohibitor does not really perfect first
    NieuweProhibitor,    // a prohibitor the old method did not see (or another one)
    Licht,               // translation or collection differs
    Frustratie,          // frustration differs
    Malefiek,            // the malefics' blockages differ
    Overig,
    // Must stay last, because it gives the size of the arrays indexed by cause and the bound of
    // the loops over them. The order of the values above counts too: when a verdict differs for
    // several reasons, the first in this order is booked as its main cause. A new cause also needs
    // a text in Omschrijving.
    AantalOorzaken
};

// The table in the report pads these texts to 72 characters, so a longer one would push its row
// out of line.
const char* Omschrijving(int o)
{
    switch (o) {
    case StatieEerst:
        return "straight-line perfection never happens: station first (refranation)";
    case SluitNooit:
        return "straight-line perfection never happens: aspect never closes";
    case TekenEerst:
        return "straight-line perfection never happens: sign left first (abscission)";
    case EchtePerfectie:
        return "real perfection the old method called abscission";
    case TerugkeerNooit:
        return "old return perfection never comes back";
    case ProhibitorNietEerst:
        return "old prohibitor does not really perfect first";
    case NieuweProhibitor:
        return "prohibitor the old method missed or misnamed";
    case Licht:
        return "translation/collection differs";
    case Frustratie:
        return "frustration differs";
    case Malefiek:
        return "malefic blockage differs";
    case Overig:
        return "other";
    }
    return "?";
}

// The result of one judgement, a chart and a house. Beoordeel fills it on a worker thread; after
// the sweep Draai adds the rows up and reads the examples from them. It holds no pointers into the
// chart, so it can outlive it.
struct Regel {
    DateTime Moment;
    int Huis = 0;
    VerdictSoort Oud = VerdictSoort::NietRadicaal;
    VerdictSoort Nieuw = VerdictSoort::NietRadicaal;
    bool PerfOud = false;
    bool PerfNieuw = false;
    // Oorzaken and Tekst are both indexed by Oorzaak, and a text means something only where the
    // flag is set. Several causes can be set at once, also when the two verdicts agree.
    std::array<bool, AantalOorzaken> Oorzaken{};
    std::array<std::string, AantalOorzaken> Tekst;
    // Stays -1 while the verdicts agree. As soon as they differ Beoordeel guarantees a valid cause
    // here, and the totals in Draai use it as an array index without a further check.
    int Hoofdoorzaak = -1; // of a verdict that differs
    // Counts of the aspect facts.
    int RechteLijnPerfecties = 0;     // significator aspects that perfect on the straight line
    int RechteLijnPerfectiesNiet = 0; // ... of which do not really
    // True when both methods give the main pair an applying perfection of its own. Only then does
    // "who prohibits" have a meaning on both sides, so ProhibitieAnders and ProhibitieBijStatie
    // are set within this group alone.
    bool ProhibitieBeslissing = false;
    bool ProhibitieAnders = false;
    bool ProhibitieBijStatie = false;
    bool Radicaal = false;
    double Microseconden = 0.0;    // the new judgement: analysis and wording
    double MicrosecondenOud = 0.0; // the analysis on the present speeds and its wording
    // Empty when the two agree; otherwise a list of the parts that differ, each preceded by a
    // space because it is printed straight after a colon.
    std::string Mismatch;          // the comparison against the present-speed path
    // The significators' aspects that really come no closer, and the hours from the closest
    // approach to a station of one of the two that follows within StatieNaDichtstDagen.
    int Afgesneden = 0;               // the significators' aspects cut off by the real motion
    int AfgesnedenInTeken = 0;        // ... by the change of sign that brings them into the aspect's signs
    int AfgesnedenInTekenPerfect = 0; // ... after which they perfect in sign
    int Gestopt = 0;
    // Filled together with StatieNaDichtst, one entry in each for every aspect followed by a
    // station in time. Its size is therefore also the number of such cases in the report.
    std::vector<double> StatieNaDichtstUren;
    std::vector<std::string> StatieNaDichtst; // the aspect, its closest approach and the station
};

// How long after the closest approach a station still counts as belonging to it. It limits the
// ephemeris search and is also printed in the report, so the figures and their description change
// together.
constexpr double StatieNaDichtstDagen = 5.0;

// Everything an analysis needs for one moment, calculated once and reused for all the houses and
// for both methods. Differences between the verdicts can then not come from different input. The
// comparison keeps pointers into Aspecten, so that vector may not be changed after BouwKaart.
struct Kaart {
    DateTimeOffset Moment;
    std::vector<PuntPositie> Posities;
    std::vector<HuisCusp> Huizen;
    std::vector<Aspect> Aspecten;
    double Asc = 0.0;
    std::map<std::string, double> Sterren;
    PlanetaireUrenBerekening::PlanetaireDagMomenten Dag;
    double Obliquiteit = 0.0;
};

// Services, settings and options, shared by reference between all worker threads. Only the table
// NaWissel is written during the sweep by the code here, and it has its own mutex; calls to the
// services are made from several threads without a lock at this level. The mutex makes the struct
// impossible to copy.
struct Omgeving {
    std::shared_ptr<IEphemerisService> Efemeride;
    std::shared_ptr<ChartAssembler> Assembler;
    std::shared_ptr<IUurhoekAnalyseService> Nieuw;
    UurhoekAnalyseService Oud; // no ephemeris: every aspect on the present speeds
    AppSettings Instellingen;
    AspectConfiguration Configuratie;
    UurhoekAnalyseOpties Opties;
    UurhoekOordeelStringsEn Strings;
    // Whether an aspect cut off by a change of sign perfects after it, per aspect and change.
    std::mutex NaWisselSlot;
    std::map<std::tuple<int, int, int, std::int64_t>, bool> NaWissel;
};

// Builds the chart for one moment the way a horary radix is made, then adds what the analysis
// wants besides: the fixed stars, the moments of the planetary day and the true obliquity.
Kaart BouwKaart(Omgeving& o, const DateTimeOffset& moment)
{
    Kaart k;
    k.Moment = moment;
    Radix radix;
    radix.Type = ChartType::Horary;
    radix.GeboorteTijdUtc = moment;
    radix.Latitude = Breedte;
    radix.Longitude = Lengte;
    radix.TijdzoneId = "Europe/London";
    const auto r = o.Assembler->Build(radix, o.Instellingen, o.Configuratie);
    k.Posities = r.ActievePosities.Vector();
    k.Huizen = r.Huizen.Vector();
    k.Asc = r.Asc;
    k.Aspecten = r.Aspecten.Vector();
    // The mirror-point aspects are joined to the ordinary ones behind them in a single list. Code
    // that wants only real aspects must therefore test IsSpiegelpunt, as the searches for
    // blockages and light do.
    for (const Aspect& a : r.Spiegelpunten) k.Aspecten.push_back(a);
    // The list of stars comes from the analysis service itself, so the chart supplies those it
    // asks for. They are stored by name with only their longitude.
    for (const auto& s : o.Efemeride->BerekenVasteSterren(moment, o.Oud.BenodigdeVasteSterren()))
        k.Sterren[s.Naam] = s.Longitude;
    k.Dag = ChronocratorService::HaalPlanetaireDagMomenten(*o.Efemeride, moment,
                                                           GeoLocation{Breedte, Lengte, 0.0, std::nullopt});
    k.Obliquiteit = o.Efemeride->BerekenWareObliquiteit(moment);
    return k;
}

// The first station of a or b (the Sun and Moon never station) from `van` to `tot`.
std::optional<StatieGebeurtenis> EersteStatie(IEphemerisService& e, std::initializer_list<AstroPoint> punten,
                                              const DateTime& van, const DateTime& tot)
{
    std::vector<AstroPoint> p;
    for (const AstroPoint x : punten)
        if (x != AstroPoint::Zon && x != AstroPoint::Maan) p.push_back(x);
    // With only the Sun and Moon given nothing is left to search, and an empty or reversed
    // interval has no station either. Callers may thus pass a closest moment or an end time
    // without checking the order first.
    if (p.empty() || !(tot > van)) return std::nullopt;
    const auto s = e.CalculateStations(p, DateTimeOffset(van, TimeSpan::Zero()), DateTimeOffset(tot, TimeSpan::Zero()));
    std::optional<StatieGebeurtenis> eerste;
    // Picks the earliest by comparing moments, so the result does not depend on the order in which
    // the ephemeris returns the stations of the different planets.
    for (const auto& x : s)
        if (!eerste || x.Moment < eerste->Moment) eerste = x;
    return eerste;
}

// Starts with a comma because it is always appended to a sentence already begun. Without a station
// it adds nothing, so callers need no test of their own.
std::string StatieTekst(const std::optional<StatieGebeurtenis>& s)
{
    if (!s) return "";
    return std::string(", ") + Naam(s->Punt) +
           (s->Type == StatieType::DirectStation ? " stations direct " : " stations retrograde ") +
           Tijd(s->Moment.UtcDateTime());
}

std::string AspectTekst(const Aspect& a)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %s %s (orb %.2f%s)", Naam(a.PuntA).c_str(), Naam(a.Type).c_str(),
                  Naam(a.PuntB).c_str(), a.Orb, a.IsApplying ? ", applying" : ", separating");
    return buf;
}

std::string Getal(double x)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", x);
    return buf;
}

const char* SoortNaam(EchteBeweging::Soort s)
{
    switch (s) {
    case EchteBeweging::Soort::Perfectie:
        return "exact";
    case EchteBeweging::Soort::Refranatie:
        return "refranated";
    case EchteBeweging::Soort::Abscisie:
        return "cut off";
    case EchteBeweging::Soort::NaderingGestopt:
        return "never closes";
    }
    return "?";
}

std::string ProhibitorTekst(const ProhibitieInfo& p)
{
    return std::string(Naam(p.BlokkerendePunt)) + " " + Naam(p.AspectType) + " " + Naam(p.GeblokkeerdePunt);
}

// The abscissions by the real motion among the applying major aspects of the seven planets of
// a chart, and those of them where the two stand out of the aspect's signs at the chart's
// moment and the change of sign that ends the window brings them into those signs (the
// aspect then perfects in sign): "Venus conjunction Mars crossing 2024-02-16 16:05" each.
struct Afsnijdingen {
    int Totaal = 0;
    int InTeken = 0;                  // out of sign, brought into the aspect's signs by the change
    std::vector<std::string> Perfect; // of those, the aspect then perfects in sign
};

// The two stand out of the aspect's signs at the chart's moment, and `wisselaar` changing sign
// in its direction of motion brings them into those signs.
bool WisselBrengtInTeken(const Kaart& k, AstroPoint a, AstroPoint b, AspectType type, AstroPoint wisselaar)
{
    const auto pa = PuntPositieExtensions::FindByPunt(k.Posities, a);
    const auto pb = PuntPositieExtensions::FindByPunt(k.Posities, b);
    if (!pa || !pb || (wisselaar != a && wisselaar != b)) return false;
    // Sign number from 0 to 11. The final modulo covers a longitude that rounding brings out at
    // exactly 360, which would otherwise give 12.
    const auto teken = [](double lengte) { return static_cast<int>(HoekWiskunde::Normaliseer360(lengte) / 30.0) % 12; };
    // Shortest distance between two signs round the circle, from 0 to 6. Signs 11 and 1 differ by
    // 10 one way and 2 the other, so the answer is 2.
    const auto tekenAfstand = [](int x, int y) {
        const int d = ((x - y) % 12 + 12) % 12;
        return std::min(d, 12 - d);
    };
    // The aspect angle in whole signs: 0 for a conjunction, 4 for a trine of 120 degrees. Two
    // planets stand in the aspect's signs when their sign distance equals this number.
    const int n = static_cast<int>(std::lround(AspectHoeken::StandaardHoek(type) / 30.0));
    int ta = teken(pa->Longitude);
    int tb = teken(pb->Longitude);
    // Already in the right signs: a change of sign then cannot bring them in, and the case is not
    // counted.
    if (tekenAfstand(ta, tb) == n) return false;
    int& verder = wisselaar == a ? ta : tb;
    // Moves the changing planet one sign on, or one back (11 forward modulo 12) when its speed at
    // the chart's moment is negative. Take a conjunction with planets in signs 9 and 10: the
    // distance is 1 and 0 is wanted; when the first goes direct into sign 10 the distance becomes
    // 0 and the result is true.
    verder = (verder + ((wisselaar == a ? pa : pb)->Speed < 0.0 ? 11 : 1)) % 12;
    return tekenAfstand(ta, tb) == n;
}

// The aspect becomes exact after `wissel` (a change of sign of one of the two), before either
// leaves the sign it stands in then.
bool PerfecteertNaWissel(Omgeving& o, AstroPoint a, AstroPoint b, AspectType type, const DateTime& wissel)
{
    // The key holds the change of sign in coarse steps of time, because charts hours apart find
    // the same change but perhaps not to the last tick. With ticks of 100 nanoseconds, as in .NET,
    // a step is one minute. Neighbouring charts and different houses can then share one
    // calculation.
    const auto sleutel = std::tuple(AlsGetal(a), AlsGetal(b), AlsGetal(type), wissel.Ticks() / 600000000);
    {
        // The lock covers just the lookup and is released before the ephemeris is called, so a
        // slow calculation does not hold up the other threads. Two threads may work out the same
        // key at the same time; both then store the answer to the same question.
        const std::lock_guard lock(o.NaWisselSlot);
        if (const auto it = o.NaWissel.find(sleutel); it != o.NaWissel.end()) return it->second;
    }
    // Ten minutes past the change, so that the planet clearly stands in its new sign. The
    // positions at this moment are the starting longitudes for the course that is asked for next;
    // starting on the boundary itself could still give the old sign.
    const DateTimeOffset van(wissel.AddMinutes(10.0), TimeSpan::Zero());
    const std::array<AstroPoint, 2> punten{a, b};
    const auto pos = o.Efemeride->CalculatePositions(van, punten);
    const auto pa = PuntPositieExtensions::FindByPunt(pos, a);
    const auto pb = PuntPositieExtensions::FindByPunt(pos, b);
    bool uit = false;
    if (pa && pb) {
        const std::array<AspectVerloopVraag, 1> vraag{
            AspectVerloopVraag{a, b, AspectHoeken::StandaardHoek(type), pa->Longitude, pb->Longitude}};
        // Looks up to 1461 days ahead. An empty answer, an unknown course, or one without an exact
        // moment all count as no perfection, and so does a missing position.
        const auto verloop = o.Efemeride->BerekenAspectVerlopen(vraag, van, van + TimeSpan::FromDays(4.0 * 365.25));
        uit = !verloop.empty() && verloop.front().Bekend && verloop.front().Exact.has_value();
    }
    const std::lock_guard lock(o.NaWisselSlot);
    o.NaWissel[sleutel] = uit;
    return uit;
}

Afsnijdingen TelAfsnijdingen(Omgeving& o, const Kaart& k)
{
    Afsnijdingen uit;
    const std::vector<AstroPoint> zeven(UurhoekHelpers::Traditioneel.begin(), UurhoekHelpers::Traditioneel.end());
    const DateTime utc = k.Moment.UtcDateTime();
    // One calculation for the seven planets together serves the whole loop below. It is done once
    // per chart and not per house, because these totals do not depend on the question asked.
    const EchteBeweging alle = EchteBeweging::Bereken(*o.Efemeride, utc, k.Posities, k.Aspecten, zeven);
    for (const Aspect& a : k.Aspecten) {
        if (!a.IsApplying || a.IsSpiegelpunt() || !UurhoekHelpers::IsHoofdaspect(a.Type) ||
            !UurhoekHelpers::IsTraditioneel(a.PuntA) || !UurhoekHelpers::IsTraditioneel(a.PuntB))
            continue;
        const auto u = alle.Van(a);
        // Only an abscission with a known planet can be followed up, since the next test has to
        // know which of the two changes sign. An aspect whose real course is unknown is left out
        // of the totals.
        if (!u || u->Aard != EchteBeweging::Soort::Abscisie || !u->Punt) continue;
        ++uit.Totaal;
        if (!WisselBrengtInTeken(k, a.PuntA, a.PuntB, a.Type, *u->Punt)) continue;
        ++uit.InTeken;
        if (PerfecteertNaWissel(o, a.PuntA, a.PuntB, a.Type, u->Moment))
            uit.Perfect.push_back(std::string(Naam(a.PuntA)) + " " + Naam(a.Type) + " " + Naam(a.PuntB) + ", " +
                                  Naam(*u->Punt) + " changes sign " + Tijd(u->Moment));
    }
    return uit;
}

// Judges one chart and house by the two program paths and by the comparison, and fills the row r.
// First come the timed analyses, then the check of the comparison against the present-speed path,
// and after that the facts are compared one by one, each difference marking a cause. The main
// cause is chosen last, when all the marks are set.
void Beoordeel(Omgeving& o, const Kaart& k, int huis, Regel& r)
{
    const DateTime utc = k.Moment.UtcDateTime();
    // Both services get exactly the same arguments through this one function, so a difference in
    // the result can only come from how they judge.
    const auto analyseer = [&](IUurhoekAnalyseService& dienst) {
        return dienst.Analyseer(k.Posities, k.Huizen, k.Aspecten, k.Asc, huis, o.Opties, utc, Breedte, Lengte,
                                std::nullopt, k.Sterren, k.Dag, k.Obliquiteit);
    };
    const auto t0 = std::chrono::steady_clock::now();
    const UurhoekAnalyse nieuw = analyseer(*o.Nieuw);
    // The wording is inside the timed stretch on both sides, so the two times cover the same work.
    // Nothing else should be put between the three clock readings, or it will be counted as part
    // of a judgement.
    const UurhoekOordeel oordeelNieuw = UurhoekOordeelFormatter::MaakOordeel(nieuw, o.Strings, o.Opties);
    const auto t1 = std::chrono::steady_clock::now();
    const UurhoekAnalyse snel = analyseer(o.Oud);
    const UurhoekOordeel oordeelOud = UurhoekOordeelFormatter::MaakOordeel(snel, o.Strings, o.Opties);
    const auto t2 = std::chrono::steady_clock::now();
    r.Moment = utc;
    r.Huis = huis;
    r.Microseconden = std::chrono::duration<double, std::micro>(t1 - t0).count();
    r.MicrosecondenOud = std::chrono::duration<double, std::micro>(t2 - t1).count();
    r.Nieuw = oordeelNieuw.VerdictSoort;
    r.Oud = oordeelOud.VerdictSoort;
    r.Radicaal = nieuw.IsRadicaal;
    r.PerfNieuw = UurhoekOordeelFormatter::KomtTotPerfectie(nieuw);
    r.PerfOud = UurhoekOordeelFormatter::KomtTotPerfectie(snel);

    // The analysis with the ephemeris is passed in just to supply the significators. The speeds
    // and aspects used by the comparison are the chart's own, so no real motion gets into it.
    const rechtelijn::Oordeel rl = rechtelijn::Beoordeel(nieuw, k.Aspecten, k.Posities, o.Opties);

    // The comparison against the program's present-speed path.
    {
        std::string m;
        std::map<Sleutel, Uit> oud;
        // Outcomes of the comparison by key. A difference in number, a key that is missing and an
        // outcome that differs are reported separately, so that an aspect found by only one side
        // shows up whichever side it is.
        for (const auto& s : rl.Aspecten) oud[SleutelVan(s.Bron->PuntA, s.Bron->PuntB, s.Bron->Type)] = s.Uitkomst;
        if (oud.size() != snel.Aspecten.size()) m += " aspect count";
        for (const auto& s : snel.Aspecten) {
            const auto it = oud.find(SleutelVan(s.PuntA, s.PuntB, s.AspectType));
            if (it == oud.end() || it->second != UitVlaggen(s)) m += " aspect " + std::string(Naam(s.AspectType));
        }
        // Reduces an optional result to an optional planet, with the member that holds the planet
        // passed in. Comparing two optionals then covers three kinds of difference in one test:
        // only the first has one, only the second has one, or they name different planets.
        const auto punt = [](const auto& x, auto veld) -> std::optional<AstroPoint> {
            if (!x) return std::nullopt;
            return (*x).*veld;
        };
        if (punt(snel.Prohibitie, &ProhibitieInfo::BlokkerendePunt) != rl.Prohibitor) m += " prohibition";
        if (punt(snel.Frustratie, &FrustratieInfo::FrustrerenderPunt) != rl.Frustrator) m += " frustration";
        if (punt(snel.Lichtoverdracht, &LichtOverdracht::TussenpersoonPunt) != rl.Licht) m += " light";
        if (r.PerfOud != rl.KomtTotPerfectie) m += " perfection";
        r.Mismatch = m;
    }

    const auto markeer = [&r](int oorzaak, std::string tekst) {
        // The first text for a cause is kept and later ones are dropped. Two aspects of one
        // judgement that both fail by a station thus set one flag with one example, and the facts
        // in the report count judgements and not aspects.
        if (!r.Oorzaken[static_cast<std::size_t>(oorzaak)])
            r.Tekst[static_cast<std::size_t>(oorzaak)] = std::move(tekst);
        r.Oorzaken[static_cast<std::size_t>(oorzaak)] = true;
    };

    // The significators' aspects.
    for (const auto& s : rl.Aspecten) {
        const Aspect& a = *s.Bron;
        const auto it = std::find_if(nieuw.Aspecten.begin(), nieuw.Aspecten.end(), [&](const SignificatorAspect& x) {
            return SleutelVan(x.PuntA, x.PuntB, x.AspectType) == SleutelVan(a.PuntA, a.PuntB, a.Type);
        });
        if (it == nieuw.Aspecten.end()) continue;
        const Uit echt = UitVlaggen(*it);
        // Counted before equal outcomes are passed over, so the total covers all straight-line
        // perfections and the share that never happens has the right denominator. A prohibition
        // plays no part on either side here.
        if (Perfecteert(s.Uitkomst)) {
            ++r.RechteLijnPerfecties;
            if (!Perfecteert(echt)) ++r.RechteLijnPerfectiesNiet;
        }
        if (s.Uitkomst == echt) continue;
        std::string tekst = AspectTekst(a) + ": old " + Naam(s.Uitkomst) + ", real " + Naam(echt);
        if (it->Moment) {
            char buf[160];
            // The general form names the moment, the planet responsible and how far short the
            // aspect stayed. For a real perfection there is no distance to report, so that case
            // uses the shorter wording with just the exact moment.
            std::snprintf(buf, sizeof buf, " %s%s%s, %.2f deg short", Tijd(*it->Moment).c_str(),
                          it->MomentPunt ? " by " : "",
                          (it->MomentPunt ? Naam(*it->MomentPunt) : std::string()).c_str(), it->AfstandOpMoment);
            tekst +=
                echt == Uit::Perfectie || echt == Uit::Terugkeer ? " exact " + Tijd(*it->Moment) : std::string(buf);
        }
        // Sorts the difference by the pair of old and new outcome; the first branch that fits
        // takes it. Two outcomes that both fail, such as old abscission and real refranation,
        // match no branch and leave no mark, because they do not change whether the aspect
        // perfects. What is left with a change in perfection goes under "other".
        if (s.Uitkomst == Uit::Perfectie && echt == Uit::Refranatie)
            markeer(StatieEerst, tekst);
        else if (s.Uitkomst == Uit::Perfectie && echt == Uit::NaderingGestopt) {
            // Adds a station that follows within a few days of the closest approach, since slowing
            // towards it is a likely reason why the two came no closer.
            if (it->Moment)
                tekst += StatieTekst(EersteStatie(*o.Efemeride, {a.PuntA, a.PuntB}, *it->Moment,
                                                  it->Moment->AddDays(StatieNaDichtstDagen)));
            markeer(SluitNooit, tekst);
        } else if (s.Uitkomst == Uit::Perfectie && echt == Uit::Abscisie)
            markeer(TekenEerst, tekst);
        else if (s.Uitkomst == Uit::Abscisie && Perfecteert(echt)) {
            // The search runs from the chart's moment up to the exact aspect, so a station named
            // here falls before the perfection. Such a turn keeps a planet in its sign where the
            // straight line would have taken it out.
            if (it->Moment) tekst += StatieTekst(EersteStatie(*o.Efemeride, {a.PuntA, a.PuntB}, utc, *it->Moment));
            markeer(EchtePerfectie, tekst);
        } else if (s.Uitkomst == Uit::Terugkeer && !Perfecteert(echt))
            markeer(TerugkeerNooit, tekst);
        else if (Perfecteert(s.Uitkomst) != Perfecteert(echt))
            markeer(Overig, tekst);
    }

    // An approach that ends because one of the two slows towards its station while the other
    // moves the same way ends before that station: the real motion calls it no closer, not
    // refranation.
    for (const SignificatorAspect& x : nieuw.Aspecten) {
        if (x.IsAbscisie && x.Moment && x.MomentPunt) {
            ++r.Afgesneden;
            if (WisselBrengtInTeken(k, x.PuntA, x.PuntB, x.AspectType, *x.MomentPunt)) {
                ++r.AfgesnedenInTeken;
                // The boolean result adds 0 or 1. This question goes to the ephemeris when the
                // table has no answer yet, and it is asked only for aspects that the change brings
                // into sign.
                r.AfgesnedenInTekenPerfect += PerfecteertNaWissel(o, x.PuntA, x.PuntB, x.AspectType, *x.Moment);
            }
        }
        if (!x.IsNaderingGestopt || !x.Moment) continue;
        ++r.Gestopt;
        if (const auto st =
                EersteStatie(*o.Efemeride, {x.PuntA, x.PuntB}, *x.Moment, x.Moment->AddDays(StatieNaDichtstDagen))) {
            // The search starts at the closest approach, so the hours count from there. With the
            // window of five days they run up to 120.
            r.StatieNaDichtstUren.push_back((st->Moment.UtcDateTime() - *x.Moment).TotalHours());
            r.StatieNaDichtst.push_back(std::string(Naam(x.PuntA)) + " " + Naam(x.AspectType) + " " + Naam(x.PuntB) +
                                        " closest " + Tijd(*x.Moment) + " (" + Getal(x.AfstandOpMoment) +
                                        " deg short)" + StatieTekst(st));
        }
    }

    // Prohibition: decided where both methods have the significators' own applying perfection.
    const bool eigenNieuw = std::any_of(nieuw.Aspecten.begin(), nieuw.Aspecten.end(), [&](const SignificatorAspect& x) {
        const bool paar =
            nieuw.VragerSignificator && nieuw.GevraagdeSignificator &&
            ((x.PuntA == nieuw.VragerSignificator->Punt && x.PuntB == nieuw.GevraagdeSignificator->Punt) ||
             (x.PuntB == nieuw.VragerSignificator->Punt && x.PuntA == nieuw.GevraagdeSignificator->Punt));
        // A prohibited aspect still counts, since the question is whether there was a perfection
        // to prohibit. Without this a successful prohibition in the new judgement would take
        // itself out of the comparison.
        return paar && x.IsApplicerand && !x.IsRefranatie && (x.HeeftPerfectie || x.IsGeprohibeerd);
    });
    const std::optional<AstroPoint> prohibitorNieuw =
        nieuw.Prohibitie ? std::optional(nieuw.Prohibitie->BlokkerendePunt) : std::nullopt;
    r.ProhibitieBeslissing = rl.Eigen != nullptr && eigenNieuw;
    std::optional<EchteBeweging> beweging;
    const auto echteBeweging = [&]() -> const EchteBeweging& {
        // Calculated only when a difference has to be explained and then kept for the rest of this
        // judgement. Most of the cost of the explanations is avoided when the two methods agree.
        // Up to three significators are passed in, whichever are present.
        if (!beweging) {
            std::vector<AstroPoint> punten;
            for (const auto* s : {&nieuw.VragerSignificator, &nieuw.VragerCoSignificator, &nieuw.GevraagdeSignificator})
                if (*s) punten.push_back((*s)->Punt);
            beweging = EchteBeweging::Bereken(*o.Efemeride, utc, k.Posities, k.Aspecten, punten);
        }
        return *beweging;
    };
    // A true ProhibitieBeslissing implies that both significators exist and that rl.Eigen is set,
    // and the dereferences in this block rely on that.
    if (r.ProhibitieBeslissing && prohibitorNieuw != rl.Prohibitor) {
        r.ProhibitieAnders = true;
        const AstroPoint va = nieuw.VragerSignificator->Punt;
        const AstroPoint ge = nieuw.GevraagdeSignificator->Punt;
        // The earliest real exact moment of the main pair, worked out on the spot. It stays empty
        // when the analysis gives no moment, and the search for stations then runs to 60 days
        // after the chart.
        const auto eigenMoment = [&]() -> std::optional<DateTime> {
            std::optional<DateTime> m;
            for (const auto& x : nieuw.Aspecten) {
                const bool paar = (x.PuntA == va && x.PuntB == ge) || (x.PuntA == ge && x.PuntB == va);
                if (paar && x.IsApplicerand && (x.HeeftPerfectie || x.IsGeprohibeerd) && x.Moment &&
                    (!m || *x.Moment < *m))
                    m = x.Moment;
            }
            return m;
        }();
        std::string tekst;
        const DateTime tot = eigenMoment ? *eigenMoment : utc.AddDays(60.0);
        std::optional<StatieGebeurtenis> statie;
        if (rl.Prohibitie) {
            const auto echt = echteBeweging().Van(*rl.Prohibitie);
            tekst =
                "old prohibitor " + AspectTekst(*rl.Prohibitie) + " exact in " +
                Getal(rechtelijn::Dagen(k.Posities, rl.Prohibitie->PuntA, rl.Prohibitie->PuntB, rl.Prohibitie->Orb)) +
                " d on the present speeds, the significators in " + Getal(rl.EigenDagen) + " d";
            if (!echt)
                tekst += "; real course unknown";
            else if (echt->Aard != EchteBeweging::Soort::Perfectie)
                tekst += std::string("; really ") + SoortNaam(echt->Aard) + " " + Tijd(echt->Moment) +
                         (echt->Punt ? std::string(" by ") + Naam(*echt->Punt) : "");
            else
                tekst += "; really exact " + Tijd(echt->Moment) +
                         (eigenMoment ? ", significators exact " + Tijd(*eigenMoment) : std::string());
            // All the planets concerned are searched, up to the later of the significators' exact
            // moment and the end of the old prohibitor's own course. A turn that ruined the
            // prohibitor is thus found even when it falls after the significators have met.
            statie = EersteStatie(*o.Efemeride,
                                  {rl.Prohibitie->PuntA, rl.Prohibitie->PuntB, rl.Eigen->PuntA, rl.Eigen->PuntB}, utc,
                                  std::max(tot, echt ? echt->Moment : tot));
        }
        if (prohibitorNieuw) {
            tekst += std::string(tekst.empty() ? "" : "; ") + "new prohibitor " + ProhibitorTekst(*nieuw.Prohibitie) +
                     (nieuw.Prohibitie->Moment ? " exact " + Tijd(*nieuw.Prohibitie->Moment) : std::string()) +
                     (nieuw.Prohibitie->MomentSignificatoren
                          ? ", significators " + Tijd(*nieuw.Prohibitie->MomentSignificatoren)
                          : std::string());
            // Looks at the new prohibitor's planets only when the search around the old one gave
            // no station, so an explanation already found is not replaced.
            if (!statie && rl.Eigen)
                statie = EersteStatie(*o.Efemeride,
                                      {nieuw.Prohibitie->BlokkerendePunt, nieuw.Prohibitie->GeblokkeerdePunt,
                                       rl.Eigen->PuntA, rl.Eigen->PuntB},
                                      utc, nieuw.Prohibitie->MomentSignificatoren.value_or(tot));
        }
        r.ProhibitieBijStatie = statie.has_value();
        tekst += StatieTekst(statie);
        // An old prohibitor with no successor means that it did not really come first. Both other
        // cases, a prohibitor where there was none and a different one, are booked as a new
        // prohibitor.
        markeer(rl.Prohibitor && !prohibitorNieuw ? ProhibitorNietEerst : NieuweProhibitor, tekst);
    }

    // Frustration.
    const std::optional<AstroPoint> frustratorNieuw =
        nieuw.Frustratie ? std::optional(nieuw.Frustratie->FrustrerenderPunt) : std::nullopt;
    if (r.ProhibitieBeslissing && frustratorNieuw != rl.Frustrator)
        markeer(Frustratie, std::string("old ") + (rl.Frustrator ? Naam(*rl.Frustrator) : "none") + ", new " +
                                (frustratorNieuw ? Naam(*frustratorNieuw) : "none"));

    // Light: compared where neither method has the significators perfect by themselves.
    const bool directNieuw = std::any_of(nieuw.Aspecten.begin(), nieuw.Aspecten.end(),
                                         [](const SignificatorAspect& x) { return x.HeeftPerfectie; });
    const std::optional<AstroPoint> lichtNieuw =
        nieuw.Lichtoverdracht ? std::optional(nieuw.Lichtoverdracht->TussenpersoonPunt) : std::nullopt;
    // The comparison looks for light only when the significators do not perfect by themselves, so
    // its empty result means "not looked for" in other cases. Comparing there would report
    // differences that are none.
    if (!rl.Direct && !directNieuw && lichtNieuw != rl.Licht) {
        std::string tekst =
            std::string("old ") +
            (rl.Licht ? std::string(rl.LichtTranslatie ? "translation by " : "collection by ") + Naam(*rl.Licht)
                      : std::string("none")) +
            ", new " +
            (lichtNieuw ? std::string(nieuw.Lichtoverdracht->IsTranslatie ? "translation by " : "collection by ") +
                              Naam(*lichtNieuw)
                        : std::string("none"));
        // The applying aspects of the old intermediary with the significators, as they really go.
        if (rl.Licht)
            for (const Aspect& a : k.Aspecten) {
                // Follows the old intermediary's applying aspects to either significator and adds
                // how each really ends. The significators may be dereferenced here because the
                // comparison finds light only when both exist.
                const bool metLicht = a.PuntA == *rl.Licht || a.PuntB == *rl.Licht;
                const bool metSig =
                    a.PuntA == nieuw.VragerSignificator->Punt || a.PuntB == nieuw.VragerSignificator->Punt ||
                    a.PuntA == nieuw.GevraagdeSignificator->Punt || a.PuntB == nieuw.GevraagdeSignificator->Punt;
                if (!metLicht || !metSig || !a.IsApplying || a.IsSpiegelpunt() ||
                    !UurhoekHelpers::IsHoofdaspect(a.Type))
                    continue;
                if (const auto echt = echteBeweging().Van(a))
                    tekst += "; " + AspectTekst(a) + " really " + SoortNaam(echt->Aard) + " " + Tijd(echt->Moment) +
                             (echt->Punt ? std::string(" by ") + Naam(*echt->Punt) : "");
            }
        markeer(Licht, tekst);
    }

    // The malefics' blockages (judged by the program's two paths).
    const auto malefiekNieuw =
        nieuw.MalefiekeAspecten ? nieuw.MalefiekeAspecten->Vector() : std::vector<MalefiekAspectOpSignificator>{};
    const auto malefiekOud =
        snel.MalefiekeAspecten ? snel.MalefiekeAspecten->Vector() : std::vector<MalefiekAspectOpSignificator>{};
    // Compares the full contents of the two lists, while the text gives only their sizes. "Old 1,
    // new 1" therefore means that the blockage itself is a different one.
    if (malefiekNieuw != malefiekOud)
        markeer(Malefiek, "old " + std::to_string(malefiekOud.size()) + " blockages, new " +
                              std::to_string(malefiekNieuw.size()));

    if (r.Oud != r.Nieuw) {
        // The lowest set cause wins, in the order of the enum. If a verdict differs through both a
        // station and a change in the light, it is booked under the station.
        for (int i = 0; i < AantalOorzaken; ++i)
            if (r.Oorzaken[static_cast<std::size_t>(i)]) {
                r.Hoofdoorzaak = i;
                break;
            }
        // A verdict can differ through something that is not compared above. It is then booked as
        // "other", which also keeps the index valid for the totals in Draai.
        if (r.Hoofdoorzaak < 0) {
            r.Hoofdoorzaak = Overig;
            markeer(Overig, "no cause found");
        }
    }
}

const char* VerdictNaam(VerdictSoort v)
{
    switch (v) {
    case VerdictSoort::NietRadicaal:
        return "not radical";
    case VerdictSoort::JaSterk:
        return "strong yes";
    case VerdictSoort::JaMetVoorbehoud:
        return "yes with reservation";
    case VerdictSoort::LichtPositief:
        return "slightly positive";
    case VerdictSoort::Onzeker:
        return "uncertain";
    case VerdictSoort::LichtNegatief:
        return "slightly negative";
    case VerdictSoort::NeeOverwegend:
        return "mostly no";
    case VerdictSoort::NeeSterk:
        return "strong no";
    case VerdictSoort::NeeGeenPerfectie:
        return "no (no perfection)";
    }
    return "?";
}

// Takes its argument by value because it sorts it. With an even number it averages the middle two,
// so 1, 3, 4 and 10 give 3.5; an empty list gives 0, which the report prints when there were no
// cases.
double Mediaan(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// ---- The known moments, in detail ----------------------------------------------------------

// Moments whose judgement was worked out by hand (universal time), shown whole when the sweep
// passes them.
struct BekendMoment {
    // Universal time on the whole hour. A moment is shown only if the sweep has a chart at exactly
    // that time: steps of 2 hours reach all four in 2024, steps of 4 hours miss those at 06:00 and
    // 14:00.
    int Jaar, Maand, Dag, Uur;
    const char* Wat;
};
constexpr std::array<BekendMoment, 4> BekendeMomenten{{
    {2024, 1, 15, 0, "Jupiter-Saturn sextile applies but never perfects (closest about 6 February)"},
    {2024, 8, 26, 6, "house 7: Mercury stations direct on 28 August short of its sextile (refranation)"},
    {2024, 11, 27, 0, "a real perfection about 7.4 days on, by a station (no abscission)"},
    {2024, 12, 7, 14, "Mercury would prohibit with a trine but stations before it is exact (no prohibition)"},
}};

std::string Vlaggen(const SignificatorAspect& s)
{
    std::string t = Naam(UitVlaggen(s));
    if (s.IsGeprohibeerd) t += ", prohibited";
    if (s.Moment) {
        char buf[128];
        std::snprintf(buf, sizeof buf, " %s%s%s", Tijd(*s.Moment).c_str(), s.MomentPunt ? " by " : "",
                      (s.MomentPunt ? Naam(*s.MomentPunt) : std::string()).c_str());
        t += buf;
        // The distance is shown only when the aspect stayed short; for one that became exact the
        // moment alone is enough.
        if (s.AfstandOpMoment > 0.0) t += ", " + Getal(s.AfstandOpMoment) + " deg short";
    }
    return t;
}

std::string SignificatorTekst(const std::optional<SignificatorInfo>& s)
{
    if (!s) return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.2f%s", Naam(s->Punt).c_str(), s->Longitude, s->IsRetrograde ? " R" : "");
    return buf;
}

std::string ProhibitieTekst(const std::optional<ProhibitieInfo>& p)
{
    if (!p) return "none";
    return ProhibitorTekst(*p) + (p->Moment ? " exact " + Tijd(*p->Moment) : std::string()) +
           (p->MomentSignificatoren ? ", significators " + Tijd(*p->MomentSignificatoren) : std::string());
}

std::string LichtTekst(const std::optional<LichtOverdracht>& l)
{
    if (!l) return "none";
    return std::string(l->IsTranslatie ? "translation by " : "collection by ") + Naam(l->TussenpersoonPunt);
}

// Prints one moment in full. The chart and the analyses are made again, since the rows of the
// sweep keep only verdicts, counts and texts; those rows are used at the end to add the causes
// that were noted for the same moment and house.
void ToonMoment(Omgeving& o, const DateTimeOffset& moment, const char* wat, std::span<const Regel> regels)
{
    const Kaart k = BouwKaart(o, moment);
    const DateTime utc = moment.UtcDateTime();
    std::printf("\n== %s UT: %s\n", Tijd(utc).c_str(), wat);
    // Every applying major aspect among the seven planets, on the straight line and really.
    const std::vector<AstroPoint> zeven(UurhoekHelpers::Traditioneel.begin(), UurhoekHelpers::Traditioneel.end());
    const EchteBeweging alle = EchteBeweging::Bereken(*o.Efemeride, utc, k.Posities, k.Aspecten, zeven);
    std::printf("  applying aspects of the seven planets (straight line -> real):\n");
    for (const Aspect& a : k.Aspecten) {
        if (!a.IsApplying || a.IsSpiegelpunt() || !UurhoekHelpers::IsHoofdaspect(a.Type) ||
            !UurhoekHelpers::IsTraditioneel(a.PuntA) || !UurhoekHelpers::IsTraditioneel(a.PuntB))
            continue;
        // Shown next to the days on the straight line, so that each printed row holds the old
        // answer on the left and the real course on the right.
        const bool afgesneden = rechtelijn::Afgesneden(PuntPositieExtensions::FindByPunt(k.Posities, a.PuntA),
                                                       PuntPositieExtensions::FindByPunt(k.Posities, a.PuntB), a.Orb);
        std::string echt = "unknown";
        if (const auto u = alle.Van(a)) {
            echt = std::string(SoortNaam(u->Aard)) + " " + Tijd(u->Moment) +
                   (u->Punt ? std::string(" by ") + Naam(*u->Punt) : std::string());
            if (u->Aard != EchteBeweging::Soort::Perfectie) echt += ", " + Getal(u->Afstand) + " deg short";
        }
        std::printf("    %-52s in %6.1f d %-10s -> %s\n", AspectTekst(a).c_str(),
                    rechtelijn::Dagen(k.Posities, a.PuntA, a.PuntB, a.Orb), afgesneden ? "cut off" : "", echt.c_str());
    }
    for (const int huis : VraagHuizen) {
        const auto analyseer = [&](IUurhoekAnalyseService& dienst) {
            return dienst.Analyseer(k.Posities, k.Huizen, k.Aspecten, k.Asc, huis, o.Opties, utc, Breedte, Lengte,
                                    std::nullopt, k.Sterren, k.Dag, k.Obliquiteit);
        };
        const UurhoekAnalyse nieuw = analyseer(*o.Nieuw);
        const UurhoekAnalyse snel = analyseer(o.Oud);
        const UurhoekOordeel on = UurhoekOordeelFormatter::MaakOordeel(nieuw, o.Strings, o.Opties);
        const UurhoekOordeel os = UurhoekOordeelFormatter::MaakOordeel(snel, o.Strings, o.Opties);
        // Each c_str() here belongs to a temporary string that lives until the end of the whole
        // printf call. Storing such a pointer in a variable first would leave it dangling.
        std::printf("  house %2d: querent %s%s%s, quesited %s; verdict %s (%d) -> %s (%d)\n", huis,
                    SignificatorTekst(nieuw.VragerSignificator).c_str(),
                    nieuw.VragerCoSignificator ? ", co-significator " : "",
                    nieuw.VragerCoSignificator ? SignificatorTekst(nieuw.VragerCoSignificator).c_str() : "",
                    SignificatorTekst(nieuw.GevraagdeSignificator).c_str(), VerdictNaam(os.VerdictSoort),
                    os.TotaalGewicht, VerdictNaam(on.VerdictSoort), on.TotaalGewicht);
        for (const SignificatorAspect& x : nieuw.Aspecten) {
            // Matches the aspects of the two analyses by key and not by position in the list. One
            // that the present-speed analysis does not have is shown with a dash.
            const auto it = std::find_if(snel.Aspecten.begin(), snel.Aspecten.end(), [&](const SignificatorAspect& y) {
                return SleutelVan(x.PuntA, x.PuntB, x.AspectType) == SleutelVan(y.PuntA, y.PuntB, y.AspectType);
            });
            std::printf("    %s %s %s (orb %.2f%s): %s -> %s\n", Naam(x.PuntA).c_str(), Naam(x.AspectType).c_str(),
                        Naam(x.PuntB).c_str(), x.Orb, x.IsApplicerand ? ", applying" : ", separating",
                        it == snel.Aspecten.end() ? "-" : Vlaggen(*it).c_str(), Vlaggen(x).c_str());
        }
        if (snel.Prohibitie || nieuw.Prohibitie)
            std::printf("    prohibition: %s -> %s\n", ProhibitieTekst(snel.Prohibitie).c_str(),
                        ProhibitieTekst(nieuw.Prohibitie).c_str());
        if (snel.Frustratie || nieuw.Frustratie)
            std::printf("    frustration: %s -> %s\n",
                        (snel.Frustratie ? Naam(snel.Frustratie->FrustrerenderPunt) : std::string("none")).c_str(),
                        (nieuw.Frustratie ? Naam(nieuw.Frustratie->FrustrerenderPunt) : std::string("none")).c_str());
        if (snel.Lichtoverdracht || nieuw.Lichtoverdracht)
            std::printf("    light: %s -> %s\n", LichtTekst(snel.Lichtoverdracht).c_str(),
                        LichtTekst(nieuw.Lichtoverdracht).c_str());
        for (const Regel& r : regels)
            if (r.Moment == utc && r.Huis == huis)
                for (int i = 0; i < AantalOorzaken; ++i)
                    if (r.Oorzaken[static_cast<std::size_t>(i)])
                        std::printf("    [%s] %s\n", Omschrijving(i), r.Tekst[static_cast<std::size_t>(i)].c_str());
    }
}

// Runs the whole measurement: reads the arguments, sets up the services, shares the charts out
// over the threads, and reports once all of them have finished. Everything after the join runs on
// one thread and uses the rows in order of time and house.
int Draai(int argc, char** argv)
{
    const int jaar = argc > 1 ? std::atoi(argv[1]) : 2024;
    // Steps and threads are held at 1 or more. A step of 0 would keep the loop that lists the
    // moments from ever ending, and without a thread nothing would be judged. Text that is not a
    // number comes out of atoi as 0 and so becomes 1.
    const int stapUren = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2;
    const int draden = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const int maxKaarten = argc > 4 ? std::atoi(argv[4]) : 0;
    const char* lijstPad = argc > 5 ? argv[5] : nullptr;

    // The program's calculation services over the build's resources (its ephemeris files).
    ServiceContainer diensten;
    // The logger is a shared instance that lives by itself, so the pointer gets a deleter that
    // does nothing. With the default deleter the container would try to free an object it does not
    // own.
    std::shared_ptr<ISternwaldLogger> geen(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});
    diensten.RegistreerInstantie<ISternwaldLogger>(geen);
    SternwaldKernRegistratie::AddRekendiensten(diensten, (testhulp::ProgrammaMap() / "resources").string());
    Omgeving o;
    o.Efemeride = diensten.Geef<IEphemerisService>();
    o.Assembler = diensten.Geef<ChartAssembler>();
    o.Nieuw = diensten.Geef<IUurhoekAnalyseService>();
    o.Instellingen.HuisSysteem = HouseSystem::Regiomontanus;
    // Built from the settings once the house system has been set, so chart and aspect
    // configuration start from the same settings.
    o.Configuratie = AspectConfiguratieBouwer::Bouw(o.Instellingen);

    const DateTimeOffset begin(jaar, 1, 1, 0, 0, 0, TimeSpan::Zero());
    const DateTimeOffset einde(jaar + 1, 1, 1, 0, 0, 0, TimeSpan::Zero());
    std::vector<DateTimeOffset> momenten;
    // The end is excluded, so the first hour of the next year is not part of the sweep. For 2024
    // with steps of 2 hours this gives 366 x 12 = 4392 charts and, with six houses, 26352
    // judgements.
    for (DateTimeOffset t = begin; t < einde; t = t.AddHours(stapUren)) momenten.push_back(t);
    // Keeps the first charts of the year, so a limited run covers only its beginning and not a
    // sample of the whole. Zero, a negative number or a limit above the total leaves the list as
    // it is.
    if (maxKaarten > 0 && static_cast<std::size_t>(maxKaarten) < momenten.size())
        momenten.resize(static_cast<std::size_t>(maxKaarten));

    std::atomic<std::size_t> volgende{0};
    std::mutex slot;
    std::vector<Regel> regels;
    std::vector<double> kaartTijden;
    int afsnijdingen = 0, afsnijdingenInTeken = 0;
    std::map<std::string, int> afsnijdingenPerfect; // charts per change of sign
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> werkers;
    for (int d = 0; d < draden; ++d)
        werkers.emplace_back([&] {
            // Each thread gathers its rows in its own lists and hands them over once at the end,
            // so the shared lists are locked only once per thread for that.
            std::vector<Regel> eigen;
            std::vector<double> tijden;
            // The atomic counter gives each chart to exactly one thread. A thread fetches the next
            // number when it is ready, so charts that take longer do not leave the others idle;
            // every thread stops at the first number past the end.
            for (std::size_t i = volgende++; i < momenten.size(); i = volgende++) {
                const Kaart k = BouwKaart(o, momenten[i]);
                double kaartTijd = 0.0;
                for (const int huis : VraagHuizen) {
                    Regel r;
                    Beoordeel(o, k, huis, r);
                    // Sums only the new judgement over the six houses. Building the chart, the
                    // comparison and the count of abscissions are not part of the time per chart.
                    kaartTijd += r.Microseconden;
                    eigen.push_back(std::move(r));
                }
                tijden.push_back(kaartTijd);
                const Afsnijdingen af = TelAfsnijdingen(o, k);
                // Taken after the calculations of this chart, so the threads wait for each other
                // only during the additions. It is released at the end of each round, which has to
                // happen before the same mutex is locked again after the loop.
                const std::lock_guard lock(slot);
                afsnijdingen += af.Totaal;
                afsnijdingenInTeken += af.InTeken;
                for (const std::string& x : af.Perfect) ++afsnijdingenPerfect[x];
            }
            const std::lock_guard lock(slot);
            regels.insert(regels.end(), std::make_move_iterator(eigen.begin()), std::make_move_iterator(eigen.end()));
            kaartTijden.insert(kaartTijden.end(), tijden.begin(), tijden.end());
        });
    // No shared list or total may be read before this point. Only after all the threads have ended
    // are their rows complete.
    for (auto& w : werkers) w.join();
    const double seconden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The threads deliver their rows in an unpredictable order. Sorting by moment and house makes
    // the report the same from run to run apart from the times, and the choice of examples below
    // needs the rows in order of time to space them out.
    std::sort(regels.begin(), regels.end(),
              [](const Regel& a, const Regel& b) { return std::tie(a.Moment, a.Huis) < std::tie(b.Moment, b.Huis); });

    // The figures.
    int verschillend = 0, jaNeeAnders = 0, perfectieAnders = 0, radicaal = 0, mismatches = 0;
    int perfecties = 0, perfectiesNiet = 0, beslissingen = 0, beslissingenAnders = 0, bijStatie = 0;
    std::array<int, AantalOorzaken> hoofd{}, feiten{};
    std::vector<double> tijdNieuw, tijdOud;
    std::map<std::pair<VerdictSoort, VerdictSoort>, int> overgangen;
    for (const Regel& r : regels) {
        tijdNieuw.push_back(r.Microseconden);
        tijdOud.push_back(r.MicrosecondenOud);
        radicaal += r.Radicaal;
        perfecties += r.RechteLijnPerfecties;
        perfectiesNiet += r.RechteLijnPerfectiesNiet;
        beslissingen += r.ProhibitieBeslissing;
        beslissingenAnders += r.ProhibitieAnders;
        bijStatie += r.ProhibitieBijStatie;
        mismatches += !r.Mismatch.empty();
        perfectieAnders += r.PerfOud != r.PerfNieuw;
        for (int i = 0; i < AantalOorzaken; ++i)
            feiten[static_cast<std::size_t>(i)] += r.Oorzaken[static_cast<std::size_t>(i)];
        if (r.Oud != r.Nieuw) {
            ++verschillend;
            ++overgangen[{r.Oud, r.Nieuw}];
            // Valid as an index because Beoordeel sets a main cause whenever the two verdicts
            // differ. Each differing verdict is counted once here, while the facts above can count
            // one judgement under several causes.
            ++hoofd[static_cast<std::size_t>(r.Hoofdoorzaak)];
            if (UurhoekOordeel::IsJaVerdict(r.Oud) != UurhoekOordeel::IsJaVerdict(r.Nieuw)) ++jaNeeAnders;
        }
    }

    std::printf("Horary sweep %d, London 51.5074N 0.1278W, Regiomontanus, default horary options, every %d h\n", jaar,
                stapUren);
    std::printf("houses judged: 2 3 5 7 10 11; %zu charts x %zu houses = %zu judgements (%d radical)\n",
                momenten.size(), VraagHuizen.size(), regels.size(), radicaal);
    std::printf(
        "comparison (re-implemented straight-line rule) vs the program's present-speed path: %d disagreements\n",
        mismatches);
    int gemeld = 0;
    // At most five disagreements are printed. The counter goes up only for rows that have one,
    // because the second half of the condition is skipped for the others.
    for (const Regel& r : regels)
        if (!r.Mismatch.empty() && gemeld++ < 5)
            std::printf("  disagreement %s house %d:%s\n", Tijd(r.Moment).c_str(), r.Huis, r.Mismatch.c_str());
    std::printf("\nverdicts that differ: %d of %zu (%.2f %%); yes/no side differs: %d; perfects-or-not differs: %d\n",
                verschillend, regels.size(), 100.0 * verschillend / std::max<std::size_t>(1, regels.size()),
                jaNeeAnders, perfectieAnders);
    std::printf("straight-line perfections of the significators' aspects: %d, of which never happen: %d (%.1f %%)\n",
                perfecties, perfectiesNiet, 100.0 * perfectiesNiet / std::max(1, perfecties));
    {
        int gestopt = 0;
        std::vector<double> uren;
        for (const Regel& r : regels) {
            gestopt += r.Gestopt;
            uren.insert(uren.end(), r.StatieNaDichtstUren.begin(), r.StatieNaDichtstUren.end());
        }
        std::printf("significator aspects that really come no closer: %d, of which a station of one of the two "
                    "follows within %.0f days of the closest approach: %zu (median %.1f h after it, at most %.1f h)\n",
                    gestopt, StatieNaDichtstDagen, uren.size(), Mediaan(uren),
                    uren.empty() ? 0.0 : *std::max_element(uren.begin(), uren.end()));
        // One station follows the same closest approach in many charts and houses. Grouping by
        // text shows how few separate events lie behind the total.
        std::map<std::string, int> gevallen;
        for (const Regel& r : regels)
            for (const std::string& g : r.StatieNaDichtst) ++gevallen[g];
        for (const auto& [g, n] : gevallen) std::printf("  %s: %d chart x house\n", g.c_str(), n);
    }
    {
        int perfect = 0;
        for (const auto& [x, n] : afsnijdingenPerfect) perfect += n;
        int sig = 0, sigInTeken = 0, sigPerfect = 0;
        for (const Regel& r : regels) {
            sig += r.Afgesneden;
            sigInTeken += r.AfgesnedenInTeken;
            sigPerfect += r.AfgesnedenInTekenPerfect;
        }
        std::printf(
            "significator aspects cut off by the real motion: %d; out of sign at the moment, the change of sign "
            "bringing them into the aspect's signs: %d; of which then exact in those signs: %d\n",
            sig, sigInTeken, sigPerfect);
        std::printf("the same over the applying major aspects of the seven planets, per chart: %d; %d; %d\n",
                    afsnijdingen, afsnijdingenInTeken, perfect);
        std::vector<std::pair<int, std::string>> meest;
        // The counts are stored negative so that an ordinary ascending sort puts the highest
        // first: -30 comes before -12. Equal counts fall back on the text in alphabetical order,
        // and the sign is turned round again when printing.
        for (const auto& [x, n] : afsnijdingenPerfect) meest.emplace_back(-n, x);
        std::sort(meest.begin(), meest.end());
        for (std::size_t i = 0; i < meest.size() && i < 6; ++i)
            std::printf("  %s, then exact: %d charts\n", meest[i].second.c_str(), -meest[i].first);
    }
    std::printf("prohibition decisions (both methods perfect the querent and quesited): %d, decided otherwise: %d "
                "(%d with a station of one of the planets before the perfection)\n\n",
                beslissingen, beslissingenAnders, bijStatie);
    std::printf("%-72s %10s %12s\n", "cause", "verdicts", "facts");
    // The first column adds up to the number of verdicts that differ. The second can add up to
    // more than the number of judgements, since one judgement may have several differing facts.
    for (int i = 0; i < AantalOorzaken; ++i)
        std::printf("%-72s %10d %12d\n", Omschrijving(i), hoofd[static_cast<std::size_t>(i)],
                    feiten[static_cast<std::size_t>(i)]);
    std::printf("(verdicts: differing verdicts by their first cause in this order; facts: judgements in which the "
                "fact differs, whether or not the verdict does)\n\nverdict changes (old -> new):\n");
    for (const auto& [paar, n] : overgangen)
        std::printf("  %-22s -> %-22s %6d\n", VerdictNaam(paar.first), VerdictNaam(paar.second), n);

    std::printf("\nexamples (universal time):\n");
    for (int i = 0; i < AantalOorzaken; ++i) {
        int getoond = 0;
        std::optional<DateTime> vorige;
        for (const Regel& r : regels) {
            if (!r.Oorzaken[static_cast<std::size_t>(i)]) continue;
            // Spread over the year, and preferably where the verdict changed.
            if (vorige && (r.Moment - *vorige).TotalDays() < 20.0) continue;
            // As long as nothing has been shown for this cause, rows with an unchanged verdict are
            // passed over, provided that a changed verdict was booked under it. That condition
            // guarantees that a fitting row exists, so the cause does not end up without examples.
            // After the first example any row may follow.
            if (r.Oud == r.Nieuw && getoond == 0 &&
                feiten[static_cast<std::size_t>(i)] > hoofd[static_cast<std::size_t>(i)] &&
                hoofd[static_cast<std::size_t>(i)] > 0)
                continue;
            std::printf("  [%s] %s house %d, verdict %s -> %s: %s\n", Omschrijving(i), Tijd(r.Moment).c_str(), r.Huis,
                        VerdictNaam(r.Oud), VerdictNaam(r.Nieuw), r.Tekst[static_cast<std::size_t>(i)].c_str());
            vorige = r.Moment;
            if (++getoond == 3) break;
        }
    }

    if (lijstPad != nullptr)
        if (std::FILE* f = std::fopen(lijstPad, "w")) {
            // Writes one line per cause and not per judgement, so a judgement with three differing
            // facts takes three lines. Unlike the examples, this includes all of them, also where
            // the verdict stayed the same.
            for (const Regel& r : regels)
                for (int i = 0; i < AantalOorzaken; ++i)
                    if (r.Oorzaken[static_cast<std::size_t>(i)])
                        std::fprintf(f, "%s house %d, %s -> %s [%s] %s\n", Tijd(r.Moment).c_str(), r.Huis,
                                     VerdictNaam(r.Oud), VerdictNaam(r.Nieuw), Omschrijving(i),
                                     r.Tekst[static_cast<std::size_t>(i)].c_str());
            std::fclose(f);
            std::printf("\nevery judgement with a differing fact: %s\n", lijstPad);
        }

    for (const BekendMoment& b : BekendeMomenten) {
        const DateTimeOffset t(b.Jaar, b.Maand, b.Dag, b.Uur, 0, 0, TimeSpan::Zero());
        // The moment must be in the list that was actually swept, so a limited number of charts or
        // another year leaves it out. That way the rows passed along contain the causes for the
        // moment being shown.
        if (std::find(momenten.begin(), momenten.end(), t) != momenten.end()) ToonMoment(o, t, b.Wat, regels);
    }

    std::printf("\nrun time of the new judgement (analysis with the ephemeris and its English wording), %d threads:\n",
                draden);
    // The measured times are in microseconds and are divided by 1000 for milliseconds. They were
    // taken while the other threads were working too, so the number of threads, printed just
    // above, belongs with them when two runs are compared.
    std::printf("  median per chart x house %.2f ms, per chart (6 houses) %.2f ms; present speeds per chart x house "
                "%.2f ms\n",
                Mediaan(tijdNieuw) / 1000.0, Mediaan(kaartTijden) / 1000.0, Mediaan(tijdOud) / 1000.0);
    std::printf("  whole sweep %.1f s\n", seconden);
    return 0;
}

} // namespace
} // namespace vdv

int main(int argc, char** argv)
{
    return vdv::Draai(argc, argv);
}
