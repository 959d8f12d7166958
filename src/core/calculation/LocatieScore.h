#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/DiscepoloRegel.h"
#include "core/models/entiteiten/GeoResultaat.h"

namespace vdv {

// The evaluation of one candidate place for a return chart.
struct LocatieScore {
    GeoResultaat Locatie;
    int TotaalScore = 0;                    // sum of the applied rules' scores
    Lijst<DiscepoloRegel> ToegepasteRegels; // in the order the rule set applied them
    VDV_RECORD(LocatieScore, Locatie, TotaalScore, ToegepasteRegels)
};

} // namespace vdv
