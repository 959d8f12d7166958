#pragma once

// The machine's own time zone, for the few places where a clock reading of kind Local
// (or, in formatting, Unspecified) needs an offset. A machine without a configured zone
// counts as universal time. Chart times never go through here: they carry their own zone.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace vdv {

// The offset of the local zone for a local clock reading. A reading that occurs twice
// takes the later (standard-time) offset; one that falls in a gap takes the offset from
// before the gap.
TimeSpan LokaleOffset(DateTime klok) noexcept;

// The offset of the local zone at a universal instant (the ticks are read as UTC).
TimeSpan LokaleOffsetVoorUtc(DateTime utc) noexcept;

} // namespace vdv
