#pragma once

// Clock of the decennials: months of 30 days after Davuvi, or tropical months.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DECENNIALSKLOK_LEDEN(X) X(DavuviDertigDagen, 0) X(TropischeMaand, 1)
VDV_ENUM(DecennialsKlok, VDV_DECENNIALSKLOK_LEDEN)

} // namespace vdv
