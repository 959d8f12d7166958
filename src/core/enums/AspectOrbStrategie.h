#pragma once

// Fixed orbs per aspect, or orbs from the planets' moieties after Vazud.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ASPECTORBSTRATEGIE_LEDEN(X) X(Vast, 0) X(MoietyVazud, 1)
VDV_ENUM(AspectOrbStrategie, VDV_ASPECTORBSTRATEGIE_LEDEN)

} // namespace vdv
