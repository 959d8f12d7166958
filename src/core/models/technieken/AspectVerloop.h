#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/StatieType.h"
#include "core/time/DateTimeOffset.h"

#include <optional>

namespace vdv {

// How an aspect between two moving bodies goes on from a moment `van`, within a window
// that ends where the first of the two leaves the sign it stands in at `van` (or at the
// search's horizon): the first moment in the window at which the aspect is exact, or else
// the first closest approach short of exactness (where the two move at the same speed),
// and each body's first station between `van` and that moment (after a closest approach, up
// to 30 days past it within the window). Deviations are the
// distance from the exact angle in degrees, from the library's positions.
struct AspectVerloop {
    struct Statie {
        DateTimeOffset Moment;
        StatieType Type = StatieType::RetrogradeStation;
        double Afwijking = 0.0; // the aspect's deviation at the station

        VDV_RECORD(Statie, Moment, Type, Afwijking)
    };

    AstroPoint PuntA = AstroPoint::Zon;
    AstroPoint PuntB = AstroPoint::Zon;
    double Hoek = 0.0;
    // False when a body cannot be followed or a position failed: nothing below holds.
    bool Bekend = false;
    double AfwijkingBegin = 0.0; // at `van`
    bool Nadert = false;         // the deviation decreases at `van`
    DateTimeOffset Einde;        // the end of the window
    // The body whose change of sign ends the window; none when the horizon ends it.
    std::optional<AstroPoint> Tekenwissel;
    std::optional<DateTimeOffset> Exact;
    std::optional<DateTimeOffset> Dichtst; // only without Exact
    // The deviation at Exact (a few thousandths of a degree at most), at Dichtst, or, with
    // neither, at Einde.
    double Afwijking = 0.0;
    // The largest deviation before that moment, where the deviation grew first (an aspect
    // that separates at `van` and comes back).
    std::optional<double> GrootsteAfwijking;
    std::optional<Statie> StatieA;
    std::optional<Statie> StatieB;

    VDV_RECORD(AspectVerloop, PuntA, PuntB, Hoek, Bekend, AfwijkingBegin, Nadert, Einde, Tekenwissel, Exact, Dichtst,
               Afwijking, GrootsteAfwijking, StatieA, StatieB)
};

} // namespace vdv
