#include "services/ephemeris/zoeken/MaanFaseZoeker.h"

#include "core/base/Fouten.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vdv {

namespace {

// One halving of [t0, t1] towards target k; false (and nothing changed) when the phase
// at the middle cannot be computed.
template <class Fase> bool Halveer(Fase& fase, DateTimeOffset& t0, DateTimeOffset& t1, double& f0, double k)
{
    const DateTimeOffset m = ZoekPrimitieven::Midden(t0, t1);
    const double fm = fase(m);
    if (std::isnan(fm)) return false;
    if (!MaanFaseZoeker::IsFaseGekruist(f0, fm, k)) {
        t0 = m;
        f0 = fm;
    } else {
        t1 = m;
    }
    return true;
}

} // namespace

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
                // First the bracket of at most 25 halvings down to 60 seconds, then on to
                // under a second: a minute's bracket leaves the middle up to half a minute
                // from the moment, enough to show the wrong minute.
                bool geldig = true;
                for (int i = 0; i < 25 && t1 - t0 >= TimeSpan::FromSeconds(60); ++i) {
                    controleer();
                    if (!(geldig = Halveer(fase, t0, t1, f0, doel))) break; // keep the bracket found so far
                }
                while (geldig && t1 - t0 >= TimeSpan::FromSeconds(1)) {
                    controleer();
                    geldig = Halveer(fase, t0, t1, f0, doel);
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
