/*
 * Turns years of life into an arc and rotates natal points by it in right ascension, then brings
 * them back to ecliptic longitude. Both the directed positions and the table first bring sidereal
 * longitudes back to tropical ones and use the true obliquity at birth, read through a session
 * borrowed from the pool. The last method works the other way: it tabulates the Sun's daily gain
 * in right ascension once and returns a function that reads an age from that table without needing
 * the ephemeris again.
 */
#include "services/ephemeris/zoeken/PrimaireDirectieBerekenaar.h"

#include "core/base/Fouten.h"
#include "core/calculation/PrimaireDirectieTabelWiskunde.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/zoeken/ZoekPrimitieven.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace vdv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;
constexpr double Deg = 180.0 / std::numbers::pi;

double Norm(double x)
{
    return HoekWiskunde::Normaliseer360(x);
}

struct Equatoriaal {
    double Ra;
    double Dec;
};

// Ecliptic longitude and latitude to right ascension and declination, in degrees both ways. The
// clamp keeps a sine that rounding has pushed just past 1 from turning into NaN in asin; atan2
// finds the right quadrant and Norm brings its result into one full circle.
Equatoriaal NaarEquatoriaal(double lambda, double beta, double eps)
{
    const double l = lambda * Rad;
    const double b = beta * Rad;
    const double e = eps * Rad;
    const double dec =
        std::asin(std::clamp(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l), -1.0, 1.0));
    const double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l));
    return {Norm(ra * Deg), dec * Deg};
}

std::string Twee(double x)
{
    return FormatteerGetal(x, "F2", Cultuur::Invariant());
}

} // namespace

double PrimaireDirectieBerekenaar::WareObliquiteit(const DateTimeOffset& moment)
{
    EphemerisSessionPool::Lening entry(pool_);
    return EphemerisService::WareObliquiteit(*entry, logger_, HoekWiskunde::NaarJulianDag(moment));
}

std::vector<PuntPositie> PrimaireDirectieBerekenaar::Posities(std::span<const PuntPositie> radixPosities, double jaren,
                                                              const DateTimeOffset& geboorteTijdUtc,
                                                              PrimaireDirectieMethode methode, double breedtegraad,
                                                              double ramc, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                              double zodiacOffset)
{
    // Thirty years give 30 × 0.98564722 = about 29.57° of arc.
    const double boog = jaren * NaibodPerJaar;
    const double eps = WareObliquiteit(geboorteTijdUtc);
    const double e = eps * Rad;
    const double phi = breedtegraad;
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;
    const double ayan = siderisch ? efemeris_.BerekenAyanamsaGraden(geboorteTijdUtc, ayanamsa) : 0.0;

    int circumpolair = 0;
    std::vector<PuntPositie> uit;
    uit.reserve(radixPosities.size());
    for (const PuntPositie& p : radixPosities) {
        // The formulas need tropical longitudes, so the user offset comes off before the ayanamsa
        // is added: sidereal 10° with offset 0° and ayanamsa 24° becomes 34°. The steps are undone
        // in reverse at the end of the loop.
        const double lambda = siderisch ? Norm(p.Longitude - zodiacOffset + ayan) : p.Longitude;
        const Equatoriaal q = NaarEquatoriaal(lambda, p.Latitude, eps);
        double raNieuw = 0.0;
        switch (methode) {
        case PrimaireDirectieMethode::Placidus: {
            const double t = std::tan(phi * Rad) * std::tan(q.Dec * Rad);
            // From a product of 1 upwards the point never crosses the horizon and has no semi-arc.
            // At latitude 60° and declination 35° it is about 1.21. Infinite or NaN products take
            // the same fallback.
            if (!std::isfinite(t) || std::fabs(t) >= 1.0) {
                ++circumpolair;
                raNieuw = Norm(q.Ra + boog);
                break;
            }
            // The diurnal semi-arc: 90° for a point on the equator, and about 117.8° at latitude
            // 52° with declination 20°.
            const double dsa = std::acos(std::clamp(-t, -1.0, 1.0)) * Deg;
            const double md = ZoekPrimitieven::GetekendVerschil(q.Ra - ramc);
            // A meridian distance within the diurnal semi-arc puts the point above the horizon;
            // below it the nocturnal one counts, 62.2° in the same example.
            const double sa = dsa >= std::fabs(md) ? dsa : 180.0 - dsa;
            // The arc is stretched by the semi-arc's share of 90°, so 30° with a semi-arc of
            // 117.8° moves the point by about 39.3°.
            raNieuw = Norm(q.Ra + boog * sa / 90.0);
            break;
        }
        case PrimaireDirectieMethode::Regiomontanus: {
            const double k = std::tan(phi * Rad) * std::tan(q.Dec * Rad);
            if (!std::isfinite(k) || std::fabs(k) >= 1.0) {
                ++circumpolair;
                raNieuw = Norm(q.Ra + boog);
                break;
            }
            const double h = (q.Ra - ramc) * Rad;
            // w measures the position circle through the point, and the arc is added to w, not to
            // the hour angle. The asin step below is the exact inverse: h = 90° and k = 0.5 give w
            // = 63.43°, and 63.43° + asin(0.5 × sin w) = 90° again, so a zero arc leaves the point
            // in place. This needs |k| < 1, which the test above ensures.
            const double w = std::atan2(std::sin(h), std::cos(h) + k) * Deg;
            const double wNieuw = w + boog;
            const double hNieuw = wNieuw + std::asin(std::clamp(k * std::sin(wNieuw * Rad), -1.0, 1.0)) * Deg;
            raNieuw = Norm(hNieuw + ramc);
            break;
        }
        default: // Ptolemaeisch, and any other value: the pure rotation
            raNieuw = Norm(q.Ra + boog);
            break;
        }
        const double a = raNieuw * Rad;
        // The new right ascension is combined with the unchanged declination. The stored latitude
        // takes no part here and is copied as it was.
        double lambdaNieuw =
            Norm(std::atan2(std::sin(a) * std::cos(e) + std::tan(q.Dec * Rad) * std::sin(e), std::cos(a)) * Deg);
        if (siderisch) lambdaNieuw = Norm(lambdaNieuw - ayan + zodiacOffset);
        PuntPositie gericht = p;
        gericht.Longitude = lambdaNieuw;
        uit.push_back(gericht);
    }

    if (circumpolair > 0) {
        const bool placidus = methode == PrimaireDirectieMethode::Placidus;
        logger_.Waarschuwing("[SE][Directies] " + NaamOfGetal(methode) + ": " + std::to_string(circumpolair) +
                             " circumpolair punt(en) op breedte " + Twee(phi) + "° hebben geen " +
                             (placidus ? "echte halve boog" : "positiecirkel") + "; " +
                             "teruggevallen op de RA-rotatie (RA + boog).");
    }
    return uit;
}

PrimaireDirectieTabelResultaat PrimaireDirectieBerekenaar::Tabel(const PrimaireDirectieTabelVerzoek& verzoek,
                                                                 std::stop_token ct)
{
    // The token is read only here; a table that has been started is computed to its end.
    if (ct.stop_requested()) throw GeannuleerdFout();
    const double eps = WareObliquiteit(verzoek.GeboorteTijdUtc);
    const bool siderisch = verzoek.Zodiac == ZodiacSystem::Siderisch;
    const double ayan = siderisch ? efemeris_.BerekenAyanamsaGraden(verzoek.GeboorteTijdUtc, verzoek.Ayanamsa) : 0.0;

    // Only point and longitude go into the table, so the natal latitudes have no influence on it.
    std::vector<PrimaireDirectiePunt> punten;
    punten.reserve(verzoek.Posities.size());
    for (const PuntPositie& p : verzoek.Posities)
        punten.push_back({p.Punt, siderisch ? Norm(p.Longitude - verzoek.ZodiacOffset + ayan) : p.Longitude});

    PrimaireDirectieInvoer invoer;
    invoer.Obliquiteit = eps;
    invoer.Breedtegraad = verzoek.Breedtegraad;
    invoer.Armc = verzoek.Armc;
    invoer.Methode = verzoek.Methode;
    invoer.Punten = Lijst<PrimaireDirectiePunt>(std::move(punten));
    invoer.MaxLeeftijd = verzoek.MaxLeeftijd;
    PrimaireDirectieTabelResultaat resultaat = PrimaireDirectieTabelWiskunde::BerekenTabel(invoer);

    if (resultaat.CircumpolairOvergeslagen > 0)
        logger_.Waarschuwing("[SE][Directies] " + NaamOfGetal(verzoek.Methode) + ": " +
                             std::to_string(resultaat.CircumpolairOvergeslagen) + " contact(en) overgeslagen " +
                             "omdat een punt circumpolair is op breedte " + Twee(verzoek.Breedtegraad) +
                             "° (geen mundane plaats).");
    return resultaat;
}

std::function<double(double)> PrimaireDirectieBerekenaar::WareZonneboogSleutel(const DateTimeOffset& geboorteUtc)
{
    constexpr int Dagen = 135;
    // One mean obliquity, that of birth, serves all samples, so the differences between days come
    // from the Sun's motion alone.
    const double eps0 = HoekWiskunde::GemiddeldeObliquiteit(HoekWiskunde::NaarJulianDag(geboorteUtc));
    // Shared ownership, because the returned function outlives this call and its copies can use
    // one table.
    auto k = std::make_shared<std::array<double, Dagen + 1>>();
    {
        EphemerisSessionPool::Lening entry(pool_);
        double raVorige = 0.0;
        for (int i = 0; i <= Dagen; ++i) {
            const auto [gelukt, lengte] = EphemerisService::BerekenLongitudeMetFlagsIntern(
                *entry, AstroPoint::Zon, geboorteUtc.AddDays(i), ZoekPrimitieven::TropischeVlaggen, logger_, 0.0);
            // A day that fails gives NaN, which the running sum carries into every later entry. No
            // comparison with NaN holds, so arcs beyond the last good day end at the Naibod key.
            const double ra = gelukt ? NaarEquatoriaal(lengte, 0.0, eps0).Ra : std::nan("");
            if (i == 0) {
                (*k)[0] = 0.0;
            } else {
                double d = ra - raVorige;
                // Right ascension wraps once a year: from 359.5° to 0.4° the difference is
                // -359.1°, which becomes 0.9°.
                if (d < 0.0) d += 360.0;
                (*k)[static_cast<std::size_t>(i)] = (*k)[static_cast<std::size_t>(i - 1)] + d;
            }
            raVorige = ra;
        }
    }
    return [k](double boog) {
        if (boog <= 0.0) return 0.0;
        const auto& t = *k;
        for (std::size_t i = 1; i <= Dagen; ++i) {
            // Entry i holds the arc gained in i days, and a day stands for a year. With 29.0° at
            // day 30 and 30.0° at day 31, an arc of 29.5° is found at i = 31 and gives 30 + 0.5 =
            // 30.5 years.
            if (boog <= t[i]) {
                const double breedte = t[i] - t[i - 1];
                const double fractie = breedte <= 0.0 ? 0.0 : (boog - t[i - 1]) / breedte;
                return static_cast<double>(i - 1) + fractie;
            }
        }
        return boog / NaibodPerJaar;
    };
}

} // namespace vdv
