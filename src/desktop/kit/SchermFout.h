#pragma once

// What the desktop itself refuses while a screen works, as a kind its text names
// (desktop/kit/FoutTekst.h). The message is the Dutch line for the log.

#include "core/base/Enum.h"
#include "core/base/SoortFout.h"

namespace vdv {

// TijdzoneOnbekend names the zone id ({0}) that the time-zone database does not know.
#define VDV_SCHERMFOUTSOORT_LEDEN(X) X(ActieveKaartGewijzigd, 0) X(GeenActieveKaart, 1) X(TijdzoneOnbekend, 2)
VDV_ENUM(SchermFoutSoort, VDV_SCHERMFOUTSOORT_LEDEN)

using SchermFout = SoortFout<SchermFoutSoort, OngeldigeBewerkingFout>;

} // namespace vdv
