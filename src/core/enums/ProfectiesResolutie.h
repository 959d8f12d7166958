#pragma once

// Profection step: year, month, day.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PROFECTIESRESOLUTIE_LEDEN(X) X(Jaar, 0) X(Maand, 1) X(Dag, 2)
VDV_ENUM(ProfectiesResolutie, VDV_PROFECTIESRESOLUTIE_LEDEN)

} // namespace vdv
