#pragma once

// Which house holds a longitude: the one answer every table, wheel, text and technique
// gives.
//
// A house spans from its own cusp (included) to the next house's cusp (excluded), going
// forward through the zodiac, so a longitude exactly on a cusp belongs to the house that
// cusp begins, and the house whose span runs over 0° Aries holds the longitudes on both
// sides of it. The cusps are taken in the order of their house numbers, whatever the order
// of the list; longitude and cusps count modulo 360 (360° is 0°, -1° is 359°). A house whose
// cusp coincides with the next one's holds nothing; a house wider than 30° (one holding an
// intercepted sign) simply holds the whole span.
//
// No house: no cusps, a longitude or cusp that is not a finite number, or no span holding
// the longitude (cusps that do not go round the zodiac once). Callers decide what that
// shows (an empty cell, house 1).

#include "core/models/chart/HuisCusp.h"

#include <optional>
#include <span>

namespace vdv {

struct HuisPlaatsing {
    HuisPlaatsing() = delete;

    static std::optional<int> HuisVan(std::span<const HuisCusp> cusps, double lengte);
};

} // namespace vdv
