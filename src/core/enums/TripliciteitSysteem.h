#pragma once

// Triplicity rulers after Doradedoz or after Ptolemy.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TRIPLICITEITSYSTEEM_LEDEN(X) X(Dorotheaans, 0) X(Ptolemaeisch, 1)
VDV_ENUM(TripliciteitSysteem, VDV_TRIPLICITEITSYSTEEM_LEDEN)

} // namespace vdv
