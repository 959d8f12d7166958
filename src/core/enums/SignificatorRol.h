#pragma once

// Role of a planet in a horary chart: other, querent, co-significator, quesited, modern querent,
// modern quesited, Chiron.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_SIGNIFICATORROL_LEDEN(X) \
    X(Overig, 0) X(Vrager, 1) X(CoSignificator, 2) X(Gevraagde, 3) X(ModerneVrager, 4) X(ModerneGevraagde, 5) \
    X(Chiron, 6)
// clang-format on
VDV_ENUM(SignificatorRol, VDV_SIGNIFICATORROL_LEDEN)

} // namespace vdv
