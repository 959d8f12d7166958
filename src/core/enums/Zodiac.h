#pragma once

// The twelve signs, Aries to Pisces; the value times 30 is the sign's first degree.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ZODIAC_LEDEN(X) \
    X(Ram, 0) X(Stier, 1) X(Tweelingen, 2) X(Kreeft, 3) X(Leeuw, 4) X(Maagd, 5) X(Weegschaal, 6) \
    X(Schorpioen, 7) X(Boogschutter, 8) X(Steenbok, 9) X(Waterman, 10) X(Vissen, 11)
// clang-format on
VDV_ENUM(Zodiac, VDV_ZODIAC_LEDEN)

} // namespace vdv
