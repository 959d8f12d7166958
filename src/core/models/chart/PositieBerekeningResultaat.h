#pragma once

// Computed positions together with their provenance.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"

namespace vdv {

struct PositieBerekeningResultaat {
    Lijst<PuntPositie> Posities;
    PositieHerkomst Herkomst;
    VDV_RECORD(PositieBerekeningResultaat, Posities, Herkomst)
};

} // namespace vdv
