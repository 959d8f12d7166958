#pragma once

// Mirror-point mode: none; over the Cancer-Capricorn axis; own-sign mode (the aspect engine treats
// EigenTeken like KreeftSteenbok).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_SPIEGELPUNTMODUS_LEDEN(X) X(Geen, 0) X(KreeftSteenbok, 1) X(EigenTeken, 2)
VDV_ENUM(SpiegelpuntModus, VDV_SPIEGELPUNTMODUS_LEDEN)

} // namespace vdv
