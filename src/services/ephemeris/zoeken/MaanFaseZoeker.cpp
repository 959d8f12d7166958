#include "services/ephemeris/zoeken/MaanFaseZoeker.h"

#include "core/base/Fouten.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vdv {

bool MaanFaseZoeker::IsFaseGekruist(double a, double b, double k) noexcept
{
    const double d = std::fmod(k - a + 360.0, 360.0);
    const double e = std::fmod(b - a + 360.0, 360.0);
    return d > 0.0 && d <= e && e < 350.0;
}

std::vector<MaanFaseGebeurtenis> MaanFaseZoeker::Zoek(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                      std::stop_token ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();

    // One scan on one of the long-lived search workers, whose ephemeris files stay open.
    std::vector<MaanFaseGebeurtenis> uit;
    pool_.Werkers().VoerUit(1, [&](std::size_t) { Scan(van, naar, ct, uit); });
    std::stable_sort(uit.begin(), uit.end(),
                     [](const MaanFaseGebeurtenis& a, const MaanFaseGebeurtenis& b) { return a.Moment < b.Moment; });
    return uit;
}

void MaanFaseZoeker::Scan(const DateTimeOffset& van, const DateTimeOffset& naar, const std::stop_token& ct,
                          std::vector<MaanFaseGebeurtenis>& uit)
{
    constexpr std::array<std::pair<double, MaanKwartaalFase>, 4> Doelen = {{
        {0.0, MaanKwartaalFase::NieuweMaan},
        {90.0, MaanKwartaalFase::EersteKwartier},
        {180.0, MaanKwartaalFase::VolleMaan},
        {270.0, MaanKwartaalFase::LaatstKwartier},
    }};
    const auto controleer = [&ct] {
        if (ct.stop_requested()) throw GeannuleerdFout();
    };
    EphemerisSessionPool::Lening entry(pool_);
    Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_);
    const auto fase = [&](const DateTimeOffset& t) {
        const double maan = monster.Longitude(AstroPoint::Maan, t);
        const double zon = monster.Longitude(AstroPoint::Zon, t);
        return std::fmod(std::fmod(maan - zon, 360.0) + 360.0, 360.0);
    };
    const TimeSpan stap = TimeSpan::FromHours(6);

    DateTimeOffset tVorige = van;
    double fVorige = fase(van);
    for (DateTimeOffset t = van + stap; t <= naar; t += stap) {
        controleer();
        const double f = fase(t);
        if (std::isnan(f)) continue; // failed sample: keep the last valid one
        if (!std::isnan(fVorige)) {
            for (const auto& [doel, soort] : Doelen) {
                if (!IsFaseGekruist(fVorige, f, doel)) continue;
                DateTimeOffset t0 = tVorige;
                DateTimeOffset t1 = t;
                double f0 = fVorige;
                for (int i = 0; i < 25 && t1 - t0 >= TimeSpan::FromSeconds(60); ++i) {
                    controleer();
                    const DateTimeOffset m = ZoekPrimitieven::Midden(t0, t1);
                    const double fm = fase(m);
                    if (std::isnan(fm)) break; // keep the bracket found so far
                    if (!IsFaseGekruist(f0, fm, doel)) {
                        t0 = m;
                        f0 = fm;
                    } else {
                        t1 = m;
                    }
                }
                const DateTimeOffset moment = ZoekPrimitieven::Midden(t0, t1);
                uit.push_back(MaanFaseGebeurtenis{moment, soort, monster.Longitude(AstroPoint::Maan, moment)});
            }
        }
        tVorige = t;
        fVorige = f;
    }
}

} // namespace vdv
