// The restore confirmation promises: "The current database is saved as a backup first. It
// appears in this list and is not cleaned up automatically." This holds the promise to the
// backup service: the database as it was before a restore is a backup of the list, and the
// clean-up, however short the retention, leaves it.
#include "composition/SqliteDatabaseBestanden.h"
#include "infrastructure/database/DatabaseWijzigingTracker.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "services/backup/BackupService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <optional>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;

TEST(HerstelBevestiging, TheDatabaseBeforeARestoreStaysInTheListThroughEveryCleanUp)
{
    TijdelijkeMap map;
    auto platform = std::make_shared<TestPlatform>(map.Pad());
    auto logger = std::make_shared<VastleggendeLogger>();
    auto settings = std::make_shared<AppSettingsService>(platform, logger);
    DateTime nu(2025, 3, 14, 8, 15, 0, 0, DateTimeKind::Utc);
    BackupService service{platform,
                          settings,
                          [&nu] { return nu; },
                          std::make_shared<SqliteDatabaseBestanden>(),
                          logger,
                          std::make_shared<DatabaseWijzigingTracker>()};
    service.ZetHerstelWachttijd(std::chrono::milliseconds(1));
    {
        SchemaInitializer schema(std::make_shared<SqliteConnectionFactory>(platform));
        schema.CreateSchemaIfMissing();
        schema.PasWalToePersistent();
    }
    OpenTest(platform->GetDatabasePath())->Exec("INSERT INTO Mappen (Naam) VALUES ('oud');");

    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    OpenTest(platform->GetDatabasePath())->Exec("INSERT INTO Mappen (Naam) VALUES ('na de backup')");
    nu = nu.AddMinutes(1);
    service.HerstelUit(backup);

    auto voorHerstel = [&]() -> std::optional<BackupBestand> {
        for (const auto& b : service.LijstBackups())
            if (b.Reden == BackupReden::VoorHerstel) return b;
        return std::nullopt;
    };
    const auto bewaard = voorHerstel();
    ASSERT_TRUE(bewaard.has_value());
    EXPECT_EQ(Getal(*OpenTest(bewaard->Pad), "SELECT COUNT(*) FROM Mappen"), 2); // what the restore replaced

    // A year later, with the shortest retention and more backups than it keeps.
    settings->WerkBij([](AppSettings& s) { s.Backup->BewaarDagen = 1; });
    nu = nu.AddDays(365);
    for (int i = 0; i < 5; ++i) {
        nu = nu.AddMinutes(1);
        service.MaakBackup(BackupReden::Handmatig);
    }
    service.Opruimen();
    const auto naOpruimen = voorHerstel();
    ASSERT_TRUE(naOpruimen.has_value());
    EXPECT_EQ(naOpruimen->Pad, bewaard->Pad);
}

} // namespace
} // namespace vdv
