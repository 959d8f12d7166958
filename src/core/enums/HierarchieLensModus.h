#pragma once

// Lens of the ruler hierarchy screen.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_HIERARCHIELENSMODUS_LEDEN(X) \
    X(Klassiek, 0) X(Almuten, 1) X(Hellenistisch, 2) X(Modern, 3) X(IndianeDecanaten, 4) X(Evolutionair, 5)
// clang-format on
VDV_ENUM(HierarchieLensModus, VDV_HIERARCHIELENSMODUS_LEDEN)

} // namespace vdv
