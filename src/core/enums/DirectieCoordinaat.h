#pragma once

// Directions in the zodiac, or in mundo with or without the promissor's latitude.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DIRECTIECOORDINAAT_LEDEN(X) X(InZodiaco, 0) X(InMundoMetBreedte, 1) X(InMundoZonderBreedte, 2)
VDV_ENUM(DirectieCoordinaat, VDV_DIRECTIECOORDINAAT_LEDEN)

} // namespace vdv
