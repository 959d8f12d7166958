// As the user meets it: a person is stored, a backup is made, the program ends, the
// database file is cut short; the next start finds it damaged, and the repair window
// restores the backup, after which the start goes on and the person is back. The
// program's own services over a temporary home folder, the real backup service and SQLite.
#include "composition/DatabaseOpstart.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseStatusService.h"
#include "core/interfaces/IPersonRepository.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "services/backup/IDatabaseBestanden.h"
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

void Doorloop(bool samengevoegd);

TEST(HerstelNaBeschadigingTest, TheRepairWindowRestoresTheBackupOfACutShortDatabase)
{
    // With the last changes still in the write-ahead log, and with everything merged into
    // the file.
    for (const bool samengevoegd : {false, true}) {
        SCOPED_TRACE(samengevoegd ? "merged" : "with its log");
        Doorloop(samengevoegd);
    }
}

void Doorloop(bool samengevoegd)
{
    test::TijdelijkeMap home;
    std::string db;
    {
        auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
        ASSERT_EQ(opstart.Toestand.Status, DatabaseStatus::Ok);
        auto p = std::make_shared<Persoon>();
        p->Voornaam = "Anna";
        p->Achternaam = "Verbeek";
        opstart.Diensten->Geef<IPersonRepository>()->Add(p);
        ASSERT_TRUE(opstart.Diensten->Geef<IBackupService>()->MaakBackup(BackupReden::Handmatig));
        db = opstart.Platform->GetDatabasePath();
        if (samengevoegd) opstart.Diensten->Geef<IDatabaseBestanden>()->Checkpoint(db);
    }
    // The file loses its second half, as a copy that was cut off would.
    ASSERT_TRUE(fs::exists(db));
    ASSERT_EQ(fs::exists(db + "-wal") && fs::file_size(db + "-wal") > 0, !samengevoegd);
    fs::resize_file(db, fs::file_size(db) / 2);

    auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
    auto status = opstart.Diensten->Geef<IDatabaseStatusService>();
    ASSERT_EQ(status->Status(), DatabaseStatus::Corrupt);

    testhulp::GescripteDialogHost host;
    testhulp::HandmatigeUitvoerder pool;
    DatabaseHerstelViewModel vm(
        DatabaseHerstelViewModel::Diensten::Uit(*opstart.Diensten, status->Toestand(), "", host, pool, false));
    EXPECT_EQ(vm.kop(), QStringLiteral("Database beschadigd"));
    EXPECT_TRUE(vm.oorzaak().startsWith(QStringLiteral("Technische oorzaak: Databasebestand is afgekapt: ")))
        << StdTekst(vm.oorzaak());
    vm.Laad();
    pool.VoerUitEnLever();
    int handmatig = -1;
    const auto& backups = vm.backups()->Bestanden();
    for (std::size_t i = 0; i < backups.size(); ++i)
        if (backups[i].Reden == BackupReden::Handmatig) handmatig = static_cast<int>(i);
    ASSERT_GE(handmatig, 0);
    vm.backups()->setGekozen(handmatig);
    vm.herstelCommand()->execute();
    pool.VoerUitEnLever();
    auto* melding = host.Laatste<BerichtDialogViewModel>();
    ASSERT_NE(melding, nullptr);
    ASSERT_EQ(vm.Resultaat(), HerstelResultaat::HerstelGelukt) << melding->bericht().toStdString();

    // What the start does after the window: the database initialised again.
    DatabaseOpstart::Initialiseer(*opstart.Diensten);
    ASSERT_EQ(status->Status(), DatabaseStatus::Ok);
    const auto personen = opstart.Diensten->Geef<IPersonRepository>()->GetAll();
    ASSERT_EQ(personen.size(), 1u);
    EXPECT_EQ(personen[0]->Voornaam, "Anna");
    EXPECT_EQ(personen[0]->Achternaam, "Verbeek");
}

} // namespace
} // namespace vdv
