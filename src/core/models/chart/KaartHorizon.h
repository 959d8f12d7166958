#pragma once

// Where a chart's sky stands, beyond what its longitudes tell: the geographic latitude of the
// place and the right ascension of the meridian at the moment. Neither depends on the zodiac the
// chart's longitudes are measured in, so a sidereal chart has the same horizon as a tropical one.
// Charts without a sky of their own (composite midpoints, directed and harmonic charts) have none.

#include "core/base/Record.h"

namespace vdv {

struct KaartHorizon {
    double Breedtegraad = 0.0; // geographic latitude, degrees, north positive
    double Armc = 0.0;         // right ascension of the Midheaven, degrees
    VDV_RECORD(KaartHorizon, Breedtegraad, Armc)
};

} // namespace vdv
