#pragma once

// Eclipse class of a prenatal moment: none; total, annular or partial solar; total or partial lunar.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_PRENATAALECLIPSKLASSE_LEDEN(X) \
    X(Geen, 0) X(ZonsTotaal, 1) X(ZonsRingvormig, 2) X(ZonsGedeeltelijk, 3) X(MaansTotaal, 4) \
    X(MaansGedeeltelijk, 5)
// clang-format on
VDV_ENUM(PrenataalEclipsKlasse, VDV_PRENATAALECLIPSKLASSE_LEDEN)

} // namespace vdv
