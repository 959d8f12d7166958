// What the user reads after a restore that failed: a restore that stopped for want of a
// safety backup says that nothing was restored, in the user's language.
#include "desktop/onderhoud/HerstelFoutMelding.h"

#include "core/base/Fouten.h"
#include "localization/LocalizationService.h"
#include "services/backup/BackupService.h"
#include "services/backup/HerstelWeigering.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(HerstelFoutMeldingTest, ARestoreWithoutSafetyBackupSaysNothingWasRestored)
{
    const auto zonderVangnet = std::make_exception_ptr(VeiligheidsBackupMisluktFout("schijf vol"));
    const auto anders = std::make_exception_ptr(
        HerstelIoFout(HerstelWeigering::BackupNietGevonden, "Backup niet gevonden: /x.db", {"x.db"}));
    const auto zonderSoort = std::make_exception_ptr(IoFout("Backup niet gevonden: /x.db"));
    struct Geval {
        const char* Taal;
        const char* Begin; // of the message for a missing safety backup
        const char* Algemeen;
        const char* ZonderSoort; // the failure's own message is for the log
    };
    const Geval gevallen[] = {
        {"nl", "Herstel afgebroken: er kon geen veiligheidsbackup", "Herstel mislukt\nDe backup x.db is niet gevonden.",
         "Herstel mislukt\nEr ging iets mis. Het logbestand bevat de details."},
        {"en", "Restore cancelled: a safety backup", "Restore failed\nThe backup x.db was not found.",
         "Restore failed\nSomething went wrong. The log file holds the details."},
        {"de", "Wiederherstellung abgebrochen: Es konnte kein Sicherheitsbackup",
         "Wiederherstellung fehlgeschlagen\nDas Backup x.db wurde nicht gefunden.",
         "Wiederherstellung fehlgeschlagen\nEtwas ist schiefgegangen. Die Protokolldatei enthält die Einzelheiten."},
        {"fr", "Restauration annulée\u00a0: aucune sauvegarde de sécurité",
         "Restauration échouée\nLa sauvegarde x.db est introuvable.",
         "Restauration échouée\nUne erreur s'est produite. Le fichier journal contient les détails."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        const auto& teksten = LocalizationService::StringsFor(g.Taal);
        EXPECT_TRUE(HerstelFoutMelding::Voor(teksten, zonderVangnet).starts_with(g.Begin))
            << HerstelFoutMelding::Voor(teksten, zonderVangnet);
        EXPECT_EQ(HerstelFoutMelding::Voor(teksten, anders), g.Algemeen);
        EXPECT_EQ(HerstelFoutMelding::Voor(teksten, zonderSoort), g.ZonderSoort);
    }
}

} // namespace
} // namespace vdv
