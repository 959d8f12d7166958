#pragma once

// The words a lot formula of the horary judgement is written with, and the semicolon and
// colon between its formula, its source and the passages cited, as the language sets them.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_LOTFORMULEWOORDSOORT_LEDEN(X) \
    X(Nacht, 0) X(Fortuin, 1) X(Geest, 2) X(Cusp, 3) X(Heer, 4) X(OnderDeStralen, 5) X(Bron, 6) \
    X(Puntkomma, 7) X(Dubbelepunt, 8)
// clang-format on
VDV_ENUM(LotFormuleWoordSoort, VDV_LOTFORMULEWOORDSOORT_LEDEN)

} // namespace vdv
