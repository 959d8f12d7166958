#pragma once

// The unit of a horary timing estimate, after the slower of the significators' signs:
// days for cardinal, weeks for mutable, months for fixed signs.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TIMINGEENHEID_LEDEN(X) X(Dagen, 0) X(Weken, 1) X(Maanden, 2)
VDV_ENUM(TimingEenheid, VDV_TIMINGEENHEID_LEDEN)

} // namespace vdv
