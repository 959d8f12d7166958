/*
 * Turns a list of stations into retrograde periods with their shadows. Bereken sorts the stations
 * per planet, pairs each retrograde station with the direct one right after it, and asks
 * ZoekKruising for the two shadow boundaries. ZoekKruising brackets a crossing in coarse steps and
 * BisecteerKruising narrows it; both read the sky through Lengte and compare degrees through
 * NormDiff. Nothing is kept between calls, and an exception from any step discards the periods
 * gathered so far.
 */
#include "services/astronomie/RetrogradeBerekening.h"

#include "core/base/Fouten.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vdv {

namespace {

void StopAlsGevraagd(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

constexpr std::array<AstroPoint, 8> planeten{AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
                                             AstroPoint::Jupiter,   AstroPoint::Saturnus, AstroPoint::Uranus,
                                             AstroPoint::Neptunus,  AstroPoint::Pluto};

// The point's own name for the log ("Mercurius").
std::string PlaneetTekst(AstroPoint p)
{
    return NaamOfGetal(p);
}

} // namespace

std::span<const AstroPoint> RetrogradeBerekening::Planeten()
{
    return planeten;
}

// The signed short way round, so a difference keeps its sign across 0° Aries: 1 − 359 = −358
// becomes 2, and 350 becomes −10. Exactly −180 becomes 180.
double RetrogradeBerekening::NormDiff(double x)
{
    double r = std::fmod(x, 360.0);
    if (r > 180.0) r -= 360.0;
    if (r <= -180.0) r += 360.0;
    return r;
}

double RetrogradeBerekening::Lengte(IEphemerisService& ephemeris, AstroPoint planeet, const DateTimeOffset& moment,
                                    std::stop_token ct)
{
    StopAlsGevraagd(ct);
    const std::array<AstroPoint, 1> punten{planeet};
    const auto posities =
        ephemeris.CalculatePositions(moment, punten, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    const auto gevonden = PuntPositieExtensions::FindByPunt(posities, planeet);
    // A NaN would make the sign tests of the searches false and pass for a crossing, so it ends
    // here.
    if (!gevonden || !std::isfinite(gevonden->Longitude))
        throw std::runtime_error("Geen positie van " + PlaneetTekst(planeet) + " op " + moment.ToString());
    return gevonden->Longitude;
}

DateTimeOffset RetrogradeBerekening::BisecteerKruising(IEphemerisService& ephemeris, AstroPoint planeet,
                                                       DateTimeOffset vroeg, DateTimeOffset laat, double doel,
                                                       std::stop_token ct)
{
    constexpr std::int64_t seconde = TimeSpan::TicksPerSecond;
    // d holds the sign of the difference at vroeg, so it changes only when vroeg moves.
    double d = NormDiff(Lengte(ephemeris, planeet, vroeg, ct) - doel);
    for (int i = 0; i < BisectieMaxStappen; ++i) {
        const DateTimeOffset midden = vroeg.AddTicks((laat - vroeg).Ticks() / 2);
        const double e = NormDiff(Lengte(ephemeris, planeet, midden, ct) - doel);
        // Same sign: the crossing lies in the later half. A product of zero goes to the other
        // branch, which keeps an exact hit inside the bracket.
        if (d * e > 0) {
            vroeg = midden;
            d = e;
        } else {
            laat = midden;
        }
        // A bracket of three days (259,200 s) gets here after 18 halvings, within
        // BisectieMaxStappen.
        if ((laat - vroeg).Ticks() < seconde) break;
    }
    return vroeg.AddTicks((laat - vroeg).Ticks() / 2);
}

// With stations at 20° (retrograde) and 10° (direct), the walk back starts at a difference of +10
// and the walk forward at −10; the first step without a strictly equal sign closes the bracket.
DateTimeOffset RetrogradeBerekening::ZoekKruising(IEphemerisService& ephemeris, AstroPoint planeet,
                                                  const DateTimeOffset& start, bool terug, double doel,
                                                  std::stop_token ct)
{
    const TimeSpan stap = TimeSpan::FromDays(terug ? -SchaduwStapDagen : SchaduwStapDagen);
    DateTimeOffset huidig = start;
    double d = NormDiff(Lengte(ephemeris, planeet, huidig, ct) - doel);
    for (int i = 0; i < SchaduwMaxStappen; ++i) {
        const DateTimeOffset volgend = huidig + stap;
        const double e = NormDiff(Lengte(ephemeris, planeet, volgend, ct) - doel);
        if (d * e > 0) {
            huidig = volgend;
            d = e;
            continue;
        }
        // Walking back, volgend is the earlier moment. The bisection needs early before late: a
        // negative width would end it after one halving.
        return terug ? BisecteerKruising(ephemeris, planeet, volgend, huidig, doel, ct)
                     : BisecteerKruising(ephemeris, planeet, huidig, volgend, doel, ct);
    }
    return start;
}

std::vector<RetrogradePeriode> RetrogradeBerekening::Bereken(IEphemerisService& ephemeris,
                                                             const DateTimeOffset& jaarStart,
                                                             const DateTimeOffset& jaarEinde, std::stop_token ct)
{
    const auto staties =
        ephemeris.CalculateStations(Planeten(), jaarStart.AddMonths(-6), jaarEinde.AddMonths(6), ct, nullptr, -1);
    StopAlsGevraagd(ct);

    std::vector<RetrogradePeriode> uit;
    for (const AstroPoint p : Planeten()) {
        std::vector<StatieGebeurtenis> eigen;
        for (const StatieGebeurtenis& s : staties)
            if (s.Punt == p) eigen.push_back(s);
        // The pairing below looks only at neighbours, so the order in time must hold.
        std::stable_sort(eigen.begin(), eigen.end(), [](const StatieGebeurtenis& a, const StatieGebeurtenis& b) {
            return a.Moment.UtcTicks() < b.Moment.UtcTicks();
        });
        // Written as i + 1 < size because size − 1 would wrap around on an empty list.
        for (std::size_t i = 0; i + 1 < eigen.size(); ++i) {
            const StatieGebeurtenis& rx = eigen[i];
            const StatieGebeurtenis& direct = eigen[i + 1];
            if (rx.Type != StatieType::RetrogradeStation || direct.Type != StatieType::DirectStation) continue;
            // A period from December into January passes this test for both years.
            if (direct.Moment < jaarStart || !(rx.Moment < jaarEinde)) continue;
            if (!std::isfinite(rx.Longitude) || !std::isfinite(direct.Longitude))
                throw std::runtime_error("Geen lengte bij een station van " + PlaneetTekst(p));
            RetrogradePeriode periode;
            periode.Punt = p;
            periode.RxStatie = rx.Moment;
            periode.DirectStatie = direct.Moment;
            periode.RxLongitude = rx.Longitude;
            periode.DirectLongitude = direct.Longitude;
            periode.VoorschaduwStart = ZoekKruising(ephemeris, p, rx.Moment, true, direct.Longitude, ct);
            periode.NaschaduwEinde = ZoekKruising(ephemeris, p, direct.Moment, false, rx.Longitude, ct);
            uit.push_back(periode);
        }
    }
    // Periods were added planet by planet; equal moments keep the order of Planeten().
    std::stable_sort(uit.begin(), uit.end(), [](const RetrogradePeriode& a, const RetrogradePeriode& b) {
        return a.RxStatie.UtcTicks() < b.RxStatie.UtcTicks();
    });
    return uit;
}

} // namespace vdv
