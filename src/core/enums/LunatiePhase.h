#pragma once

// The eight lunation phases: new, crescent, first quarter, gibbous, full, disseminating, last quarter,
// balsamic.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_LUNATIEPHASE_LEDEN(X) \
    X(Nieuw, 0) X(Wassend, 1) X(EersteKwartier, 2) X(Gibbeus, 3) X(Vol, 4) X(Verdelend, 5) \
    X(LaatsteKwartier, 6) X(Balsamisch, 7)
// clang-format on
VDV_ENUM(LunatiePhase, VDV_LUNATIEPHASE_LEDEN)

} // namespace vdv
