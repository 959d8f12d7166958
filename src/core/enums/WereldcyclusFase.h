#pragma once

// Phase of a planetary-pair world cycle: conjunction, waxing square, opposition, waning square, waxing
// trine, waning trine; an undetermined phase is 99, not 6.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_WERELDCYCLUSFASE_LEDEN(X) \
    X(Conjunctie, 0) X(OpgaandVierkant, 1) X(Oppositie, 2) X(NeergaandVierkant, 3) X(OpgaandDriehoek, 4) \
    X(NeergaandDriehoek, 5) X(Onbekend, 99)
// clang-format on
VDV_ENUM(WereldcyclusFase, VDV_WERELDCYCLUSFASE_LEDEN)

} // namespace vdv
