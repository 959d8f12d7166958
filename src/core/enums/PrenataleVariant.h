#pragma once

// Prenatal chart at the last syzygy, the last lunation (new moon), or the last eclipse before birth.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PRENATALEVARIANT_LEDEN(X) X(Syzygie, 0) X(Lunatie, 1) X(Eclips, 2)
VDV_ENUM(PrenataleVariant, VDV_PRENATALEVARIANT_LEDEN)

} // namespace vdv
