#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/StatieType.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// A point standing still in longitude.
struct StatieGebeurtenis {
    DateTimeOffset Moment;
    AstroPoint Punt = AstroPoint::Zon;
    double Longitude = 0.0; // degrees; NaN when the producer had no position for Moment
    StatieType Type = StatieType::RetrogradeStation;

    VDV_RECORD(StatieGebeurtenis, Moment, Punt, Longitude, Type)
};

} // namespace vdv
