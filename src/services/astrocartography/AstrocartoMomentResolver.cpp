/*
 * Picks the instant for which astrocartography lines are computed. Natal mode is answered from the
 * stored birth time; in other modes Resolve first asks the longitude helper for the natal Sun and
 * hands that to the ephemeris as the target of a return search. The helper recalculates the
 * position for an ordinary chart, but reads it from the stored positions for a composite, after a
 * trust check. An empty target ends the search before the ephemeris is asked for a return.
 */
#include "services/astrocartography/AstrocartoMomentResolver.h"

#include "core/calculation/ComposietVertrouwen.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vdv {

namespace {

// Gives the UTC calendar date, used here only in log texts. The buffer has room for the ten
// characters of a four-digit year date and the terminator; snprintf cuts off anything longer.
std::string Datum(const DateTimeOffset& t)
{
    const auto d = t.UtcDateTime();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return buf;
}

} // namespace

AstrocartoMomentResolver::AstrocartoMomentResolver(std::shared_ptr<IEphemerisService> efemeride,
                                                   std::shared_ptr<ISternwaldLogger> logger)
    : efemeride_(std::move(efemeride)), logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::optional<DateTimeOffset> AstrocartoMomentResolver::Resolve(const Radix& radix, AstrocartografieBronModus modus,
                                                                int jaar, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                std::stop_token ct, double zodiacOffset) const
{
    if (modus == AstrocartografieBronModus::Nataal) {
        if (radix.Type == ChartType::Composiet) {
            logger_->Waarschuwing("[Astrocartografie] Composietkaart (tijd/ruimte-middelpunt " +
                                  Datum(radix.GeboorteTijdUtc) +
                                  ") heeft geen genererend moment — geen natale astrocartografie beschikbaar "
                                  "(Nataal-modus).");
            return std::nullopt;
        }
        return radix.GeboorteTijdUtc;
    }
    // Target and search must share zodiac, ayanamsa and offset. The Sun moves about one degree a
    // day, so a target that is 24 degrees off would shift the return by about 24 days.
    const auto doel = ResolveerNataleDoelLongitude(radix, AstroPoint::Zon, zodiac, ayanamsa, ct, zodiacOffset);
    if (!doel) return std::nullopt;
    // Only the return search uses the year, so natal mode accepts any value.
    if (jaar < 1 || jaar > 9999) throw std::out_of_range("jaar " + std::to_string(jaar) + " valt buiten 1..9999");
    const DateTimeOffset start(jaar, 1, 1, 0, 0, 0, TimeSpan{});
    return efemeride_->FindReturn(AstroPoint::Zon, *doel, start, zodiac, ayanamsa, zodiacOffset, ct);
}

std::optional<double> AstrocartoMomentResolver::ResolveerNataleDoelLongitude(const Radix& radix, AstroPoint punt,
                                                                             ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                             std::stop_token ct,
                                                                             double zodiacOffset) const
{
    if (radix.Type != ChartType::Composiet) {
        const std::array<AstroPoint, 1> punten{punt};
        const auto posities =
            efemeride_->CalculatePositions(radix.GeboorteTijdUtc, punten, zodiac, ayanamsa, zodiacOffset, ct);
        if (posities.empty()) return std::nullopt;
        return posities.front().Longitude;
    }
    // A composite's time is a midpoint, not a moment to recalculate positions for, so only its
    // stored longitudes can serve, and only if they suit the requested zodiac settings.
    const auto reden = ComposietVertrouwen::BepaalReden(radix, zodiac, ayanamsa, zodiacOffset);
    if (reden != ComposietVertrouwenReden::Vertrouwd) {
        logger_->Waarschuwing("[Astrocartografie] Composietkaart niet vertrouwd (" + NaamOfGetal(reden) +
                              ", tijd/ruimte-middelpunt " + Datum(radix.GeboorteTijdUtc) + ") — geen natale " +
                              NaamOfGetal(punt) + " beschikbaar voor een SR/LR-zoektocht.");
        return std::nullopt;
    }
    PuntPositie gevonden;
    // The pointer-like result is tested before it is dereferenced, so a chart without stored
    // positions ends in the same warning as one that lacks this point.
    if (const auto& posities = radix.Posities.Lees();
        posities && PuntPositieExtensions::TryFindByPunt(*posities, punt, gevonden))
        return gevonden.Longitude;
    logger_->Waarschuwing("[Astrocartografie] Vertrouwde composietkaart mist opgeslagen " + NaamOfGetal(punt) +
                          " — geen natale lengte beschikbaar voor een SR/LR-zoektocht.");
    return std::nullopt;
}

} // namespace vdv
