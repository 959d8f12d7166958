#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTime.h"

namespace vdv {

// The rulers of the planetary day and hour at one moment. With known sunrises the
// planetary day runs from sunrise to sunrise, so before sunrise the previous weekday
// rules; without them the calendar day.
struct Chronocrator {
    DateTime Moment;
    AstroPoint UurHeerser = AstroPoint::Zon; // Chaldean order from the day ruler, one step per hour
    AstroPoint DagHeerser = AstroPoint::Zon; // by weekday: Sunday Zon ... Saturday Saturnus

    VDV_RECORD(Chronocrator, Moment, UurHeerser, DagHeerser)
};

} // namespace vdv
