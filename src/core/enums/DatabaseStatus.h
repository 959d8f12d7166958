#pragma once

// State of the user database: usable, not found, damaged, locked by another process, no access,
// or in a folder that cannot be written (the file itself may well be sound).

#include "core/base/Enum.h"

namespace vdv {

#define VDV_DATABASESTATUS_LEDEN(X)                                                                                    \
    X(Ok, 0) X(NietGevonden, 1) X(Corrupt, 2) X(Vergrendeld, 3) X(GeenToegang, 4) X(MapAlleenLezen, 5)
VDV_ENUM(DatabaseStatus, VDV_DATABASESTATUS_LEDEN)

} // namespace vdv
