#include "services/ephemeris/zoeken/ReturnZoeker.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <swephexp.h>
#include <utility>

namespace vdv {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void ControleerAnnulering(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
}

} // namespace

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
    if (0.2 * GemiddeldeDagbeweging(punt) > std::fabs(snelheid)) return TimeSpan::FromHours(6);
    const double afstand =
        snelheid >= 0.0 ? HoekWiskunde::Normaliseer360(doel - lengte) : HoekWiskunde::Normaliseer360(lengte - doel);
    const double dagen = afstand / std::fabs(snelheid) * 0.5;
    return TimeSpan::FromDays(std::clamp(dagen, 0.25, basis));
}

bool ReturnZoeker::IsStationDoorgang(double lVorige, double l, double vVorige, double v, double doel,
                                     double stapDagen) noexcept
{
    if (std::isnan(vVorige) || std::isnan(v) || vVorige == 0.0 || v == 0.0) return false;
    if ((vVorige > 0.0) == (v > 0.0)) return false;
    const double g = ZoekPrimitieven::GetekendVerschil(l - lVorige);
    const double bereik = std::min(std::fabs(vVorige), std::fabs(v)) * 2.0 * stapDagen;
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
    if (siderisch) entry->Instantie().ZetSiderischeModus(EphemerisService::SiderischeModus(ayanamsa));

    // The crossing functions of the library for the Sun and the Moon.
    if (punt == AstroPoint::Zon || punt == AstroPoint::Maan) {
        ControleerAnnulering(ct);
        const double jd0 = HoekWiskunde::NaarJulianDag(zoekVanaf);
        const double x = HoekWiskunde::Normaliseer360(siderisch ? doelLongitude - zodiacOffset : doelLongitude);
        const bool maan = punt == AstroPoint::Maan;
        char fout[AS_MAXCH] = {};
        SweAanroepRegistratie::Tel(jd0, maan ? SweAanroepRegistratie::CrossingMaan : SweAanroepRegistratie::CrossingZon,
                                   vlaggen);
        const double jd = maan ? swe_mooncross_ut(x, jd0, vlaggen, fout) : swe_solcross_ut(x, jd0, vlaggen, fout);
        ZoekPrimitieven::TelEvaluaties(1);
        if (fout[0] != '\0') entry->Instantie().MeldOntbrekendeBestanden(fout);
        if (jd >= jd0) return ZoekPrimitieven::MomentUitJulianDag(jd);
        const Cultuur& inv = Cultuur::Invariant();
        logger_.Waarschuwing(std::string("[SE] ") + (maan ? "swe_mooncross_ut" : "swe_solcross_ut") +
                             " vond geen crossing vanaf JD " + FormatteerGetal(jd0, "F5", inv) + " (doellengte " +
                             FormatteerGetal(x, "F4", inv) + "°)" + (fout[0] != '\0' ? ": " + std::string(fout) : "") +
                             " — terugval op grove-scan+bisectie.");
    }

    Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_);
    const bool adaptief = IsAdaptief(punt);
    // One evaluation: the longitude, and for the adaptive bodies the speed too.
    const auto meet = [&](const DateTimeOffset& t) -> std::pair<double, double> {
        ControleerAnnulering(ct);
        if (adaptief) return monster.LongitudeEnSnelheid(punt, t);
        return {monster.Longitude(punt, t), 0.0};
    };
    const auto lengte = [&](const DateTimeOffset& t) { return monster.Longitude(punt, t); };
    const auto bisectie = [&](const DateTimeOffset& a, const DateTimeOffset& b, bool fijn) {
        ControleerAnnulering(ct);
        return fijn ? ZoekPrimitieven::KruisingBisectie(lengte, a, b, doelLongitude, 50, TimeSpan::FromTicks(100))
                    : ZoekPrimitieven::KruisingBisectie(lengte, a, b, doelLongitude, 30, TimeSpan::FromSeconds(1));
    };

    const DateTimeOffset grens = zoekVanaf + TimeSpan::FromDays(punt == AstroPoint::Maan ? 32.0 : 400.0);
    DateTimeOffset vorige = zoekVanaf;
    auto [lVorige, vVorige] = meet(vorige);
    for (;;) {
        const TimeSpan stap = punt == AstroPoint::Maan ? TimeSpan::FromHours(2)
                              : adaptief               ? AdaptieveStap(punt, lVorige, vVorige, doelLongitude)
                                                       : TimeSpan::FromDays(1);
        const DateTimeOffset volgende = vorige + stap;
        if (volgende > grens || ct.stop_requested()) return std::nullopt;
        const auto [l, v] = meet(volgende);

        if (ZoekPrimitieven::KorteBoogBevat(lVorige, l, doelLongitude)) return bisectie(vorige, volgende, adaptief);

        if (adaptief && IsStationDoorgang(lVorige, l, vVorige, v, doelLongitude, stap.TotalDays())) {
            // Find the station inside the step on the sign of the speed, then look on
            // either side of it for the passage.
            DateTimeOffset lo = vorige;
            DateTimeOffset hi = volgende;
            DateTimeOffset station = ZoekPrimitieven::Midden(lo, hi);
            double lStation = NaN;
            const bool directBijBegin = vVorige > 0.0;
            for (int i = 0; i < 24; ++i) {
                const DateTimeOffset m = ZoekPrimitieven::Midden(lo, hi);
                const auto [lm, vm] = meet(m);
                if (std::isnan(lm) || std::isnan(vm)) break;
                station = m;
                lStation = lm;
                if ((vm > 0.0) == directBijBegin)
                    lo = m;
                else
                    hi = m;
                if (hi - lo < TimeSpan::FromSeconds(1)) break;
            }
            if (!std::isnan(lStation)) {
                if (ZoekPrimitieven::KorteBoogBevat(lVorige, lStation, doelLongitude))
                    return bisectie(vorige, station, true);
                if (ZoekPrimitieven::KorteBoogBevat(lStation, l, doelLongitude))
                    return bisectie(station, volgende, true);
            }
        }
        vorige = volgende;
        lVorige = l;
        vVorige = v;
    }
}

} // namespace vdv
