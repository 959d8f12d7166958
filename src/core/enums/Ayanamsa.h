#pragma once

// The sidereal offset used when the zodiac is sidereal.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_AYANAMSA_LEDEN(X) \
    X(Lahiri, 0) X(Raman, 1) X(Krishnamurti, 2) X(Fagan_Bradley, 3) X(DeLuce, 4) X(Usha_Shashi, 5)
// clang-format on
VDV_ENUM(Ayanamsa, VDV_AYANAMSA_LEDEN)

} // namespace vdv
