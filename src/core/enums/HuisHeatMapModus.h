#pragma once

// Colouring of houses by essential, accidental or combined score.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_HUISHEATMAPMODUS_LEDEN(X) X(Geen, 0) X(EssentieelTotaal, 1) X(AccidenteelTotaal, 2) X(Gecombineerd, 3)
VDV_ENUM(HuisHeatMapModus, VDV_HUISHEATMAPMODUS_LEDEN)

} // namespace vdv
