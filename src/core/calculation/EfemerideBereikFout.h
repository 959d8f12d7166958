#pragma once

// A moment the ephemeris files do not reach: the library refused it, so no body that needs
// the files has a position then. The computation fails with the years named, rather than
// going on with the points it did get; a screen says so in the user's language.
//
// Values: the year asked, and the first and the last year the files cover, in astronomical
// numbering (0 is 1 BC, -5400 is 5401 BC), as whole numbers.

#include "core/base/Enum.h"
#include "core/base/SoortFout.h"

#include <stdexcept>

namespace vdv {

#define VDV_EFEMERIDEWEIGERING_LEDEN(X) X(BuitenBereik, 0)
VDV_ENUM(EfemerideWeigering, VDV_EFEMERIDEWEIGERING_LEDEN)

using EfemerideBereikFout = SoortFout<EfemerideWeigering, std::runtime_error>;

} // namespace vdv
