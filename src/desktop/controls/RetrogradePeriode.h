#pragma once

// One retrograde period of a planet: its two stations with their longitudes, and the shadow
// around them, from the moment the planet first reaches the degree of the direct station
// until it has passed the degree of the retrograde station again.

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/time/DateTimeOffset.h"

#include <QMetaType>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

struct RetrogradePeriode {
    AstroPoint Punt = AstroPoint::Mercurius;
    DateTimeOffset RxStatie;         // station retrograde
    DateTimeOffset DirectStatie;     // station direct
    DateTimeOffset VoorschaduwStart; // first at the direct station's degree
    DateTimeOffset NaschaduwEinde;   // back at the retrograde station's degree
    double RxLongitude = 0.0;        // degrees
    double DirectLongitude = 0.0;    // degrees

    VDV_RECORD(RetrogradePeriode, Punt, RxStatie, DirectStatie, VoorschaduwStart, NaschaduwEinde, RxLongitude,
               DirectLongitude)
};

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
