#pragma once

// Circumambulation over the whole chart, or for the length of life.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_CIRCUMAMBULATIEMODUS_LEDEN(X) X(Thema, 0) X(Levensduur, 1)
VDV_ENUM(CircumambulatieModus, VDV_CIRCUMAMBULATIEMODUS_LEDEN)

} // namespace vdv
