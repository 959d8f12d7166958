#pragma once

// A moment the ephemeris files do not reach: the library refused it, so no body that needs
// the files has a position then. The computation fails with the years named, rather than
// going on with the points it did get; a screen says so in the user's language.
//
// Values: the moment asked, and the first and the last moment the files cover, in universal
// time to the minute as "5399-12-31 13:33" (the year in astronomical numbering, 0 is 1 BC and
// -5401 is 5402 BC; the Julian calendar before 15 October 1582).

#include "core/base/Enum.h"
#include "core/base/SoortFout.h"

#include <stdexcept>

namespace vdv {

#define VDV_EFEMERIDEWEIGERING_LEDEN(X) X(BuitenBereik, 0)
VDV_ENUM(EfemerideWeigering, VDV_EFEMERIDEWEIGERING_LEDEN)

using EfemerideBereikFout = SoortFout<EfemerideWeigering, std::runtime_error>;

} // namespace vdv
