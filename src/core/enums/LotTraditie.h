#pragma once

// Tradition from which a lot formula is taken.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_LOTTRADITIE_LEDEN(X) \
    X(ArabischLatijns, 0) X(Hellenistisch, 1) X(Vazud, 2) X(Firmicus, 3) X(Davuvi, 4) X(Hermes, 5)
// clang-format on
VDV_ENUM(LotTraditie, VDV_LOTTRADITIE_LEDEN)

} // namespace vdv
