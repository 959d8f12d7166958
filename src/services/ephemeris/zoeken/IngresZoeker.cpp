#include "services/ephemeris/zoeken/IngresZoeker.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamDriver.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vdv {

std::vector<IngresGebeurtenis> IngresZoeker::Zoek(std::span<const AstroPoint> punten, const DateTimeOffset& van,
                                                  const DateTimeOffset& naar, std::stop_token ct,
                                                  const VoortgangOntvanger& voortgang, int maxParallelisme,
                                                  ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset)
{
    const int vlaggen = ZoekPrimitieven::Vlaggen(zodiac);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const int modus = EphemerisService::SiderischeModus(ayanamsa);

    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : punten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::function<std::vector<IngresGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const AstroPoint punt = lichamen[index];
            std::vector<IngresGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
            Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_);
            const auto lengte = [&](const DateTimeOffset& t) { return monster.Longitude(punt, t); };
            const TimeSpan stap = punt == AstroPoint::Maan ? TimeSpan::FromHours(6) : TimeSpan::FromDays(1);

            // The last valid sample: its moment, longitude and sign.
            DateTimeOffset tVorige = van;
            double lVorige = lengte(van);
            std::optional<int> sVorige = HoekWiskunde::TekenIndex(lVorige);
            for (DateTimeOffset t = van + stap; t <= naar && !token.stop_requested(); t += stap) {
                const double l = lengte(t);
                const std::optional<int> s = HoekWiskunde::TekenIndex(l);
                if (!s) continue; // failed sample: keep the last valid one
                if (sVorige && *s != *sVorige) {
                    const double w = std::fmod(l - lVorige + 540.0, 360.0);
                    const bool retrograde = w - 180.0 < 0.0;
                    const double doel = 30.0 * (retrograde ? *sVorige : *s);
                    const DateTimeOffset moment =
                        ZoekPrimitieven::KruisingBisectie(lengte, tVorige, t, doel, 30, TimeSpan::FromSeconds(1));
                    uit.push_back(IngresGebeurtenis{moment, punt, static_cast<Zodiac>(*sVorige),
                                                    static_cast<Zodiac>(*s), retrograde});
                }
                tVorige = t;
                lVorige = l;
                sVorige = s;
            }
            return uit;
        };

    std::vector<IngresGebeurtenis> alle = PerLichaamDriver::Voer<IngresGebeurtenis>(
        pool_.Werkers(), lichamen, maxParallelisme, std::move(ct), voortgang, scan);
    std::stable_sort(alle.begin(), alle.end(),
                     [](const IngresGebeurtenis& a, const IngresGebeurtenis& b) { return a.Moment < b.Moment; });
    return alle;
}

} // namespace vdv
