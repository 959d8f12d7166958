#pragma once

#include "core/base/Record.h"
#include "core/enums/WereldcyclusFase.h"
#include "core/time/DateTime.h"

namespace vdv {

// One phase moment of a planet's cycle relative to its natal position.
struct KwartCyclusMoment {
    DateTime Datum; // universal time
    WereldcyclusFase KwartType = WereldcyclusFase::Conjunctie;
    // Angle from the natal position that defines the phase: 0, 90, 120, 180, 240 or 270.
    double GraadOffset = 0.0;

    VDV_RECORD(KwartCyclusMoment, Datum, KwartType, GraadOffset)
};

} // namespace vdv
