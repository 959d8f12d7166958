/*
 * Finds the first moment from a given start at which a body reaches a longitude. Sun and Moon go
 * to the library's crossing functions first; other bodies, and a failed crossing, go through a
 * stepwise scan followed by bisection. Each test in the scan climbs a ladder: estimates from wide
 * nodes, then from close nodes, then values from the library, moving up only while the error
 * margin leaves the answer open. For the adaptive bodies the speed sets the step and also reveals
 * stations, where a target can be touched between two samples that do not enclose it.
 */
#include "services/ephemeris/zoeken/ReturnZoeker.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <swephexp.h>
#include <utility>
#include <vector>

namespace vdv {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void ControleerAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

} // namespace

// These bodies get a speed with each measurement, a variable step and the station test. The others
// are scanned with a fixed step and a speed of zero.
bool ReturnZoeker::IsAdaptief(AstroPoint punt) noexcept
{
    switch (punt) {
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
    case AstroPoint::Uranus:
    case AstroPoint::Neptunus:
    case AstroPoint::Pluto:
    case AstroPoint::NoordknoopWaar:
        return true;
    default:
        return false;
    }
}

// Mean motion in degrees a day, used as a yardstick for "slow": below a fifth of it a body counts
// as near a station. For Jupiter that limit is 0.2 × 0.0832 = 0.01664° a day.
double ReturnZoeker::GemiddeldeDagbeweging(AstroPoint punt) noexcept
{
    switch (punt) {
    case AstroPoint::Zon:
    case AstroPoint::Mercurius:
    case AstroPoint::Venus:
        return 0.9856;
    case AstroPoint::Maan:
        return 13.176;
    case AstroPoint::Mars:
        return 0.524;
    case AstroPoint::Jupiter:
        return 0.0832;
    case AstroPoint::Saturnus:
        return 0.0334;
    case AstroPoint::Uranus:
        return 0.0117;
    case AstroPoint::Neptunus:
        return 0.0059;
    case AstroPoint::Pluto:
        return 0.004;
    default:
        return 0.0529;
    }
}

double ReturnZoeker::MaxAdaptieveStapDagen(AstroPoint punt) noexcept
{
    switch (punt) {
    case AstroPoint::Jupiter:
        return 6.0;
    case AstroPoint::Saturnus:
        return 6.5;
    case AstroPoint::Uranus:
    case AstroPoint::Neptunus:
        return 7.5;
    case AstroPoint::Pluto:
        return 7.0;
    case AstroPoint::NoordknoopWaar:
        return 1.4;
    default:
        return 1.0;
    }
}

TimeSpan ReturnZoeker::AdaptieveStap(AstroPoint punt, double lengte, double snelheid, double doel)
{
    const double basis = MaxAdaptieveStapDagen(punt);
    if (std::isnan(snelheid) || std::isnan(lengte)) return TimeSpan::FromDays(basis);
    // This branch also keeps a speed of zero out of the division below.
    if (0.2 * GemiddeldeDagbeweging(punt) > std::fabs(snelheid)) return TimeSpan::FromHours(6);
    // Measured in the direction of motion, so a target just behind the body counts as almost 360°
    // away and gives the largest step.
    const double afstand =
        snelheid >= 0.0 ? HoekWiskunde::Normaliseer360(doel - lengte) : HoekWiskunde::Normaliseer360(lengte - doel);
    const double dagen = afstand / std::fabs(snelheid) * 0.5;
    return TimeSpan::FromDays(std::clamp(dagen, 0.25, basis));
}

// Tells whether a body that turned within the step may have touched the target beyond both
// samples. With speeds 0.02 and -0.01 over 0.25 days the reach is 0.01 × 2 × 0.25 = 0.005°; going
// from 100° to 100.001°, a target at 100.004° lies 0.003° past the farther sample and qualifies. A
// speed that is zero or NaN gives no answer, hence false.
bool ReturnZoeker::IsStationDoorgang(double lVorige, double l, double vVorige, double v, double doel,
                                     double stapDagen) noexcept
{
    if (std::isnan(vVorige) || std::isnan(v) || vVorige == 0.0 || v == 0.0) return false;
    if ((vVorige > 0.0) == (v > 0.0)) return false;
    const double g = ZoekPrimitieven::GetekendVerschil(l - lVorige);
    const double bereik = std::min(std::fabs(vVorige), std::fabs(v)) * 2.0 * stapDagen;
    // The sample lying farthest in the direction the body was moving before it turned.
    const double ref = (vVorige > 0.0 && g > 0.0) || (vVorige < 0.0 && g < 0.0) ? l : lVorige;
    const double d = ZoekPrimitieven::GetekendVerschil(doel - ref);
    if (vVorige > 0.0) return d > 0.0 && bereik >= d;
    return d < 0.0 && bereik >= -d;
}

std::optional<DateTimeOffset> ReturnZoeker::Zoek(AstroPoint punt, double doelLongitude, const DateTimeOffset& zoekVanaf,
                                                 ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                 std::stop_token ct)
{
    const int vlaggen = ZoekPrimitieven::Vlaggen(zodiac);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;

    EphemerisSessionPool::Lening entry(pool_);
    // The Swiss Ephemeris keeps the sidereal mode as state and does not take it as an argument, so
    // it must be set on the borrowed session before the first evaluation.
    if (siderisch) entry->Instantie().ZetSiderischeModus(EphemerisService::SiderischeModus(ayanamsa));

    // The crossing functions of the library for the Sun and the Moon.
    if (punt == AstroPoint::Zon || punt == AstroPoint::Maan) {
        ControleerAnnulering(ct);
        const double jd0 = HoekWiskunde::NaarJulianDag(zoekVanaf);
        // The library knows nothing of the user offset, so it is taken off the target instead of
        // being added to the result.
        const double x = HoekWiskunde::Normaliseer360(siderisch ? doelLongitude - zodiacOffset : doelLongitude);
        const bool maan = punt == AstroPoint::Maan;
        char fout[AS_MAXCH] = {};
        SweAanroepRegistratie::Tel(jd0, maan ? SweAanroepRegistratie::CrossingMaan : SweAanroepRegistratie::CrossingZon,
                                   vlaggen);
        const double jd = maan ? swe_mooncross_ut(x, jd0, vlaggen, fout) : swe_solcross_ut(x, jd0, vlaggen, fout);
        ZoekPrimitieven::TelEvaluaties(1);
        if (fout[0] != '\0') entry->Instantie().MeldOntbrekendeBestanden(fout);
        // A crossing past the files' end comes from what the library still holds of them.
        if (jd >= jd0) entry->Instantie().WeigerBuitenBereik(jd);
        if (jd >= jd0) return ZoekPrimitieven::MomentUitJulianDag(jd);
        const Cultuur& inv = Cultuur::Invariant();
        logger_.Waarschuwing(std::string("[SE] ") + (maan ? "swe_mooncross_ut" : "swe_solcross_ut") +
                             " vond geen crossing vanaf JD " + FormatteerGetal(jd0, "F5", inv) + " (doellengte " +
                             FormatteerGetal(x, "F4", inv) + "°)" + (fout[0] != '\0' ? ": " + std::string(fout) : "") +
                             " — terugval op grove-scan+bisectie.");
    }

    // The scan samples a table of wide nodes filled as it goes (the scan only asks
    // whether the target lies between two samples); the bisections one of close nodes.
    const bool adaptief = IsAdaptief(punt);
    const double jdVan = HoekWiskunde::NaarJulianDag(zoekVanaf);
    const double jdTot = jdVan + (punt == AstroPoint::Maan ? 32.0 : 400.0);
    const int modus = EphemerisService::SiderischeModus(ayanamsa);
    const std::vector<int> lichamen = Bemonsteraar::Lichamen(std::vector<AstroPoint>{punt});
    // Declared before the samplers that receive pointers to them, so that the tables are destroyed
    // later than their users.
    std::optional<Steunpunten> grof;
    std::optional<Steunpunten> fijn;
    if (metSteunpunten_) {
        grof.emplace(lichamen, vlaggen, modus, zodiacOffset, jdVan, jdTot, Steunpunten::Dichtheid::Grof);
        fijn.emplace(*grof, lichamen);
    }
    Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_, grof ? &*grof : nullptr, true);
    Bemonsteraar nauwkeurig(*entry, vlaggen, zodiacOffset, logger_, fijn ? &*fijn : nullptr, true);
    struct Meting {
        Monster Lengte;
        Monster Snelheid;
    };
    // One evaluation: the longitude, and for the adaptive bodies the speed too.
    const auto meet = [&](const DateTimeOffset& t) {
        ControleerAnnulering(ct);
        // An error of zero marks a value as exact. The zero speed of a body that is not adaptive
        // thus never counts as uncertain.
        return Meting{monster.GeschatteLengte(punt, t),
                      adaptief ? monster.GeschatteSnelheid(punt, t) : Monster{0.0, 0.0}};
    };
    const auto exact = [&](const DateTimeOffset& t) {
        ControleerAnnulering(ct);
        const auto [l, v] = monster.LongitudeEnSnelheid(punt, t);
        return Meting{Monster{l, 0.0}, Monster{adaptief ? v : 0.0, 0.0}};
    };
    // Where the wide nodes leave a test open, the close ones come first (computed as they
    // are needed), and only then the library.
    const auto nader = [&](const DateTimeOffset& t) {
        ControleerAnnulering(ct);
        return Meting{nauwkeurig.GeschatteLengte(punt, t),
                      adaptief ? nauwkeurig.GeschatteSnelheid(punt, t) : Monster{0.0, 0.0}};
    };
    const auto bisectie = [&](const DateTimeOffset& a, const DateTimeOffset& b, bool metFijn) {
        ControleerAnnulering(ct);
        const auto schat = [&](const DateTimeOffset& t) { return nauwkeurig.GeschatteLengte(punt, t); };
        const auto lengte = [&](const DateTimeOffset& t) { return nauwkeurig.Longitude(punt, t); };
        // Adaptive bodies and the halves around a station get the tighter limits, the others those
        // of one second.
        return metFijn
                   ? ZoekPrimitieven::KruisingBisectie(schat, lengte, a, b, doelLongitude, 50, TimeSpan::FromTicks(100))
                   : ZoekPrimitieven::KruisingBisectie(schat, lengte, a, b, doelLongitude, 30,
                                                       TimeSpan::FromSeconds(1));
    };

    // The window covers a full circuit of the Moon or the Sun. For a slower body an empty result
    // only means that the target was not met within 400 days of the start.
    const DateTimeOffset grens = zoekVanaf + TimeSpan::FromDays(punt == AstroPoint::Maan ? 32.0 : 400.0);
    DateTimeOffset vorige = zoekVanaf;
    Meting mVorige = meet(vorige);
    for (;;) {
        TimeSpan stap = punt == AstroPoint::Maan ? TimeSpan::FromHours(2) : TimeSpan::FromDays(1);
        if (adaptief) {
            // An empty step means that the error margins allow more than one answer. The same
            // moment is then measured again from closer nodes and at last by the library, whose
            // zero error always settles it.
            std::optional<TimeSpan> zeker = AdaptieveStap(punt, mVorige.Lengte, mVorige.Snelheid, doelLongitude);
            if (!zeker) {
                mVorige = nader(vorige);
                zeker = AdaptieveStap(punt, mVorige.Lengte, mVorige.Snelheid, doelLongitude);
            }
            if (!zeker) mVorige = exact(vorige);
            stap = zeker ? *zeker : AdaptieveStap(punt, mVorige.Lengte.Waarde, mVorige.Snelheid.Waarde, doelLongitude);
        }
        const DateTimeOffset volgende = vorige + stap;
        // The last step is not shortened to the end of the window. A token seen here gives an
        // empty result, while one seen during a measurement throws GeannuleerdFout.
        if (volgende > grens || ct.stop_requested()) return std::nullopt;
        Meting m = meet(volgende);

        Beslissing bevat = ZoekPrimitieven::KorteBoogBevat(mVorige.Lengte, m.Lengte, doelLongitude);
        if (bevat == Beslissing::Onzeker) {
            // The sharper measurements replace the old ones, so the station test and the next
            // step's size profit from them too.
            mVorige = nader(vorige);
            m = nader(volgende);
            bevat = ZoekPrimitieven::KorteBoogBevat(mVorige.Lengte, m.Lengte, doelLongitude);
        }
        if (bevat == Beslissing::Onzeker) {
            mVorige = exact(vorige);
            m = exact(volgende);
            bevat = ZoekPrimitieven::KorteBoogBevat(mVorige.Lengte, m.Lengte, doelLongitude);
        }
        // Steps join without gaps and are tested in order, so the first one that holds the target
        // ends the search.
        if (bevat == Beslissing::Ja) return bisectie(vorige, volgende, adaptief);

        // The passage test needs a change of the speed's sign within the step; where the
        // estimates do not rule that out, it runs on the library's values.
        const auto zekerTeken = [](const Monster& v) { return v.Fout == 0.0 || std::fabs(v.Waarde) > v.Fout; };
        const auto zelfdeTeken = [&] {
            return zekerTeken(mVorige.Snelheid) && zekerTeken(m.Snelheid) &&
                   (mVorige.Snelheid.Waarde > 0.0) == (m.Snelheid.Waarde > 0.0);
        };
        if (adaptief && !zelfdeTeken()) {
            mVorige = nader(vorige);
            m = nader(volgende);
        }
        if (adaptief && !zelfdeTeken()) {
            mVorige = exact(vorige);
            m = exact(volgende);
        }
        const double lVorige = mVorige.Lengte.Waarde;
        const double vVorige = mVorige.Snelheid.Waarde;
        const double l = m.Lengte.Waarde;
        // Opposite signs never satisfy zelfdeTeken, so a turn arrives here with library values on
        // both sides. Estimates that agree on the sign keep their error and skip the test.
        if (adaptief && mVorige.Snelheid.Fout == 0.0 && m.Snelheid.Fout == 0.0 &&
            IsStationDoorgang(lVorige, l, vVorige, m.Snelheid.Waarde, doelLongitude, stap.TotalDays())) {
            // Find the station inside the step on the sign of the speed, then look on
            // either side of it for the passage.
            DateTimeOffset lo = vorige;
            DateTimeOffset hi = volgende;
            DateTimeOffset station = ZoekPrimitieven::Midden(lo, hi);
            double lStation = NaN;
            const bool directBijBegin = vVorige > 0.0;
            // Halving the largest step, 7.5 days or 648000 seconds, gets below one second after 20
            // rounds, within the limit of 24.
            for (int i = 0; i < 24; ++i) {
                const DateTimeOffset mid = ZoekPrimitieven::Midden(lo, hi);
                const Meting mm = exact(mid);
                const double lm = mm.Lengte.Waarde;
                const double vm = mm.Snelheid.Waarde;
                // A failed evaluation keeps the last good midpoint. If there is none, lStation
                // stays NaN and the scan simply goes on.
                if (std::isnan(lm) || std::isnan(vm)) break;
                station = mid;
                lStation = lm;
                // The same direction as at the start of the step means that the turn is still to
                // come, so the lower bound moves up.
                if ((vm > 0.0) == directBijBegin)
                    lo = mid;
                else
                    hi = mid;
                if (hi - lo < TimeSpan::FromSeconds(1)) break;
            }
            if (!std::isnan(lStation)) {
                // On each side of the station the body moves one way, so the short arc test works
                // again. From 100° by a station at 100.005° back to 100.001°, a target at 100.004°
                // is missed by the whole step but found in the first half. That half goes first
                // because its passage is the earlier one.
                if (ZoekPrimitieven::KorteBoogBevat(lVorige, lStation, doelLongitude))
                    return bisectie(vorige, station, true);
                if (ZoekPrimitieven::KorteBoogBevat(lStation, l, doelLongitude))
                    return bisectie(station, volgende, true);
            }
        }
        // The end measurement becomes the next start, so a step normally costs one new
        // measurement.
        vorige = volgende;
        mVorige = m;
    }
}

// Gives a step only when every value within the error margins would lead to the same one;
// otherwise it is empty and the caller has to measure more closely.
std::optional<TimeSpan> ReturnZoeker::AdaptieveStap(AstroPoint punt, const Monster& lengte, const Monster& snelheid,
                                                    double doel)
{
    if (lengte.Fout == 0.0 && snelheid.Fout == 0.0) return AdaptieveStap(punt, lengte.Waarde, snelheid.Waarde, doel);
    // NaN does not come from an estimate. Settled: near a station (6 hours), far from the
    // target (the largest step), or so close that the smallest one is certain.
    const double basis = MaxAdaptieveStapDagen(punt);
    const double drempel = 0.2 * GemiddeldeDagbeweging(punt);
    const double v = std::fabs(snelheid.Waarde);
    // With Jupiter's limit of 0.01664, a speed of 0.010 ± 0.002 is surely slow. At 0.016 ± 0.002
    // it could be either, and the next line leaves it open.
    if (drempel > v + snelheid.Fout) return TimeSpan::FromHours(6);
    if (!(v - snelheid.Fout > drempel)) return std::nullopt;
    // With the target inside the error margin it may lie just ahead or just behind, which is the
    // difference between almost 0° and almost 360°.
    if (!(ZoekPrimitieven::BoogAfstand(lengte.Waarde, doel) > lengte.Fout)) return std::nullopt;
    const double afstand = snelheid.Waarde >= 0.0 ? HoekWiskunde::Normaliseer360(doel - lengte.Waarde)
                                                  : HoekWiskunde::Normaliseer360(lengte.Waarde - doel);
    // The shortest and longest steps the margins allow. For Jupiter, 2° ± 0.01 at 0.1 ± 0.001
    // gives at least 1.99 / 0.101 × 0.5 = 9.85 days, so the maximum of 6 is certain. At 0.5° the
    // shortest is about 2.43 days, between the bounds, and the exact values must decide.
    const double kortst = (afstand - lengte.Fout) / (v + snelheid.Fout) * 0.5;
    const double langst = (afstand + lengte.Fout) / (v - snelheid.Fout) * 0.5;
    if (kortst > basis) return TimeSpan::FromDays(basis);
    if (langst < 0.25) return TimeSpan::FromDays(0.25);
    return std::nullopt;
}

} // namespace vdv
