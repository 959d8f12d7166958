#pragma once

// The computed position of one point of a chart. A value: copied on assignment, equal
// when all five stored fields are equal (NaN equals NaN). Motion, retrograde flag and
// the two mirror points are derived from the fields and never stored.

#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/MotionType.h"
#include "core/values/Spiegelpunten.h"

#include <cmath>
#include <string_view>
#include <tuple>

namespace vdv {

struct PuntPositie {
    AstroPoint Punt = AstroPoint::Zon;
    double Longitude = 0.0; // ecliptic longitude, degrees, normally [0, 360)
    double Latitude = 0.0;  // ecliptic latitude, degrees
    double Distance = 0.0;  // astronomical units
    double Speed = 0.0;     // degrees of longitude a day, negative while retrograde

    // Below this absolute daily motion a point counts as standing still. The band is
    // open: a speed of exactly 0.0003 moves.
    static constexpr double StationairDrempelGradenPerDag = 0.0003;

    // Stored positions (the chart table's JSON) that carry no distance read back with
    // this value; a freshly built position without one has 0.
    static constexpr double OpgeslagenAfstandStandaard = 1.0;

    MotionType Beweging() const noexcept
    {
        if (std::fabs(Speed) < StationairDrempelGradenPerDag) return MotionType::Stationair;
        return Speed < 0 ? MotionType::Retrograde : MotionType::Direct;
    }

    // A point that creeps backwards inside the stationary band is stationary, not retrograde.
    bool IsRetrograde() const noexcept { return Beweging() == MotionType::Retrograde; }

    // Mirror over the Cancer-Capricorn axis, in [0, 360) for a longitude in [0, 360).
    double Antiscion() const noexcept { return Spiegelpunten::Antiscion(Longitude); }

    // Mirror over the Aries-Libra axis.
    double ContraAntiscion() const noexcept { return Spiegelpunten::ContraAntiscion(Longitude); }

    static constexpr std::string_view RecordAfgeleidenTekst = "Beweging, IsRetrograde, Antiscion, ContraAntiscion";
    auto AfgeleideWaarden() const
    {
        return std::make_tuple(Beweging(), IsRetrograde(), Antiscion(), ContraAntiscion());
    }
    VDV_RECORD_MET_AFGELEIDEN(PuntPositie, Punt, Longitude, Latitude, Distance, Speed)
};

} // namespace vdv
