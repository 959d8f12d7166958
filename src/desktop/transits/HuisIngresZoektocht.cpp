/*
 * Searches for house cusp crossings in two steps: the ephemeris finds them against tropical cusps,
 * then each cusp longitude is shifted into the configured zodiac. Only the reported longitude
 * changes; the crossings stay as found.
 */
#include "desktop/transits/HuisIngresZoektocht.h"

#include "core/utilities/HoekWiskunde.h"
#include "core/values/GeoLocation.h"

namespace vdv {

std::vector<HuisIngresGebeurtenis>
HuisIngresZoektocht::Zoek(IEphemerisService& ephemeris, const Radix& radix, std::span<const AstroPoint> lichamen,
                          const DateTimeOffset& van, const DateTimeOffset& tot, std::stop_token ct,
                          const IEphemerisService::VoortgangOntvanger& voortgang) const
{
    const GeoLocation plaats{radix.Latitude, radix.Longitude, radix.Hoogte, radix.Plaatsnaam};
    const HuizenResultaat tropisch = ephemeris.CalculateHouses(radix.GeboorteTijdUtc, plaats, Systeem,
                                                               ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    // Stays 0 for the tropical zodiac or when either calculation gives no houses; the longitudes
    // are then left tropical.
    double verschuiving = 0.0;
    if (Zodiac != ZodiacSystem::Tropisch && !tropisch.Huizen.empty()) {
        const HuizenResultaat ingesteld =
            ephemeris.CalculateHouses(radix.GeboorteTijdUtc, plaats, Systeem, Zodiac, Soort, Offset, ct);
        if (!ingesteld.Huizen.empty())
            verschuiving = ingesteld.Huizen.front().Longitude - tropisch.Huizen.front().Longitude;
    }
    auto gebeurtenissen =
        ephemeris.CalculateHuisIngressen(lichamen, tropisch.Huizen.Vector(), van, tot, ct, voortgang, -1);
    if (verschuiving != 0.0)
        for (HuisIngresGebeurtenis& g : gebeurtenissen)
            g.CuspLongitude = HoekWiskunde::Normaliseer360(g.CuspLongitude + verschuiving);
    return gebeurtenissen;
}

} // namespace vdv
