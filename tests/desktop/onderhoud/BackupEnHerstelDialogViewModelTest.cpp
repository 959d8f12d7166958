// The backup and restore dialog: its settings stored only by Save (with a failure of its
// own words), one file operation at a time on the database, a restore only after a yes
// and never in the acceptance build's copy, and the list that takes in new backups.
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/base/Fouten.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepBackupService.h"
#include "platform/paden/DoorgeefPlatformService.h"
#include "support/MetTijdzone.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>

namespace vdv {
namespace {

namespace fs = std::filesystem;

// The test's answers to the pickers.
class KiezendPlatform final : public DoorgeefPlatformService {
public:
    using DoorgeefPlatformService::DoorgeefPlatformService;
    // An empty optional plays the user who cancels the picker. All three answers start empty, so a
    // test that sets none of them gets a cancel from each picker.
    std::optional<std::string> Map;
    std::optional<std::string> Opslag;
    std::optional<std::string> Open;
    // The file name last proposed to the save picker. It stays here after the call, so a test can
    // check it.
    std::string Voorgesteld;
    std::optional<std::string> PickFolder(std::string_view) override { return Map; }
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>&) override { return Open; }
    std::optional<std::string> PickSaveFile(std::string_view, std::string_view naam,
                                            const std::vector<std::string>&) override
    {
        // The argument is only a view, so it is copied into a string that outlives the call. This
        // happens before the answer is returned, so the proposed name is known after a cancel too.
        Voorgesteld = std::string(naam);
        return Opslag;
    }
};

// `dag` goes into the name without a leading zero, so it has to be a day of two digits: 14 gives
// vededuvezi_20250314_081500_Handmatig.db. The 081500 in the name matches the 08:15:00 UTC of the
// time stamp. No file is made on disk.
BackupBestand Backup(int dag)
{
    return {"/b/vededuvezi_202503" + std::to_string(dag) + "_081500_Handmatig.db",
            DateTime(2025, 3, dag, 8, 15, 0, DateTimeKind::Utc), 4096, BackupReden::Handmatig};
}

// Everything the dialog needs, with the view model kept outside it. The view model gets bare
// pointers to `host` and `pool`, so declare the Opstelling before the view model; it is then
// destroyed after it.
struct Opstelling {
    // Has to stay above `platform`, whose initialiser already calls map.Pad(); members are
    // initialised in the order of their declaration.
    test::TijdelijkeMap map;
    std::shared_ptr<KiezendPlatform> platform =
        std::make_shared<KiezendPlatform>(std::make_shared<test::TestPlatform>(map.Pad()));
    std::shared_ptr<AppSettingsService> instellingen = std::make_shared<AppSettingsService>(platform);
    std::shared_ptr<testhulp::NepBackupService> backup = std::make_shared<testhulp::NepBackupService>();
    std::shared_ptr<test::VastleggendeLogger> log = std::make_shared<test::VastleggendeLogger>();
    testhulp::GescripteDialogHost host;
    // Work waits here until VoerUitEnLever. Between a command and that call a test can look at the
    // dialog while it is busy.
    testhulp::HandmatigeUitvoerder pool;
    // Copied into the services by Maak, so a test has to set it before that call.
    bool acc = false;

    // Builds the view model and completes its loading. Settings and the list of backups that it
    // should show at the start have to be in place before the call.
    std::unique_ptr<BackupEnHerstelDialogViewModel> Maak()
    {
        BackupEnHerstelDialogViewModel::Diensten d;
        d.Backup = backup;
        d.Instellingen = instellingen;
        d.Platform = platform;
        d.Logger = log;
        d.Dialogen = &host;
        d.Uitvoerder = &pool;
        d.AccKopie = acc;
        // A fixed clock, so that the name proposed for an export is known: this moment becomes
        // 20240131_235959.
        d.LokaalNu = [] { return DateTime(2024, 1, 31, 23, 59, 59, DateTimeKind::Local); };
        auto vm = std::make_unique<BackupEnHerstelDialogViewModel>(std::move(d));
        vm->Laad();
        // Runs what loading put in the queue, so that a test begins with a loaded dialog and
        // counts only the work it starts itself.
        pool.VoerUitEnLever();
        return vm;
    }
};

TEST(BackupEnHerstelDialogViewModelTest, TheSettingsAreStoredOnlyBySaveAndAFailedSaveSaysSo)
{
    Opstelling o;
    // Stored before Maak, so that the checks below see the dialog take its values from the
    // settings.
    o.instellingen->WerkBij([](AppSettings& s) {
        BackupInstellingen b;
        b.AangepasteLocatie = "/data/kopieen";
        b.BewaarDagen = 45;
        b.BackupBijAfsluiten = false;
        b.DagelijkseBackup = true;
        s.Backup = b;
    });
    auto vm = o.Maak();
    EXPECT_EQ(vm->aangepasteLocatie(), QStringLiteral("/data/kopieen"));
    EXPECT_EQ(vm->bewaarDagen(), 45);
    EXPECT_FALSE(vm->backupBijAfsluiten());

    // The spinner's lower bound is three days; blanks are no folder.
    vm->setBewaarDagen(2);
    EXPECT_EQ(vm->bewaarDagen(), 3);
    vm->setAangepasteLocatie(QStringLiteral("   "));
    vm->setBackupBijAfsluiten(true);
    vm->setDagelijkseBackup(false);
    EXPECT_EQ(o.instellingen->Huidig()->Backup->BewaarDagen, 45) << "nothing before Save";
    vm->opslaanCommand()->execute();
    // The save is still waiting in the pool. Until it is done, a second one cannot start.
    EXPECT_FALSE(vm->opslaanCommand()->canExecute());
    o.pool.VoerUitEnLever();
    // Copied by value, so that the checks below do not depend on how long the object returned by
    // Opgeslagen() lives.
    const BackupInstellingen b = *o.instellingen->Opgeslagen()->Backup;
    // The three blanks typed above come out as no value at all, and not as a folder named with
    // spaces.
    EXPECT_EQ(b.AangepasteLocatie, std::nullopt);
    EXPECT_EQ(b.BewaarDagen, 3);
    EXPECT_TRUE(b.BackupBijAfsluiten);
    EXPECT_FALSE(b.DagelijkseBackup);
    EXPECT_EQ(vm->statusTekst(), QStringLiteral("Instellingen opgeslagen"));

    // From here on each write of the settings fails, with an error that carries no more than a
    // text.
    o.instellingen->ZetVoorSchrijfHaak([](const AppSettings&, std::stop_token) { throw IoFout("schijf vol"); });
    vm->setBewaarDagen(60);
    vm->opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    // The heading belongs to the settings and the second sentence is the general one. The text of
    // the exception, "schijf vol", is not shown.
    EXPECT_EQ(vm->foutmelding(),
              QStringLiteral("Backup-instellingen niet opgeslagen\nEr ging iets mis. Het logbestand bevat de details."))
        << "not the text of a failed backup";
    // The "Instellingen opgeslagen" of the first save has to go, or success and failure would be
    // on screen together.
    EXPECT_TRUE(vm->statusTekst().isEmpty());
    EXPECT_EQ(o.log->Met("ERROR", "[Backup] Backup-instellingen opslaan mislukt").size(), 1u);
    // After a failure the command is free again, so the user can retry without opening the dialog
    // anew.
    EXPECT_TRUE(vm->opslaanCommand()->canExecute());
}

TEST(BackupEnHerstelDialogViewModelTest, OneFileOperationAtATime)
{
    struct Geval {
        const char* Naam;
        // Brings the dialog to the point where the operation is under way but not finished: its
        // work waits in the pool, or its question is still open.
        std::function<void(BackupEnHerstelDialogViewModel&, Opstelling&)> Start;
    };
    const Geval gevallen[] = {
        {"a backup", [](BackupEnHerstelDialogViewModel& vm, Opstelling&) { vm.backupNuCommand()->execute(); }},
        {"an export",
         [](BackupEnHerstelDialogViewModel& vm, Opstelling& o) {
             o.platform->Opslag = "/tmp/kopie.db";
             vm.exporteerCommand()->execute();
         }},
        {"a check", [](BackupEnHerstelDialogViewModel& vm, Opstelling&) { vm.integriteitCommand()->execute(); }},
        {"a restore",
         [](BackupEnHerstelDialogViewModel& vm, Opstelling& o) {
             vm.herstelCommand()->execute();
             // Yes is answered here, so this case is busy with the restore itself; the last case
             // stops at the unanswered question.
             o.host.Laatste<BevestigDialogViewModel>()->ja();
         }},
        {"the restore's question",
         [](BackupEnHerstelDialogViewModel& vm, Opstelling&) { vm.herstelCommand()->execute(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Opstelling o;
        o.backup->Lijst = {Backup(14), Backup(13)};
        auto vm = o.Maak();
        // A restore needs a chosen backup. Without this line its two cases would not start.
        vm->backups()->setGekozen(1);
        g.Start(*vm, o);
        // Taken after the start, because the cases differ: one has work waiting, another an open
        // question. The refused commands below may add to neither count.
        const std::size_t werk = o.pool.Wachtend();
        const std::size_t dialogen = o.host.Getoond.size();
        EXPECT_TRUE(vm->isBezig());
        // Every other operation on the file is refused, and so is closing.
        for (Command* c : {vm->backupNuCommand(), vm->exporteerCommand(), vm->integriteitCommand(),
                           vm->herstelCommand(), vm->sluitenCommand()}) {
            EXPECT_FALSE(c->canExecute());
            // Executed although canExecute said no: the refusal has to hold in the command itself,
            // not only in a button that is greyed out.
            c->execute();
        }
        EXPECT_EQ(o.pool.Wachtend(), werk);
        EXPECT_EQ(o.host.Getoond.size(), dialogen);
        EXPECT_FALSE(vm->IsGesloten());
        // The settings are no file operation on the database.
        EXPECT_TRUE(vm->opslaanCommand()->canExecute());

        // Only the question left open in the last case needs this. Answering no ends that
        // operation without a restore; dialogs of another type are passed over.
        o.host.BeantwoordOpen([](DialoogViewModel& d) {
            if (auto* v = dynamic_cast<BevestigDialogViewModel*>(&d)) v->nee();
        });
        o.pool.VoerUitEnLever();
        EXPECT_FALSE(vm->isBezig());
        EXPECT_TRUE(vm->backupNuCommand()->canExecute());
        EXPECT_TRUE(vm->herstelCommand()->canExecute());
        // Naam is a char pointer, so it is made a string first; a bare == would compare addresses.
        // Only the case that was answered with yes may have restored anything.
        EXPECT_EQ(o.backup->Hersteld.size(), std::string(g.Naam) == "a restore" ? 1u : 0u);
    }
}

TEST(BackupEnHerstelDialogViewModelTest, ARestoreAsksFirstAndTellsTheWindowOnce)
{
    // On 14 March Amsterdam is still on winter time, one hour ahead of UTC, so 08:15 in the backup
    // becomes 09:15 in the question. The file name keeps its 081500.
    const test::MetTijdzone amsterdam("Europe/Amsterdam");
    Opstelling o;
    o.backup->Lijst = {Backup(14), Backup(13)};
    auto vm = o.Maak();
    // Listens from before the first question, so the single signal counted below also shows that
    // the answer no sent none.
    QSignalSpy voltooid(vm.get(), &BackupEnHerstelDialogViewModel::herstelVoltooid);
    EXPECT_FALSE(vm->herstelCommand()->canExecute()) << "nothing chosen";
    vm->backups()->setGekozen(0);

    vm->herstelCommand()->execute();
    auto* vraag = o.host.Laatste<BevestigDialogViewModel>();
    ASSERT_NE(vraag, nullptr);
    // The question names the backup: when (local time, the language's date form), why, and its file.
    EXPECT_EQ(vraag->vraag(), QStringLiteral("Backup van 14-03-2025 09:15:00 (Handmatig)\n"
                                             "vededuvezi_20250314_081500_Handmatig.db\n\n") +
                                  QTekst(LocalizedViewModel::Teksten().BevestigHerstelBackup()));
    // A no leaves the choice as it was and frees the command: the same restore is asked for again
    // below without choosing anew.
    vraag->nee();
    o.pool.VoerUitEnLever();
    EXPECT_TRUE(o.backup->Hersteld.empty());
    EXPECT_EQ(o.log->Met("INFO", "[Backup] Herstel geannuleerd").size(), 1u);

    vm->herstelCommand()->execute();
    o.host.Laatste<BevestigDialogViewModel>()->ja();
    o.pool.VoerUitEnLever();
    ASSERT_EQ(o.backup->Hersteld.size(), 1u);
    EXPECT_EQ(o.backup->Hersteld[0].Pad, Backup(14).Pad);
    EXPECT_EQ(voltooid.count(), 1);
    auto* melding = o.host.Laatste<BerichtDialogViewModel>();
    ASSERT_NE(melding, nullptr);
    EXPECT_EQ(melding->bericht(), QStringLiteral("Database hersteld. De gegevens zijn bijgewerkt."));
    // The restore is done, but the dialog stays behind its message until ok.
    EXPECT_FALSE(vm->IsGesloten());
    melding->ok();
    EXPECT_TRUE(vm->IsGesloten()) << "the dialog closes once the message is read";
}

TEST(BackupEnHerstelDialogViewModelTest, TheAcceptanceBuildsCopyRefusesARestoreWithoutAsking)
{
    Opstelling o;
    o.acc = true;
    o.backup->Lijst = {Backup(14)};
    auto vm = o.Maak();
    // With a backup chosen, a missing choice cannot be the reason for the refusal.
    vm->backups()->setGekozen(0);
    vm->herstelCommand()->execute();
    // Exactly one dialog, and below it proves to be a message: the question was never put.
    ASSERT_EQ(o.host.Getoond.size(), 1u);
    auto* melding = o.host.Laatste<BerichtDialogViewModel>();
    ASSERT_NE(melding, nullptr);
    EXPECT_EQ(melding->bericht(), QTekst(LocalizedViewModel::Teksten().AccTerugzettenMelding()));
    EXPECT_EQ(o.pool.Wachtend(), 0u);
    EXPECT_TRUE(o.backup->Hersteld.empty());
}

TEST(BackupEnHerstelDialogViewModelTest, NewBackupsComeInAtTheTopAndTheChoiceStaysOnItsBackup)
{
    Opstelling o;
    auto vm = o.Maak();
    EXPECT_TRUE(vm->geenBackups());
    vm->backupNuCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_FALSE(vm->geenBackups());
    ASSERT_EQ(vm->backups()->count(), 1);
    EXPECT_EQ(vm->backups()->Bestanden()[0].Pad, o.backup->Nieuw.Pad);
    EXPECT_EQ(vm->statusTekst(), QStringLiteral("Backup aangemaakt: /b/vededuvezi_20250314_090000_Handmatig.db"));
    // Chosen while it is the only row. The next backup goes in above it, so the same backup is
    // then at index 1.
    vm->backups()->setGekozen(0);
    o.backup->Nieuw.Pad = "/b/tweede.db";
    vm->backupNuCommand()->execute();
    o.pool.VoerUitEnLever();
    ASSERT_EQ(vm->backups()->count(), 2);
    EXPECT_EQ(vm->backups()->Bestanden()[0].Pad, "/b/tweede.db");
    EXPECT_EQ(vm->backups()->gekozen(), 1);

    // The key "maak" lets the next backup fail. The path in this exception may not reach the user,
    // who gets the general sentence.
    o.backup->Fouten["maak"] = std::make_exception_ptr(IoFout("Database niet gevonden: /x.db"));
    vm->backupNuCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("Backup mislukt\nEr ging iets mis. Het logbestand bevat de details."));
    EXPECT_EQ(o.log->Met("ERROR", "[Backup] Backup aanmaken mislukt").size(), 1u);
}

TEST(BackupEnHerstelDialogViewModelTest, AnExportGoesOnlyToAnAbsolutePathChosenByTheUser)
{
    struct Geval {
        std::optional<std::string> Antwoord;
        // The path the service should receive, or nothing when the answer must not lead to an
        // export.
        std::optional<std::string> Doel;
    };
    // Refused are a cancel, a relative name, an empty answer and a path that begins with two
    // slashes. In the last case the ".." is worked out first: /home/a/export/../kopie.db arrives
    // as /home/a/kopie.db.
    const Geval gevallen[] = {
        {std::nullopt, std::nullopt},
        {"kopie.db", std::nullopt},
        {"", std::nullopt},
        {"//server/share/kopie.db", std::nullopt},
        {"/home/a/export/../kopie.db", "/home/a/kopie.db"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Antwoord.value_or("(geannuleerd)"));
        Opstelling o;
        o.platform->Opslag = g.Antwoord;
        auto vm = o.Maak();
        vm->exporteerCommand()->execute();
        o.pool.VoerUitEnLever();
        // Holds in every case, because the name is proposed before the picker answers.
        EXPECT_EQ(o.platform->Voorgesteld, "vededuvezi_export_20240131_235959.db");
        if (g.Doel) {
            ASSERT_EQ(o.backup->Geexporteerd.size(), 1u);
            EXPECT_EQ(o.backup->Geexporteerd[0], *g.Doel);
            EXPECT_EQ(vm->statusTekst(), QStringLiteral("Kopie van de database opgeslagen: ") + QTekst(*g.Doel));
        } else {
            EXPECT_TRUE(o.backup->Geexporteerd.empty());
            EXPECT_TRUE(vm->statusTekst().isEmpty());
        }
        // A refused answer has to release the dialog just as a finished export does.
        EXPECT_FALSE(vm->isBezig());
    }
}

// A backup or an export that the system would not write says where and why, in the user's
// words; any other failure keeps the general sentence.
TEST(BackupEnHerstelDialogViewModelTest, AFailedBackupOrExportNamesTheFolderAndTheCause)
{
    struct Geval {
        // Does two jobs: the key under which the fake service fails, and the choice of the command
        // to execute.
        const char* Stap;
        // An exception_ptr keeps the real type of the error, so one table can hold failures that
        // name their cause and failures that do not.
        std::exception_ptr Fout;
        std::string Tekst;
    };
    // The error number picks the cause: EACCES no right to write, ENOSPC a full disk, ENOENT a
    // missing folder, EROFS a read-only disk. A backup's text gives the folder in full; an
    // export's gives only the file name, kopie.db from /media/cd/kopie.db.
    const Geval gevallen[] = {
        {"maak", std::make_exception_ptr(BestandOpslaanFout("/media/stick/backups", EACCES)),
         "Er is geen backup gemaakt in /media/stick/backups: je mag in deze map niet schrijven."},
        {"maak", std::make_exception_ptr(BestandOpslaanFout("/home/a/backups", ENOSPC)),
         "Er is geen backup gemaakt in /home/a/backups: de schijf is vol."},
        {"maak", std::make_exception_ptr(BestandOpslaanFout("/media/stick/backups", ENOENT)),
         "Er is geen backup gemaakt in /media/stick/backups: de map bestaat niet."},
        {"exporteer", std::make_exception_ptr(BestandOpslaanFout("/media/cd/kopie.db", EROFS)),
         "kopie.db kon niet worden opgeslagen: de map staat op een schijf die alleen gelezen kan worden."},
        {"exporteer", std::make_exception_ptr(OngeldigeBewerkingFout("Export-verificatie mislukt")),
         "Backup mislukt\nEr ging iets mis. Het logbestand bevat de details."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Tekst);
        Opstelling o;
        o.platform->Opslag = "/media/cd/kopie.db";
        o.backup->Fouten[g.Stap] = g.Fout;
        auto vm = o.Maak();
        (std::string(g.Stap) == "maak" ? vm->backupNuCommand() : vm->exporteerCommand())->execute();
        o.pool.VoerUitEnLever();
        EXPECT_EQ(vm->foutmelding().toStdString(), g.Tekst);
        EXPECT_TRUE(vm->statusTekst().isEmpty());
    }
}

// An exported copy or a backup elsewhere is chosen with the open picker and restored after
// the same question, which names the file; a cancelled picker does nothing.
TEST(BackupEnHerstelDialogViewModelTest, AFileChosenWithThePickerIsRestoredAfterAQuestionThatNamesIt)
{
    Opstelling o;
    auto vm = o.Maak();
    // Available with an empty list and nothing chosen, unlike the restore of a listed backup.
    ASSERT_TRUE(vm->herstelBestandCommand()->canExecute());
    vm->herstelBestandCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_TRUE(o.host.Getoond.empty()) << "cancelled: no question";
    EXPECT_FALSE(vm->isBezig());

    const fs::path kopie = fs::path(o.map / "usb") / "vededuvezi_export_20240131_235959.db";
    fs::create_directories(kopie.parent_path());
    // The unnamed stream closes at the end of this statement, so all 4096 bytes are in the file
    // before the command runs. The same size is expected in the restored entry.
    std::ofstream(kopie) << std::string(4096, 'x');
    o.platform->Open = kopie.string();
    vm->herstelBestandCommand()->execute();
    o.pool.VoerUitEnLever();
    auto* vraag = o.host.Laatste<BevestigDialogViewModel>();
    ASSERT_NE(vraag, nullptr);
    // The whole path is shown here, where the question about a listed backup gives its time, its
    // reason and the bare file name.
    EXPECT_EQ(vraag->vraag(), QTekst(kopie.string()) + QStringLiteral("\n\n") +
                                  QTekst(LocalizedViewModel::Teksten().BevestigHerstelBestand()));
    EXPECT_TRUE(vm->isBezig()) << "nothing else touches the file while the question is open";
    vraag->ja();
    o.pool.VoerUitEnLever();
    ASSERT_EQ(o.backup->Hersteld.size(), 1u);
    EXPECT_EQ(o.backup->Hersteld[0].Pad, kopie.string());
    EXPECT_EQ(o.backup->Hersteld[0].GrootteBytes, 4096);
    // A picked file also counts as made by hand, although its name carries no reason.
    EXPECT_EQ(o.backup->Hersteld[0].Reden, BackupReden::Handmatig);
}

// A location where no backup can be written is not stored; the line says which and why.
TEST(BackupEnHerstelDialogViewModelTest, ALocationThatTakesNoBackupIsNotStored)
{
    Opstelling o;
    // An ordinary file stands where the path needs a folder, so "bestand/backups" cannot be
    // created, whatever rights the user has.
    std::ofstream(o.map / "bestand") << "geen map";
    const std::string locatie = (o.map.Pad() / "bestand" / "backups").string();
    auto vm = o.Maak();
    vm->setAangepasteLocatie(QTekst(locatie));
    vm->opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_EQ(vm->foutmelding().toStdString(), "De backup-locatie " + locatie +
                                                   " is niet opgeslagen: de map bestaat niet. Kies een map waarin "
                                                   "je mag schrijven.");
    EXPECT_EQ(o.instellingen->Opgeslagen()->Backup->AangepasteLocatie, std::nullopt);
    // A refused location is logged as a warning, where a save that breaks off is logged as an
    // error.
    EXPECT_EQ(o.log->Met("WARN", "[Backup] Backup-locatie geweigerd").size(), 1u);

    // The test creates neither "elders" nor "backups" in it, and the location is still accepted.
    // That a folder is not there yet is therefore no reason to refuse it.
    const std::string goed = (o.map.Pad() / "elders" / "backups").string();
    vm->setAangepasteLocatie(QTekst(goed));
    vm->opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_EQ(vm->statusTekst(), QStringLiteral("Instellingen opgeslagen"));
    EXPECT_EQ(o.instellingen->Opgeslagen()->Backup->AangepasteLocatie, std::optional<std::string>(goed));
}

TEST(BackupEnHerstelDialogViewModelTest, TheCheckSaysWhatItFound)
{
    struct Geval {
        IntegriteitResultaat Uitslag;
        // When true the check throws instead of answering, and Uitslag plays no part in what is
        // expected.
        bool Faalt;
        std::string Status;
        std::string Fout;
    };
    // Only an intact database reports on the status line. A check that throws gets the same first
    // sentence as a corrupt database, followed by the general one about the log.
    const Geval gevallen[] = {
        {IntegriteitResultaat::Ok, false, "Database is intact.", ""},
        {IntegriteitResultaat::NietBereikbaar, false, "",
         "Database is niet bereikbaar (vergrendeld of niet gevonden)."},
        {IntegriteitResultaat::Corrupt, false, "", "Database heeft problemen. Maak een backup en herstel."},
        {IntegriteitResultaat::Ok, true, "",
         "Database heeft problemen. Maak een backup en herstel.\nEr ging iets mis. Het logbestand bevat de details."},
    };
    for (const Geval& g : gevallen) {
        Opstelling o;
        o.backup->Integriteit = g.Uitslag;
        if (g.Faalt) o.backup->Fouten["integriteit"] = std::make_exception_ptr(IoFout("weg"));
        auto vm = o.Maak();
        vm->integriteitCommand()->execute();
        o.pool.VoerUitEnLever();
        // Both lines are compared in each case, so a result that turns up on the wrong line, or on
        // both, fails the test.
        EXPECT_EQ(vm->statusTekst(), QString::fromStdString(g.Status));
        EXPECT_EQ(vm->foutmelding(), QString::fromStdString(g.Fout));
    }
}

} // namespace
} // namespace vdv
