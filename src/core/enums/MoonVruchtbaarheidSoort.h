#pragma once

// Fertility class used for the Moon: neutral, fertile, barren.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_MOONVRUCHTBAARHEIDSOORT_LEDEN(X) X(Neutraal, 0) X(Vruchtbaar, 1) X(Onvruchtbaar, 2)
VDV_ENUM(MoonVruchtbaarheidSoort, VDV_MOONVRUCHTBAARHEIDSOORT_LEDEN)

} // namespace vdv
