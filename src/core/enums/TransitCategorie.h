#pragma once

// Category of a transit event: to the person's chart, between transiting planets, of the Moon.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_TRANSITCATEGORIE_LEDEN(X) X(Persoonlijk, 0) X(Mundaan, 1) X(Maan, 2)
VDV_ENUM(TransitCategorie, VDV_TRANSITCATEGORIE_LEDEN)

} // namespace vdv
