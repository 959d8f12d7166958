#pragma once

// One lot computed for a chart, with the terms actually used.

#include "core/base/Record.h"
#include "core/models/technieken/LotTerm.h"
#include "services/klassiek/LotDefinitie.h"

#include <string>

namespace vdv {

struct LotUitkomst {
    double Longitude = 0.0; // [0, 360)
    LotDefinitie Definitie; // the table row, unchanged
    LotTerm Basis;          // after the father's substitute rule and the night reversal
    LotTerm Plus;
    LotTerm Min;
    bool Omgekeerd = false;  // Plus and Min swapped for a night chart
    bool IsTerugval = false; // the substitute rule of the lot of the father applied
    std::string Bron;        // citation of the rule actually used
    VDV_RECORD(LotUitkomst, Longitude, Definitie, Basis, Plus, Min, Omgekeerd, IsTerugval, Bron)
};

} // namespace vdv
