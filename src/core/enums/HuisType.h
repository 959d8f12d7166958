#pragma once

// Angular, succedent, cadent house.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_HUISTYPE_LEDEN(X) X(Hoekig, 0) X(Succedeent, 1) X(Cadent, 2)
VDV_ENUM(HuisType, VDV_HUISTYPE_LEDEN)

} // namespace vdv
