#pragma once

// Kind of a reception; Gemengd is a mixed reception.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_RECEPTIETYPE_LEDEN(X) \
    X(Domicilie, 0) X(Verhoging, 1) X(Gemengd, 2) X(Tripliciteit, 3) X(Term, 4) X(Gezicht, 5)
// clang-format on
VDV_ENUM(ReceptieType, VDV_RECEPTIETYPE_LEDEN)

} // namespace vdv
