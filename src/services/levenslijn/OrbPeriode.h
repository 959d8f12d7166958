#pragma once

// The stretch during which a transiting body stands within the orb of an aspect to a natal
// point: from its first entry to its last exit inside the scan window. A flag marks an edge
// that is the window's own (the body was already, or still, within orb there), not a real
// entry or exit.

#include "core/base/Record.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

struct OrbPeriode {
    DateTimeOffset Begin;
    DateTimeOffset Einde;
    bool BeginAfgekapt = false;
    bool EindeAfgekapt = false;

    VDV_RECORD(OrbPeriode, Begin, Einde, BeginAfgekapt, EindeAfgekapt)
};

} // namespace vdv
