#pragma once

// The lists a transits document can hold: the transit aspects to the chart, the sign
// ingresses of the transiting bodies and their ingresses into the chart's houses.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TRANSITSEXPORTMODUS_LEDEN(X) X(Aspecten, 0) X(Tekenovergangen, 1) X(Huizenovergangen, 2)
VDV_ENUM(TransitsExportModus, VDV_TRANSITSEXPORTMODUS_LEDEN)

} // namespace vdv
