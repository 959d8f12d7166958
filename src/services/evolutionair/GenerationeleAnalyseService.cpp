/*
 * Works out how far Saturn, Uranus, Neptune and Pluto have come in their cycles between a birth
 * and a reference moment, and when they return. BerekenStandaard builds the layers planet by
 * planet: VoegLaagToe searches the return with the ephemeris and BerekenKwartCycli scans the
 * cycle's angles in parallel, while without an ephemeris SchatStandaard estimates from mean
 * cycles. BerekenPlutoProxies is a separate entry that looks for Pluto's first passage of each
 * angle after birth. The searches walk forward in steps of MaxStapDagen, and VroegsteDoorgang lets
 * the angle scans skip time in which the planet cannot arrive.
 */
#include "services/evolutionair/GenerationeleAnalyseService.h"

#include "core/base/Enum.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <future>
#include <optional>
#include <string>
#include <utility>

namespace vdv {

namespace {

// An angle in degrees, counted forward from the natal longitude, with the phase its passage stands
// for. It runs round the full circle, so 120 and 240 are separate targets.
struct Doel {
    double Hoek;
    WereldcyclusFase Fase;
};

constexpr std::array<Doel, 6> KwartDoelen = {{{0.0, WereldcyclusFase::Conjunctie},
                                              {90.0, WereldcyclusFase::OpgaandVierkant},
                                              {120.0, WereldcyclusFase::OpgaandDriehoek},
                                              {180.0, WereldcyclusFase::Oppositie},
                                              {240.0, WereldcyclusFase::NeergaandDriehoek},
                                              {270.0, WereldcyclusFase::NeergaandVierkant}}};

// Leaves out 0 degrees, so the proxies never hold a Pluto return itself.
constexpr std::array<Doel, 5> ProxyDoelen = {{{90.0, WereldcyclusFase::OpgaandVierkant},
                                              {120.0, WereldcyclusFase::OpgaandDriehoek},
                                              {180.0, WereldcyclusFase::Oppositie},
                                              {240.0, WereldcyclusFase::NeergaandDriehoek},
                                              {270.0, WereldcyclusFase::NeergaandVierkant}}};

// The order matters: SchatStandaard indexes this table by quarter number, so the return (0
// degrees) must stay last.
constexpr std::array<Doel, 4> GeschatteKwarten = {{{90.0, WereldcyclusFase::OpgaandVierkant},
                                                   {180.0, WereldcyclusFase::Oppositie},
                                                   {270.0, WereldcyclusFase::NeergaandVierkant},
                                                   {0.0, WereldcyclusFase::Conjunctie}}};

TimeSpan Dagen(double d)
{
    return TimeSpan::FromDays(d);
}

TimeSpan JarenSpan(double jaren)
{
    return TimeSpan::FromDays(jaren * GenerationeleAnalyseService::JaarDagen);
}

DateTimeOffset MetOffsetNul(const DateTimeOffset& t)
{
    return DateTimeOffset(t.UtcDateTime(), TimeSpan::Zero());
}

DateTime Utc(const DateTimeOffset& t)
{
    return DateTime::SpecifyKind(t.UtcDateTime(), DateTimeKind::Utc);
}

std::string Datum(const DateTimeOffset& t)
{
    const DateTime d = t.UtcDateTime();
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return tekst;
}

bool Heeft(std::span<const PuntPositie> posities, AstroPoint p, PuntPositie& gevonden)
{
    return PuntPositieExtensions::TryFindByPunt(posities, p, gevonden);
}

struct Planeet {
    AstroPoint Punt;
    double Cyclus;
};

// This order is also the order of the layers, both searched and estimated.
constexpr std::array<Planeet, 4> Planeten = {{{AstroPoint::Saturnus, GenerationeleAnalyseService::SaturnusCyclusJaren},
                                              {AstroPoint::Uranus, GenerationeleAnalyseService::UranusCyclusJaren},
                                              {AstroPoint::Neptunus, GenerationeleAnalyseService::NeptunusCyclusJaren},
                                              {AstroPoint::Pluto, GenerationeleAnalyseService::PlutoCyclusJaren}}};

// The remainder of x / p with the sign of x (as fmod).
double Rest(double x, double p) noexcept
{
    return std::fmod(x, p);
}

} // namespace

namespace {

// Upper bounds of a slow planet's daily motion in longitude (degrees a day) and of the arc
// its retrograde loop runs back: it cannot reach a longitude that lies d degrees ahead
// sooner than d / speed days, nor one behind it by more than the arc other than by going
// round.
double MaxSnelheid(AstroPoint p) noexcept
{
    switch (p) {
    case AstroPoint::Saturnus:
        return 0.14;
    case AstroPoint::Uranus:
        return 0.07;
    case AstroPoint::Neptunus:
        return 0.045;
    case AstroPoint::Pluto:
        return 0.05;
    default:
        return 0.0; // no bound known: never skip
    }
}

// In degrees. A target this close behind the planet gets no skip, so a lower value could lose
// retrograde passages and a higher one only costs search time.
constexpr double MaxLusBoog = 10.0;

} // namespace

// Gives a moment from which a search can begin without missing the next passage, using the
// position at start and the speed bound. It uses ephemeris_ unchecked; both callers return early
// without one. When the speed bound or the position is lacking it gives start back, which skips
// nothing.
DateTimeOffset GenerationeleAnalyseService::VroegsteDoorgang(AstroPoint planeet, double doelLengte,
                                                             const DateTimeOffset& start, ZodiacSystem zodiac,
                                                             Ayanamsa ayanamsa, double zodiacOffset,
                                                             const std::stop_token& ct) const
{
    const double snelheid = MaxSnelheid(planeet);
    if (snelheid <= 0.0) return start;
    const AstroPoint punten[] = {planeet};
    PuntPositie nu;
    if (!PuntPositieExtensions::TryFindByPunt(
            ephemeris_->CalculatePositions(MetOffsetNul(start), punten, zodiac, ayanamsa, zodiacOffset, ct), planeet,
            nu))
        return start;
    // Degrees the planet still has to go forward: a target of 5 with the planet at 355 gives 370
    // and so 10. The 720 keeps the sum positive, because fmod keeps a negative sign.
    const double vooruit = std::fmod(doelLengte - nu.Longitude + 720.0, 360.0);
    if (vooruit > 360.0 - MaxLusBoog) return start; // just behind: a retrograde loop may reach it
    // A day less than the bound, so that rounding never passes the moment.
    const double dagen = vooruit / snelheid - 1.0;
    // A target 25 degrees ahead of Pluto gives 25 / 0.05 - 1 = 499 days. Zero or less gives start
    // itself, so the callers' loops never move backwards.
    return dagen > 0.0 ? start + Dagen(dagen) : start;
}

GenerationeleAnalyseService::GenerationeleAnalyseService(std::shared_ptr<ISternwaldLogger> logger,
                                                         std::shared_ptr<IEphemerisService> ephemeris)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger))), ephemeris_(std::move(ephemeris))
{
}

// Counts years of JaarDagen days, not calendar years; negative when tot lies before van.
double GenerationeleAnalyseService::Jaren(const DateTimeOffset& van, const DateTimeOffset& tot) noexcept
{
    return (tot - van).TotalDays() / JaarDagen;
}

std::vector<GeneratieLaag>
GenerationeleAnalyseService::BerekenStandaard(const DateTimeOffset& geboorte, const DateTimeOffset& referentie,
                                              std::span<const PuntPositie> geboortePosities,
                                              std::span<const PuntPositie> referentiePosities, ZodiacSystem zodiac,
                                              Ayanamsa ayanamsa, std::stop_token ct, double zodiacOffset) const
{
    if (!ephemeris_) return SchatStandaard(geboorte, referentie, geboortePosities, referentiePosities);
    std::vector<GeneratieLaag> lagen;
    for (const Planeet& p : Planeten) {
        if (ct.stop_requested()) throw GeannuleerdFout();
        VoegLaagToe(lagen, p.Punt, p.Cyclus, geboorte, referentie, geboortePosities, referentiePosities, zodiac,
                    ayanamsa, ct, zodiacOffset);
    }
    return lagen;
}

void GenerationeleAnalyseService::VoegLaagToe(std::vector<GeneratieLaag>& lagen, AstroPoint planeet, double cyclusJaren,
                                              const DateTimeOffset& geboorte, const DateTimeOffset& referentie,
                                              std::span<const PuntPositie> geboortePosities,
                                              std::span<const PuntPositie> referentiePosities, ZodiacSystem zodiac,
                                              Ayanamsa ayanamsa, const std::stop_token& ct, double zodiacOffset) const
{
    PuntPositie bijGeboorte;
    PuntPositie bijReferentie;
    // A planet missing from either list gets no layer, without an error or a log line.
    if (!Heeft(geboortePosities, planeet, bijGeboorte) || !Heeft(referentiePosities, planeet, bijReferentie)) return;

    const double leeftijd = Jaren(geboorte, referentie);
    // With a cycle of 30 years, age 40 gives a fraction of 0.333 and 20 years left. A reference
    // before birth gives a negative remainder, which becomes 0 here.
    const double fractie = std::max(0.0, Rest(leeftijd / cyclusJaren, 1.0));
    const double resterend = cyclusJaren - Rest(leeftijd, cyclusJaren);
    const DateTimeOffset schatting = referentie + JarenSpan(resterend);
    // There is no estimate for a reference before birth: age -5 with a cycle of 30 leaves 35
    // years, more than a cycle. Age 0 or an exact multiple leaves exactly one cycle and gives none
    // either.
    const std::optional<DateTime> geschat =
        resterend < cyclusJaren ? std::optional<DateTime>(Utc(schatting)) : std::nullopt;

    std::optional<DateTime> volgende;
    try {
        // A retrograde loop and the planet's uneven speed put the first passage up to a year
        // or so before the mean estimate (a 1970 birth: Saturn is back on 2028-04-29, the
        // estimate is 2028-12-01), so the search scans forward from two years before it (not
        // before the reference moment) to two years after it.
        DateTimeOffset start = schatting - JarenSpan(ReturnMargeJaren);
        if (start < referentie) start = referentie;
        const DateTimeOffset grens = schatting + JarenSpan(ReturnMargeJaren);
        std::optional<DateTimeOffset> gevonden;
        // The limit applies to where a search starts, not to what it finds. The steps leave no gap
        // only while FindReturn looks at least MaxStapDagen ahead.
        while (!gevonden && start < grens) {
            if (ct.stop_requested()) throw GeannuleerdFout();
            gevonden = ephemeris_->FindReturn(planeet, bijGeboorte.Longitude, MetOffsetNul(start), zodiac, ayanamsa,
                                              zodiacOffset, ct);
            start = start + Dagen(MaxStapDagen);
        }
        if (ct.stop_requested()) throw GeannuleerdFout();
        volgende = gevonden ? std::optional<DateTime>(Utc(*gevonden)) : geschat;
    } catch (...) {
        // A stop surfaces as GeannuleerdFout even when the ephemeris reported it as another error.
        // Any other failure is logged, and the layer is still made with the mean estimate, which
        // may be empty.
        const std::exception_ptr fout = std::current_exception();
        if (IsGeannuleerd(fout) || ct.stop_requested()) throw GeannuleerdFout();
        logger_->Waarschuwing("[Generationeel] FindReturnAsync mislukt voor " + NaamOfGetal(planeet) + ": " +
                              FoutBericht(fout));
        volgende = geschat;
    }

    GeneratieLaag laag;
    laag.Planeet = planeet;
    laag.BijGeboorte = bijGeboorte;
    laag.BijReferentie = bijReferentie;
    laag.VoltooideCyclusFractie = fractie;
    laag.VolgendeReturn = volgende;
    laag.KwartCyclusMomenten =
        BerekenKwartCycli(planeet, bijGeboorte.Longitude, cyclusJaren, geboorte, zodiac, ayanamsa, ct, zodiacOffset);
    lagen.push_back(std::move(laag));
}

std::vector<KwartCyclusMoment>
GenerationeleAnalyseService::BerekenKwartCycli(AstroPoint planeet, double geboorteLengte, double cyclusJaren,
                                               const DateTimeOffset& geboorte, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                               const std::stop_token& ct, double zodiacOffset) const
{
    if (!ephemeris_) return {};
    // Two cycles but at most 100 years: a cycle of 30 gives 60, one of 84 gives 100.
    const double horizon = std::min(2.0 * cyclusJaren, 100.0);
    const DateTimeOffset einde = geboorte + JarenSpan(horizon);

    // One scan per target, all at once; each writes only its own list.
    const auto scan = [&](const Doel& doel) {
        std::vector<KwartCyclusMoment> gevonden;
        const double lengte = std::fmod(geboorteLengte + doel.Hoek, 360.0);
        // At birth the planet stands on the 0 degree target, so a scan from there would find the
        // birth itself. Starting at 0.9 of the cycle (27 years for a cycle of 30) avoids that and
        // leaves room for an early return.
        DateTimeOffset start = doel.Hoek == 0.0 ? geboorte + JarenSpan(0.9 * cyclusJaren) : geboorte;
        try {
            while (start < einde && !ct.stop_requested()) {
                start = VroegsteDoorgang(planeet, lengte, start, zodiac, ayanamsa, zodiacOffset, ct);
                if (start >= einde) break;
                const std::optional<DateTimeOffset> m =
                    ephemeris_->FindReturn(planeet, lengte, MetOffsetNul(start), zodiac, ayanamsa, zodiacOffset, ct);
                if (m) {
                    if (*m >= einde) break;
                    if (*m >= geboorte) gevonden.push_back(KwartCyclusMoment{Utc(*m), doel.Fase, doel.Hoek});
                    // Moves past the hit, or the next search could find it again. A further
                    // passage within MaxStapDagen of it is not recorded.
                    start = *m + Dagen(MaxStapDagen);
                } else {
                    start = start + Dagen(MaxStapDagen);
                }
            }
        } catch (...) {
            // An error ends only this target's scan: the moments found before it are still
            // returned, and the other targets go on.
            const std::exception_ptr fout = std::current_exception();
            if (IsGeannuleerd(fout) || ct.stop_requested()) throw GeannuleerdFout();
            logger_->Waarschuwing("[Generationeel] KwartCyclus " + NaamOfGetal(doel.Fase) + " scan mislukt voor " +
                                  NaamOfGetal(planeet) + " vanaf " + Datum(start) + ": " + FoutBericht(fout));
        }
        return gevonden;
    };

    std::vector<std::future<std::vector<KwartCyclusMoment>>> taken;
    taken.reserve(KwartDoelen.size());
    // launch::async runs each scan on its own thread, so the ephemeris and the logger must accept
    // calls from several threads at once. The scans refer to locals of this method and must end
    // before it does.
    for (const Doel& d : KwartDoelen) taken.push_back(std::async(std::launch::async, scan, d));
    std::vector<KwartCyclusMoment> alle;
    std::exception_ptr eerste;
    // Every future is read before anything is rethrown, so no scan is still running by then. The
    // exception kept is the first in target order, not in time.
    for (auto& t : taken) {
        try {
            std::vector<KwartCyclusMoment> deel = t.get();
            alle.insert(alle.end(), deel.begin(), deel.end());
        } catch (...) {
            if (!eerste) eerste = std::current_exception();
        }
    }
    if (eerste) std::rethrow_exception(eerste);
    std::stable_sort(alle.begin(), alle.end(),
                     [](const KwartCyclusMoment& a, const KwartCyclusMoment& b) { return a.Datum < b.Datum; });
    return alle;
}

// A stop asked for through ct does not throw here: the search ends and the proxies found so far
// come back, sorted by date.
std::vector<PlutoReturnProxy>
GenerationeleAnalyseService::BerekenPlutoProxies(const DateTimeOffset& geboorte, const DateTimeOffset& einde,
                                                 ZodiacSystem zodiac, Ayanamsa ayanamsa, std::stop_token ct,
                                                 double natalePlutoLongitude, double zodiacOffset) const
{
    std::vector<PlutoReturnProxy> uit;
    if (!ephemeris_) return uit;
    for (const Doel& doel : ProxyDoelen) {
        if (ct.stop_requested()) break;
        const double lengte = std::fmod(natalePlutoLongitude + doel.Hoek, 360.0);
        DateTimeOffset start = geboorte;
        try {
            // Forward from birth: Pluto's speed along its eccentric orbit varies by a factor
            // of about three, so no mean-motion estimate says where to look.
            while (start < einde) {
                if (ct.stop_requested()) throw GeannuleerdFout();
                start = VroegsteDoorgang(AstroPoint::Pluto, lengte, start, zodiac, ayanamsa, zodiacOffset, ct);
                if (start >= einde) break;
                const std::optional<DateTimeOffset> m = ephemeris_->FindReturn(
                    AstroPoint::Pluto, lengte, MetOffsetNul(start), zodiac, ayanamsa, zodiacOffset, ct);
                if (m) {
                    // Only the first passage counts, so the target is finished after one hit, even
                    // when that hit lies outside the period and is not stored.
                    if (*m >= geboorte && *m < einde)
                        uit.push_back(PlutoReturnProxy{doel.Fase, Utc(*m), Jaren(geboorte, *m)});
                    break;
                }
                start = start + Dagen(MaxStapDagen);
            }
        } catch (...) {
            const std::exception_ptr fout = std::current_exception();
            if (IsGeannuleerd(fout) || ct.stop_requested()) {
                // This leaves the loop over the targets, since the while loop lies inside the try
                // block. A cancellation without a stop on ct is passed on to the caller.
                if (ct.stop_requested()) break;
                throw;
            }
            logger_->Waarschuwing("[Generationeel] PlutoProxy " + NaamOfGetal(doel.Fase) +
                                  " mislukt: " + FoutBericht(fout));
        }
    }
    std::stable_sort(uit.begin(), uit.end(),
                     [](const PlutoReturnProxy& a, const PlutoReturnProxy& b) { return a.Datum < b.Datum; });
    return uit;
}

// Works from the age and the mean cycles alone; the positions are copied into the layers but do
// not affect the dates.
std::vector<GeneratieLaag> GenerationeleAnalyseService::SchatStandaard(const DateTimeOffset& geboorte,
                                                                       const DateTimeOffset& referentie,
                                                                       std::span<const PuntPositie> geboortePosities,
                                                                       std::span<const PuntPositie> referentiePosities)
{
    std::vector<GeneratieLaag> lagen;
    const double leeftijd = Jaren(geboorte, referentie);
    for (const Planeet& p : Planeten) {
        PuntPositie bijGeboorte;
        PuntPositie bijReferentie;
        if (!Heeft(geboortePosities, p.Punt, bijGeboorte) || !Heeft(referentiePosities, p.Punt, bijReferentie))
            continue;
        GeneratieLaag laag;
        laag.Planeet = p.Punt;
        laag.BijGeboorte = bijGeboorte;
        laag.BijReferentie = bijReferentie;
        laag.VoltooideCyclusFractie = std::max(0.0, Rest(leeftijd / p.Cyclus, 1.0));
        std::vector<KwartCyclusMoment> kwarten;
        if (p.Punt == AstroPoint::Saturnus) {
            // Completed cycles plus one, counted from birth: age 40 with a cycle of 30 gives
            // floor(1.33) + 1 = 2, so 60 years after birth.
            laag.VolgendeReturn = Utc(geboorte + JarenSpan((std::floor(leeftijd / p.Cyclus) + 1.0) * p.Cyclus));
            constexpr double Kwart = 7.364275;
            // Reaches up to two quarters past the age, with a ceiling of 30: age 40 gives 5.43 +
            // 2, so 7.
            const int tot = static_cast<int>(std::floor(std::min(leeftijd / Kwart + 2.0, 30.0)));
            const DateTimeOffset grens = referentie.AddYears(5);
            for (int i = 1; i <= tot; ++i) {
                const DateTimeOffset d = geboorte + JarenSpan(i * Kwart);
                // At age 40 the limit is about 45 years after birth: quarter 6 at 44.2 stays,
                // quarter 7 at 51.5 ends the loop.
                if (d > grens) break;
                // Counting starts at 1, so quarter 1 is 90 degrees, quarter 4 the return at 0, and
                // quarter 5 is 90 again.
                const Doel& k = GeschatteKwarten[static_cast<std::size_t>((i - 1) % 4)];
                kwarten.push_back(KwartCyclusMoment{Utc(d), k.Fase, k.Hoek});
            }
        } else if (leeftijd < p.Cyclus && p.Cyclus < 100.0) {
            // Only a first return is estimated here. Past one full cycle, or with a cycle of 100
            // years or more, VolgendeReturn keeps its initial value.
            laag.VolgendeReturn = Utc(geboorte + JarenSpan(p.Cyclus));
        }
        // Only Saturn's layer can hold estimated quarters; the others get an empty list.
        laag.KwartCyclusMomenten = std::move(kwarten);
        lagen.push_back(std::move(laag));
    }
    return lagen;
}

} // namespace vdv
