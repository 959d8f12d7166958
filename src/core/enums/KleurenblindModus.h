/*
 * Declares the colour-blindness choices from one name-and-number list, with Geen (none) as 0.
 */
#pragma once

// Colour-blind palette.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_KLEURENBLINDMODUS_LEDEN(X) X(Geen, 0) X(Deuteranopia, 1) X(Protanopia, 2) X(Tritanopia, 3)
VDV_ENUM(KleurenblindModus, VDV_KLEURENBLINDMODUS_LEDEN)

} // namespace vdv
