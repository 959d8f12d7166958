#pragma once

// Whose orbital nodes are shown: those with valid nodes, all seven, or only the outer planets.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PLANETENKNOPENSET_LEDEN(X) X(GeldigeBaanknopen, 0) X(AlleZeven, 1) X(AlleenBuitenplaneten, 2)
VDV_ENUM(PlanetenKnopenSet, VDV_PLANETENKNOPENSET_LEDEN)

} // namespace vdv
