#pragma once

// Which points the planet-pattern analysis counts, and whether it applies the strict
// rule for the handle of a bucket. All off by default.

#include "core/base/Record.h"

namespace vdv {

struct PlaneetPatroonOpties {
    bool GebruikChiron = false;
    bool GebruikAsteroiden = false;
    bool GebruikHoeken = false;
    bool GebruikMaansknoop = false;
    bool GebruikKlassiekeSet = false; // only the seven classical planets
    bool GebruikStrengHengsel = false;
    VDV_RECORD(PlaneetPatroonOpties, GebruikChiron, GebruikAsteroiden, GebruikHoeken, GebruikMaansknoop,
               GebruikKlassiekeSet, GebruikStrengHengsel)
};

} // namespace vdv
