/*
 * Puts the chosen database and a separate backup folder in front of a wrapped platform service.
 * Maak derives both from the outcome of the database choice, and the constructor refuses blank
 * paths, so the getters can rely on them.
 */
#include "infrastructure/database/AccDatabasePlatformService.h"

#include "core/base/Fouten.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

namespace {

bool IsLeeg(const std::string& s)
{
    // The unsigned char parameter keeps isspace defined for bytes above 127, as in UTF-8 paths.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

AccDatabasePlatformService::AccDatabasePlatformService(std::shared_ptr<IPlatformService> binnen,
                                                       std::string databasePad, std::string backupMap, bool gedeeld)
    : DoorgeefPlatformService(std::move(binnen)), databasePad_(std::move(databasePad)),
      backupMap_(std::move(backupMap)), gedeeld_(gedeeld)
{
    // The checks read the fields because the parameters have already been moved from.
    if (IsLeeg(databasePad_)) throw ArgumentFout("Leeg pad.", "databasePad");
    if (IsLeeg(backupMap_)) throw ArgumentFout("Leeg pad.", "backupMap");
}

std::shared_ptr<AccDatabasePlatformService> AccDatabasePlatformService::Maak(std::shared_ptr<IPlatformService> kaal,
                                                                             const AccDatabaseUitkomst& keuze)
{
    if (!kaal) throw ArgumentNullFout("kaal");
    // IsKopie also covers EigenNieuw: /acc/databasekopie/a.db then gives
    // /acc/databasekopie/backups.
    const fs::path basis =
        keuze.IsKopie() ? fs::path(keuze.DatabasePad).parent_path() : fs::path(kaal->GetLokaleDataPath());
    return std::make_shared<AccDatabasePlatformService>(kaal, keuze.DatabasePad, (basis / "backups").string(),
                                                        keuze.Soort == AccDatabaseSoort::Gedeeld);
}

std::string AccDatabasePlatformService::GetBackupsPath()
{
    // The folder is created on request; an existing one is left as it is.
    fs::create_directories(backupMap_);
    return backupMap_;
}

std::optional<std::string> AccDatabasePlatformService::GetHerstelVangnetPath()
{
    if (!gedeeld_) return std::nullopt;
    // This asks the wrapped service, not the override above, so the result is not backupMap_.
    return Binnen().GetBackupsPath();
}

} // namespace vdv
