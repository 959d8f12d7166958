/*
 * Converts an age into a moment shortly after birth and takes positions from the ephemeris service
 * at that moment. The solar arc uses the same conversion with one day a year, but asks only for
 * the Sun, at birth and at the progressed moment, and adds the difference to the longitudes it was
 * given.
 */
#include "services/ephemeris/zoeken/ProgressieBerekenaar.h"

#include "core/base/Fouten.h"
#include "core/utilities/HoekWiskunde.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace vdv {

DateTimeOffset ProgressieBerekenaar::ProgressiefMoment(const DateTimeOffset& geboorte, double leeftijdJaren,
                                                       double dagenPerJaar)
{
    const double dagen = leeftijdJaren * dagenPerJaar;
    // Written as a negation so that NaN is rejected as well. The limit also keeps the casts below
    // within 64 bits.
    if (!(std::fabs(dagen) <= MaxDagen))
        throw ArgumentBuitenBereikFout("Het aantal dagen ligt buiten het bereik van een datum.", "leeftijdJaren");
    const double heel = std::trunc(dagen);
    // Whole days are multiplied as integers, since their tick count can exceed what a double holds
    // exactly. Truncation is towards zero, so -1.25 days splits into -1 and -0.25 and both parts
    // point the same way.
    const std::int64_t ticks = static_cast<std::int64_t>(heel) * TimeSpan::TicksPerDay +
                               static_cast<std::int64_t>((dagen - heel) * static_cast<double>(TimeSpan::TicksPerDay));
    return geboorte.AddTicks(ticks);
}

std::vector<PuntPositie> ProgressieBerekenaar::Progressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                                           double dagenPerJaar, std::span<const AstroPoint> punten,
                                                           ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                           std::stop_token ct)
{
    const DateTimeOffset moment = ProgressiefMoment(geboorteTijdUtc, leeftijdJaren, dagenPerJaar);
    return efemeris_.CalculatePositions(moment, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct));
}

std::vector<PuntPositie> ProgressieBerekenaar::SolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                                          std::span<const PuntPositie> radixPosities, double jaren,
                                                          std::stop_token ct)
{
    constexpr std::array Zon = {AstroPoint::Zon};
    const std::vector<PuntPositie> nataal =
        efemeris_.CalculatePositions(geboorteTijdUtc, Zon, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    const DateTimeOffset moment = ProgressiefMoment(geboorteTijdUtc, jaren, DagenPerJaarSecundair);
    const std::vector<PuntPositie> geprogresseerd =
        efemeris_.CalculatePositions(moment, Zon, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);

    std::vector<PuntPositie> uit(radixPosities.begin(), radixPosities.end());
    if (nataal.empty() || geprogresseerd.empty()) return uit;
    // Normalising carries the arc over 0° Aries: the Sun going from 350° to 20° gives 30°. A
    // negative age gives, for instance, 330°, which after the second normalisation equals 30°
    // back.
    const double boog = HoekWiskunde::Normaliseer360(geprogresseerd.front().Longitude - nataal.front().Longitude);
    for (PuntPositie& p : uit) p.Longitude = HoekWiskunde::Normaliseer360(p.Longitude + boog);
    return uit;
}

} // namespace vdv
