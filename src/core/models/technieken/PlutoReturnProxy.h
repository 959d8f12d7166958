#pragma once

#include "core/base/Record.h"
#include "core/enums/WereldcyclusFase.h"
#include "core/time/DateTime.h"

namespace vdv {

// A moment of the Pluto cycle that stands in for Pluto's return, which no lifetime
// reaches: transiting Pluto's square, trine or opposition to natal Pluto.
struct PlutoReturnProxy {
    WereldcyclusFase Soort = WereldcyclusFase::OpgaandVierkant;
    DateTime Datum;             // universal time
    double LeeftijdJaren = 0.0; // years of 365.2425 days

    VDV_RECORD(PlutoReturnProxy, Soort, Datum, LeeftijdJaren)
};

} // namespace vdv
