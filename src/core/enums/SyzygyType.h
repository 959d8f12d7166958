#pragma once

// A syzygy is a new moon or a full moon.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_SYZYGYTYPE_LEDEN(X) X(NieuweManen, 0) X(VolleMaan, 1)
VDV_ENUM(SyzygyType, VDV_SYZYGYTYPE_LEDEN)

} // namespace vdv
