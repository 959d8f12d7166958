#include "services/ephemeris/zoeken/TransitZoeker.h"

#include "core/calculation/AspectHoeken.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamDriver.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <swephexp.h>
#include <tuple>

namespace vdv {

namespace {

struct NataalPunt {
    AstroPoint Punt;
    double Lengte;
};

struct ZoekAspect {
    AspectType Type;
    double Hoek;
    double Orb;
};

// The first longitude of each point, in order of first appearance; warns about points
// that the caller listed twice with different longitudes.
std::vector<NataalPunt> BouwNataleTabel(std::span<const PuntPositie> radix, ISternwaldLogger& logger)
{
    std::vector<NataalPunt> tabel;
    std::vector<AstroPoint> afwijkend;
    for (const PuntPositie& p : radix) {
        const auto it =
            std::find_if(tabel.begin(), tabel.end(), [&p](const NataalPunt& n) { return n.Punt == p.Punt; });
        if (it == tabel.end()) {
            tabel.push_back({p.Punt, p.Longitude});
            continue;
        }
        // NaN == NaN counts as the same longitude here.
        const bool zelfde = it->Lengte == p.Longitude || (std::isnan(it->Lengte) && std::isnan(p.Longitude));
        if (!zelfde && std::find(afwijkend.begin(), afwijkend.end(), p.Punt) == afwijkend.end())
            afwijkend.push_back(p.Punt);
    }
    if (!afwijkend.empty()) {
        // Listed in the order the points first appear in the natal list.
        std::string namen;
        for (const NataalPunt& n : tabel) {
            if (std::find(afwijkend.begin(), afwijkend.end(), n.Punt) == afwijkend.end()) continue;
            if (!namen.empty()) namen += ", ";
            namen += std::string(NaamOfGetal(n.Punt));
        }
        logger.Waarschuwing("[Transits] Dubbele radix-punten met afwijkende longituden: " + namen +
                            ". Eerste waarde wordt gebruikt; controleer caller voor bug.");
    }
    return tabel;
}

} // namespace

std::vector<TransitGebeurtenis> TransitZoeker::Zoek(std::span<const PuntPositie> radixPosities,
                                                    std::span<const AstroPoint> transitPlaneten,
                                                    const DateTimeOffset& van, const DateTimeOffset& naar,
                                                    std::span<const AspectMetOrb> aspecten, std::stop_token ct,
                                                    const VoortgangOntvanger& voortgang, int maxParallelisme,
                                                    ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset)
{
    const int vlaggen = ZoekPrimitieven::Vlaggen(zodiac);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const int modus = EphemerisService::SiderischeModus(ayanamsa);

    std::vector<ZoekAspect> soorten;
    soorten.reserve(aspecten.size());
    for (const auto& [type, orb] : aspecten) soorten.push_back({type, AspectHoeken::StandaardHoek(type), orb});

    const std::vector<NataalPunt> nataal = BouwNataleTabel(radixPosities, logger_);

    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : transitPlaneten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::size_t werkers = PerLichaamDriver::AantalWerkers(maxParallelisme, 1 << 20);
    // Close nodes of every body behind the transiting points, computed before the scans
    // with all bodies of one moment after each other in time order (the library then
    // reuses what it computed for that moment); the scans only read them. Their bounds
    // are so small that a test seldom stays open and the minimiser seldom asks the
    // library before its last step.
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_, lichamen, vlaggen, modus, zodiacOffset, van, naar,
                                Steunpunten::Dichtheid::Fijn, pool_, werkers, ct);

    // Per whole degree of separation (0 to 180) the aspects whose orb, widened by up to
    // BakMarge for the motion over a step, reaches into it.
    constexpr double BakMarge = 1.0;
    std::vector<std::vector<std::uint32_t>> bakken(181);
    std::vector<std::uint32_t> alleSoorten;
    for (std::size_t j = 0; j < soorten.size(); ++j) {
        alleSoorten.push_back(static_cast<std::uint32_t>(j));
        const double r = soorten[j].Orb + BakMarge;
        const double eerste = std::max(0.0, std::floor(soorten[j].Hoek - r));
        const double laatste = std::min(180.0, std::floor(soorten[j].Hoek + r));
        for (double b = eerste; b <= laatste; b += 1.0)
            bakken[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(j));
    }

    // Per natal point the longitudes at which the transiting body makes an aspect exact.
    const std::size_t perNataal = 2 * soorten.size();
    std::vector<double> doelen;
    doelen.reserve(nataal.size() * perNataal);
    for (const NataalPunt& n : nataal)
        for (const ZoekAspect& a : soorten) {
            doelen.push_back(HoekWiskunde::Normaliseer360(n.Lengte + a.Hoek));
            doelen.push_back(HoekWiskunde::Normaliseer360(n.Lengte - a.Hoek));
        }

    // Per natal point the separation from it, folded into [0, 180]; per aspect its
    // deviation from the exact angle is | separation - angle |, as
    // ZoekPrimitieven::OrbAfwijking computes it.
    //
    // The grid is van + k steps for k = 0 .. K (the last at or before naar); the triple
    // around the middle sample m (m = 1 .. K - 1) is tested for every natal point and
    // aspect. A natal point is looked at only at the middles where a candidate can be, by
    // the body's largest motion v over a step: a deviation changes by at most v a step,
    // and the middle sample of a candidate lies within orb plus v of the exact angle; where
    // the body cannot turn (no station in reach), a candidate needs the body to pass the
    // exact angle within a step of its middle sample, so the gap to the exact angle
    // counts. The samples are taken only at the middles looked at and beside them.
    const std::function<std::vector<TransitGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const AstroPoint punt = lichamen[index];
            std::vector<TransitGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
            Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_, tabel.get());

            const std::int64_t stap =
                (punt == AstroPoint::Maan ? TimeSpan::FromMinutes(15) : TimeSpan::FromHours(1)).Ticks();
            const double stapDagen = static_cast<double>(stap) / static_cast<double>(TimeSpan::TicksPerDay);
            const std::int64_t begin = van.UtcTicks();
            const std::int64_t spanne = naar.UtcTicks() - begin;
            const std::int64_t laatste = spanne >= 0 ? spanne / stap : -1; // K
            const auto ticks = [&](std::int64_t k) { return begin + k * stap; };

            // The estimates at the last few grid samples asked.
            struct Bemonstering {
                std::int64_t Index = -1;
                Monster Lengte;
            };
            std::array<Bemonstering, 4> bemonsterd{};
            const auto schatOp = [&](std::int64_t k) -> const Monster& {
                Bemonstering& b = bemonsterd[static_cast<std::size_t>(k & 3)];
                if (b.Index != k) b = {k, monster.GeschatteLengte(punt, ticks(k))};
                return b.Lengte;
            };
            const auto schat = [&](std::int64_t t) { return monster.GeschatteLengte(punt, t); };
            const auto exact = [&](std::int64_t t) { return monster.Longitude(punt, t); };

            const std::size_t n = nataal.size();
            // v over a step (0: no bound known, every middle looked at), and the middles
            // near which the body may turn, as [first, last] grid indices of the middles
            // whose triple reaches into such a stretch.
            const std::optional<Bemonsteraar::Beweging> beweging = monster.GrootsteSnelheid(punt);
            const double vStap = beweging ? beweging->Snelheid * stapDagen : 0.0;
            std::vector<std::pair<std::int64_t, std::int64_t>> keerpunten;
            bool keerpuntenBekend = false;
            if (beweging && tabel) {
                const std::vector<int> l = Bemonsteraar::Lichamen(std::span(&punt, 1));
                if (l.size() == 1) {
                    keerpuntenBekend = true;
                    const double jd0 = HoekWiskunde::NaarJulianDagUitUtcTicks(begin);
                    for (const auto& [a, b] : tabel->MogelijkeKeerpunten(l.front(), 1e-3)) {
                        const double ka = std::ceil((a - jd0) / stapDagen) - 2.0;
                        const double kb = std::floor((b - jd0) / stapDagen) + 2.0;
                        if (kb < 0.0 || ka > static_cast<double>(laatste)) continue;
                        keerpunten.emplace_back(static_cast<std::int64_t>(std::max(ka, 0.0)),
                                                static_cast<std::int64_t>(std::min(kb, static_cast<double>(laatste))));
                    }
                }
            }
            std::size_t keerpunt = 0;
            std::size_t richtingVoor = std::numeric_limits<std::size_t>::max();
            int richting = 0;

            constexpr std::int64_t Nooit = std::numeric_limits<std::int64_t>::max();
            std::vector<std::int64_t> volgendeKeer(n, 1);
            std::int64_t m = laatste >= 2 && n > 0 ? 1 : Nooit;
            while (m < laatste && !token.stop_requested()) {
                const Monster& lHuidige = schatOp(m);
                while (keerpunt < keerpunten.size() && keerpunten[keerpunt].second < m) ++keerpunt;
                // The first middle from which the body may turn within the triple.
                const std::int64_t keert = !keerpuntenBekend              ? m
                                           : keerpunt < keerpunten.size() ? keerpunten[keerpunt].first
                                                                          : Nooit;
                // The way the body moves up to there (0: not known).
                if (keert <= m) {
                    richting = 0;
                } else if (richtingVoor != keerpunt) {
                    richtingVoor = keerpunt;
                    const Monster v = monster.GeschatteSnelheid(
                        punt, DateTimeOffset(DateTime::FromTicks(ticks(m), DateTimeKind::Utc), TimeSpan::Zero()));
                    richting = !(std::fabs(v.Waarde) > v.Fout) ? 0 : v.Waarde > 0.0 ? 1 : -1;
                }
                bool bewegingBekend = false;
                Monster lVorige;
                Monster lVolgende;
                Monster maxBeweging;
                double marge = 0.0;
                for (std::size_t i = 0; i < n; ++i) {
                    if (volgendeKeer[i] != m) continue;
                    const NataalPunt& nat = nataal[i];
                    if (std::isnan(nat.Lengte)) {
                        volgendeKeer[i] = Nooit;
                        continue;
                    }
                    volgendeKeer[i] = m + 1;
                    const double si = std::fabs(ZoekPrimitieven::GetekendVerschil(lHuidige.Waarde - nat.Lengte));
                    if (!(si >= 0.0 && si <= 180.0)) continue; // a failed sample: no candidate
                    if (vStap > 0.0) {
                        double kloof = std::numeric_limits<double>::infinity();
                        for (const ZoekAspect& a : soorten) kloof = std::min(kloof, std::fabs(si - a.Hoek) - a.Orb);
                        // Middles m .. m + q - 1 cannot hold a candidate.
                        const auto vrij = [&](double afstand) -> std::int64_t {
                            const double q = (afstand - lHuidige.Fout - 1e-9) / vStap;
                            return q >= 1.0 ? static_cast<std::int64_t>(std::min(q, 1e12)) : 0;
                        };
                        std::int64_t tot = m + vrij(kloof);
                        if (richting != 0) {
                            // The way ahead to the nearest exact angle; one passed within
                            // the last step (by the bound) may still make the middle a
                            // candidate.
                            const double achter = 360.0 - (vStap + lHuidige.Fout + 1e-9);
                            double vooruit = std::numeric_limits<double>::infinity();
                            for (std::size_t d = i * perNataal; d < (i + 1) * perNataal; ++d) {
                                double weg = richting > 0 ? doelen[d] - lHuidige.Waarde : lHuidige.Waarde - doelen[d];
                                if (weg < 0.0) weg += 360.0; // both in [0, 360)
                                if (weg > achter) weg = 0.0;
                                vooruit = std::min(vooruit, weg);
                            }
                            tot = std::max(tot, std::min(m + vrij(vooruit), keert));
                        }
                        if (tot > m) {
                            volgendeKeer[i] = tot;
                            continue;
                        }
                    }
                    if (!bewegingBekend) {
                        bewegingBekend = true;
                        lVorige = schatOp(m - 1);
                        lVolgende = schatOp(m + 1);
                        maxBeweging = Monster{
                            std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(lHuidige.Waarde - lVorige.Waarde)),
                                     std::fabs(ZoekPrimitieven::GetekendVerschil(lVolgende.Waarde - lHuidige.Waarde))),
                            std::max(lVorige.Fout + lHuidige.Fout, lHuidige.Fout + lVolgende.Fout)};
                        marge = maxBeweging.Waarde + maxBeweging.Fout + lHuidige.Fout;
                    }
                    // The aspects that may be near a separation are looked up by its whole degree.
                    const std::vector<std::uint32_t>& bak =
                        marge < BakMarge ? bakken[static_cast<std::size_t>(si)] : alleSoorten;
                    for (const std::uint32_t j : bak) {
                        const ZoekAspect& a = soorten[j];
                        const double f = std::fabs(si - a.Hoek);
                        if (!(f < a.Orb + marge)) continue;
                        const Beslissing b = ZoekPrimitieven::IsKandidaat(
                            ZoekPrimitieven::OrbAfwijking(lVorige, nat.Lengte, a.Hoek),
                            ZoekPrimitieven::OrbAfwijking(lHuidige, nat.Lengte, a.Hoek),
                            ZoekPrimitieven::OrbAfwijking(lVolgende, nat.Lengte, a.Hoek), a.Orb, maxBeweging);
                        if (b == Beslissing::Nee) continue;
                        if (b == Beslissing::Onzeker) {
                            // The library's value in the middle first, which sharpens the
                            // estimates beside it (Bemonsteraar); then at all three.
                            const Monster mh{exact(ticks(m)), 0.0};
                            const Monster mv = schat(ticks(m - 1));
                            const Monster mn = schat(ticks(m + 1));
                            const Monster mb{
                                std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(mh.Waarde - mv.Waarde)),
                                         std::fabs(ZoekPrimitieven::GetekendVerschil(mn.Waarde - mh.Waarde))),
                                std::max(mv.Fout, mn.Fout)};
                            const Beslissing scherper = ZoekPrimitieven::IsKandidaat(
                                ZoekPrimitieven::OrbAfwijking(mv, nat.Lengte, a.Hoek),
                                ZoekPrimitieven::OrbAfwijking(mh, nat.Lengte, a.Hoek),
                                ZoekPrimitieven::OrbAfwijking(mn, nat.Lengte, a.Hoek), a.Orb, mb);
                            if (scherper == Beslissing::Nee) continue;
                            if (scherper == Beslissing::Onzeker) {
                                const double xv = exact(ticks(m - 1));
                                const double xh = mh.Waarde;
                                const double xn = exact(ticks(m + 1));
                                const double bw = std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(xh - xv)),
                                                           std::fabs(ZoekPrimitieven::GetekendVerschil(xn - xh)));
                                if (!ZoekPrimitieven::IsKandidaat(ZoekPrimitieven::OrbAfwijking(xv, nat.Lengte, a.Hoek),
                                                                  ZoekPrimitieven::OrbAfwijking(xh, nat.Lengte, a.Hoek),
                                                                  ZoekPrimitieven::OrbAfwijking(xn, nat.Lengte, a.Hoek),
                                                                  a.Orb, bw))
                                    continue;
                            }
                        }
                        const std::int64_t t = ZoekPrimitieven::GoudenSnedeTicks(
                            [&](std::int64_t x) { return ZoekPrimitieven::OrbAfwijking(schat(x), nat.Lengte, a.Hoek); },
                            [&](std::int64_t x) { return ZoekPrimitieven::OrbAfwijking(exact(x), nat.Lengte, a.Hoek); },
                            ticks(m - 1), ticks(m + 1));
                        // The reported deviation and motion are the library's at that moment.
                        const auto [l, v] = monster.LongitudeEnSnelheid(punt, t);
                        const double afwijking = ZoekPrimitieven::OrbAfwijking(l, nat.Lengte, a.Hoek);
                        if (!(afwijking <= a.Orb)) continue; // also drops a failed sample (NaN)
                        // Without a speed there is no direction of motion: not applying.
                        const bool ingaand =
                            !std::isnan(v) &&
                            AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(l - nat.Lengte), v, a.Hoek);
                        uit.push_back(TransitGebeurtenis{
                            DateTimeOffset(DateTime::FromTicks(t, DateTimeKind::Utc), TimeSpan::Zero()), punt, nat.Punt,
                            a.Type, afwijking, ingaand});
                    }
                }
                m = *std::min_element(volgendeKeer.begin(), volgendeKeer.end());
            }
            // The last moment the step-by-step scan reaches (one step past the last sample),
            // which fails beyond the calendar as that scan fails.
            if (!token.stop_requested())
                static_cast<void>(van + TimeSpan(std::max<std::int64_t>(2, laatste + 1) * stap));
            return uit;
        };

    std::vector<TransitGebeurtenis> alle = PerLichaamDriver::Voer<TransitGebeurtenis>(
        pool_.Werkers(), lichamen, maxParallelisme, std::move(ct), voortgang, scan);
    std::sort(alle.begin(), alle.end(), [](const TransitGebeurtenis& a, const TransitGebeurtenis& b) {
        return std::tuple(a.Moment, a.TransitPunt, a.RadixPunt, a.Aspect) <
               std::tuple(b.Moment, b.TransitPunt, b.RadixPunt, b.Aspect);
    });
    return alle;
}

} // namespace vdv
