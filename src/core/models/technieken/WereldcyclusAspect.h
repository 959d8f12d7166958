#pragma once

#include "core/base/Record.h"
#include "core/enums/WereldcyclusFase.h"
#include "core/time/DateTime.h"

namespace vdv {

// One phase moment of a world cycle.
struct WereldcyclusAspect {
    DateTime Datum; // universal time
    WereldcyclusFase Fase = WereldcyclusFase::Conjunctie;

    VDV_RECORD(WereldcyclusAspect, Datum, Fase)
};

} // namespace vdv
