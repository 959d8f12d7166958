#pragma once

#include "core/base/Enum.h"

namespace vdv {

// Whether the stored positions of a composite chart can be shown under the current
// zodiac settings, and if not, why.
// clang-format off
#define VDV_COMPOSIETVERTROUWENREDEN_LEDEN(X) \
    X(Vertrouwd, 0)        /* the stored frame matches the current settings */ \
    X(GeenContext, 1)      /* the chart lacks the stored frame */ \
    X(FactorAfwijkend, 2)  /* the stored harmonic factor is not 1 */ \
    X(KaderAfwijkend, 3)   /* another zodiac, or for a sidereal one another ayanamsa or offset */
// clang-format on
VDV_ENUM(ComposietVertrouwenReden, VDV_COMPOSIETVERTROUWENREDEN_LEDEN)

} // namespace vdv
