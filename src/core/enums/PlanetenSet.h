#pragma once

// Which planets take part: the seven classical ones, plus the three outer planets, plus Chiron, plus a
// selection of asteroids (experimental).

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_PLANETENSET_LEDEN(X) \
    X(Klassieke7, 0) X(Plus3Buitenplaneten, 1) X(PlusChiron, 2) X(PlusAsteroidenSelectieExperimenteel, 3)
// clang-format on
VDV_ENUM(PlanetenSet, VDV_PLANETENSET_LEDEN)

} // namespace vdv
