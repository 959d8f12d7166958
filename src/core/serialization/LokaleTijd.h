#pragma once

// The machine's local time zone, as the C library knows it (the TZ variable or the
// system setting). Used for the date-times of kind Local that the settings hold: their
// JSON text carries the local offset, and a text with an offset reads back as local time.

#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

namespace vdv::json {

// Offset from universal time of a local clock reading (kind ignored). In the hour that
// a clock change repeats, the later (standard-time) reading is meant.
TimeSpan LokaleOffset(DateTime lokaleKlok);

// The local clock reading of a universal moment (kind ignored), of kind Local.
DateTime NaarLokaleTijd(DateTime utc);

// The current local date and time, of kind Local.
DateTime LokaleNu();

} // namespace vdv::json
