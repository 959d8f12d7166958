#pragma once

// Whether partner contacts are taken by zodiacal or by mundane rays.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_PARTNERSTRALEN_LEDEN(X) X(Zodiakaal, 0) X(Mundaan, 1)
VDV_ENUM(PartnerStralen, VDV_PARTNERSTRALEN_LEDEN)

} // namespace vdv
