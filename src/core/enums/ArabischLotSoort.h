#pragma once

// Kinds of Arabic lot.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ARABISCHLOTSOORT_LEDEN(X) \
    X(Onbekend, 0) X(Kinderen, 1) X(Ziekte, 2) X(Huwelijk, 3) X(Dood, 4) X(Reis, 5) X(Carriere, 6) \
    X(Vrienden, 7) X(Geest, 8) X(HuwelijkManDavuvi, 9) X(LiefdeAlBiruni, 10) X(Geloof, 11) \
    X(NoodzaakDavuvi, 12) X(ErosPaulus, 13) X(NoodzaakPaulus, 14) X(Vijanden, 15) X(Vader, 16)
// clang-format on
VDV_ENUM(ArabischLotSoort, VDV_ARABISCHLOTSOORT_LEDEN)

} // namespace vdv
