/*
 * Turns a list of bodies and aspects into sorted moments at which two of the bodies come closest
 * to an aspect within its orb. The bodies become pairs, and each pair is one scan that slides a
 * window of three samples over the period, tests the middle sample per aspect and narrows a
 * candidate down by golden section. Interpolated estimates with error bounds do the bulk of the
 * sampling, and library values settle open tests and the reported figures. The scans share the
 * pair list, the aspect list and the node table, which therefore stay alive until the executor has
 * returned.
 */
#include "services/ephemeris/zoeken/MundaanAspectZoeker.h"

#include "core/calculation/AspectHoeken.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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
    // The Moon is tested first so that it overrides the other body: Moon with Saturnus gets 15
    // minutes, Jupiter with Saturnus 6 hours, Zon with Jupiter 3 hours. A slow body paired with
    // one that is on neither list falls through to 1 hour.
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
    // The angle is looked up once per aspect, while the orb stays the caller's. An aspect listed
    // twice is searched twice and gives its events twice.
    for (const auto& [type, orb] : aspecten) soorten.push_back({type, AspectHoeken::StandaardHoek(type), orb});

    // A repeated body would otherwise be paired with itself. First occurrences keep their order,
    // which also decides who is PuntA and who PuntB.
    std::vector<AstroPoint> b;
    for (AstroPoint p : lichamen)
        if (EphemerisService::IsBerekenbaarPunt(p) && std::find(b.begin(), b.end(), p) == b.end()) b.push_back(p);
    std::vector<std::pair<AstroPoint, AstroPoint>> paren;
    std::vector<AstroPoint> eersten;
    // Four bodies give 6 pairs. `eersten` grows in step with `paren`, because its length sets the
    // number of scans and its index is the one handed to `scan`.
    for (std::size_t i = 0; i < b.size(); ++i) {
        for (std::size_t j = i + 1; j < b.size(); ++j) {
            paren.emplace_back(b[i], b[j]);
            eersten.push_back(b[i]);
        }
    }

    // The large item count leaves the limit to maxParallelisme or the hardware threads. An invalid
    // maxParallelisme already throws here, before the table is built.
    const std::size_t werkers = PerLichaamUitvoerder::AantalWerkers(maxParallelisme, 1 << 20);
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_ && !paren.empty(), b, ZoekPrimitieven::TropischeVlaggen, -1, 0.0, van,
                                naar, Steunpunten::Dichtheid::Fijn, pool_, werkers, ct);

    const std::function<std::vector<MundaanAspectGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const auto [pa, pb] = paren[index];
            std::vector<MundaanAspectGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_, tabel.get());
            // The separation lon B - lon A in (-180, 180]; NaN when either sample failed.
            const auto scheiding = [&](const DateTimeOffset& t) {
                // The error bounds add up because both longitudes may be off in opposite
                // directions. Across 0 degrees the signed difference stays small: 350 and 10 give
                // 20, not -340.
                const Monster la = monster.GeschatteLengte(pa, t);
                const Monster lb = monster.GeschatteLengte(pb, t);
                return Monster{ZoekPrimitieven::GetekendVerschil(lb.Waarde - la.Waarde), la.Fout + lb.Fout};
            };
            const auto exacteScheiding = [&](const DateTimeOffset& t) {
                return ZoekPrimitieven::GetekendVerschil(monster.Longitude(pb, t) - monster.Longitude(pa, t));
            };
            // Folding the sign away lets one test cover both sides: for a 90-degree aspect,
            // separations of 92 and -92 both deviate by 2.
            const auto afwijking = [](double s, double hoek) { return std::fabs(std::fabs(s) - hoek); };
            // The larger of the two steps in the window, taken over the wrap: from 179 to -179 is
            // a motion of 2 degrees, not 358.
            const auto beweging = [](double s0, double s1, double s2) {
                return std::max(std::fabs(ZoekPrimitieven::GetekendVerschil(s1 - s0)),
                                std::fabs(ZoekPrimitieven::GetekendVerschil(s2 - s1)));
            };

            const TimeSpan stap = Stap(pa, pb);
            DateTimeOffset vorige = van;
            DateTimeOffset huidige = van + stap;
            Monster sVorige = scheiding(vorige);
            Monster sHuidige = scheiding(huidige);
            // A closest approach needs a sample on either side, so the loop runs only while the
            // third sample lies within the period. With a 6-hour step, a period under 12 hours
            // gets no pass. A stop request ends the loop with the events so far, and the executor
            // then reports the cancellation.
            for (DateTimeOffset volgende = huidige + stap; volgende <= naar && !token.stop_requested();
                 volgende += stap) {
                const Monster sVolgende = scheiding(volgende);
                // Each step carries the errors of both its ends, and the larger sum bounds the
                // motion: errors of 0.1, 0.2 and 0.1 give 0.3.
                const Monster maxBeweging{beweging(sVorige.Waarde, sHuidige.Waarde, sVolgende.Waarde),
                                          std::max(sVorige.Fout + sHuidige.Fout, sHuidige.Fout + sVolgende.Fout)};
                for (const ZoekAspect& a : soorten) {
                    const Beslissing k = ZoekPrimitieven::IsKandidaat(
                        Monster{afwijking(sVorige.Waarde, a.Hoek), sVorige.Fout},
                        Monster{afwijking(sHuidige.Waarde, a.Hoek), sHuidige.Fout},
                        Monster{afwijking(sVolgende.Waarde, a.Hoek), sVolgende.Fout}, a.Orb, maxBeweging);
                    if (k == Beslissing::Nee) continue;
                    if (k == Beslissing::Onzeker) {
                        // The estimates were too close to call, so all three separations are taken
                        // from the library and the plain test on them is final.
                        const double xv = exacteScheiding(vorige);
                        const double xh = exacteScheiding(huidige);
                        const double xn = exacteScheiding(volgende);
                        if (!ZoekPrimitieven::IsKandidaat(afwijking(xv, a.Hoek), afwijking(xh, a.Hoek),
                                                          afwijking(xn, a.Hoek), a.Orb, beweging(xv, xh, xn)))
                            continue;
                    }
                    // The bracket spans both steps around the middle sample, since the minimum can
                    // lie on either side of it. The search gets the deviation twice, as an
                    // estimate with its error and as the library's value.
                    const DateTimeOffset t = ZoekPrimitieven::GoudenSnede(
                        [&](const DateTimeOffset& x) {
                            const Monster s = scheiding(x);
                            return Monster{afwijking(s.Waarde, a.Hoek), s.Fout};
                        },
                        [&](const DateTimeOffset& x) { return afwijking(exacteScheiding(x), a.Hoek); }, vorige,
                        volgende);
                    // The reported deviation and motion are the library's at that moment.
                    const auto [la, va] = monster.LongitudeEnSnelheid(pa, t);
                    const auto [lb, vb] = monster.LongitudeEnSnelheid(pb, t);
                    const double s = ZoekPrimitieven::GetekendVerschil(lb - la);
                    const double dev = afwijking(s, a.Hoek);
                    // A deviation equal to the orb still counts. This check is needed after the
                    // candidate test, which judged only the samples and not the refined moment.
                    if (!(dev <= a.Orb)) continue; // also drops a failed sample (NaN)
                    // The separation is lon B - lon A, so its rate must be vb - va in that same
                    // order. A missing speed does not drop the event but leaves it marked as not
                    // applying.
                    const bool ingaand =
                        !std::isnan(va) && !std::isnan(vb) && AspectHoeken::IsApplicerend(s, vb - va, a.Hoek);
                    uit.push_back(MundaanAspectGebeurtenis{t.ToUniversalTime(), pa, pb, a.Type, dev, ingaand});
                }
                // Two of the three samples carry over, so each pass takes only one new one. The
                // moments and their samples must shift together.
                vorige = huidige;
                huidige = volgende;
                sVorige = sHuidige;
                sHuidige = sVolgende;
            }
            return uit;
        };

    std::vector<MundaanAspectGebeurtenis> alle = PerLichaamUitvoerder::Voer<MundaanAspectGebeurtenis>(
        pool_.Werkers(), eersten, maxParallelisme, std::move(ct), voortgang, scan);
    // The scans' events arrive in the order in which the scans finish, so sorting on the full key
    // makes the order independent of the number of workers.
    std::sort(alle.begin(), alle.end(), [](const MundaanAspectGebeurtenis& x, const MundaanAspectGebeurtenis& y) {
        return std::tuple(x.Moment, x.PuntA, x.PuntB, x.Aspect) < std::tuple(y.Moment, y.PuntA, y.PuntB, y.Aspect);
    });
    return alle;
}

} // namespace vdv
