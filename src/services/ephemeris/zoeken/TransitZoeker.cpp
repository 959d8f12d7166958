#include "services/ephemeris/zoeken/TransitZoeker.h"

#include "core/calculation/AspectHoeken.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamDriver.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>
#include <string>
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

    const std::function<std::vector<TransitGebeurtenis>(std::size_t, std::stop_token)> scan = [&](std::size_t index,
                                                                                                  std::stop_token
                                                                                                      token) {
        const AstroPoint punt = lichamen[index];
        std::vector<TransitGebeurtenis> uit;
        EphemerisSessionPool::Lening entry(pool_);
        if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
        Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_);
        const auto lengte = [&](const DateTimeOffset& t) { return monster.Longitude(punt, t); };

        const TimeSpan stap = punt == AstroPoint::Maan ? TimeSpan::FromMinutes(15) : TimeSpan::FromHours(1);
        DateTimeOffset vorige = van;
        DateTimeOffset huidige = van + stap;
        double lVorige = lengte(vorige);
        double lHuidige = lengte(huidige);
        for (DateTimeOffset volgende = huidige + stap; volgende <= naar && !token.stop_requested(); volgende += stap) {
            const double lVolgende = lengte(volgende);
            const double maxBeweging = std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(lHuidige - lVorige)),
                                                std::fabs(ZoekPrimitieven::GetekendVerschil(lVolgende - lHuidige)));
            for (const NataalPunt& n : nataal) {
                for (const ZoekAspect& a : soorten) {
                    const double e = ZoekPrimitieven::OrbAfwijking(lVorige, n.Lengte, a.Hoek);
                    const double f = ZoekPrimitieven::OrbAfwijking(lHuidige, n.Lengte, a.Hoek);
                    const double g = ZoekPrimitieven::OrbAfwijking(lVolgende, n.Lengte, a.Hoek);
                    if (!ZoekPrimitieven::IsKandidaat(e, f, g, a.Orb, maxBeweging)) continue;
                    const DateTimeOffset t = ZoekPrimitieven::GoudenSnede(
                        [&](const DateTimeOffset& x) {
                            return ZoekPrimitieven::OrbAfwijking(lengte(x), n.Lengte, a.Hoek);
                        },
                        vorige, volgende);
                    const double l = lengte(t);
                    const double afwijking = ZoekPrimitieven::OrbAfwijking(l, n.Lengte, a.Hoek);
                    if (!(afwijking <= a.Orb)) continue; // also drops a failed sample (NaN)
                    const double v = monster.Snelheid(punt, t);
                    // Without a speed there is no direction of motion: not applying.
                    const bool ingaand =
                        !std::isnan(v) &&
                        AspectHoeken::IsApplicerend(ZoekPrimitieven::GetekendVerschil(l - n.Lengte), v, a.Hoek);
                    uit.push_back(TransitGebeurtenis{t.ToUniversalTime(), punt, n.Punt, a.Type, afwijking, ingaand});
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
