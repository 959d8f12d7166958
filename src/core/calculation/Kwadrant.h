#pragma once

#include "core/base/Enum.h"

namespace vdv {

// Quadrant of a house: 1-3, 4-6, 7-9, 10-12.
#define VDV_KWADRANT_LEDEN(X) X(Eerste, 1) X(Tweede, 2) X(Derde, 3) X(Vierde, 4)
VDV_ENUM(Kwadrant, VDV_KWADRANT_LEDEN)

} // namespace vdv
