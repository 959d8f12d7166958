/*
 * Walks each body through the period in fixed steps and turns a change of house between two valid
 * samples into one event with a refined moment. Zoek derives the step from the narrowest house,
 * drops points that can't be computed and prepares one node table for all bodies. Each worker then
 * samples its own body, going from wide nodes to close nodes to the library until the house is
 * beyond doubt. The events of all bodies are merged and sorted at the end.
 */
#include "services/ephemeris/zoeken/HuisIngresZoeker.h"

#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/Bemonsteraar.h"
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"
#include "services/ephemeris/zoeken/Steunpunten.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vdv {

// Each cusp is measured to the next, the last to the first: cusps at 350 and 20 give widths of 30
// and 330. Coinciding cusps give 0 and are passed over, so 10, 10, 40 yields 30. A single cusp is
// its own neighbour and leaves the 360.
double HuisIngresZoeker::KleinsteHuis(std::span<const HuisCusp> cusps)
{
    double kleinste = 360.0;
    bool gevonden = false;
    for (std::size_t i = 0; i < cusps.size(); ++i) {
        const HuisCusp& volgende = cusps[(i + 1) % cusps.size()];
        const double breedte = HoekWiskunde::Normaliseer360(volgende.Longitude - cusps[i].Longitude);
        if (breedte > 0.0 && (!gevonden || breedte < kleinste)) {
            kleinste = breedte;
            gevonden = true;
        }
    }
    return kleinste;
}

// For a smallest house of 20° both caps apply: 1 h for the Moon, 6 h for the others. At 1° the
// formula decides: 0.5 / 0.62 is about 0.81 h, 0.5 / 0.12 about 4.2 h. The lower limits keep the
// step above zero, without which the scan loop would never advance.
TimeSpan HuisIngresZoeker::Stap(AstroPoint punt, double kleinsteHuis)
{
    const bool maan = punt == AstroPoint::Maan;
    const double uren = kleinsteHuis * 0.5 / (maan ? 0.62 : 0.12);
    return TimeSpan::FromHours(maan ? std::clamp(uren, 0.25, 1.0) : std::clamp(uren, 1.0, 6.0));
}

std::vector<HuisIngresGebeurtenis> HuisIngresZoeker::Zoek(std::span<const AstroPoint> punten,
                                                          std::span<const HuisCusp> natalCusps,
                                                          const DateTimeOffset& van, const DateTimeOffset& naar,
                                                          std::stop_token ct, const VoortgangOntvanger& voortgang,
                                                          int maxParallelisme, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                          double zodiacOffset)
{
    const int vlaggen = ZoekPrimitieven::Vlaggen(zodiac);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const int modus = EphemerisService::SiderischeModus(ayanamsa);
    // cuspLengte relies on this return: its fallback reads the first cusp.
    if (natalCusps.empty()) return {};
    const double kleinste = KleinsteHuis(natalCusps);
    // Searches by house number, not by index, so the cusps may stand in any order. It copies only
    // the span; the caller's cusps must outlive the search.
    const auto cuspLengte = [natalCusps](int huis) {
        for (const HuisCusp& c : natalCusps)
            if (c.Huis == huis) return c.Longitude;
        return natalCusps.front().Longitude;
    };

    std::vector<AstroPoint> lichamen;
    for (AstroPoint p : punten)
        if (EphemerisService::IsBerekenbaarPunt(p)) lichamen.push_back(p);

    const std::size_t werkers = PerLichaamUitvoerder::AantalWerkers(maxParallelisme, 1 << 20);
    const std::unique_ptr<Steunpunten> tabel =
        Bemonsteraar::ZoekTabel(metSteunpunten_, lichamen, vlaggen, modus, zodiacOffset, van, naar,
                                Steunpunten::Dichtheid::Grof, pool_, werkers, ct);

    const std::function<std::vector<HuisIngresGebeurtenis>(std::size_t, std::stop_token)> scan =
        [&](std::size_t index, std::stop_token token) {
            const AstroPoint punt = lichamen[index];
            std::vector<HuisIngresGebeurtenis> uit;
            EphemerisSessionPool::Lening entry(pool_);
            // Set on each worker's own loan, before its samplers ask for a first longitude.
            if (siderisch) entry->Instantie().ZetSiderischeModus(modus);
            Bemonsteraar monster(*entry, vlaggen, zodiacOffset, logger_, tabel.get());
            // Close to a cusp and in the bisections: close nodes of this body, computed
            // where they are needed, and the library.
            std::optional<Steunpunten> dicht;
            // Without a table `dicht` stays empty and neither sampler gets nodes. It is declared
            // before `nauwkeurig`, which holds a pointer to it and must be destroyed first.
            if (tabel) dicht.emplace(*tabel, Bemonsteraar::Lichamen(std::span(&punt, 1)), true);
            Bemonsteraar nauwkeurig(*entry, vlaggen, zodiacOffset, logger_, dicht ? &*dicht : nullptr, true);
            if (tabel) monster.ZetTerugval(&nauwkeurig);
            const auto schatNauwkeurig = [&](const DateTimeOffset& t) { return nauwkeurig.GeschatteLengte(punt, t); };
            const auto exact = [&](const DateTimeOffset& t) { return nauwkeurig.Longitude(punt, t); };
            // A sample whose house is certain: an estimate further from every cusp than
            // its bound, on the wide nodes or else the close ones, or else the library's
            // value.
            const auto zeker = [&](const Monster& l) {
                // A bound of 0 marks a value that needs no further check. The negated comparisons
                // below make a NaN estimate count as uncertain, so the next source is tried.
                if (l.Fout == 0.0) return true;
                // The wrap point counts as a boundary even without a cusp there: a small error
                // could turn 359.999 into 0.001.
                if (!(ZoekPrimitieven::BoogAfstand(l.Waarde, 0.0) > l.Fout)) return false;
                for (const HuisCusp& c : natalCusps)
                    if (!(ZoekPrimitieven::BoogAfstand(l.Waarde, c.Longitude) > l.Fout)) return false;
                return true;
            };
            // Cheapest source first. The library's value is taken without a test, so it may be
            // NaN, which the scan handles.
            const auto lengte = [&](const DateTimeOffset& t) {
                if (const Monster l = monster.GeschatteLengte(punt, t); zeker(l)) return l;
                if (const Monster l = schatNauwkeurig(t); zeker(l)) return l;
                return Monster{exact(t), 0.0};
            };
            const TimeSpan stap = Stap(punt, kleinste);

            DateTimeOffset tVorige = van;
            Monster lVorige = lengte(van);
            bool geldig = !std::isnan(lVorige.Waarde);
            // The 0 is a filler, not a house: while `geldig` is false the comparison below is
            // never reached. The first valid sample then becomes the reference without producing
            // an event.
            int hVorige = geldig ? HuisHeerschappij::BepaalHuis(natalCusps, nullptr, lVorige.Waarde) : 0;
            for (DateTimeOffset t = van + stap; t <= naar && !token.stop_requested(); t += stap) {
                const Monster l = lengte(t);
                if (std::isnan(l.Waarde)) continue; // failed sample: keep the last valid one
                const int h = HuisHeerschappij::BepaalHuis(natalCusps, nullptr, l.Waarde);
                if (geldig && h != hVorige) {
                    // The direction of the step: open only if the step was near half a
                    // circle, or nothing at all.
                    const auto richting = [](double a, double b) { return std::fmod(b - a + 540.0, 360.0); };
                    // Holds the signed step plus 180, which survives the wrap: 350 to 10 gives
                    // 200, so +20; 10 to 350 gives 160, so -20.
                    double w = richting(lVorige.Waarde, l.Waarde);
                    const double fout = lVorige.Fout + l.Fout;
                    // The two bounds add up. If the step could have the other sign within that
                    // sum, around 180 (no motion) or around 0 and 360 (half a circle), both ends
                    // are asked of the library again.
                    if (fout > 0.0 && !(std::fabs(w - 180.0) > fout && w > fout && 360.0 - w > fout))
                        w = richting(exact(tVorige), exact(t));
                    const bool retrograde = w - 180.0 < 0.0;
                    // A house begins at its cusp, so forward motion crosses the cusp of the house
                    // entered and backward motion that of the house left. From 3 to 4 and from 4
                    // back to 3 both give cusp 4.
                    const double cusp = cuspLengte(retrograde ? hVorige : h);
                    const DateTimeOffset moment = ZoekPrimitieven::KruisingBisectie(schatNauwkeurig, exact, tVorige, t,
                                                                                    cusp, 30, TimeSpan::FromSeconds(1));
                    uit.push_back(HuisIngresGebeurtenis{moment, punt, hVorige, h, cusp, retrograde});
                }
                // These move on together and only after a valid sample, so that the bisection's
                // bracket and the house before it belong to the same moment.
                tVorige = t;
                lVorige = l;
                hVorige = h;
                geldig = true;
            }
            return uit;
        };

    // The token is moved away here; the table above had to receive its copy earlier.
    std::vector<HuisIngresGebeurtenis> alle = PerLichaamUitvoerder::Voer<HuisIngresGebeurtenis>(
        pool_.Werkers(), lichamen, maxParallelisme, std::move(ct), voortgang, scan);
    // Stable, so events at the same moment keep the order in which they were gathered.
    std::stable_sort(alle.begin(), alle.end(), [](const HuisIngresGebeurtenis& a, const HuisIngresGebeurtenis& b) {
        return a.Moment < b.Moment;
    });
    return alle;
}

} // namespace vdv
