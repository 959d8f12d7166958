/*
 * Finds where the speed of a body changes sign and returns those moments as stations in order of
 * time. Zoek drops the points that cannot be computed, builds one table of wide nodes for the rest
 * when interpolation is on, and hands the workers one scan per body. The scans share that table,
 * so it is built before they start and outlives them, while each borrows its own pool entry.
 * Within a scan a speed comes from the wide nodes, then from the body's own close nodes, then from
 * the library.
 */
#include "services/ephemeris/zoeken/StatieZoeker.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vdv {

std::vector<StatieGebeurtenis> StatieZoeker::Zoek(std::span<const AstroPoint> planeten, const DateTimeOffset& van,
                                                  const DateTimeOffset& naar, std::stop_token ct,
                                                  const VoortgangOntvanger& voortgang, int maxParallelisme)
{
    std::vector<AstroPoint> lichamen;
    // The scans address bodies by their index in this filtered list, so the same list must go to
    // Voer below.
    for (AstroPoint p : planeten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::size_t werkers = PerLichaamUitvoerder::AantalWerkers(maxParallelisme, 1 << 20);
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_, lichamen, ZoekPrimitieven::TropischeVlaggen, -1, 0.0, van, naar,
                                Steunpunten::Dichtheid::Grof, pool_, werkers, ct);

    const std::function<std::vector<StatieGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const AstroPoint punt = lichamen[index];
            std::vector<StatieGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_, tabel.get());
            // The bisections on close nodes of this body, computed where they are needed.
            std::optional<Steunpunten> dicht;
            // Takes its period and zodiac from the table but belongs to this scan alone, because
            // nodes added on request change it.
            if (tabel) dicht.emplace(*tabel, Bemonsteraar::Lichamen(std::span(&punt, 1)), true);
            Bemonsteraar nauwkeurig(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, logger_, dicht ? &*dicht : nullptr,
                                    true);
            if (tabel) monster.ZetTerugval(&nauwkeurig);
            // The speed at t, as an estimate whose sign is certain (on the close nodes
            // where the wide ones leave it open), or the library's value.
            const auto snelheidNauwkeurig = [&](const DateTimeOffset& t) {
                const Monster v = nauwkeurig.GeschatteSnelheid(punt, t);
                // An estimate counts only when it lies further from 0 than its error bound. With
                // the table's bounds for Mars, 0.01° a day is undecided on wide nodes (0.016) but
                // certain on close ones (0.00005).
                return std::fabs(v.Waarde) > v.Fout ? v.Waarde : nauwkeurig.Snelheid(punt, t);
            };
            const auto snelheid = [&](const DateTimeOffset& t) {
                const Monster v = monster.GeschatteSnelheid(punt, t);
                return std::fabs(v.Waarde) > v.Fout ? v.Waarde : snelheidNauwkeurig(t);
            };
            const TimeSpan stap = TimeSpan::FromHours(6);

            // Only the signs of the speeds decide below, and those are the library's.
            double vVorige = snelheid(van);
            // No sample lies past naar, so a period shorter than 6 hours yields nothing.
            for (DateTimeOffset t = van + stap; t <= naar && !token.stop_requested(); t += stap) {
                const double v = snelheid(t);
                if (vVorige * v < 0.0) {
                    DateTimeOffset t0 = t - stap;
                    DateTimeOffset t1 = t;
                    double s0 = vVorige;
                    for (int i = 0; i < 20; ++i) {
                        const DateTimeOffset m = ZoekPrimitieven::Midden(t0, t1);
                        // Skips the wide nodes: this close to a station the speed mostly falls
                        // within their error bound.
                        const double sm = snelheidNauwkeurig(m);
                        if (s0 * sm < 0.0) {
                            t1 = m;
                        } else {
                            t0 = m;
                            s0 = sm;
                        }
                    }
                    // The middle of the last bracket is at most about 0.01 s from either end.
                    const DateTimeOffset moment = ZoekPrimitieven::Midden(t0, t1);
                    // The sign before the change names the station: from +0.01 to -0.02 is
                    // retrograde. The bisection works on s0, so vVorige still holds that sign.
                    uit.push_back(
                        StatieGebeurtenis{moment, punt, monster.Longitude(punt, moment),
                                          vVorige > 0.0 ? StatieType::RetrogradeStation : StatieType::DirectStation});
                }
                vVorige = v;
            }
            return uit;
        };

    std::vector<StatieGebeurtenis> alle = PerLichaamUitvoerder::Voer<StatieGebeurtenis>(
        pool_.Werkers(), lichamen, maxParallelisme, std::move(ct), voortgang, scan);
    std::stable_sort(alle.begin(), alle.end(),
                     [](const StatieGebeurtenis& a, const StatieGebeurtenis& b) { return a.Moment < b.Moment; });
    return alle;
}

} // namespace vdv
