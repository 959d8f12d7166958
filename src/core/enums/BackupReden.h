#pragma once

// Why a backup was made: by hand, on exit, daily, before a schema migration, before a restore, before
// an import.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_BACKUPREDEN_LEDEN(X) \
    X(Handmatig, 0) X(BijAfsluiten, 1) X(Dagelijks, 2) X(VoorMigratie, 3) X(VoorHerstel, 4) X(VoorImport, 5)
// clang-format on
VDV_ENUM(BackupReden, VDV_BACKUPREDEN_LEDEN)

} // namespace vdv
