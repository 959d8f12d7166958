#pragma once

// The crossings of a chart's house cusps by transiting bodies. The search reads the bodies
// against the tropical cusps of the chart's houses in the chosen system; each crossing's cusp
// is then given in the zodiac of the settings, as the chart shows its cusps: the houses in
// that zodiac lie the same arc from the tropical ones, the arc of their first cusp.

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
