#pragma once

// System of decan rulers: classical, modern, Indian.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DECANATENSYSTEEM_LEDEN(X) X(Klassiek, 0) X(Modern, 1) X(Indisch, 2)
VDV_ENUM(DecanatenSysteem, VDV_DECANATENSYSTEEM_LEDEN)

} // namespace vdv
