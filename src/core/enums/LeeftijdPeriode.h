#pragma once

// Stage of life: youth, adulthood, old age.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_LEEFTIJDPERIODE_LEDEN(X) X(Jeugd, 0) X(Volwassenheid, 1) X(Ouderdom, 2)
VDV_ENUM(LeeftijdPeriode, VDV_LEEFTIJDPERIODE_LEDEN)

} // namespace vdv
