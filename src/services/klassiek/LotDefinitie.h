#pragma once

// One formula of an Arabic lot in one tradition: Basis + Plus - Min.

#include "core/base/Record.h"
#include "core/enums/ArabischLotSoort.h"
#include "core/enums/LotTraditie.h"
#include "core/models/technieken/LotTerm.h"

#include <string>

namespace vdv {

struct LotDefinitie {
    ArabischLotSoort Lot = ArabischLotSoort::Onbekend;
    LotTraditie Traditie = LotTraditie::ArabischLatijns;
    LotTerm Basis;
    LotTerm Plus;
    LotTerm Min;
    bool NachtOmkeren = false; // in a night chart Plus and Min change places
    std::string Bron;          // the classical passages that give the formula
    VDV_RECORD(LotDefinitie, Lot, Traditie, Basis, Plus, Min, NachtOmkeren, Bron)
};

} // namespace vdv
