#pragma once

// The four principal phases.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_MAANKWARTAALFASE_LEDEN(X) X(NieuweMaan, 0) X(EersteKwartier, 1) X(VolleMaan, 2) X(LaatstKwartier, 3)
VDV_ENUM(MaanKwartaalFase, VDV_MAANKWARTAALFASE_LEDEN)

} // namespace vdv
