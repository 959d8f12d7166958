#pragma once

// How the user left the database repair window; only HerstelGelukt and NieuweDatabase
// continue the start.

#include "core/base/Enum.h"

namespace vdv {

#define VDV_HERSTELRESULTAAT_LEDEN(X) X(Geen, 0) X(HerstelGelukt, 1) X(NieuweDatabase, 2) X(Afsluiten, 3)
VDV_ENUM(HerstelResultaat, VDV_HERSTELRESULTAAT_LEDEN)

} // namespace vdv
