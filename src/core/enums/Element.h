#pragma once

// Fire, earth, air, water.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ELEMENT_LEDEN(X) X(Vuur, 0) X(Aarde, 1) X(Lucht, 2) X(Water, 3)
VDV_ENUM(Element, VDV_ELEMENT_LEDEN)

} // namespace vdv
