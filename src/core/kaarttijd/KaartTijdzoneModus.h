#pragma once

#include "core/base/Enum.h"

namespace vdv {

// How a chart's wall-clock time is found: a named zone of the time-zone database, local mean
// time from the longitude (charts without a zone), or universal time only (composite and
// combined charts, which have no place of their own).
#define VDV_KAARTTIJDZONEMODUS_LEDEN(X) X(Zone, 0) X(Lmt, 1) X(Utc, 2)
VDV_ENUM(KaartTijdzoneModus, VDV_KAARTTIJDZONEMODUS_LEDEN)

} // namespace vdv
