#pragma once

// The acceptance build's platform service: the chosen database path and a backup folder
// of its own; everything else is passed on to the wrapped service. In the shared case
// the safety copy of a restore goes into the normal installation's backup folder.

#include "core/interfaces/IPlatformService.h"
#include "infrastructure/database/AccDatabaseUitkomst.h"
#include "platform/paden/DoorgeefPlatformService.h"

#include <memory>
#include <string>

namespace vdv {

class AccDatabasePlatformService final : public DoorgeefPlatformService {
public:
    // A missing `binnen` is an ArgumentNullFout "binnen"; an empty or blank path an
    // ArgumentFout "Leeg pad." naming "databasePad" or "backupMap".
    AccDatabasePlatformService(std::shared_ptr<IPlatformService> binnen, std::string databasePad, std::string backupMap,
                               bool gedeeld);

    // Backup folder: for a copy or an own database the folder of the chosen database,
    // otherwise `kaal`'s local data folder, each + "backups". A missing service is an
    // ArgumentNullFout "kaal".
    static std::shared_ptr<AccDatabasePlatformService> Maak(std::shared_ptr<IPlatformService> kaal,
                                                            const AccDatabaseUitkomst& keuze);

    std::string GetDatabasePath() override { return databasePad_; }
    std::string GetBackupsPath() override;
    std::optional<std::string> GetHerstelVangnetPath() override;

private:
    std::string databasePad_;
    std::string backupMap_;
    bool gedeeld_;
};

} // namespace vdv
