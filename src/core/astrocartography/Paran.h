#pragma once

#include "core/astrocartography/LijnType.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"

namespace vdv {

// A latitude at which point A on angle TypeA and point B on angle TypeB occur at the
// same moment of the day. `Latitude` is rounded to two decimals.
struct Paran {
    AstroPoint PuntA{};
    LijnType TypeA{};
    AstroPoint PuntB{};
    LijnType TypeB{};
    double Latitude = 0.0;
    VDV_RECORD(Paran, PuntA, TypeA, PuntB, TypeB, Latitude)
};

} // namespace vdv
