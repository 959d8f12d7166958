#pragma once

// Side of an aspect: none, right-hand, left-hand.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ASPECTKANT_LEDEN(X) X(Geen, 0) X(Dexter, 1) X(Sinister, 2)
VDV_ENUM(AspectKant, VDV_ASPECTKANT_LEDEN)

} // namespace vdv
