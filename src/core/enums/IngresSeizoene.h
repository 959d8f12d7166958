#pragma once

// The four cardinal ingress points; the value is the ecliptic longitude in degrees (Herfstpunt is 180,
// not 2).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_INGRESSEIZOENE_LEDEN(X) X(Lentepunt, 0) X(Zomerpunt, 90) X(Herfstpunt, 180) X(Winterpunt, 270)
VDV_ENUM(IngresSeizoene, VDV_INGRESSEIZOENE_LEDEN)

} // namespace vdv
