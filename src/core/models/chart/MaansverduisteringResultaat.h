/*
 * Carries the kind, times and magnitudes of one lunar eclipse as a plain record.
 */
#pragma once

// A lunar eclipse.

#include "core/base/Record.h"
#include "core/enums/EclipsSoort.h"
#include "core/time/DateTimeOffset.h"

#include <optional>

namespace vdv {

struct MaansverduisteringResultaat {
    EclipsSoort Soort = EclipsSoort::Totaal;
    DateTimeOffset MaximumUtc;
    // Begin and end can each be absent on their own, so test both before use; the maximum has no
    // such empty state.
    std::optional<DateTimeOffset> BeginUtc;
    std::optional<DateTimeOffset> EindeUtc;
    double UmbraleMagnitude = 0.0;
    double PenumbraleMagnitude = 0.0;
    VDV_RECORD(MaansverduisteringResultaat, Soort, MaximumUtc, BeginUtc, EindeUtc, UmbraleMagnitude,
               PenumbraleMagnitude)
};

} // namespace vdv
