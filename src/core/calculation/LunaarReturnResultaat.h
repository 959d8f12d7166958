#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/LocatieScore.h"
#include "core/time/DateTimeOffset.h"

namespace vdv {

// The best places for one lunar return of a search.
struct LunaarReturnResultaat {
    int Volgnummer = 0;              // sequence number among the returns of the search
    DateTimeOffset MomentUtc;        // the moment of the return, offset 0
    Lijst<LocatieScore> TopLocaties; // highest TotaalScore first
    VDV_RECORD(LunaarReturnResultaat, Volgnummer, MomentUtc, TopLocaties)
};

} // namespace vdv
