/*
 * Searches a chart's aspects for a third planet that carries, gathers or cuts off the light
 * between two significators, and passes the reception questions to one shared detector. Zoek walks
 * fixed candidate lists and stops at the first planet that qualifies. ZoekProhibitie and
 * ZoekFrustratie both run ZoekBlokkade, which settles the significators' own perfection first and
 * then looks for the earliest rival before it; they differ in the condition they hand in. Timing
 * takes the real motion where that has an answer and otherwise falls back on speeds and orbs.
 */
#include "services/uurhoek/LichtOverdrachtZoeker.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "services/klassiek/ReceptieDetector.h"
#include "services/uurhoek/PerfectieZoeker.h"
#include "services/uurhoek/SignificatorBouwer.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

const ReceptieDetector& Detector()
{
    // Built on the first call and then shared by the reception searches; the language makes that
    // first construction thread-safe.
    static const ReceptieDetector detector;
    return detector;
}

// The order is a ranking, since Zoek takes the first candidate that qualifies. The optional
// planets are appended, so they get a turn only after the ones in `eerst` have failed.
std::vector<AstroPoint> Kandidaten(std::initializer_list<AstroPoint> eerst, bool buitenplaneten, bool chiron)
{
    std::vector<AstroPoint> k(eerst);
    if (buitenplaneten) k.insert(k.end(), {AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto});
    if (chiron) k.push_back(AstroPoint::Chiron);
    return k;
}

// Returns the first match in list order as a pointer into the caller's aspects, so it is valid
// only as long as they are; null when nothing matches.
const Aspect* VindAspect(AstroPoint p, AstroPoint q, bool applying, std::span<const Aspect> aspecten,
                         AspectOrbStrategie strategie, VazudOrbKolom kolom)
{
    for (const Aspect& a : aspecten) {
        const bool paar = (a.PuntA == p && a.PuntB == q) || (a.PuntA == q && a.PuntB == p);
        if (paar && !a.IsSpiegelpunt() && UurhoekHelpers::IsHoofdaspect(a.Type) && a.IsApplying == applying &&
            PerfectieZoeker::BinnenToegestaneOrb(a, strategie, kolom))
            return &a;
    }
    return nullptr;
}

bool Betreft(const Aspect& a, AstroPoint p)
{
    return a.PuntA == p || a.PuntB == p;
}

// The third planet that perfects first with one of a and b, before their own aspect.
// `voorwaarde` filters the third planet last.
struct Blokkade {
    // Null means no blocking planet was found; Derde then holds just its default and must not be
    // read. The pointers in this struct refer to the caller's significators and lists and own
    // nothing.
    const Aspect* BlokkerendAspect = nullptr;
    AstroPoint Derde = AstroPoint::Zon;
    const SignificatorInfo* Betrokkene = nullptr;
    // The significators' own perfecting aspect. It can be set while BlokkerendAspect is null, but
    // never the other way round.
    const SignificatorAspect* Eigen = nullptr;
    std::optional<DateTime> Moment;
};

// Days until an aspect of the chart perfects: by the real motion where that knows it
// (infinite when it does not perfect), else from the present speeds.
double Tijd(const Aspect& aspect, std::span<const PuntPositie> posities, const EchteBeweging* beweging)
{
    // An infinite answer is returned as it is and does not lead to the speed estimate; only an
    // empty answer does.
    if (beweging != nullptr)
        if (const auto echt = beweging->DagenTotPerfectie(aspect)) return *echt;
    return LichtOverdrachtZoeker::TijdTotPerfectie(aspect.PuntA, aspect.PuntB, posities, aspect.Orb);
}

template <class Voorwaarde>
Blokkade ZoekBlokkade(const SignificatorInfo& a, const SignificatorInfo& b,
                      std::span<const SignificatorAspect> significatorAspecten, std::span<const Aspect> aspecten,
                      std::span<const PuntPositie> posities, bool buitenplaneten, bool chiron,
                      AspectOrbStrategie strategie, VazudOrbKolom kolom, std::span<const AstroPoint> geenDerde,
                      const EchteBeweging* beweging, Voorwaarde&& voorwaarde)
{
    Blokkade gevonden;
    // The significators' own perfection: where the real motion gives its moments, the one
    // that is exact first; else the closest.
    const auto eigenTijd = [&](const SignificatorAspect& s) {
        // Counted from the moment the motion starts at, which puts it in days like the result of
        // Tijd, so the two can be compared.
        if (s.Moment && beweging != nullptr) return (*s.Moment - beweging->Moment()).TotalDays();
        return LichtOverdrachtZoeker::TijdTotPerfectie(s.PuntA, s.PuntB, posities, s.Orb);
    };
    for (const auto& s : significatorAspecten) {
        const bool paar = (s.PuntA == a.Punt && s.PuntB == b.Punt) || (s.PuntA == b.Punt && s.PuntB == a.Punt);
        // An aspect that separates, is refranated or does not perfect leaves nothing for a third
        // planet to prevent.
        if (!paar || !s.IsApplicerand || s.IsRefranatie || !s.HeeftPerfectie) continue;
        // Moments decide only when both aspects have one; otherwise the smaller orb wins. The
        // comparison is strict, so of two equal aspects the first in the list stays.
        const bool eerder = gevonden.Eigen != nullptr && s.Moment && gevonden.Eigen->Moment
                                ? *s.Moment < *gevonden.Eigen->Moment
                                : gevonden.Eigen != nullptr && s.Orb < gevonden.Eigen->Orb;
        if (gevonden.Eigen == nullptr || eerder) gevonden.Eigen = &s;
    }
    if (gevonden.Eigen == nullptr) return gevonden;
    const double tijdEigen = eigenTijd(*gevonden.Eigen);
    const auto derden = LichtOverdrachtZoeker::DerdePlaneten(buitenplaneten, chiron);

    // Starts at the largest finite value, so an infinite time can never be accepted below, even
    // when the significators' own time is infinite too.
    double besteTijd = std::numeric_limits<double>::max();
    for (const Aspect& aspect : aspecten) {
        if (aspect.IsSpiegelpunt() || !UurhoekHelpers::IsHoofdaspect(aspect.Type) || !aspect.IsApplying) continue;
        const bool metA = Betreft(aspect, a.Punt);
        const bool metB = Betreft(aspect, b.Punt);
        // Exactly one significator must take part. With both it is their own aspect, with neither
        // it does not concern them.
        if (metA == metB) continue;
        const SignificatorInfo& betrokkene = metA ? a : b;
        const AstroPoint derde = aspect.PuntA == betrokkene.Punt ? aspect.PuntB : aspect.PuntA;
        if (derde == a.Punt || derde == b.Punt || !derden.contains(derde)) continue;
        if (std::find(geenDerde.begin(), geenDerde.end(), derde) != geenDerde.end()) continue;
        // A third planet counts only when its own aspect perfects, and before theirs.
        const double tijd = Tijd(aspect, posities, beweging);
        // Keeps the earliest time so far. With an own perfection in 5 days and rivals at 4, 6, 3
        // and 3 days, the 4 is taken, the 6 refused, the first 3 replaces the 4 and the second 3
        // changes nothing.
        if (!(tijd < tijdEigen && tijd < besteTijd)) continue;
        if (!PerfectieZoeker::BinnenToegestaneOrb(aspect, strategie, kolom)) continue;
        // Must come before besteTijd is updated, so that a refused planet does not shut out a
        // later one. With a direct planet at 2 days and a retrograde one at 3, the search for
        // frustration still finds the retrograde one.
        if (!voorwaarde(derde)) continue;
        gevonden.BlokkerendAspect = &aspect;
        gevonden.Derde = derde;
        gevonden.Betrokkene = &betrokkene;
        besteTijd = tijd;
    }
    // The moment is filled in only when the real motion confirms a perfection; a rival timed by
    // speeds alone leaves it empty.
    if (gevonden.BlokkerendAspect != nullptr && beweging != nullptr)
        if (const auto echt = beweging->Van(*gevonden.BlokkerendAspect);
            echt && echt->Aard == EchteBeweging::Soort::Perfectie)
            gevonden.Moment = echt->Moment;
    return gevonden;
}

} // namespace

ReceptieDetectorOpties LichtOverdrachtZoeker::ReceptieOpties(bool isDag)
{
    // The values are given by position, so they must keep the order in which
    // ReceptieDetectorOpties takes them.
    return ReceptieDetectorOpties{isDag,
                                  TermenSysteem::Egyptisch,
                                  DecanatenSysteem::Klassiek,
                                  TripliciteitSysteem::Dorotheaans,
                                  false,
                                  OrbStrictheid::Standaard,
                                  1.0,
                                  true};
}

double LichtOverdrachtZoeker::TijdTotPerfectie(AstroPoint a, AstroPoint b, std::span<const PuntPositie> posities,
                                               double orb)
{
    const auto snelheid = [&](AstroPoint p) {
        const auto positie = PuntPositieExtensions::FindByPunt(posities, p);
        // A point missing from the positions counts as standing still.
        return positie ? positie->Speed : 0.0;
    };
    // Signed speeds are subtracted, so opposite motions add up: 1.0 against -0.5 closes 1.5° a
    // day, and an orb of 3° takes 2 days. The absolute value drops the direction, so the result
    // does not tell applying from separating; ZoekBlokkade filters on that before it asks for a
    // time.
    const double d = std::abs(snelheid(a) - snelheid(b));
    // Guards the division. Infinity loses each "earlier than" comparison, so such a pair never
    // blocks.
    if (d < 0.000001) return std::numeric_limits<double>::infinity();
    return orb / d;
}

std::set<AstroPoint> LichtOverdrachtZoeker::DerdePlaneten(bool inclusiefBuitenplaneten, bool inclusiefChiron)
{
    // A set serves here because the order plays no part: ZoekBlokkade only asks whether a planet
    // is in it and ranks by time.
    std::set<AstroPoint> s(UurhoekHelpers::Traditioneel.begin(), UurhoekHelpers::Traditioneel.end());
    if (inclusiefBuitenplaneten) s.insert({AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto});
    if (inclusiefChiron) s.insert(AstroPoint::Chiron);
    return s;
}

bool LichtOverdrachtZoeker::HeeftAspect(AstroPoint p, AstroPoint q, bool applying, std::span<const Aspect> aspecten,
                                        AspectOrbStrategie strategie, VazudOrbKolom kolom)
{
    return VindAspect(p, q, applying, aspecten, strategie, kolom) != nullptr;
}

std::optional<LichtOverdracht>
LichtOverdrachtZoeker::Zoek(const SignificatorInfo& a, const SignificatorInfo& b, std::span<const PuntPositie> posities,
                            std::span<const Aspect> aspecten, bool inclusiefBuitenplaneten, bool inclusiefChiron,
                            const std::optional<PuntPositie>& zon, bool isDag, bool ptolemaeischeTripliciteit,
                            bool indischeDecanaten, bool translatorStrict, AspectOrbStrategie strategie,
                            VazudOrbKolom kolom, const EchteBeweging* beweging)
{
    // Speeds are compared by size, so a retrograde planet counts as being as fast as its motion,
    // not as slower than a stationary one.
    const double sA = std::abs(a.Speed);
    const double sB = std::abs(b.Speed);
    const auto aspect = [&](AstroPoint p, AstroPoint q, bool applying) {
        return HeeftAspect(p, q, applying, aspecten, strategie, kolom);
    };
    // An applying aspect that carries the light must itself perfect: one that one of its
    // two planets cuts off by leaving its sign first (an abscission for the significators'
    // own aspects) carries nothing, nor, by the real motion, one that is refranated or
    // comes no closer.
    const auto perfecteert = [&](AstroPoint p, AstroPoint q) {
        const Aspect* gevonden = VindAspect(p, q, true, aspecten, strategie, kolom);
        if (gevonden == nullptr) return false;
        // The verdict of the real motion is final when it knows the aspect; the test on leaving
        // the sign is only for when it does not.
        if (beweging != nullptr)
            if (const auto echt = beweging->Van(*gevonden)) return echt->Aard == EchteBeweging::Soort::Perfectie;
        return !PerfectieZoeker::IsAfgesneden(PuntPositieExtensions::FindByPunt(posities, p),
                                              PuntPositieExtensions::FindByPunt(posities, q), gevonden->Orb);
    };

    std::optional<AstroPoint> tussenpersoon;
    bool translatie = false;
    for (const AstroPoint x : Kandidaten({AstroPoint::Maan, AstroPoint::Mercurius, AstroPoint::Venus, AstroPoint::Mars},
                                         inclusiefBuitenplaneten, inclusiefChiron)) {
        if (x == a.Punt || x == b.Punt) continue;
        const auto positie = PuntPositieExtensions::FindByPunt(posities, x);
        if (!positie) continue;
        const double sX = std::abs(positie->Speed);
        // The loose test asks for more speed than the slower significator only. With speeds 1.0
        // and 0.5, a planet at 0.8 passes the loose test and fails the strict one.
        const bool snelGenoeg = translatorStrict ? (sX > sA && sX > sB) : sX > std::min(sA, sB);
        if (!snelGenoeg) continue;
        // Light may be carried from a to b or from b to a, so both directions are tried. The
        // separating side only needs an aspect within orb; the applying side must also perfect.
        if ((aspect(x, a.Punt, false) && perfecteert(x, b.Punt)) ||
            (aspect(x, b.Punt, false) && perfecteert(x, a.Punt))) {
            tussenpersoon = x;
            translatie = true;
            break;
        }
    }
    if (!tussenpersoon) {
        for (const AstroPoint y :
             Kandidaten({AstroPoint::Zon, AstroPoint::Mars, AstroPoint::Jupiter, AstroPoint::Saturnus},
                        inclusiefBuitenplaneten, inclusiefChiron)) {
            if (y == a.Punt || y == b.Punt) continue;
            const auto positie = PuntPositieExtensions::FindByPunt(posities, y);
            if (!positie) continue;
            const double sY = std::abs(positie->Speed);
            // A collector must be slower than both significators, and an equal speed fails.
            // translatorStrict has no influence here.
            if (!(sA > sY && sB > sY)) continue;
            // Both significators have to complete their aspect to the same planet; one alone
            // collects nothing.
            if (perfecteert(a.Punt, y) && perfecteert(b.Punt, y)) {
                tussenpersoon = y;
                break;
            }
        }
    }
    if (!tussenpersoon) return std::nullopt;

    LichtOverdracht uit;
    uit.TussenpersoonPunt = *tussenpersoon;
    uit.TussenpersoonNaam = UurhoekHelpers::PlaneetNaam(*tussenpersoon);
    uit.IsTranslatie = translatie;
    uit.IsProhibitie = false;
    uit.IsMalefischTranslator = *tussenpersoon == AstroPoint::Mars || *tussenpersoon == AstroPoint::Saturnus;
    const auto positie = PuntPositieExtensions::FindByPunt(posities, *tussenpersoon);
    // The strength is judged only when both the planet's own position and the Sun are known;
    // otherwise the two flags keep their defaults.
    if (positie && zon) {
        const SignificatorInfo s =
            SignificatorBouwer::Bouw(*positie, "Tussenpersoon", zon, isDag, {}, posities, ptolemaeischeTripliciteit,
                                     indischeDecanaten, SignificatorRol::Overig, 0);
        // The flags exclude each other but need not cover everything: a score of 1 or 2 without
        // combustion sets neither. Combustion outweighs dignity, so a score of 5 when combust
        // gives weak, not strong.
        uit.TussenpersoonSterk = s.WaardigheidsScore > 2 && !s.IsCombust;
        uit.TussenpersoonZwak = s.IsCombust || (s.WaardigheidsScore == 0 && !s.IsDetriment && !s.IsVal);
    }
    return uit;
}

std::optional<WederzijdseReceptie> LichtOverdrachtZoeker::ZoekWederzijdseReceptie(const SignificatorInfo& a,
                                                                                  const SignificatorInfo& b, bool isDag)
{
    // Only the point and its longitude are handed over; the other fields of the position keep
    // their defaults.
    return Detector().BepaalWederzijdseReceptie(PuntPositie{.Punt = a.Punt, .Longitude = a.Longitude}, a.Naam,
                                                PuntPositie{.Punt = b.Punt, .Longitude = b.Longitude}, b.Naam,
                                                ReceptieOpties(isDag));
}

std::vector<PartieleReceptie> LichtOverdrachtZoeker::ZoekPartieleRecepties(const std::optional<SignificatorInfo>& a,
                                                                           const std::optional<SignificatorInfo>& b,
                                                                           bool isDag)
{
    // Either significator may be absent, and then there is no pair to test.
    if (!a || !b) return {};
    const auto positie = [](const SignificatorInfo& s) {
        return PuntPositie{
            .Punt = s.Punt, .Longitude = s.Longitude, .Latitude = 0.0, .Distance = 1.0, .Speed = s.Speed};
    };
    return Detector().ZoekPartieleRecepties(positie(*a), a->Naam, positie(*b), b->Naam, ReceptieOpties(isDag));
}

std::optional<ProhibitieInfo> LichtOverdrachtZoeker::ZoekProhibitie(
    const SignificatorInfo& a, const SignificatorInfo& b, std::span<const SignificatorAspect> significatorAspecten,
    std::span<const Aspect> aspecten, std::span<const PuntPositie> posities, bool inclusiefBuitenplaneten,
    bool inclusiefChiron, AspectOrbStrategie strategie, VazudOrbKolom kolom, std::span<const AstroPoint> geenDerde,
    const EchteBeweging* beweging)
{
    // The condition accepts any planet, so the earliest blocker counts whichever way it moves. A
    // retrograde planet can therefore be reported both here and by ZoekFrustratie.
    const Blokkade g =
        ZoekBlokkade(a, b, significatorAspecten, aspecten, posities, inclusiefBuitenplaneten, inclusiefChiron,
                     strategie, kolom, geenDerde, beweging, [](AstroPoint) { return true; });
    if (g.BlokkerendAspect == nullptr) return std::nullopt;
    // Betrokkene and Eigen can be dereferenced because a blocking aspect is stored only after both
    // are known. The significators' own moment is passed on only beside a moment of the blocker,
    // so a reader never gets it alone.
    return ProhibitieInfo{g.Derde,
                          UurhoekHelpers::PlaneetNaam(g.Derde),
                          g.Betrokkene->Punt,
                          g.Betrokkene->Naam,
                          g.BlokkerendAspect->Type,
                          g.BlokkerendAspect->Orb,
                          g.Eigen->Orb,
                          g.Derde == AstroPoint::Mars || g.Derde == AstroPoint::Saturnus,
                          g.Moment,
                          g.Moment ? g.Eigen->Moment : std::nullopt};
}

std::optional<FrustratieInfo> LichtOverdrachtZoeker::ZoekFrustratie(
    const SignificatorInfo& a, const SignificatorInfo& b, std::span<const SignificatorAspect> significatorAspecten,
    std::span<const Aspect> aspecten, std::span<const PuntPositie> posities, bool inclusiefBuitenplaneten,
    bool inclusiefChiron, AspectOrbStrategie strategie, VazudOrbKolom kolom, std::span<const AstroPoint> geenDerde,
    const EchteBeweging* beweging)
{
    // A planet without a position does not count as retrograde and so cannot frustrate.
    const auto retrograde = [posities](AstroPoint p) {
        const auto positie = PuntPositieExtensions::FindByPunt(posities, p);
        return positie && positie->Beweging() == MotionType::Retrograde;
    };
    const Blokkade g = ZoekBlokkade(a, b, significatorAspecten, aspecten, posities, inclusiefBuitenplaneten,
                                    inclusiefChiron, strategie, kolom, geenDerde, beweging, retrograde);
    if (g.BlokkerendAspect == nullptr) return std::nullopt;
    return FrustratieInfo{
        g.Derde, UurhoekHelpers::PlaneetNaam(g.Derde), g.Betrokkene->Punt, g.Betrokkene->Naam, g.BlokkerendAspect->Orb,
        g.Moment};
}

} // namespace vdv
