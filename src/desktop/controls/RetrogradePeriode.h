#pragma once

// The retrograde periods as the screen and its timelines share them, and the window a
// timeline shows.

#include "core/time/DateTimeOffset.h"
#include "services/astronomie/RetrogradePeriode.h"

#include <QMetaType>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

// A window of a timeline: its start and end with the offset of the zone they were taken in,
// so the timeline counts that zone's days; either may be absent.
struct TijdVenster {
    std::optional<DateTimeOffset> Van;
    std::optional<DateTimeOffset> Tot;
    bool operator==(const TijdVenster&) const = default;
};

// The periods of one result, shared by the screen and its timelines without copying.
using RetrogradePerioden = std::shared_ptr<const std::vector<RetrogradePeriode>>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::RetrogradePerioden)
Q_DECLARE_METATYPE(vdv::TijdVenster)
