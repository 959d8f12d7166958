#include "services/ephemeris/zoeken/StatieZoeker.h"

#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamDriver.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>

namespace vdv {

std::vector<StatieGebeurtenis> StatieZoeker::Zoek(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                  const DateTimeOffset& naar, std::stop_token ct,
                                                  const VoortgangOntvanger& voortgang, int maxParallelisme)
{
    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : planeten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::function<std::vector<StatieGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const AstroPoint punt = lichamen[index];
            std::vector<StatieGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_);
            const TimeSpan stap = TimeSpan::FromHours(6);

            double vVorige = monster.Snelheid(punt, van);
            for (DateTimeOffset t = van + stap; t <= naar && !token.stop_requested(); t += stap) {
                const double v = monster.Snelheid(punt, t);
                if (vVorige * v < 0.0) {
                    DateTimeOffset t0 = t - stap;
                    DateTimeOffset t1 = t;
                    double s0 = vVorige;
                    for (int i = 0; i < 20; ++i) {
                        const DateTimeOffset m = ZoekPrimitieven::Midden(t0, t1);
                        const double sm = monster.Snelheid(punt, m);
                        if (s0 * sm < 0.0) {
                            t1 = m;
                        } else {
                            t0 = m;
                            s0 = sm;
                        }
                    }
                    const DateTimeOffset moment = ZoekPrimitieven::Midden(t0, t1);
                    uit.push_back(
                        StatieGebeurtenis{moment, punt, monster.Longitude(punt, moment),
                                          vVorige > 0.0 ? StatieType::RetrogradeStation : StatieType::DirectStation});
                }
                vVorige = v;
            }
            return uit;
        };

    std::vector<StatieGebeurtenis> alle = PerLichaamDriver::Voer<StatieGebeurtenis>(
        pool_.Werkers(), lichamen, maxParallelisme, std::move(ct), voortgang, scan);
    std::stable_sort(alle.begin(), alle.end(),
                     [](const StatieGebeurtenis& a, const StatieGebeurtenis& b) { return a.Moment < b.Moment; });
    return alle;
}

} // namespace vdv
