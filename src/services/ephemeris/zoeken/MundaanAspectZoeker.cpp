#include "services/ephemeris/zoeken/MundaanAspectZoeker.h"

#include "core/calculation/AspectHoeken.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamDriver.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace vdv {

namespace {

struct ZoekAspect {
    AspectType Type;
    double Hoek;
    double Orb;
};

bool IsTraag(AstroPoint p)
{
    constexpr std::array Traag = {AstroPoint::Jupiter,      AstroPoint::Saturnus,       AstroPoint::Uranus,
                                  AstroPoint::Neptunus,     AstroPoint::Pluto,          AstroPoint::Chiron,
                                  AstroPoint::Knoop,        AstroPoint::NoordknoopWaar, AstroPoint::Zuidknoop,
                                  AstroPoint::ZuidknoopWaar};
    return std::find(Traag.begin(), Traag.end(), p) != Traag.end();
}

bool IsBinnen(AstroPoint p)
{
    return p == AstroPoint::Zon || p == AstroPoint::Mercurius || p == AstroPoint::Venus || p == AstroPoint::Mars;
}

} // namespace

TimeSpan MundaanAspectZoeker::Stap(AstroPoint a, AstroPoint b)
{
    if (a == AstroPoint::Maan || b == AstroPoint::Maan) return TimeSpan::FromMinutes(15);
    if (IsTraag(a) && IsTraag(b)) return TimeSpan::FromHours(6);
    if (IsBinnen(a) || IsBinnen(b)) return TimeSpan::FromHours(3);
    return TimeSpan::FromHours(1);
}

std::vector<MundaanAspectGebeurtenis> MundaanAspectZoeker::Zoek(std::span<const AstroPoint> lichamen,
                                                                const DateTimeOffset& van, const DateTimeOffset& naar,
                                                                std::span<const AspectMetOrb> aspecten,
                                                                std::stop_token ct, const VoortgangOntvanger& voortgang,
                                                                int maxParallelisme)
{
    std::vector<ZoekAspect> soorten;
    soorten.reserve(aspecten.size());
    for (const auto& [type, orb] : aspecten) soorten.push_back({type, AspectHoeken::StandaardHoek(type), orb});

    std::vector<AstroPoint> b;
    for (AstroPoint p : lichamen)
        if (EphemerisService::IsBerekenbaarPunt(p) && std::find(b.begin(), b.end(), p) == b.end()) b.push_back(p);
    std::vector<std::pair<AstroPoint, AstroPoint>> paren;
    std::vector<AstroPoint> eersten;
    for (std::size_t i = 0; i < b.size(); ++i) {
        for (std::size_t j = i + 1; j < b.size(); ++j) {
            paren.emplace_back(b[i], b[j]);
            eersten.push_back(b[i]);
        }
    }

    const std::function<std::vector<MundaanAspectGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const auto [pa, pb] = paren[index];
            std::vector<MundaanAspectGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_);
            // The separation lon B - lon A in (-180, 180]; NaN when either sample failed.
            const auto scheiding = [&](const DateTimeOffset& t) {
                const double la = monster.Longitude(pa, t);
                const double lb = monster.Longitude(pb, t);
                return ZoekPrimitieven::GetekendVerschil(lb - la);
            };
            const auto afwijking = [](double s, double hoek) { return std::fabs(std::fabs(s) - hoek); };

            const TimeSpan stap = Stap(pa, pb);
            DateTimeOffset vorige = van;
            DateTimeOffset huidige = van + stap;
            double sVorige = scheiding(vorige);
            double sHuidige = scheiding(huidige);
            for (DateTimeOffset volgende = huidige + stap; volgende <= naar && !token.stop_requested();
                 volgende += stap) {
                const double sVolgende = scheiding(volgende);
                const double maxBeweging = std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(sHuidige - sVorige)),
                                                    std::fabs(ZoekPrimitieven::GetekendVerschil(sVolgende - sHuidige)));
                for (const ZoekAspect& a : soorten) {
                    const double e = afwijking(sVorige, a.Hoek);
                    const double f = afwijking(sHuidige, a.Hoek);
                    const double g = afwijking(sVolgende, a.Hoek);
                    if (!ZoekPrimitieven::IsKandidaat(e, f, g, a.Orb, maxBeweging)) continue;
                    const DateTimeOffset t = ZoekPrimitieven::GoudenSnede(
                        [&](const DateTimeOffset& x) { return afwijking(scheiding(x), a.Hoek); }, vorige, volgende);
                    const double s = scheiding(t);
                    const double dev = afwijking(s, a.Hoek);
                    if (!(dev <= a.Orb)) continue; // also drops a failed sample (NaN)
                    const double va = monster.Snelheid(pa, t);
                    const double vb = monster.Snelheid(pb, t);
                    const bool ingaand =
                        !std::isnan(va) && !std::isnan(vb) && AspectHoeken::IsApplicerend(s, vb - va, a.Hoek);
                    uit.push_back(MundaanAspectGebeurtenis{t.ToUniversalTime(), pa, pb, a.Type, dev, ingaand});
                }
                vorige = huidige;
                huidige = volgende;
                sVorige = sHuidige;
                sHuidige = sVolgende;
            }
            return uit;
        };

    std::vector<MundaanAspectGebeurtenis> alle = PerLichaamDriver::Voer<MundaanAspectGebeurtenis>(
        pool_.Werkers(), eersten, maxParallelisme, std::move(ct), voortgang, scan);
    std::sort(alle.begin(), alle.end(), [](const MundaanAspectGebeurtenis& x, const MundaanAspectGebeurtenis& y) {
        return std::tuple(x.Moment, x.PuntA, x.PuntB, x.Aspect) < std::tuple(y.Moment, y.PuntA, y.PuntB, y.Aspect);
    });
    return alle;
}

} // namespace vdv
