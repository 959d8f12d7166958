#pragma once

// The five essential dignities: domicile, exaltation, triplicity, term (bound), face.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DIGNITEITTYPE_LEDEN(X) X(Domicilie, 0) X(Verhoging, 1) X(Tripliciteit, 2) X(Term, 3) X(Gezicht, 4)
VDV_ENUM(DigniteitType, VDV_DIGNITEITTYPE_LEDEN)

} // namespace vdv
