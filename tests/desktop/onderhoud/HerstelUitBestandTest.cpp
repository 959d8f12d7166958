// As the user meets it: the backup dialog over the program's own services on a temporary
// home folder, and "Restore from a file…" with a copy the user exported to a folder of their
// own. The copy is restored after the question that names it, the data from before the
// restore is kept as a "before restore" backup in the list, and a copy with a chart whose
// person is not there is refused by the same check, the live file left to the byte.
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IPersonRepository.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "platform/paden/DoorgeefPlatformService.h"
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

// The open picker answers what the test says, and keeps the kinds of file it was asked for.
class KiezendPlatform final : public DoorgeefPlatformService {
public:
    using DoorgeefPlatformService::DoorgeefPlatformService;
    std::optional<std::string> Open;
    std::vector<std::string> Extensies;
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>& extensies) override
    {
        Extensies = extensies;
        return Open;
    }
};

std::string Bytes(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Voornamen(IPersonRepository& personen)
{
    std::vector<std::string> namen;
    for (const auto& p : personen.GetAll()) namen.push_back(p->Voornaam);
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Yes to the restore question; the window then says the data was restored, and the persons
// are those of the file.
void JaEnHersteld(BevestigDialogViewModel& vraag, testhulp::GescripteDialogHost& dialogen, IPersonRepository& personen,
                  const std::vector<std::string>& voornamen)
{
    vraag.ja();
    BerichtDialogViewModel* melding = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (melding = dialogen.Laatste<BerichtDialogViewModel>()) != nullptr; }, Wacht));
    EXPECT_EQ(melding->bericht(), QStringLiteral("Database restored. Your data has been updated."));
    EXPECT_EQ(Voornamen(personen), voornamen);
}

TEST(HerstelUitBestandTest, AnExportedCopyElsewhereIsRestoredAndAHostileOneRefused)
{
    test::Taal en("en");
    test::TijdelijkeMap home;
    auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
    auto personen = opstart.Diensten->Geef<IPersonRepository>();
    auto backup = opstart.Diensten->Geef<IBackupService>();
    auto anna = std::make_shared<Persoon>();
    anna->Voornaam = "Anna";
    personen->Add(anna);
    const fs::path usb = home.Pad() / "usb";
    fs::create_directories(usb);
    const std::string kopie = (usb / "vededuvezi_export_20240131_235959.db").string();
    backup->ExporteerNaar(kopie);
    auto bert = std::make_shared<Persoon>();
    bert->Voornaam = "Bert";
    personen->Add(bert);

    auto platform = std::make_shared<KiezendPlatform>(opstart.Platform);
    testhulp::GescripteDialogHost dialogen;
    auto d = BackupEnHerstelDialogViewModel::Diensten::Uit(*opstart.Diensten, dialogen, WerkPool::Gedeeld(), false);
    d.Platform = platform;
    BackupEnHerstelDialogViewModel dialoog(std::move(d));
    const auto kies = [&](const std::string& pad) -> BevestigDialogViewModel* {
        platform->Open = pad;
        const auto voor = dialogen.Getoond.size();
        dialoog.herstelBestandCommand()->execute();
        if (!QTest::qWaitFor([&] { return dialogen.Getoond.size() > voor; }, Wacht)) return nullptr;
        return dialogen.Laatste<BevestigDialogViewModel>();
    };

    auto* vraag = kies(kopie);
    ASSERT_NE(vraag, nullptr);
    EXPECT_EQ(vraag->vraag().toStdString(),
              kopie + "\n\nAre you sure you want to restore the database from this file? The current database is "
                      "saved as a backup first. It appears in the list of backups and is not cleaned up "
                      "automatically.");
    JaEnHersteld(*vraag, dialogen, *personen, {"Anna"});
    // The data from before the restore is a backup of its own kind, in the list.
    std::optional<BackupBestand> vangnet;
    for (const auto& b : backup->LijstBackups())
        if (b.Reden == BackupReden::VoorHerstel) vangnet = b;
    ASSERT_TRUE(vangnet.has_value());
    EXPECT_EQ(testhulp::Tekst(*testhulp::OpenTest(vangnet->Pad), "SELECT group_concat(Voornaam) FROM "
                                                                 "(SELECT Voornaam FROM Personen ORDER BY 1)"),
              "Anna,Bert");

    // The same check refuses a copy that names a person who is not there.
    const std::string vreemd = (usb / "vreemd.db").string();
    fs::copy_file(kopie, vreemd);
    testhulp::OpenTest(vreemd)->Exec(
        "PRAGMA foreign_keys = OFF; INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, "
        "Latitude, Longitude, Hoogte) VALUES (99, 'Geboortekaart', 'Natal', '2000-01-01T00:00:00Z', 'UTC', 0, 0, 0);");
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    const std::string live = opstart.Platform->GetDatabasePath();
    const auto bytes = Bytes(live);
    const auto meldingen = dialogen.Getoond.size();
    vraag = kies(vreemd);
    ASSERT_NE(vraag, nullptr);
    vraag->ja();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialogen.Getoond.size() > meldingen + 1 && dialogen.Laatste<BerichtDialogViewModel>(); }, Wacht));
    EXPECT_EQ(dialogen.Laatste<BerichtDialogViewModel>()->bericht().toStdString(),
              "Restore failed\nThe backup vreemd.db holds data that refers to something that is not there (a chart "
              "without its person, for example). Nothing was restored.");
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    EXPECT_TRUE(Bytes(live) == bytes) << "the live file changed";
    EXPECT_EQ(Voornamen(*personen), std::vector<std::string>{"Anna"});
}

// A copy kept under a name of the user's own ("praktijk.sqlite") is offered by the picker,
// which shows every file as well as the backups' kind, and restores like any other.
TEST(HerstelUitBestandTest, ACopyUnderAnyNameIsOfferedAndRestored)
{
    test::Taal en("en");
    test::TijdelijkeMap home;
    auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
    auto personen = opstart.Diensten->Geef<IPersonRepository>();
    auto anna = std::make_shared<Persoon>();
    anna->Voornaam = "Anna";
    personen->Add(anna);
    const std::string kopie = (home.Pad() / "praktijk.sqlite").string();
    opstart.Diensten->Geef<IBackupService>()->ExporteerNaar(kopie);
    auto bert = std::make_shared<Persoon>();
    bert->Voornaam = "Bert";
    personen->Add(bert);

    auto platform = std::make_shared<KiezendPlatform>(opstart.Platform);
    platform->Open = kopie;
    testhulp::GescripteDialogHost dialogen;
    auto d = BackupEnHerstelDialogViewModel::Diensten::Uit(*opstart.Diensten, dialogen, WerkPool::Gedeeld(), false);
    d.Platform = platform;
    BackupEnHerstelDialogViewModel dialoog(std::move(d));
    dialoog.herstelBestandCommand()->execute();
    BevestigDialogViewModel* vraag = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (vraag = dialogen.Laatste<BevestigDialogViewModel>()) != nullptr; }, Wacht));
    EXPECT_EQ(platform->Extensies, (std::vector<std::string>{"db", "*"}));
    JaEnHersteld(*vraag, dialogen, *personen, {"Anna"});
}

} // namespace
} // namespace vdv
