#pragma once

// Naming style of aspects in texts.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ASPECTTERMINOLOGIE_LEDEN(X) X(Didactisch, 0) X(GreenCanonisch, 1)
VDV_ENUM(AspectTerminologie, VDV_ASPECTTERMINOLOGIE_LEDEN)

} // namespace vdv
