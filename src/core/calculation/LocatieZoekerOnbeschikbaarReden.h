#pragma once

#include "core/base/Enum.h"

namespace vdv {

// Why a return-location finder cannot run for a chart: it has no moment to compute
// returns from, or its combined-chart context is not verified.
#define VDV_LOCATIEZOEKERONBESCHIKBAARREDEN_LEDEN(X) X(GeenGenererendMoment, 0) X(OngeverifieerdeContext, 1)
VDV_ENUM(LocatieZoekerOnbeschikbaarReden, VDV_LOCATIEZOEKERONBESCHIKBAARREDEN_LEDEN)

} // namespace vdv
