/*
 * Computes the natal cusps from the birth moment and place, then has the ephemeris search from van
 * to tot for bodies crossing them.
 */
#include "services/chart/HuisIngresZoektocht.h"

#include "core/values/GeoLocation.h"

namespace vdv {

std::vector<HuisIngresGebeurtenis>
HuisIngresZoektocht::Zoek(IEphemerisService& ephemeris, const Radix& radix, std::span<const AstroPoint> lichamen,
                          const DateTimeOffset& van, const DateTimeOffset& tot, std::stop_token ct,
                          const IEphemerisService::VoortgangOntvanger& voortgang) const
{
    const GeoLocation plaats{radix.Latitude, radix.Longitude, radix.Hoogte, radix.Plaatsnaam};
    const HuizenResultaat huizen =
        ephemeris.CalculateHouses(radix.GeboorteTijdUtc, plaats, Systeem, Zodiac, Soort, Offset, ct);
    // Zodiac, Soort and Offset must match the call above, or cusps and bodies would be measured in
    // different frames.
    return ephemeris.CalculateHuisIngressen(lichamen, huizen.Huizen.Vector(), van, tot, ct, voortgang, -1, Zodiac,
                                            Soort, Offset);
}

} // namespace vdv
