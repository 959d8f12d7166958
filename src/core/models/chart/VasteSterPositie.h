#pragma once

// The ecliptic position of one fixed star. `Naam` is the display name of the
// fixed-star setting it was computed from.

#include "core/base/Record.h"

#include <string>

namespace vdv {

struct VasteSterPositie {
    std::string Naam;
    double Longitude = 0.0; // degrees
    double Latitude = 0.0;  // degrees
    VDV_RECORD(VasteSterPositie, Naam, Longitude, Latitude)
};

} // namespace vdv
