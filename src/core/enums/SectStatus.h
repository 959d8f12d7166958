#pragma once

// A planet in sect, contrary to sect, or neutral.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_SECTSTATUS_LEDEN(X) X(InSekte, 0) X(ContraSekte, 1) X(Neutraal, 2)
VDV_ENUM(SectStatus, VDV_SECTSTATUS_LEDEN)

} // namespace vdv
