/*
 * Each pass pairs a folder with a test on file names, and the counts of all passes add up to one
 * total that is both logged and returned. The folders come from the platform service, the caller
 * and the stored settings. An exception skips the passes that remain and logs a warning, while the
 * counts added before it still reach the log and the caller.
 */
#include "composition/PriveGegevens.h"

#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "services/settings/AppSettingsService.h"

#include <filesystem>

namespace vdv {

namespace fs = std::filesystem;

namespace {

void Tel(PriveOpslag::Aanscherping& totaal, const PriveOpslag::Aanscherping& a)
{
    totaal.Mappen += a.Mappen;
    totaal.Bestanden += a.Bestanden;
}

} // namespace

PriveOpslag::Aanscherping PriveGegevens::ScherpAan(ServiceContainer& d, const std::string& logMap)
{
    auto logger = d.Geef<ISternwaldLogger>();
    PriveOpslag::Aanscherping totaal;
    try {
        auto platform = d.Geef<IPlatformService>();
        // The prefix also covers the files SQLite puts beside the database, such as
        // vededuvezi.db-wal and vededuvezi.db-shm. Backups have an underscore where the database
        // has its dot, so no name passes both tests.
        const auto database = [](std::string_view n) { return n.starts_with("vededuvezi.db"); };
        const auto backup = [](std::string_view n) { return n.starts_with("vededuvezi_"); };
        Tel(totaal, PriveOpslag::ScherpAan(fs::path(platform->GetDatabasePath()).parent_path().string(), database));
        Tel(totaal, PriveOpslag::ScherpAan(platform->GetBackupsPath(), backup));
        // The settings folder also holds the database of the oldest versions.
        Tel(totaal, PriveOpslag::ScherpAan(platform->GetUserDataPath(), [&](std::string_view n) {
                return n.starts_with(AppSettingsService::BestandsNaam) || database(n);
            }));
        if (!logMap.empty()) {
            Tel(totaal, PriveOpslag::ScherpAan(
                            logMap, [](std::string_view n) { return n.starts_with("debug") && n.ends_with(".log"); }));
        }
        const auto opgeslagen = d.Geef<AppSettingsService>()->Opgeslagen();
        if (opgeslagen->Backup && opgeslagen->Backup->AangepasteLocatie &&
            !opgeslagen->Backup->AangepasteLocatie->empty()) {
            const auto& eigen = *opgeslagen->Backup->AangepasteLocatie;
            std::error_code ec;
            // With the error code, a location that is gone or out of reach gives false instead of
            // an exception.
            if (fs::is_directory(eigen, ec)) {
                for (const auto& e : fs::directory_iterator(eigen, ec)) {
                    const auto naam = e.path().filename().string();
                    // is_regular_file follows links, so a link to a file passes it; the separate
                    // link test keeps files elsewhere from being changed through this folder.
                    if (!backup(naam) || !e.is_regular_file(ec) || e.is_symlink(ec)) continue;
                    if (PriveOpslag::MaakPrive(e.path().string())) ++totaal.Bestanden;
                }
            }
        }
    } catch (const std::exception& e) {
        logger->Waarschuwing(std::string("[DB] Rechten van de gebruikersgegevens niet aangescherpt: ") + e.what());
    }
    if (totaal.Mappen > 0 || totaal.Bestanden > 0) {
        logger->Info("[DB] Rechten aangescherpt: " + std::to_string(totaal.Mappen) + " mappen en " +
                     std::to_string(totaal.Bestanden) +
                     " bestanden met gebruikersgegevens zijn nu alleen voor de eigenaar toegankelijk");
    }
    return totaal;
}

} // namespace vdv
