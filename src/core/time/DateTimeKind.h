#pragma once

// Whether a DateTime is universal time, the machine's local time, or a clock reading
// whose zone is not stated.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DATETIMEKIND_LEDEN(X) X(Unspecified, 0) X(Utc, 1) X(Local, 2)
VDV_ENUM(DateTimeKind, VDV_DATETIMEKIND_LEDEN)

} // namespace vdv
