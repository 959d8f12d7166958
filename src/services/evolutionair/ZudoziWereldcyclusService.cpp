/*
 * Describes, for each planet pair in Paren, the phase its elongation is in now and the dates
 * around the moment at which it reaches 0, 90, 180 or 270 degrees. Bereken classifies the
 * elongation with BepaalFase and, when there is an ephemeris, asks BerekenTijdlijn for the dates.
 * That method divides the horizon into windows one synodic period wide, steps through each with
 * ephemeris positions and bisects the sign changes it meets. Failures are logged and cost a
 * timeline or the rest of one search direction, while the pair itself stays in the result.
 */
#include "services/evolutionair/ZudoziWereldcyclusService.h"

#include "core/base/Enum.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

namespace {

// Runs parallel to FaseVan: the same index gives the angle and its phase. The trines that
// BepaalFase knows are not searched for in the timeline.
constexpr double Fasen[] = {0.0, 90.0, 180.0, 270.0};
constexpr WereldcyclusFase FaseVan[] = {WereldcyclusFase::Conjunctie, WereldcyclusFase::OpgaandVierkant,
                                        WereldcyclusFase::Oppositie, WereldcyclusFase::NeergaandVierkant};

double Rond360(double x) noexcept
{
    // fmod keeps the sign of its argument, so -30 stays -30 and needs the extra turn to become
    // 330.
    const double r = std::fmod(x, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// x folded into (-180, 180].
double Getekend(double x) noexcept
{
    double d = Rond360(x);
    if (d > 180.0) d -= 360.0;
    return d;
}

// An upper bound of the body's daily motion in longitude, degrees a day.
double MaxSnelheid(AstroPoint p) noexcept
{
    // These bounds set the step length of the scan. One that is too high only costs more samples;
    // one that is too low could let a step pass over an angle unseen.
    switch (p) {
    case AstroPoint::Jupiter:
        return 0.26;
    case AstroPoint::Saturnus:
        return 0.14;
    case AstroPoint::Uranus:
        return 0.065;
    case AstroPoint::Neptunus:
        return 0.042;
    case AstroPoint::Pluto:
        return 0.045;
    default:
        return 1.0;
    }
}

// The shortest time a body's retrograde loop keeps two passages of one angle apart: a
// step no longer than this never jumps over both.
double LusDagen(AstroPoint a) noexcept
{
    return a == AstroPoint::Jupiter ? 30.0 : 45.0;
}

std::string HoekTekst(double hoek)
{
    // The cast drops the decimals, so the log shows 90 and not 90.000000; the angles in Fasen are
    // whole numbers.
    return std::to_string(static_cast<int>(hoek));
}

} // namespace

ZudoziWereldcyclusService::ZudoziWereldcyclusService(std::shared_ptr<ISternwaldLogger> logger,
                                                     std::shared_ptr<IEphemerisService> ephemeris)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger))), ephemeris_(std::move(ephemeris))
{
}

// The order of the two planets does not matter, and a pair outside the list counts as 30 years.
// The values need only be rough: they set the width and place of the search windows, while the
// dates themselves come from the ephemeris.
double ZudoziWereldcyclusService::SynodischePeriodeJaren(AstroPoint a, AstroPoint b) noexcept
{
    using P = AstroPoint;
    const auto is = [&](P x, P y) { return (a == x && b == y) || (a == y && b == x); };
    if (is(P::Saturnus, P::Pluto)) return 33.0;
    if (is(P::Uranus, P::Pluto)) return 127.0;
    if (is(P::Saturnus, P::Neptunus)) return 36.0;
    if (is(P::Uranus, P::Neptunus)) return 172.0;
    if (is(P::Saturnus, P::Uranus)) return 45.0;
    if (is(P::Jupiter, P::Pluto)) return 12.0;
    if (is(P::Jupiter, P::Saturnus)) return 20.0;
    return 30.0;
}

// Expects x within 0..360 and returns the distance to the phase angle with the phase. The
// conjunction is tested on both sides of 0, so 355 gives an orb of 5; 127 gives an orb of 7 to the
// waxing trine. The windows are 16 degrees wide and their centres at least 30 apart, so they
// cannot overlap. Outside them the orb is 0 with Onbekend, so an orb of 0 means exact only
// together with a known phase.
std::pair<double, WereldcyclusFase> ZudoziWereldcyclusService::BepaalFase(double x) noexcept
{
    if (x <= 8.0 || x >= 352.0) return {std::min(x, 360.0 - x), WereldcyclusFase::Conjunctie};
    struct Venster {
        double Hoek;
        WereldcyclusFase Fase;
    };
    static constexpr Venster vensters[] = {{90.0, WereldcyclusFase::OpgaandVierkant},
                                           {120.0, WereldcyclusFase::OpgaandDriehoek},
                                           {180.0, WereldcyclusFase::Oppositie},
                                           {240.0, WereldcyclusFase::NeergaandDriehoek},
                                           {270.0, WereldcyclusFase::NeergaandVierkant}};
    for (const Venster& v : vensters)
        if (x >= v.Hoek - 8.0 && x <= v.Hoek + 8.0) return {std::fabs(x - v.Hoek), v.Fase};
    return {0.0, WereldcyclusFase::Onbekend};
}

std::vector<WereldcyclusPaar> ZudoziWereldcyclusService::Bereken(std::span<const PuntPositie> huidigePosities,
                                                                 const DateTimeOffset& moment, int horizonJaren,
                                                                 ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                 std::stop_token ct, double zodiacOffset) const
{
    std::vector<WereldcyclusPaar> uit;
    for (const auto& [a, b] : Paren) {
        // A stop ends the loop without an exception; the pairs finished so far are returned.
        if (ct.stop_requested()) break;
        PuntPositie pa;
        PuntPositie pb;
        if (!PuntPositieExtensions::TryFindByPunt(huidigePosities, a, pa) ||
            !PuntPositieExtensions::TryFindByPunt(huidigePosities, b, pb)) {
            logger_->Info("[Wereldcycli] Paar " + NaamOfGetal(a) + "-" + NaamOfGetal(b) +
                          " overgeslagen: positie niet beschikbaar.");
            continue;
        }
        // The faster planet's elongation from the slower: 90 is the waxing square.
        const double elongatie = Rond360(pa.Longitude - pb.Longitude);
        WereldcyclusPaar paar;
        paar.PlaneetA = a;
        paar.PlaneetB = b;
        std::tie(paar.HuidigOrb, paar.HuidigeFase) = BepaalFase(elongatie);
        std::vector<WereldcyclusAspect> tijdlijn;
        if (ephemeris_) {
            try {
                tijdlijn = BerekenTijdlijn(a, b, elongatie, moment, horizonJaren, SynodischePeriodeJaren(a, b), zodiac,
                                           ayanamsa, zodiacOffset, ct);
            } catch (...) {
                logger_->Waarschuwing("[Wereldcycli] Tijdlijn " + NaamOfGetal(a) + "-" + NaamOfGetal(b) +
                                      " mislukt: " + FoutBericht(std::current_exception()));
                // The pair is still added, with its current phase and orb but an empty timeline.
                tijdlijn.clear();
            }
        }
        paar.Tijdlijn = Lijst<WereldcyclusAspect>(std::move(tijdlijn));
        uit.push_back(std::move(paar));
    }
    return uit;
}

std::vector<WereldcyclusAspect>
ZudoziWereldcyclusService::BerekenTijdlijn(AstroPoint planeetA, AstroPoint planeetB, double elongatie,
                                           const DateTimeOffset& moment, int horizonJaren, double synodischeJaren,
                                           ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                           const std::stop_token& ct) const
{
    std::vector<WereldcyclusAspect> gevonden;
    if (!ephemeris_ || horizonJaren <= 0) return gevonden;
    const DateTimeOffset nu(moment.UtcDateTime(), TimeSpan::Zero());
    const double horizonDagen = horizonJaren * JaarDagen;
    const DateTimeOffset van = nu.AddDays(-horizonDagen);
    const DateTimeOffset tot = nu.AddDays(horizonDagen);
    const double synodischeDagen = synodischeJaren * JaarDagen;
    // Two cycles more than the horizon needs, so that the windows reach its edge wherever in the
    // cycle the moment falls; the loop below breaks off once a window lies outside.
    const int cycli = static_cast<int>(std::ceil(horizonJaren / synodischeJaren)) + 2;
    // The two motions can oppose each other, as when one planet is retrograde, so the elongation
    // changes at most by the sum of both bounds.
    const double maxTempo = MaxSnelheid(planeetA) + MaxSnelheid(planeetB);
    const double lus = LusDagen(planeetA);
    const AstroPoint punten[] = {planeetA, planeetB};

    // The elongation minus the phase angle, folded into (-180, 180], and its daily change.
    struct Monster {
        double Afwijking;
        double Tempo;
    };
    const auto meet = [&](const DateTimeOffset& t, double hoek) {
        // Checked at each sample, so that a stop also ends a long scan or bisection; the exception
        // leaves scan and is caught in the window loop.
        if (ct.stop_requested()) throw GeannuleerdFout();
        const std::vector<PuntPositie> p =
            ephemeris_->CalculatePositions(t, punten, zodiac, ayanamsa, zodiacOffset, ct);
        PuntPositie a;
        PuntPositie b;
        if (!PuntPositieExtensions::TryFindByPunt(p, planeetA, a) ||
            !PuntPositieExtensions::TryFindByPunt(p, planeetB, b))
            throw OngeldigeBewerkingFout("positie niet beschikbaar");
        // The difference in speed is the rate at which the deviation changes: opposite signs of
        // the two mean that the angle is being approached.
        return Monster{Getekend(a.Longitude - b.Longitude - hoek), a.Speed - b.Speed};
    };
    const auto voegToe = [&](const DateTimeOffset& m, WereldcyclusFase fase) {
        if (m < van || m > tot) return;
        // Neighbouring windows share a border, so one passage can be found from both sides; a
        // moment too close to a stored one is dropped.
        for (const WereldcyclusAspect& w : gevonden)
            if (std::fabs((DateTimeOffset(w.Datum, TimeSpan::Zero()) - m).TotalDays()) < MinimaleAfstandDagen) return;
        gevonden.push_back(WereldcyclusAspect{DateTime::SpecifyKind(m.UtcDateTime(), DateTimeKind::Utc), fase});
    };
    // Every passage of the angle within [a, b]: samples never farther apart than the
    // bodies' speeds allow a passage to hide (or, while the elongation heads for the
    // angle, than the current rate predicts), each sign change bisected.
    const auto scan = [&](DateTimeOffset a, const DateTimeOffset& b, double hoek, WereldcyclusFase fase) {
        Monster ma = meet(a, hoek);
        if (ma.Afwijking == 0.0) voegToe(a, fase);
        while (a < b) {
            double stap = std::fabs(ma.Afwijking) / maxTempo;
            // For Saturnus and Pluto maxTempo is 0.185. At a deviation of -2 with a rate of 0.05
            // the bound alone gives 10.8 days, the prediction 0.8 * 40 = 32 days, and 32 is taken.
            if (ma.Afwijking * ma.Tempo < 0.0 && std::fabs(ma.Afwijking) < 45.0)
                stap = std::max(stap, 0.8 * std::fabs(ma.Afwijking / ma.Tempo));
            // Half a day as minimum keeps the scan moving when the deviation nears 0. The upper
            // limit is the loop time, or more when the angle is too far off to be reached sooner:
            // at 90 degrees and 0.185 a day, 486 days.
            stap = std::clamp(stap, 0.5, std::max(lus, std::fabs(ma.Afwijking) / maxTempo));
            DateTimeOffset t = a.AddDays(stap);
            if (t > b) t = b;
            const Monster mt = meet(t, hoek);
            // The folded deviation also changes sign at the opposite point, from 179 to -179,
            // where the angle is not passed. Requiring both samples within 90 degrees leaves that
            // jump out.
            const bool kruist = (ma.Afwijking < 0.0) != (mt.Afwijking < 0.0) && std::fabs(ma.Afwijking) < 90.0 &&
                                std::fabs(mt.Afwijking) < 90.0;
            if (mt.Afwijking == 0.0) {
                voegToe(t, fase);
            } else if (kruist && ma.Afwijking != 0.0) {
                // The passage stays between lo and hi: lo keeps the sign of the first sample and
                // hi the other. A bracket of 45 days needs 17 halvings to get below 30 seconds.
                DateTimeOffset lo = a;
                DateTimeOffset hi = t;
                double flo = ma.Afwijking;
                for (int i = 0; i < 40 && (hi - lo).TotalSeconds() > 30.0; ++i) {
                    const DateTimeOffset mid = lo + TimeSpan::FromTicks((hi - lo).Ticks() / 2);
                    const double fm = meet(mid, hoek).Afwijking;
                    if ((fm < 0.0) == (flo < 0.0)) {
                        lo = mid;
                        flo = fm;
                    } else {
                        hi = mid;
                    }
                }
                voegToe(lo + TimeSpan::FromTicks((hi - lo).Ticks() / 2), fase);
            }
            a = t;
            ma = mt;
        }
    };

    for (std::size_t f = 0; f < 4; ++f) {
        if (ct.stop_requested()) break;
        const double hoek = Fasen[f];
        // How far the elongation has gone past this phase, as a part of a cycle.
        const double voorbij = Rond360(elongatie - hoek) / 360.0;
        // Direction 0 goes back from the last passage, direction 1 forward from the next one. The
        // windows are as wide as their estimates lie apart, so they join without gaps and an
        // inexact period loses no stretch of the horizon.
        for (int richting = 0; richting < 2; ++richting) {
            for (int n = 0; n <= cycli && !ct.stop_requested(); ++n) {
                const double c = richting == 0 ? -voorbij - n : (1.0 - voorbij) + n;
                const DateTimeOffset schatting = nu.AddDays(c * synodischeDagen);
                DateTimeOffset begin = schatting.AddDays(-synodischeDagen / 2.0);
                DateTimeOffset einde = schatting.AddDays(synodischeDagen / 2.0);
                // Each further n lies farther out in the same direction, so the remaining windows
                // miss the horizon too.
                if (einde < van || begin > tot) break;
                if (begin < van) begin = van;
                if (einde > tot) einde = tot;
                try {
                    scan(begin, einde, hoek, FaseVan[f]);
                } catch (...) {
                    logger_->Waarschuwing("[Wereldcycli] FindReturn " + NaamOfGetal(planeetB) +
                                          " hoek=" + HoekTekst(hoek) + "° cyclus=" + std::to_string(n) + ": " +
                                          FoutBericht(std::current_exception()));
                    // Gives up this direction for this phase only and keeps what was found. A stop
                    // arrives here as well, is logged like a failure, and the loop conditions then
                    // end the search.
                    break;
                }
            }
        }
    }

    // Of more than twelve, the twelve nearest the moment (before and after it alike; of two
    // equally near, the earlier), then in date order.
    const auto afstand = [&nu](const WereldcyclusAspect& w) {
        return std::fabs((DateTimeOffset(w.Datum, TimeSpan::Zero()) - nu).TotalDays());
    };
    if (gevonden.size() > MaxTijdlijn) {
        std::stable_sort(gevonden.begin(), gevonden.end(),
                         [&afstand](const WereldcyclusAspect& x, const WereldcyclusAspect& y) {
                             const double ax = afstand(x);
                             const double ay = afstand(y);
                             return ax != ay ? ax < ay : x.Datum < y.Datum;
                         });
        gevonden.resize(MaxTijdlijn);
    }
    // Needed for a short list too, since the passages were gathered phase by phase and not by
    // date.
    std::stable_sort(gevonden.begin(), gevonden.end(),
                     [](const WereldcyclusAspect& x, const WereldcyclusAspect& y) { return x.Datum < y.Datum; });
    return gevonden;
}

} // namespace vdv
