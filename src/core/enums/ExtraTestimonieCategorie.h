#pragma once

// Categories of extra testimonies.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_EXTRATESTIMONIECATEGORIE_LEDEN(X) X(Declinatie, 0) X(AfgeleideHuizen, 1) X(Consideration, 2) X(Context, 3)
VDV_ENUM(ExtraTestimonieCategorie, VDV_EXTRATESTIMONIECATEGORIE_LEDEN)

} // namespace vdv
