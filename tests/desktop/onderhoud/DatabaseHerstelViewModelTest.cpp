// The repair window at start-up: which ways out each state offers, a restore and a check
// on the worker with one file operation at a time, and starting over with an empty
// database, which asks first and sets the old file and its companions aside all together
// or not at all.
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"

#include "core/base/Fouten.h"
#include "core/bestanden/Bestandsbewerking.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepBackupService.h"
#include "desktop/support/Taal.h"
#include "infrastructure/database/SqliteFout.h"
#include "services/backup/HerstelWeigering.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace vdv {
namespace {

namespace fs = std::filesystem;

// Drives the repair window for a database that could not be opened, with a fake backup service, a
// dialog host that records what is shown and a temporary folder for the files. A test gives the
// fixture a start-up state and gets a view model whose backup list has been loaded. Restoring and
// checking are queued on a pool that the test runs by hand, while starting over acts as soon as
// its question is answered. The outcome is then read from the result, the signal that the window
// is done, the log and the files on disk.
const IAppStrings& T()
{
    return LocalizedViewModel::Teksten();
}

// Backup lists, prepared failures and the mover must be set before Maak, which hands them over and
// loads at once. The view model keeps pointers to the host and the pool, so it must be gone before
// the fixture is.
struct Opstelling {
    test::TijdelijkeMap map;
    std::shared_ptr<testhulp::NepBackupService> backup = std::make_shared<testhulp::NepBackupService>();
    std::shared_ptr<test::VastleggendeLogger> log = std::make_shared<test::VastleggendeLogger>();
    testhulp::GescripteDialogHost host;
    testhulp::HandmatigeUitvoerder pool;
    // Empty unless a test fills it; files are then moved all the same, as the test of starting
    // over shows. A filled one lets a test make a chosen move fail.
    DatabaseOpzij::Verplaatser verplaats;

    // A string and not a path, so that a companion's name is made by appending: Db() + "-wal".
    std::string Db() const { return map / "vededuvezi.db"; }

    // Runs the pool once after loading, so a test starts with the list delivered and no work
    // waiting. A later count of one waiting task is then the test's own command.
    std::unique_ptr<DatabaseHerstelViewModel> Maak(DatabaseStatus status, std::exception_ptr fout = nullptr)
    {
        DatabaseHerstelViewModel::Diensten d;
        d.Backup = backup;
        d.Logger = log;
        d.Toestand = DatabaseToestand{status, std::move(fout), Db()};
        d.LogPad = map / "debug.log";
        d.Dialogen = &host;
        d.Uitvoerder = &pool;
        // A fixed clock makes the name of a file set aside predictable: 14 March 2025, 08:15:00
        // becomes 20250314-081500.
        d.LokaalNu = [] { return DateTime(2025, 3, 14, 8, 15, 0, DateTimeKind::Local); };
        d.Verplaats = verplaats;
        auto vm = std::make_unique<DatabaseHerstelViewModel>(std::move(d));
        vm->Laad();
        pool.VoerUitEnLever();
        return vm;
    }

    static void Schrijf(const std::string& pad, const std::string& inhoud)
    {
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the view model looks for it.
        std::ofstream(pad, std::ios::binary) << inhoud;
    }
    static std::string Lees(const std::string& pad)
    {
        std::ifstream in(pad, std::ios::binary);
        // A file that does not exist reads as an empty text, so a comparison with the expected
        // content also fails when the file is gone.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The day must have two digits, since it is pasted into the name as it is: 14 gives
// vededuvezi_20250314_081500_Handmatig.db. No such file is made; the tests only compare the path.
BackupBestand Backup(int dag)
{
    return {"/b/vededuvezi_202503" + std::to_string(dag) + "_081500_Handmatig.db",
            DateTime(2025, 3, dag, 8, 15, 0, DateTimeKind::Utc), 1234567, BackupReden::Handmatig};
}

TEST(DatabaseHerstelViewModelTest, EachStateNamesItselfAndOffersOnlyItsWaysOut)
{
    struct Geval {
        DatabaseStatus Status;
        std::string Kop;
        bool Repareren;
        bool NieuweDatabase;
    };
    // Starting over moves the file aside: never while another process holds it, or while
    // the user may simply lack the rights to it.
    const Geval gevallen[] = {
        {DatabaseStatus::NietGevonden, "Database niet gevonden", false, true},
        {DatabaseStatus::Corrupt, "Database beschadigd", true, true},
        {DatabaseStatus::Vergrendeld, "Database vergrendeld", false, false},
        {DatabaseStatus::GeenToegang, "Geen toegang tot database", false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Kop);
        Opstelling o;
        // The file is written for every state, also for a database reported as not found: the
        // window goes by the state it was given.
        o.Schrijf(o.Db(), "inhoud");
        auto vm = o.Maak(g.Status);
        EXPECT_EQ(vm->kop(), QString::fromStdString(g.Kop));
        EXPECT_EQ(vm->toonRepareren(), g.Repareren);
        EXPECT_EQ(vm->repareerCommand()->canExecute(), g.Repareren);
        EXPECT_EQ(vm->toonNieuweDatabase(), g.NieuweDatabase);
        EXPECT_EQ(vm->nieuweDatabaseCommand()->canExecute(), g.NieuweDatabase);
        // Executed even where it is not offered: a command that cannot execute must do nothing, so
        // the host then has no dialog. Where it is offered the question stays unanswered, and the
        // file must still be there.
        vm->nieuweDatabaseCommand()->execute();
        EXPECT_EQ(o.host.Getoond.size(), g.NieuweDatabase ? 1u : 0u) << "a question, where it is offered";
        EXPECT_TRUE(fs::exists(o.Db()));
        EXPECT_TRUE(vm->afsluitenCommand()->canExecute());
    }
}

// The error is the database layer's own words; what the window says around it follows the
// interface language, also when the language changes while the window is open.
TEST(DatabaseHerstelViewModelTest, TheCauseIsLabelledInTheInterfaceLanguage)
{
    test::Taal taal("nl");
    Opstelling o;
    const std::string fout = "file is not a database (code 26)";
    auto vm = o.Maak(DatabaseStatus::Corrupt, std::make_exception_ptr(IoFout(fout)));
    EXPECT_EQ(vm->oorzaak(), QString::fromStdString("Technische oorzaak: " + fout));
    // At least one signal is asked for and not an exact number, since one change of language may
    // announce the texts more than once.
    QSignalSpy gewijzigd(vm.get(), &DatabaseHerstelViewModel::tekstenChanged);
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_GE(gewijzigd.count(), 1);
    EXPECT_EQ(vm->kop(), QStringLiteral("Database corrupted"));
    EXPECT_EQ(vm->oorzaak(), QString::fromStdString("Technical cause: " + fout));
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(vm->oorzaak(), QString::fromStdString("Cause technique\u00a0: " + fout));

    // Without an exception the cause is empty, with no label left standing alone.
    auto zonder = o.Maak(DatabaseStatus::Corrupt);
    EXPECT_TRUE(zonder->oorzaak().isEmpty()) << "no error, no line";
}

// A failure SQLite reported reads as SQLite's result code and SQLite's own words (its text
// for SQLITE_CORRUPT, 11, is "database disk image is malformed"), with no word of the
// program's Dutch log text in another language.
TEST(DatabaseHerstelViewModelTest, ASqliteFailureReadsAsSqlitesCodeAndWords)
{
    Opstelling o;
    std::exception_ptr fout;
    try {
        // There is no connection to ask for a message, so the words have to come from result code
        // 11 itself.
        SqliteFout::Gooi(nullptr, 11);
    } catch (...) {
        // Kept as the exception that was thrown, so the view model can still tell its type and
        // read the SQLite code from it.
        fout = std::current_exception();
    }
    // Stops here if nothing was thrown; a null pointer would only show up below as a missing
    // cause.
    ASSERT_TRUE(fout);
    const std::pair<const char*, const char*> talen[] = {
        {"en", "Technical cause: "}, {"de", "Technische Ursache: "}, {"nl", "Technische oorzaak: "}};
    for (const auto& [taal, label] : talen) {
        test::Taal t(taal);
        // Made anew in each round, while that round's language is set.
        auto vm = o.Maak(DatabaseStatus::Corrupt, fout);
        EXPECT_EQ(vm->oorzaak(),
                  QString::fromUtf8(label) + QStringLiteral("SQLite 11: database disk image is malformed"))
            << taal;
    }
}

TEST(DatabaseHerstelViewModelTest, RestoringTheChosenBackupRunsAloneAndContinuesTheStart)
{
    Opstelling o;
    o.backup->Lijst = {Backup(14), Backup(13)};
    auto vm = o.Maak(DatabaseStatus::Corrupt);
    ASSERT_EQ(vm->backups()->count(), 2);
    EXPECT_FALSE(vm->geenBackups());
    EXPECT_FALSE(vm->herstelCommand()->canExecute()) << "nothing chosen yet";
    // Index 1 is the second of the list, the backup of the 13th; the path checked after the
    // restore shows that the choice was followed and not simply the first backup taken.
    vm->backups()->setGekozen(1);
    ASSERT_TRUE(vm->herstelCommand()->canExecute());
    QSignalSpy klaar(vm.get(), &DatabaseHerstelViewModel::klaar);

    // This only queues the restore. Until the pool runs, the window is in the state the user sees
    // during a long restore.
    vm->herstelCommand()->execute();
    // While the restore runs nothing else may touch the file.
    EXPECT_TRUE(vm->isBezig());
    for (Command* c : {vm->herstelCommand(), vm->repareerCommand(), vm->nieuweDatabaseCommand()})
        EXPECT_FALSE(c->canExecute());
    // Executing both in spite of canExecute shows that they are refused and not saved up: one task
    // still waits, and no question appears.
    vm->repareerCommand()->execute();
    vm->nieuweDatabaseCommand()->execute();
    EXPECT_EQ(o.pool.Wachtend(), 1u);
    EXPECT_EQ(o.host.Getoond.size(), 0u);

    o.pool.VoerUitEnLever();
    ASSERT_EQ(o.backup->Hersteld.size(), 1u);
    EXPECT_EQ(o.backup->Hersteld[0].Pad, Backup(13).Pad);
    // The check that was asked for during the restore did not run afterwards either.
    EXPECT_EQ(o.backup->Controles.load(), 0);
    // The result is set before the user closes the message, but the signal that the window is done
    // comes only after ok.
    EXPECT_EQ(vm->Resultaat(), HerstelResultaat::HerstelGelukt);
    // The user reads the outcome; then the window closes.
    auto* melding = o.host.Laatste<BerichtDialogViewModel>();
    ASSERT_NE(melding, nullptr);
    EXPECT_EQ(melding->bericht(), QTekst(T().BackupMeldingHersteld()));
    EXPECT_EQ(klaar.count(), 0);
    melding->ok();
    EXPECT_EQ(klaar.count(), 1);
}

TEST(DatabaseHerstelViewModelTest, AFailedRestoreIsLoggedShownAndLeavesEveryWayOpen)
{
    test::Taal taal("nl");
    Opstelling o;
    o.backup->Lijst = {Backup(14)};
    // The failure is keyed by operation, so loading the list still works and only the restore
    // throws. The file name in the message comes from the exception: it says b.db, although the
    // backup of the 14th was chosen.
    o.backup->Fouten["herstel"] = std::make_exception_ptr(
        HerstelGeweigerdFout(HerstelWeigering::Beschadigd,
                             "Herstel geweigerd: de backup is beschadigd (integriteitscontrole: x)", {"b.db"}));
    auto vm = o.Maak(DatabaseStatus::Corrupt);
    vm->backups()->setGekozen(0);
    vm->herstelCommand()->execute();
    o.pool.VoerUitEnLever();
    // A failure must also release the busy state, or no command could be used again.
    EXPECT_EQ(vm->Resultaat(), HerstelResultaat::Geen);
    EXPECT_FALSE(vm->isBezig());
    EXPECT_EQ(o.log->Met("ERROR", "[Herstel] Database herstellen mislukt").size(), 1u);
    auto* melding = o.host.Laatste<BerichtDialogViewModel>();
    ASSERT_NE(melding, nullptr);
    // The refusal in the user's words; its details are in the log.
    EXPECT_EQ(
        melding->bericht(),
        QStringLiteral("Herstel mislukt\nDe backup b.db is beschadigd. Er is niets hersteld; kies een andere backup."));
    // The backup is still chosen, so the restore too can be tried again at once.
    for (Command* c : {vm->herstelCommand(), vm->repareerCommand(), vm->nieuweDatabaseCommand()})
        EXPECT_TRUE(c->canExecute());
}

TEST(DatabaseHerstelViewModelTest, TheCheckLetsTheStartGoOnOnlyForASoundDatabase)
{
    struct Geval {
        IntegriteitResultaat Uitslag;
        // Makes the check throw, which outweighs the outcome in the row: the last row says Ok and
        // still must not let the start go on.
        bool Faalt;
        HerstelResultaat Resultaat;
        std::string Melding;
    };
    const Geval gevallen[] = {
        {IntegriteitResultaat::Ok, false, HerstelResultaat::HerstelGelukt,
         "Database is intact. De applicatie start nu."},
        {IntegriteitResultaat::NietBereikbaar, false, HerstelResultaat::Geen,
         "Database is niet bereikbaar (vergrendeld of niet gevonden)."},
        {IntegriteitResultaat::Corrupt, false, HerstelResultaat::Geen, "Reparatie mislukt. Kies een andere optie."},
        {IntegriteitResultaat::Ok, true, HerstelResultaat::Geen, "Reparatie mislukt. Kies een andere optie."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Melding);
        Opstelling o;
        if (g.Faalt) o.backup->Fouten["integriteit"] = std::make_exception_ptr(IoFout("schijf weg"));
        o.backup->Integriteit = g.Uitslag;
        auto vm = o.Maak(DatabaseStatus::Corrupt);
        vm->repareerCommand()->execute();
        o.pool.VoerUitEnLever();
        EXPECT_EQ(vm->Resultaat(), g.Resultaat);
        auto* melding = o.host.Laatste<BerichtDialogViewModel>();
        ASSERT_NE(melding, nullptr);
        EXPECT_EQ(melding->bericht(), QString::fromStdString(g.Melding));
        // The line with the state at start-up is logged only when the check lets the start go on.
        EXPECT_EQ(o.log->Met("INFO", "(bootstrap-status was: Corrupt)").size(),
                  g.Resultaat == HerstelResultaat::HerstelGelukt ? 1u : 0u);
        // A corrupt database and a check that throws give the user the same message; the error in
        // the log tells them apart.
        EXPECT_EQ(o.log->Met("ERROR", "[Herstel] Reparatie mislukt").size(), g.Faalt ? 1u : 0u);
    }
}

TEST(DatabaseHerstelViewModelTest, AnUnreadableBackupFolderIsNotAnEmptyOne)
{
    Opstelling o;
    // Set before Maak, because the list is read there.
    o.backup->Fouten["lijst"] = std::make_exception_ptr(IoFout("Geen toegang: /b"));
    auto vm = o.Maak(DatabaseStatus::NietGevonden);
    // An unread list is empty too, but the window must not claim that there are no backups.
    EXPECT_FALSE(vm->geenBackups());
    EXPECT_EQ(vm->statusTekst(), QStringLiteral("De lijst met backups kon niet worden gelezen."));
    EXPECT_EQ(o.log->Met("WARN", "[Herstel] Backuplijst laden mislukt: Geen toegang: /b").size(), 1u);
}

TEST(DatabaseHerstelViewModelTest, StartingOverAsksFirstAndSetsTheFileAndItsCompanionsAsideTogether)
{
    // The companions get their suffix behind this whole name, as in
    // vededuvezi.corrupt-20250314-081500.db-wal. SQLite looks for a log under the database's name
    // plus -wal, so the set stays usable together.
    const std::string opzij = "vededuvezi.corrupt-20250314-081500.db";
    struct Geval {
        const char* Naam;
        std::vector<std::string> Aanwezig; // of "", "-wal", "-shm"
        bool Ja;
    };
    const Geval gevallen[] = {
        {"all three", {"", "-wal", "-shm"}, true},
        {"a log without its shared memory", {"", "-wal"}, true},
        {"a missing database", {}, true},
        {"a log left without its database", {"-wal"}, true},
        {"the user says no", {"", "-wal", "-shm"}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Opstelling o;
        // Each file gets its own content, "inhoud-wal" for the log, so files that changed places
        // would be noticed.
        for (const auto& a : g.Aanwezig) o.Schrijf(o.Db() + a, "inhoud" + a);
        // The state follows from the files: a list that does not begin with the database itself
        // means not found. The test for an empty list comes first, because element 0 does not
        // exist then.
        auto vm =
            o.Maak(g.Aanwezig.empty() || g.Aanwezig[0] != "" ? DatabaseStatus::NietGevonden : DatabaseStatus::Corrupt);
        QSignalSpy klaar(vm.get(), &DatabaseHerstelViewModel::klaar);
        vm->nieuweDatabaseCommand()->execute();
        auto* vraag = o.host.Laatste<BevestigDialogViewModel>();
        ASSERT_NE(vraag, nullptr) << "never without a question";
        EXPECT_EQ(vraag->vraag(), QTekst(T().HerstelBevestigNieuweDatabase()));
        if (g.Ja)
            vraag->ja();
        else
            vraag->nee();
        for (const char* a : {"", "-wal", "-shm"}) {
            const bool was = std::find(g.Aanwezig.begin(), g.Aanwezig.end(), a) != g.Aanwezig.end();
            // A file is in exactly one place if it was there at all. With the database and its log
            // present and yes answered, both are only under the new name, and the shared memory is
            // in neither place.
            EXPECT_EQ(fs::exists(o.Db() + a), was && !g.Ja) << a;
            EXPECT_EQ(fs::exists(o.map / (opzij + a)), was && g.Ja) << a;
            if (was && g.Ja) {
                EXPECT_EQ(o.Lees(o.map / (opzij + a)), std::string("inhoud") + a);
            }
        }
        // Checked right after the answer, without running the pool.
        EXPECT_EQ(vm->Resultaat(), g.Ja ? HerstelResultaat::NieuweDatabase : HerstelResultaat::Geen);
        EXPECT_EQ(klaar.count(), g.Ja ? 1 : 0);
    }
}

TEST(DatabaseHerstelViewModelTest, AMoveThatFailsPutsEverythingBackAndKeepsTheWindow)
{
    const std::string opzij = "vededuvezi.corrupt-20250314-081500.db";
    struct Geval {
        const char* Naam;
        std::optional<std::string> Faalt; // the file whose move fails: "" the database, or a companion
        bool NaamBezet;                   // the new name of the database is taken already
    };
    const Geval gevallen[] = {
        {"the shared memory cannot move", "-shm", false},
        {"the log cannot move", "-wal", false},
        {"the database cannot move", "", false},
        {"the new name is taken", std::nullopt, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Opstelling o;
        for (const char* a : {"", "-wal", "-shm"}) o.Schrijf(o.Db() + a, std::string("inhoud") + a);
        if (g.NaamBezet) o.Schrijf(o.map / opzij, "ander");
        // Set before Maak, which copies it. It refuses only a move away from the old place of the
        // chosen file, so a move in the other direction is let through.
        o.verplaats = [&](const fs::path& van, const fs::path& naar) {
            if (g.Faalt && van.string() == o.Db() + *g.Faalt)
                throw fs::filesystem_error("geweigerd", van, std::make_error_code(std::errc::permission_denied));
            // The other moves are really made, so there is something to put back. In the last row
            // this call itself fails, because the new name is occupied.
            Bestandsbewerking::VerplaatsZonderOverschrijven(van.string(), naar.string());
        };
        auto vm = o.Maak(DatabaseStatus::Corrupt);
        QSignalSpy klaar(vm.get(), &DatabaseHerstelViewModel::klaar);
        vm->nieuweDatabaseCommand()->execute();
        auto* vraag = o.host.Laatste<BevestigDialogViewModel>();
        ASSERT_NE(vraag, nullptr);
        vraag->ja();
        // Everything where it was; nothing of this attempt under the new name.
        for (const char* a : {"", "-wal", "-shm"}) {
            // The content is compared, which also catches a file that was put back empty or under
            // another file's name.
            EXPECT_EQ(o.Lees(o.Db() + a), std::string("inhoud") + a) << a;
            // One file may exist under a new name: the one this test put there itself to occupy
            // the database's name.
            EXPECT_EQ(fs::exists(o.map / (opzij + a)), g.NaamBezet && std::string(a).empty()) << a;
        }
        if (g.NaamBezet) {
            EXPECT_EQ(o.Lees(o.map / opzij), "ander") << "never overwritten";
        }
        EXPECT_EQ(vm->Resultaat(), HerstelResultaat::Geen);
        EXPECT_EQ(klaar.count(), 0);
        // Only the beginning is compared, which leaves room for a cause behind it.
        EXPECT_TRUE(vm->statusTekst().startsWith(QTekst(T().HerstelMeldingOpzijZettenMislukt())))
            << StdTekst(vm->statusTekst());
        EXPECT_EQ(o.log->Met("ERROR", "[Herstel] Corrupt database-bestand opzij zetten mislukt").size(), 1u);
        EXPECT_TRUE(vm->nieuweDatabaseCommand()->canExecute()) << "the user may try again";
    }
}

} // namespace
} // namespace vdv
