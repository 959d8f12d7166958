#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// One aspect whose course from a moment on is asked: two moving bodies, the exact angle
// (degrees, 0 to 180) and their longitudes at that moment in the zodiac whose signs count
// (the chart's), from which the search finds the sign each one leaves.
struct AspectVerloopVraag {
    AstroPoint PuntA = AstroPoint::Zon;
    AstroPoint PuntB = AstroPoint::Zon;
    double Hoek = 0.0;
    double LengteA = 0.0;
    double LengteB = 0.0;

    VDV_RECORD(AspectVerloopVraag, PuntA, PuntB, Hoek, LengteA, LengteB)
};

} // namespace vdv
