#pragma once

#include "core/base/Enum.h"

namespace vdv {

// Which chart moment the astrocartography screen draws its lines for.
#define VDV_ASTROCARTOGRAFIEBRONMODUS_LEDEN(X) X(Nataal, 0) X(Solaar, 1) X(Vergelijken, 2) X(Ccg, 3)
VDV_ENUM(AstrocartografieBronModus, VDV_ASTROCARTOGRAFIEBRONMODUS_LEDEN)

} // namespace vdv
