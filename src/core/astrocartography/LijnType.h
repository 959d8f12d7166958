#pragma once

#include "core/base/Enum.h"

namespace vdv {

// The angle an astrocartography line belongs to.
#define VDV_LIJNTYPE_LEDEN(X) X(AC, 0) X(DC, 1) X(MC, 2) X(IC, 3)
VDV_ENUM(LijnType, VDV_LIJNTYPE_LEDEN)

} // namespace vdv
