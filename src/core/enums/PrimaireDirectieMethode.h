#pragma once

// Method of primary directions.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PRIMAIREDIRECTIEMETHODE_LEDEN(X) X(Ptolemaeisch, 0) X(Placidus, 1) X(Regiomontanus, 2)
VDV_ENUM(PrimaireDirectieMethode, VDV_PRIMAIREDIRECTIEMETHODE_LEDEN)

} // namespace vdv
