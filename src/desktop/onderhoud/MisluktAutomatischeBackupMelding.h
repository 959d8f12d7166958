#pragma once

// The message of an automatic backup (at exit, the daily one) that was not made, as the next
// start shows it: which backup, when (local time, in the language's date form), and why (the
// system's reason, or that the log file names it).

#include "core/settings/BackupInstellingen.h"
#include "localization/IAppStrings.h"

#include <string>

namespace vdv {

class MisluktAutomatischeBackupMelding {
public:
    MisluktAutomatischeBackupMelding() = delete;

    static std::string Tekst(const MisluktAutomatischeBackup& mislukt, const IAppStrings& teksten);
};

} // namespace vdv
