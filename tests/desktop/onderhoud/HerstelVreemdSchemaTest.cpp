// As the user meets it: the main window over the program's own services on a temporary
// home folder, and a backup in the backup folder whose person table hides a CHECK between
// two comments, restored from the backup dialog. The restore is refused with the reason
// in the user's language, the live database is left to the byte, and the next person is
// saved.
#include "composition/EigenSchema.h"
#include "core/interfaces/IPersonRepository.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/shell/HoofdvensterOpbouw.h"
#include "desktop/support/BackupInDialoog.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "support/DatabaseInhoud.h"
#include "support/TijdelijkeMap.h"

#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace vdv {
namespace {

namespace fs = std::filesystem;

constexpr int Wacht = 30000;

TEST(HerstelVreemdSchemaTest, ABackupWithACheckHiddenBetweenCommentsIsRefusedFromTheDialog)
{
    test::Taal en("en");
    test::TijdelijkeMap home;
    auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
    auto personen = opstart.Diensten->Geef<IPersonRepository>();
    auto eerste = std::make_shared<Persoon>();
    eerste->Voornaam = "Blijft";
    personen->Add(eerste);

    const auto map = fs::path(opstart.Platform->GetBackupsPath());
    fs::create_directories(map);
    const auto vreemd = (map / "vededuvezi_20240101_120000_Handmatig.db").string();
    EigenSchema::BrengOpSchema(vreemd);
    testhulp::OpenTest(vreemd)->Exec(
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'AUTOINCREMENT,', "
        "'AUTOINCREMENT /* Anne''s */ CHECK (Id <= 1) /* isn''t it */,') WHERE name = 'Personen';");
    SqliteVerbindingsPool::Gedeeld().LeegAlles();

    testhulp::GescripteDialogHost dialogen;
    auto vm = HoofdvensterOpbouw::Maak(opstart.Diensten, dialogen);
    std::optional<std::exception_ptr> klaar;
    vm->Initialiseer([&](std::exception_ptr fout) { klaar = fout; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar.has_value(); }, Wacht));

    auto* dialoog = testhulp::KiesBackupInDialoog(*vm, dialogen, vreemd, Wacht);
    ASSERT_NE(dialoog, nullptr);
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    const std::string live = opstart.Platform->GetDatabasePath();
    const auto voor = test::DatabaseInhoud(live);
    dialoog->herstelCommand()->execute();
    auto* vraag = dialogen.Laatste<BevestigDialogViewModel>();
    ASSERT_NE(vraag, nullptr);
    vraag->ja();
    BerichtDialogViewModel* melding = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (melding = dialogen.Laatste<BerichtDialogViewModel>()) != nullptr; }, Wacht));
    EXPECT_EQ(melding->bericht().toStdString(),
              "Restore failed\nThe backup vededuvezi_20240101_120000_Handmatig.db is not a database of this program. "
              "Nothing was restored.");
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    EXPECT_TRUE(test::DatabaseInhoud(live) == voor) << "the live database changed";

    // The live database goes on as before: the person is there and the next one is saved.
    auto tweede = std::make_shared<Persoon>();
    tweede->Voornaam = "Nieuw";
    EXPECT_EQ(personen->Add(tweede)->Id, 2);
    EXPECT_EQ(personen->GetAll().size(), 2u);
    vm->Dispose();
}

} // namespace
} // namespace vdv
