#pragma once

// The crossings of a chart's house cusps by transiting bodies, in the zodiac of the settings:
// the chart's cusps in the chosen system as the chart shows them, against the bodies'
// longitudes in that zodiac. In a sidereal zodiac the natal cusps stand against the stars, so
// a crossing comes later than the tropical one by the precession since birth.

#include "core/enums/Ayanamsa.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/HuisIngresGebeurtenis.h"

#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

struct HuisIngresZoektocht {
    HouseSystem Systeem = HouseSystem::Placidus;
    // The zodiac the cusps are given in.
    ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
    Ayanamsa Soort = Ayanamsa::Lahiri;
    double Offset = 0.0;

    std::vector<HuisIngresGebeurtenis> Zoek(IEphemerisService& ephemeris, const Radix& radix,
                                            std::span<const AstroPoint> lichamen, const DateTimeOffset& van,
                                            const DateTimeOffset& tot, std::stop_token ct,
                                            const IEphemerisService::VoortgangOntvanger& voortgang) const;
};

} // namespace vdv
