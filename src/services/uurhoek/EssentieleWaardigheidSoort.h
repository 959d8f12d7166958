#pragma once

// The kinds of essential dignity that a significator line of the horary judgement names.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_ESSENTIELEWAARDIGHEIDSOORT_LEDEN(X) \
    X(Domicilie, 0) X(Verhoging, 1) X(Tripliciteit, 2) X(Term, 3) X(Gezicht, 4) X(Vernietiging, 5) X(Val, 6) \
    X(Peregrien, 7)
// clang-format on
VDV_ENUM(EssentieleWaardigheidSoort, VDV_ESSENTIELEWAARDIGHEIDSOORT_LEDEN)

} // namespace vdv
