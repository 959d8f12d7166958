#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HoekSoort.h"

#include <optional>
#include <string>

namespace vdv {

// A significator within 5 deg (inclusive) of an angle; the angles are tried in the order
// Ascendant, Midheaven, Descendant, IC and the first within reach is taken.
struct AngulaireSignificator {
    AstroPoint Punt = AstroPoint::Zon;
    std::string Naam;
    bool IsNaderend = false;
    std::string HoekNaam; // "Ascendant", "Midhemel", "Descendant" or "IC"
    double OrbTotHoek = 0.0;
    std::optional<HoekSoort> Hoek;

    // Moving towards the angle: with the signed difference longitude - angle taken in
    // [-180, 180), a direct point approaches while it is negative, a retrograde one
    // while it is positive. Exactly on the angle is not approaching.
    static bool BepaalNaderend(double longitude, double hoekLongitude, bool isRetrograde);

    VDV_RECORD(AngulaireSignificator, Punt, Naam, IsNaderend, HoekNaam, OrbTotHoek, Hoek)
};

} // namespace vdv
