#pragma once

// Lots shown in zodiacal releasing: Spirit and Fortune, or all four.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ZRLOTSSET_LEDEN(X) X(GeestEnFortuin, 0) X(AlleVier, 1)
VDV_ENUM(ZRLotsSet, VDV_ZRLOTSSET_LEDEN)

} // namespace vdv
