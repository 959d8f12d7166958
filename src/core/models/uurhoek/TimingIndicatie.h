#pragma once

// A horary timing estimate as a number of units; each language words it ("~0,6 dagen",
// "~0.6 days").

#include "core/base/Record.h"
#include "core/enums/TimingEenheid.h"

namespace vdv {

struct TimingIndicatie {
    double Aantal = 0.0;
    TimingEenheid Eenheid = TimingEenheid::Dagen;
    VDV_RECORD(TimingIndicatie, Aantal, Eenheid)
};

} // namespace vdv
