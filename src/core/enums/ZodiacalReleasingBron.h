#pragma once

// Lot from which zodiacal releasing starts: Spirit or Fortune.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ZODIACALRELEASINGBRON_LEDEN(X) X(LotVanGeest, 0) X(LotVanFortuin, 1)
VDV_ENUM(ZodiacalReleasingBron, VDV_ZODIACALRELEASINGBRON_LEDEN)

} // namespace vdv
