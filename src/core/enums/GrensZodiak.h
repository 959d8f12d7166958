#pragma once

// Zodiac in which terms are taken.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_GRENSZODIAK_LEDEN(X) X(Tropisch, 0) X(Siderisch, 1)
VDV_ENUM(GrensZodiak, VDV_GRENSZODIAK_LEDEN)

} // namespace vdv
