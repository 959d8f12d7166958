#pragma once

// One backup file found on disk. Never written to the settings file.

#include "core/base/Record.h"
#include "core/enums/BackupReden.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <string>

namespace vdv {

struct BackupBestand {
    std::string Pad;   // full path of the backup file
    DateTime Tijdstip; // moment of the backup; equality compares the instant, not the kind
    std::int64_t GrootteBytes = 0;
    BackupReden Reden = BackupReden::Handmatig;
    // Taken from a database that failed its integrity check (the name says so).
    bool VanBeschadigdeDatabase = false;
    // A file the program found and took in (the relocation's old file, what an interrupted
    // restore left), not a copy it made before a step of its own (the name says so).
    bool Geadopteerd = false;
    VDV_RECORD(BackupBestand, Pad, Tijdstip, GrootteBytes, Reden, VanBeschadigdeDatabase, Geadopteerd)
};

} // namespace vdv
