#pragma once

// The period of a time zone in force at an instant, as the zone database lists it: its offset
// from universal time, its abbreviation, whether it is daylight-saving time, and where the
// zone's first period (the database's local mean time, "LMT": the mean time of the zone's own
// city) ends.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

#include <optional>
#include <string>

namespace vdv {

struct ZonePeriode {
    TimeSpan Offset;       // whole seconds (old mean times keep their seconds)
    std::string Afkorting; // CET, CEST, LMT
    bool IsZomertijd = false;
    // The period in force is the zone's first one, its local mean time.
    bool IsLmtRegel = false;
    // The instant (universal time) at which that first period ends; none for a zone that does
    // not begin with one (a fixed offset, "UTC"). The same for every instant of the zone.
    std::optional<DateTime> LmtEinde;

    friend bool operator==(const ZonePeriode&, const ZonePeriode&) = default;
};

} // namespace vdv
