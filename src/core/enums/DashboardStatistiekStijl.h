#pragma once

// Statistics in colour or black and white.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DASHBOARDSTATISTIEKSTIJL_LEDEN(X) X(Kleur, 0) X(ZwartWit, 1)
VDV_ENUM(DashboardStatistiekStijl, VDV_DASHBOARDSTATISTIEKSTIJL_LEDEN)

} // namespace vdv
