#pragma once

// Direct or converse direction.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DIRECTIERICHTING_LEDEN(X) X(Direct, 0) X(Convers, 1)
VDV_ENUM(DirectieRichting, VDV_DIRECTIERICHTING_LEDEN)

} // namespace vdv
