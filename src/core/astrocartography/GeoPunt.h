#pragma once

#include "core/base/Record.h"

namespace vdv {

// One point on the world map, in degrees: latitude north positive, longitude east
// positive. Points made by the line builder have a longitude in [-180, 180).
struct GeoPunt {
    double Latitude = 0.0;
    double Longitude = 0.0;
    VDV_RECORD(GeoPunt, Latitude, Longitude)
};

} // namespace vdv
