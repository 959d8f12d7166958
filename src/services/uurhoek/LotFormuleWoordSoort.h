#pragma once

// The words a lot formula of the horary judgement is written with.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_LOTFORMULEWOORDSOORT_LEDEN(X) \
    X(Nacht, 0) X(Fortuin, 1) X(Geest, 2) X(Cusp, 3) X(Heer, 4) X(OnderDeStralen, 5) X(Bron, 6)
// clang-format on
VDV_ENUM(LotFormuleWoordSoort, VDV_LOTFORMULEWOORDSOORT_LEDEN)

} // namespace vdv
