#pragma once

// One retrograde period of a planet: its two stations with their longitudes, and the shadow
// around them, from the moment the planet first reaches the degree of the direct station
// until it has passed the degree of the retrograde station again.

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

struct RetrogradePeriode {
    AstroPoint Punt = AstroPoint::Mercurius;
    DateTimeOffset RxStatie;         // station retrograde
    DateTimeOffset DirectStatie;     // station direct
    DateTimeOffset VoorschaduwStart; // first at the direct station's degree
    DateTimeOffset NaschaduwEinde;   // back at the retrograde station's degree
    double RxLongitude = 0.0;        // degrees
    double DirectLongitude = 0.0;    // degrees

    VDV_RECORD(RetrogradePeriode, Punt, RxStatie, DirectStatie, VoorschaduwStart, NaschaduwEinde, RxLongitude,
               DirectLongitude)
};

} // namespace vdv
