#pragma once

// Which degree counts at a prenatal full moon: the rule of Ibn Ezra and Bonatti, or of Ptolemy and
// Doradedoz.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_SYZYGYOPPOSITIEREGEL_LEDEN(X) X(IbnEzraBonatti, 0) X(PtolemyDoradedoz, 1)
VDV_ENUM(SyzygyOppositieRegel, VDV_SYZYGYOPPOSITIEREGEL_LEDEN)

} // namespace vdv
