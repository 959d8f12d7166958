// As the user meets it: the main window over the program's own services on a temporary
// home folder, a backup of the oldest database generation in the backup folder (a folder
// "Familie" with one person, from before folders had their own table), restored from the
// backup dialog. The window goes on on the restored data at once, without a restart: the
// side bar shows the old folder, the status says so, and the next save works.
#include "core/interfaces/IPersonRepository.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/personen/MapGroep.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/shell/HoofdvensterOpbouw.h"
#include "desktop/support/BackupInDialoog.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "infrastructure/hulp/OudsteGeneratie.h"
#include "support/TijdelijkeMap.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

constexpr int Wacht = 30000;

TEST(HerstelOudeVersieTest, ABackupOfTheOldestGenerationRestoredFromTheDialogIsUsedAtOnce)
{
    test::Taal nl("nl");
    test::TijdelijkeMap home;
    auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
    auto personen = opstart.Diensten->Geef<IPersonRepository>();
    auto nu = std::make_shared<Persoon>();
    nu->Voornaam = "Vervangen";
    personen->Add(nu);

    const auto map = fs::path(opstart.Platform->GetBackupsPath());
    fs::create_directories(map);
    const auto oud = (map / "vededuvezi_20240101_120000_Handmatig.db").string();
    testhulp::OpenTest(oud)->Exec(testhulp::OudsteGeneratie() +
                                  "INSERT INTO PersoonMap (Id, Naam) VALUES (2, 'Familie');"
                                  "INSERT INTO Personen (Id, Naam) VALUES (4, 'Oud');");

    testhulp::GescripteDialogHost dialogen;
    auto vm = HoofdvensterOpbouw::Maak(opstart.Diensten, dialogen);
    std::optional<std::exception_ptr> klaar;
    vm->Initialiseer([&](std::exception_ptr fout) { klaar = fout; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar.has_value(); }, Wacht));

    auto* dialoog = testhulp::KiesBackupInDialoog(*vm, dialogen, oud, Wacht);
    ASSERT_NE(dialoog, nullptr);
    dialoog->herstelCommand()->execute();
    auto* vraag = dialogen.Laatste<BevestigDialogViewModel>();
    ASSERT_NE(vraag, nullptr);
    vraag->ja();
    const QString hersteld = QTekst(LocalizedViewModel::Teksten().BackupMeldingHersteld());
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm->statusTekst() == hersteld; }, Wacht))
        << vm->statusTekst().toStdString();
    if (auto* melding = dialogen.Laatste<BerichtDialogViewModel>()) {
        EXPECT_EQ(melding->bericht(), hersteld);
    }

    // The side bar shows the restored folder, not the persons of the replaced file.
    auto* zijbalk = qobject_cast<PersonenLijstViewModel*>(vm->sidebarVm());
    ASSERT_NE(zijbalk, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zijbalk->ZoekGroep(2) != nullptr; }, Wacht));
    EXPECT_EQ(zijbalk->ZoekGroep(2)->naam(), QStringLiteral("Familie"));
    const auto alle = personen->GetAll();
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0]->Voornaam, "Oud");

    // The next person is saved, with the next id.
    auto nieuw = std::make_shared<Persoon>();
    nieuw->Voornaam = "Nieuw";
    nieuw->MapId = 2;
    EXPECT_EQ(personen->Add(nieuw)->Id, 5);

    vm->Dispose();
}

} // namespace
} // namespace vdv
