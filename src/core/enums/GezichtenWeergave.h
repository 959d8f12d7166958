#pragma once

// Faces shown as a table, a ring, or both.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_GEZICHTENWEERGAVE_LEDEN(X) X(Tabel, 0) X(Ring, 1) X(Beide, 2)
VDV_ENUM(GezichtenWeergave, VDV_GEZICHTENWEERGAVE_LEDEN)

} // namespace vdv
