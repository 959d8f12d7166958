#pragma once

// The special folders of Windows that the Windows platform service asks for.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_WINDOWSMAPSOORT_LEDEN(X) X(RoamingAppData, 0) X(LokaleAppData, 1) X(Documenten, 2) X(Profiel, 3)
VDV_ENUM(WindowsMapSoort, VDV_WINDOWSMAPSOORT_LEDEN)

} // namespace vdv
