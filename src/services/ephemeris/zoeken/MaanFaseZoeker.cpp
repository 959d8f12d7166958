#include "services/ephemeris/zoeken/MaanFaseZoeker.h"

#include "core/base/Fouten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <swephexp.h>
#include <utility>

namespace vdv {

bool MaanFaseZoeker::IsFaseGekruist(double a, double b, double k) noexcept
{
    const double d = std::fmod(k - a + 360.0, 360.0);
    const double e = std::fmod(b - a + 360.0, 360.0);
    return d > 0.0 && d <= e && e < 350.0;
}

Beslissing MaanFaseZoeker::IsFaseGekruist(const Monster& a, const Monster& b, double k) noexcept
{
    if (a.Fout == 0.0 && b.Fout == 0.0) return IsFaseGekruist(a.Waarde, b.Waarde, k) ? Beslissing::Ja : Beslissing::Nee;
    // The answer changes only where a or b passes the target, b passes a, or the step
    // passes 350 degrees.
    const double e = std::fmod(b.Waarde - a.Waarde + 360.0, 360.0);
    const double samen = a.Fout + b.Fout;
    if (!(ZoekPrimitieven::BoogAfstand(a.Waarde, k) > a.Fout) ||
        !(ZoekPrimitieven::BoogAfstand(b.Waarde, k) > b.Fout) ||
        !(ZoekPrimitieven::BoogAfstand(a.Waarde, b.Waarde) > samen) || !(std::fabs(e - 350.0) > samen))
        return Beslissing::Onzeker;
    return IsFaseGekruist(a.Waarde, b.Waarde, k) ? Beslissing::Ja : Beslissing::Nee;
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
    const std::vector<AstroPoint> zonEnMaan = {AstroPoint::Zon, AstroPoint::Maan};
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_, zonEnMaan, ZoekPrimitieven::TropischeVlaggen, -1, 0.0, van, naar,
                                Steunpunten::Dichtheid::Grof, pool_, 1, ct);
    Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_, tabel.get());
    // The bisections on close nodes, computed where they are needed.
    std::optional<Steunpunten> dicht;
    if (tabel) dicht.emplace(*tabel, std::vector<int>{SE_SUN, SE_MOON});
    Bemonsteraar nauwkeurig(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_, dicht ? &*dicht : nullptr, true);
    if (tabel) monster.ZetTerugval(&nauwkeurig);
    const auto normaal = [](double x) { return std::fmod(std::fmod(x, 360.0) + 360.0, 360.0); };
    // A phase needs both bodies: a moment without one fails the search, naming it, rather
    // than being stepped over (a skipped stretch would lose its phases without a word).
    const auto eis = [](double maan, double zon, const DateTimeOffset& t) {
        if (!std::isnan(maan) && !std::isnan(zon)) return;
        std::vector<AstroPoint> ontbrekend;
        if (std::isnan(maan)) ontbrekend.push_back(AstroPoint::Maan);
        if (std::isnan(zon)) ontbrekend.push_back(AstroPoint::Zon);
        throw OntbrekendePuntenFout(std::move(ontbrekend), t);
    };
    const auto exacteFase = [&](Bemonsteraar& m, const DateTimeOffset& t) {
        const double maan = m.Longitude(AstroPoint::Maan, t);
        const double zon = m.Longitude(AstroPoint::Zon, t);
        eis(maan, zon, t);
        return Monster{normaal(maan - zon), 0.0};
    };
    const auto geschat = [&](Bemonsteraar& m, const DateTimeOffset& t) {
        const Monster maan = m.GeschatteLengte(AstroPoint::Maan, t);
        const Monster zon = m.GeschatteLengte(AstroPoint::Zon, t);
        eis(maan.Waarde, zon.Waarde, t);
        return Monster{normaal(maan.Waarde - zon.Waarde), maan.Fout + zon.Fout};
    };
    const auto fase = [&](const DateTimeOffset& t) { return geschat(monster, t); };
    // The crossing test on the phases a (at ta) and b (at tb) of sampler m; where the
    // estimates leave it open they become the library's phases, b first (the library's
    // value corrects m's estimates close by, so a may not be needed).
    const auto gekruist = [&](Bemonsteraar& m, Monster& a, const DateTimeOffset& ta, Monster& b,
                              const DateTimeOffset& tb, double k) {
        const Beslissing zeker = IsFaseGekruist(a, b, k);
        if (zeker != Beslissing::Onzeker) return zeker == Beslissing::Ja;
        // The later end first: its library value sharpens the estimate at the other.
        b = exacteFase(m, tb);
        a = geschat(m, ta);
        const Beslissing scherper = IsFaseGekruist(a, b, k);
        if (scherper != Beslissing::Onzeker) return scherper == Beslissing::Ja;
        a = exacteFase(m, ta);
        return IsFaseGekruist(a.Waarde, b.Waarde, k);
    };
    // One halving of [t0, t1] towards target k.
    const auto halveer = [&](DateTimeOffset& t0, DateTimeOffset& t1, Monster& f0, double k) {
        const DateTimeOffset m = ZoekPrimitieven::Midden(t0, t1);
        Monster fm = geschat(nauwkeurig, m);
        if (!gekruist(nauwkeurig, f0, t0, fm, m, k)) {
            t0 = m;
            f0 = fm;
        } else {
            t1 = m;
        }
    };
    const TimeSpan stap = TimeSpan::FromHours(6);

    DateTimeOffset tVorige = van;
    Monster fVorige = fase(van);
    for (DateTimeOffset t = van + stap; t <= naar; t += stap) {
        controleer();
        Monster f = fase(t);
        for (const auto& [doel, soort] : Doelen) {
            // Where the wide nodes leave the test open, the close ones decide first.
            if (IsFaseGekruist(fVorige, f, doel) == Beslissing::Onzeker) {
                fVorige = geschat(nauwkeurig, tVorige);
                f = geschat(nauwkeurig, t);
            }
            if (!gekruist(nauwkeurig, fVorige, tVorige, f, t, doel)) continue;
            DateTimeOffset t0 = tVorige;
            DateTimeOffset t1 = t;
            Monster f0 = fVorige;
            // First the bracket of at most 25 halvings down to 60 seconds, then on to
            // under a second: a minute's bracket leaves the middle up to half a minute
            // from the moment, enough to show the wrong minute.
            for (int i = 0; i < 25 && t1 - t0 >= TimeSpan::FromSeconds(60); ++i) {
                controleer();
                halveer(t0, t1, f0, doel);
            }
            while (t1 - t0 >= TimeSpan::FromSeconds(1)) {
                controleer();
                halveer(t0, t1, f0, doel);
            }
            const DateTimeOffset moment = ZoekPrimitieven::Midden(t0, t1);
            const double maan = monster.Longitude(AstroPoint::Maan, moment);
            eis(maan, 0.0, moment);
            uit.push_back(MaanFaseGebeurtenis{moment, soort, maan});
        }
        tVorige = t;
        fVorige = f;
    }
}

} // namespace vdv
