#pragma once

#include "core/base/Enum.h"

namespace vdv {

// The life theme a return-location search optimises for.
#define VDV_SOLAARTHEMA_LEDEN(X) X(Geen, 0) X(Geld, 1) X(Familie, 2) X(Gezondheid, 3) X(Carriere, 4) X(Liefde, 5)
VDV_ENUM(SolaarThema, VDV_SOLAARTHEMA_LEDEN)

} // namespace vdv
