#pragma once

// Sections of a horary judgement text, in this order.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_OORDEELSECTIESOORT_LEDEN(X) \
    X(Opening, 0) X(Significatoren, 1) X(Perfectieroute, 2) X(Context, 3) X(Samenvatting, 4)
// clang-format on
VDV_ENUM(OordeelSectieSoort, VDV_OORDEELSECTIESOORT_LEDEN)

} // namespace vdv
