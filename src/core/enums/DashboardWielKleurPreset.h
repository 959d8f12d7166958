#pragma once

// Colour preset of the dashboard wheel.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DASHBOARDWIELKLEURPRESET_LEDEN(X) X(Pastel, 0) X(HeldereKleuren, 1) X(ZwartWit, 2)
VDV_ENUM(DashboardWielKleurPreset, VDV_DASHBOARDWIELKLEURPRESET_LEDEN)

} // namespace vdv
