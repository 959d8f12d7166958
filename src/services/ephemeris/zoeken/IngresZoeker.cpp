/*
 * Finds sign changes by sampling each body's longitude on a fixed grid and narrowing down the
 * moment wherever two successive valid samples lie in different signs. The points are filtered and
 * a shared node table is prepared before the workers start. Each worker has its own loan and
 * samplers, and settles a doubtful sample with ever more precise sources. Its events go into a
 * local vector, and the merged list is sorted by moment once the bodies are done.
 */
#include "services/ephemeris/zoeken/IngresZoeker.h"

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

std::vector<IngresGebeurtenis> IngresZoeker::Zoek(std::span<const AstroPoint> punten, const DateTimeOffset& van,
                                                  const DateTimeOffset& naar, std::stop_token ct,
                                                  const VoortgangOntvanger& voortgang, int maxParallelisme,
                                                  ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset)
{
    const int vlaggen = ZoekPrimitieven::Vlaggen(zodiac);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    // Computed whatever the zodiac, but the workers apply it only in a sidereal search.
    const int modus = EphemerisService::SiderischeModus(ayanamsa);

    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : punten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::size_t werkers = PerLichaamUitvoerder::AantalWerkers(maxParallelisme, 1 << 20);
    // May be null, in which case the workers build no close nodes and sample without any. It is
    // owned here because the workers hold bare pointers to it.
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_, lichamen, vlaggen, modus, zodiacOffset, van, naar,
                                Steunpunten::Dichtheid::Grof, pool_, werkers, ct);

    const std::function<std::vector<IngresGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const AstroPoint punt = lichamen[index];
            std::vector<IngresGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
            Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_, tabel.get());
            // Close to a sign boundary and in the bisections: close nodes of this body,
            // computed where they are needed, and the library.
            std::optional<Steunpunten> dicht;
            // Built from the wide table for this one body, and local to the worker, so the close
            // nodes aren't shared between threads.
            if (tabel) dicht.emplace(*tabel, Bemonsteraar::Lichamen(std::span(&punt, 1)));
            Bemonsteraar nauwkeurig(*entry, vlaggen, zodiacOffset, logger_, dicht ? &*dicht : nullptr, true);
            if (tabel) monster.ZetTerugval(&nauwkeurig);
            const auto schatNauwkeurig = [&](const DateTimeOffset& t) { return nauwkeurig.GeschatteLengte(punt, t); };
            const auto exact = [&](const DateTimeOffset& t) { return nauwkeurig.Longitude(punt, t); };
            // A sample whose sign is certain: an estimate further from a sign boundary
            // than its bound, on the wide nodes or else the close ones, or else the
            // library's value.
            const auto zeker = [](const Monster& l) {
                // Rounding finds the nearest boundary: 59.98 / 30 rounds to 2, so 60, at a
                // distance of 0.02. The sign is certain only if the bound is smaller than that. A
                // NaN with a nonzero bound fails the comparison and moves on to the next source.
                return l.Fout == 0.0 ||
                       ZoekPrimitieven::BoogAfstand(l.Waarde, 30.0 * std::round(l.Waarde / 30.0)) > l.Fout;
            };
            const auto lengte = [&](const DateTimeOffset& t) {
                if (const Monster l = monster.GeschatteLengte(punt, t); zeker(l)) return l;
                if (const Monster l = schatNauwkeurig(t); zeker(l)) return l;
                return Monster{exact(t), 0.0};
            };
            // Both steps stay far below the 30° of a sign: the Moon covers about 4° in 6 hours,
            // the Sun about 1° in a day. No sign can be crossed whole between two neighbouring
            // samples.
            const TimeSpan stap = punt == AstroPoint::Maan ? TimeSpan::FromHours(6) : TimeSpan::FromDays(1);

            // The last valid sample: its moment, longitude and sign.
            DateTimeOffset tVorige = van;
            Monster lVorige = lengte(van);
            // Empty when the first sample failed. The first valid one then only sets the
            // reference, since there is no sign to compare it with.
            std::optional<int> sVorige = HoekWiskunde::TekenIndex(lVorige.Waarde);
            for (DateTimeOffset t = van + stap; t <= naar && !token.stop_requested(); t += stap) {
                Monster l = lengte(t);
                const std::optional<int> s = HoekWiskunde::TekenIndex(l.Waarde);
                if (!s) continue; // failed sample: keep the last valid one
                if (sVorige && *s != *sVorige) {
                    // The direction of the step: open only if the step was near half a
                    // circle, or nothing at all.
                    const auto richting = [](double a, double b) { return std::fmod(b - a + 540.0, 360.0); };
                    // The step plus 180, taken around the circle: 29.9 to 30.2 gives 180.3 and so
                    // forward, 0.1 to 359.8 gives 179.7 and so backward.
                    double w = richting(lVorige.Waarde, l.Waarde);
                    const double fout = lVorige.Fout + l.Fout;
                    // With bounds of 0.001 on each side, a step of 0.0015 is smaller than their
                    // sum of 0.002. Its direction could be mere interpolation error, so exact
                    // values decide.
                    if (fout > 0.0 && !(std::fabs(w - 180.0) > fout && w > fout && 360.0 - w > fout))
                        w = richting(exact(tVorige), exact(t));
                    const bool retrograde = w - 180.0 < 0.0;
                    // Sign n starts at 30 × n. Entering sign 4 from 3 targets 120, and so does
                    // falling back from 4 to 3. Across the wrap, 11 to 0 and 0 to 11 both target
                    // 0.
                    const double doel = 30.0 * (retrograde ? *sVorige : *s);
                    // Halving a one-day bracket gets below a second after 17 steps. The limit of
                    // 30 leaves room for the longer brackets that failed samples cause.
                    const DateTimeOffset moment = ZoekPrimitieven::KruisingBisectie(schatNauwkeurig, exact, tVorige, t,
                                                                                    doel, 30, TimeSpan::FromSeconds(1));
                    // The casts require Zodiac to be numbered like TekenIndex.
                    uit.push_back(IngresGebeurtenis{moment, punt, static_cast<Zodiac>(*sVorige),
                                                    static_cast<Zodiac>(*s), retrograde});
                }
                // Skipped for a failed sample by the `continue` above, so moment, longitude and
                // sign always describe the same sample.
                tVorige = t;
                lVorige = l;
                sVorige = s;
            }
            // After a stop request this returns the events found so far.
            return uit;
        };

    std::vector<IngresGebeurtenis> alle = PerLichaamUitvoerder::Voer<IngresGebeurtenis>(
        pool_.Werkers(), lichamen, maxParallelisme, std::move(ct), voortgang, scan);
    // Needed because the bodies are scanned separately, so the merged list isn't in order of time.
    // Equal moments keep their gathered order.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const IngresGebeurtenis& a, const IngresGebeurtenis& b) { return a.Moment < b.Moment; });
    return alle;
}

} // namespace vdv
