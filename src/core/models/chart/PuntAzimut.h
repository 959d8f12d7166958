#pragma once

// The horizontal position of one point at a place and moment.

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

struct PuntAzimut {
    AstroPoint Punt = AstroPoint::Zon;
    double Azimut = 0.0; // degrees in [0, 360), 0 at north
    double Hoogte = 0.0; // altitude above the horizon, degrees; negative below it
    VDV_RECORD(PuntAzimut, Punt, Azimut, Hoogte)
};

} // namespace vdv
