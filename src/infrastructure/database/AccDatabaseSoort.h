#pragma once

// Which user database an acceptance build works on: the shared one directly, one of its
// own (no shared one exists), an own copy of an older shared one, none because the
// shared one is newer, or none because it could not be read.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_ACCDATABASESOORT_LEDEN(X) X(Gedeeld, 0) X(EigenNieuw, 1) X(Kopie, 2) X(SchemaTeOud, 3) X(Onleesbaar, 4)
VDV_ENUM(AccDatabaseSoort, VDV_ACCDATABASESOORT_LEDEN)

} // namespace vdv
