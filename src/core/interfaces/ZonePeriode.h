#pragma once

// The period of a time zone in force at an instant, as the zone database lists it: its offset
// from universal time, its abbreviation, whether it is daylight-saving time, and whether it is
// the zone's first period, the database's local mean time ("LMT": the mean time of the zone's
// own city).

#include "core/time/TimeSpan.h"

#include <string>

namespace vdv {

struct ZonePeriode {
    TimeSpan Offset;       // whole seconds (old mean times keep their seconds)
    std::string Afkorting; // CET, CEST, LMT
    bool IsZomertijd = false;
    // The period in force is the zone's first one, its local mean time.
    bool IsLmtRegel = false;

    friend bool operator==(const ZonePeriode&, const ZonePeriode&) = default;
};

} // namespace vdv
