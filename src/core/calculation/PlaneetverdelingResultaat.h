#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/HemisfeerTelling.h"
#include "core/calculation/HoogteHemisfeerTelling.h"
#include "core/calculation/KwadrantTelling.h"
#include "core/calculation/VerdeeldPunt.h"

namespace vdv {

// The distribution of a chart's points over quadrants and hemispheres.
struct PlaneetverdelingResultaat {
    Lijst<VerdeeldPunt> Punten;
    KwadrantTelling Kwadranten;
    HemisfeerTelling Hemisferen;
    HoogteHemisfeerTelling Hoogtes;
    VDV_RECORD(PlaneetverdelingResultaat, Punten, Kwadranten, Hemisferen, Hoogtes)
};

} // namespace vdv
