#pragma once

// Significator sets of the almuten calculation: five points after Ibn Ezra, five after Vazud, seven
// points (experimental).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ALMUTENSIGNIFICATORENSET_LEDEN(X) X(IbnEzra5Punts, 0) X(Vazud5Punts, 1) X(Modern7PuntsExperimenteel, 2)
VDV_ENUM(AlmutenSignificatorenSet, VDV_ALMUTENSIGNIFICATORENSET_LEDEN)

} // namespace vdv
