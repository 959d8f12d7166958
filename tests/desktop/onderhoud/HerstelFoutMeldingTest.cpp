// What the user reads after a restore that failed: a restore that stopped for want of a
// safety backup says that nothing was restored, in the user's language.
#include "desktop/onderhoud/HerstelFoutMelding.h"

#include "core/base/Fouten.h"
#include "localization/LocalizationService.h"
#include "services/backup/BackupService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(HerstelFoutMeldingTest, ARestoreWithoutSafetyBackupSaysNothingWasRestored)
{
    const auto zonderVangnet = std::make_exception_ptr(VeiligheidsBackupMisluktFout("schijf vol"));
    const auto anders = std::make_exception_ptr(IoFout("Backup niet gevonden: /x.db"));
    struct Geval {
        const char* Taal;
        const char* Begin; // of the message for a missing safety backup
        const char* Algemeen;
    };
    const Geval gevallen[] = {
        {"nl", "Herstel afgebroken: er kon geen veiligheidsbackup", "Herstel mislukt\nBackup niet gevonden: /x.db"},
        {"en", "Restore cancelled: a safety backup", "Restore failed\nBackup niet gevonden: /x.db"},
        {"de", "Wiederherstellung abgebrochen: Es konnte kein Sicherheitsbackup",
         "Wiederherstellung fehlgeschlagen\nBackup niet gevonden: /x.db"},
        {"fr", "Restauration annulée\u00a0: aucune sauvegarde de sécurité",
         "Restauration échouée\nBackup niet gevonden: /x.db"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        const auto& teksten = LocalizationService::StringsFor(g.Taal);
        EXPECT_TRUE(HerstelFoutMelding::Voor(teksten, zonderVangnet).starts_with(g.Begin))
            << HerstelFoutMelding::Voor(teksten, zonderVangnet);
        EXPECT_EQ(HerstelFoutMelding::Voor(teksten, anders), g.Algemeen);
    }
}

} // namespace
} // namespace vdv
