#pragma once

// The next rise and set of a body from a starting moment; either is none when the
// body does not rise or set in the searched interval.

#include "core/base/Record.h"
#include "core/time/DateTimeOffset.h"

#include <optional>

namespace vdv {

struct OpkomstOndergangResultaat {
    std::optional<DateTimeOffset> Opkomst;
    std::optional<DateTimeOffset> Ondergang;
    VDV_RECORD(OpkomstOndergangResultaat, Opkomst, Ondergang)
};

} // namespace vdv
