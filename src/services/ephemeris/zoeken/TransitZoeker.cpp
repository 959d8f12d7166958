#include "services/ephemeris/zoeken/TransitZoeker.h"

#include "core/calculation/AspectHoeken.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamDriver.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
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
    // The Moon comes within orb of some aspect every few hours: points that follow it
    // sample on close nodes. The others on wide ones, whose bounds seldom leave a test
    // open: two samples of one interval an hour apart differ in error by far less than
    // the bound, and the minimiser asks the library where that is not enough.
    std::vector<AstroPoint> metMaan;
    std::vector<AstroPoint> zonderMaan;
    for (AstroPoint p : lichamen) {
        const std::vector<int> l = Bemonsteraar::Lichamen(std::span(&p, 1));
        (std::find(l.begin(), l.end(), SE_MOON) != l.end() ? metMaan : zonderMaan).push_back(p);
    }
    const std::unique_ptr<Steunpunten> dicht =
        Bemonsteraar::ZoekTabel(metSteunpunten_, metMaan, vlaggen, modus, zodiacOffset, van, naar,
                                Steunpunten::Dichtheid::Fijn, pool_, werkers, ct);
    const std::unique_ptr<Steunpunten> wijd =
        Bemonsteraar::ZoekTabel(metSteunpunten_, zonderMaan, vlaggen, modus, zodiacOffset, van, naar,
                                Steunpunten::Dichtheid::Grof, pool_, werkers, ct);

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

    // Per natal point the separation from it, folded into [0, 180]; per aspect its
    // deviation from the exact angle is | separation - angle |, as
    // ZoekPrimitieven::OrbAfwijking computes it.
    const std::function<std::vector<TransitGebeurtenis>(std::size_t, std::stop_token)> scan = [&](std::size_t index,
                                                                                                  std::stop_token
                                                                                                      token) {
        const AstroPoint punt = lichamen[index];
        std::vector<TransitGebeurtenis> uit;
        EphemerisSessionPool::Lening entry(pool_);
        if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
        const bool volgtMaan = std::find(metMaan.begin(), metMaan.end(), punt) != metMaan.end();
        Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_, volgtMaan ? dicht.get() : wijd.get());
        // The tests the wide nodes leave open, and the minimiser, on close nodes of this
        // body computed where they are needed; then on the library.
        std::optional<Steunpunten> dichtbij;
        if (!volgtMaan && wijd) dichtbij.emplace(*wijd, Bemonsteraar::Lichamen(std::span(&punt, 1)), true);
        Bemonsteraar nauwkeurig(*entry, vlaggen, zodiacOffset, logger_, dichtbij ? &*dichtbij : nullptr, true);
        Bemonsteraar& fijn = dichtbij ? nauwkeurig : monster;
        if (dichtbij) monster.ZetTerugval(&nauwkeurig);
        const auto schat = [&](const DateTimeOffset& t) { return monster.GeschatteLengte(punt, t); };
        const auto schatFijn = [&](const DateTimeOffset& t) { return fijn.GeschatteLengte(punt, t); };
        const auto exact = [&](const DateTimeOffset& t) { return fijn.Longitude(punt, t); };
        const auto beweging3 = [](const Monster& v, const Monster& h, const Monster& n) {
            return Monster{std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(h.Waarde - v.Waarde)),
                                    std::fabs(ZoekPrimitieven::GetekendVerschil(n.Waarde - h.Waarde))),
                           std::max(v.Fout + h.Fout, h.Fout + n.Fout)};
        };

        const std::size_t n = nataal.size();
        const auto scheiding = [&](const Monster& l, std::size_t i) {
            return std::fabs(ZoekPrimitieven::GetekendVerschil(l.Waarde - nataal[i].Lengte));
        };
        const TimeSpan stap = punt == AstroPoint::Maan ? TimeSpan::FromMinutes(15) : TimeSpan::FromHours(1);

        // A natal point far from every aspect need not be looked at for as many steps as
        // the body cannot close the gap in: with the largest motion over the period, the
        // distance between two samples is at most `delta` (their bounds included), so a
        // deviation changes by no more than that per step.
        const std::optional<Bemonsteraar::Beweging> beweging = monster.GrootsteSnelheid(punt);
        const double delta = beweging ? beweging->Snelheid * stap.TotalDays() + 2.0 * beweging->Fout : 0.0;
        const double perDelta = delta > 0.0 ? 1.0 / delta : 0.0;
        const double drempel = beweging ? delta + 3.0 * beweging->Fout : 0.0;
        std::vector<std::int64_t> volgendeKeer(n, 0);

        DateTimeOffset vorige = van;
        DateTimeOffset huidige = van + stap;
        Monster lVorige = schat(vorige);
        Monster lHuidige = schat(huidige);
        std::int64_t stapNummer = 0;
        for (DateTimeOffset volgende = huidige + stap; volgende <= naar && !token.stop_requested();
             volgende += stap, ++stapNummer) {
            const Monster lVolgende = schat(volgende);
            const Monster maxBeweging{
                std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(lHuidige.Waarde - lVorige.Waarde)),
                         std::fabs(ZoekPrimitieven::GetekendVerschil(lVolgende.Waarde - lHuidige.Waarde))),
                std::max(lVorige.Fout + lHuidige.Fout, lHuidige.Fout + lVolgende.Fout)};
            // Far from any candidate (also for NaN): no need to look closer. The aspects
            // that may be near a separation are looked up by its whole degree.
            const double marge = maxBeweging.Waarde + maxBeweging.Fout + lHuidige.Fout;
            const bool metBakken = marge < BakMarge;
            for (std::size_t i = 0; i < n; ++i) {
                if (stapNummer < volgendeKeer[i]) continue;
                const double si = scheiding(lHuidige, i);
                if (!(si >= 0.0 && si <= 180.0)) continue;
                if (delta > 0.0) {
                    double kloof = std::numeric_limits<double>::infinity();
                    for (const ZoekAspect& a : soorten) kloof = std::min(kloof, std::fabs(si - a.Hoek) - a.Orb);
                    // Rounded down; at least one free step is needed to skip anything.
                    const double vrij = (kloof - drempel) * perDelta;
                    if (vrij >= 1.0) volgendeKeer[i] = stapNummer + 1 + static_cast<std::int64_t>(std::min(vrij, 1e9));
                }
                const std::vector<std::uint32_t>& bak = metBakken ? bakken[static_cast<std::size_t>(si)] : alleSoorten;
                if (bak.empty()) continue;
                const NataalPunt& nat = nataal[i];
                for (const std::uint32_t j : bak) {
                    const ZoekAspect& a = soorten[j];
                    const double f = std::fabs(si - a.Hoek);
                    if (!(f < a.Orb + marge)) continue;
                    Beslissing b = ZoekPrimitieven::IsKandidaat(
                        ZoekPrimitieven::OrbAfwijking(lVorige, nat.Lengte, a.Hoek),
                        ZoekPrimitieven::OrbAfwijking(lHuidige, nat.Lengte, a.Hoek),
                        ZoekPrimitieven::OrbAfwijking(lVolgende, nat.Lengte, a.Hoek), a.Orb, maxBeweging);
                    if (b == Beslissing::Onzeker && dichtbij) {
                        const Monster fv = schatFijn(vorige);
                        const Monster fh = schatFijn(huidige);
                        const Monster fn = schatFijn(volgende);
                        b = ZoekPrimitieven::IsKandidaat(ZoekPrimitieven::OrbAfwijking(fv, nat.Lengte, a.Hoek),
                                                         ZoekPrimitieven::OrbAfwijking(fh, nat.Lengte, a.Hoek),
                                                         ZoekPrimitieven::OrbAfwijking(fn, nat.Lengte, a.Hoek), a.Orb,
                                                         beweging3(fv, fh, fn));
                    }
                    if (b == Beslissing::Nee) continue;
                    if (b == Beslissing::Onzeker) {
                        // The library's value in the middle first, which sharpens the
                        // estimates beside it (Bemonsteraar); then at all three.
                        const Monster mh{exact(huidige), 0.0};
                        const Monster mv = schatFijn(vorige);
                        const Monster mn = schatFijn(volgende);
                        const Monster mb{std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(mh.Waarde - mv.Waarde)),
                                                  std::fabs(ZoekPrimitieven::GetekendVerschil(mn.Waarde - mh.Waarde))),
                                         std::max(mv.Fout, mn.Fout)};
                        const Beslissing scherper = ZoekPrimitieven::IsKandidaat(
                            ZoekPrimitieven::OrbAfwijking(mv, nat.Lengte, a.Hoek),
                            ZoekPrimitieven::OrbAfwijking(mh, nat.Lengte, a.Hoek),
                            ZoekPrimitieven::OrbAfwijking(mn, nat.Lengte, a.Hoek), a.Orb, mb);
                        if (scherper == Beslissing::Nee) continue;
                        if (scherper == Beslissing::Onzeker) {
                            const double xv = exact(vorige);
                            const double xh = mh.Waarde;
                            const double xn = exact(volgende);
                            const double bw = std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(xh - xv)),
                                                       std::fabs(ZoekPrimitieven::GetekendVerschil(xn - xh)));
                            if (!ZoekPrimitieven::IsKandidaat(ZoekPrimitieven::OrbAfwijking(xv, nat.Lengte, a.Hoek),
                                                              ZoekPrimitieven::OrbAfwijking(xh, nat.Lengte, a.Hoek),
                                                              ZoekPrimitieven::OrbAfwijking(xn, nat.Lengte, a.Hoek),
                                                              a.Orb, bw))
                                continue;
                        }
                    }
                    const DateTimeOffset t = ZoekPrimitieven::GoudenSnede(
                        [&](const DateTimeOffset& x) {
                            return ZoekPrimitieven::OrbAfwijking(schatFijn(x), nat.Lengte, a.Hoek);
                        },
                        [&](const DateTimeOffset& x) {
                            return ZoekPrimitieven::OrbAfwijking(exact(x), nat.Lengte, a.Hoek);
                        },
                        vorige, volgende);
                    // The reported deviation and motion are the library's at that moment.
                    const auto [l, v] = fijn.LongitudeEnSnelheid(punt, t);
                    const double afwijking = ZoekPrimitieven::OrbAfwijking(l, nat.Lengte, a.Hoek);
                    if (!(afwijking <= a.Orb)) continue; // also drops a failed sample (NaN)
                    // Without a speed there is no direction of motion: not applying.
                    const bool ingaand =
                        !std::isnan(v) &&
                        AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(l - nat.Lengte), v, a.Hoek);
                    uit.push_back(TransitGebeurtenis{t.ToUniversalTime(), punt, nat.Punt, a.Type, afwijking, ingaand});
                }
            }
            vorige = huidige;
            huidige = volgende;
            lVorige = lHuidige;
            lHuidige = lVolgende;
        }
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
