#pragma once

// Why a restore of a backup was refused or ended badly, as a kind a screen names in the
// user's language. The error's message is the Dutch line with its details for the log; the
// values are the file names the text shows.

#include "core/base/Enum.h"
#include "core/base/SoortFout.h"

namespace vdv {

#define VDV_HERSTELWEIGERING_LEDEN(X)                                                                                  \
    X(TeKlein, 0)                                                                                                      \
    X(Onleesbaar, 1)                                                                                                   \
    X(BackupVergrendeld, 2)                                                                                            \
    X(Beschadigd, 3)                                                                                                   \
    X(VreemdeDatabase, 4)                                                                                              \
    X(BackupNietGevonden, 5)                                                                                           \
    X(DatabaseVergrendeld, 6)                                                                                          \
    X(TerugzettenMislukt, 7)                                                                                           \
    X(TellerBuitenBereik, 8)                                                                                           \
    X(LosseVerwijzing, 9)
VDV_ENUM(HerstelWeigering, VDV_HERSTELWEIGERING_LEDEN)

// The backup itself is not fit (too small, unreadable, damaged, not this program's, a
// counter at its limit, a row that names a row not there); value: the backup's file name.
using HerstelGeweigerdFout = SoortFout<HerstelWeigering, OngeldigeBewerkingFout>;
// A file was in use or missing, or putting the old database back failed; for
// TerugzettenMislukt the value is the path where the original database now stands.
using HerstelIoFout = SoortFout<HerstelWeigering, IoFout>;

} // namespace vdv
