#pragma once

// Length of the period looked at; Aangepast is a custom range.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PERIODEKEUZE_LEDEN(X) X(Week, 0) X(Maand, 1) X(Kwartaal, 2) X(Jaar, 3) X(Aangepast, 4)
VDV_ENUM(PeriodeKeuze, VDV_PERIODEKEUZE_LEDEN)

} // namespace vdv
