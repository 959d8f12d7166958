#pragma once

// Result of an integrity check of the user database.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_INTEGRITEITRESULTAAT_LEDEN(X) X(Ok, 0) X(Corrupt, 1) X(NietBereikbaar, 2)
VDV_ENUM(IntegriteitResultaat, VDV_INTEGRITEITRESULTAAT_LEDEN)

} // namespace vdv
