#pragma once

#include "core/base/Enum.h"

namespace vdv {

// Above (houses 7-12) or below (houses 1-6) the horizon.
#define VDV_HOOGTEHEMISFEER_LEDEN(X) X(Boven, 0) X(Onder, 1)
VDV_ENUM(HoogteHemisfeer, VDV_HOOGTEHEMISFEER_LEDEN)

} // namespace vdv
