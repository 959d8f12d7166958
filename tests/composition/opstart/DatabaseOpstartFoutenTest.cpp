// The start-up of the user database on the files a bad day leaves behind: an old database
// that cannot be backed up before its migration, files the user may not read or write, a
// folder where the database should be, the leftovers of a restore that was killed, and a
// write-ahead log without its database.
#include "composition/DatabaseOpstart.h"
#include "composition/MigratieZonderKopieFout.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IPersonRepository.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "infrastructure/hulp/Beschadiging.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "support/GewoneRechten.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

// A database of an old generation (the folder table PersoonMap, names in one column), with
// enough rows beyond the schema page to damage one of them.
void MaakOudeGeneratie(const std::string& pad)
{
    auto c = OpenTest(pad);
    c->Exec("CREATE TABLE PersoonMap (Id INTEGER PRIMARY KEY, Naam TEXT NOT NULL);"
            "CREATE TABLE Personen (Id INTEGER PRIMARY KEY, Naam TEXT NOT NULL, Notities TEXT, AangemaaktOp TEXT "
            "NOT NULL DEFAULT (datetime('now')));"
            "CREATE TABLE Horoscopen (Id INTEGER PRIMARY KEY, PersoonId INTEGER NOT NULL, Type TEXT NOT NULL, "
            "Label TEXT NOT NULL, GeboorteTijdUtc TEXT NOT NULL, TijdzoneId TEXT NOT NULL, Latitude REAL NOT NULL, "
            "Longitude REAL NOT NULL, Hoogte REAL NOT NULL, Plaatsnaam TEXT, ZodiacSystemeem INTEGER NOT NULL "
            "DEFAULT 0, Posities TEXT, Huizen TEXT, Asc REAL, Mc REAL, AangemaaktOp TEXT NOT NULL DEFAULT "
            "(datetime('now')), BerekendOp TEXT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO Personen (Id, Naam, Notities) SELECT i, 'Oud ' || i, hex(randomblob(100)) FROM n;");
}

std::string Bytes(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OpstartFoutTest : public ::testing::Test {
public:
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();

    std::string Pad() { return platform->GetDatabasePath(); }
    DatabaseOpstartResultaat Start()
    {
        SqliteVerbindingsPool::Gedeeld().LeegAlles();
        return DatabaseOpstart::Start(platform, logger);
    }
};

TEST_F(OpstartFoutTest, AnOldDatabaseIsNotMigratedWithoutAVerifiedCopy)
{
    struct Geval {
        const char* Naam;
        void (*Bederf)(OpstartFoutTest&);
        MigratieZonderKopieFout::Oorzaak Oorzaak;
    };
    const Geval gevallen[] = {
        {"a page of the file is damaged", [](OpstartFoutTest& t) { BeschadigLaatstePagina(t.Pad()); },
         MigratieZonderKopieFout::Oorzaak::DatabaseNietIntact},
        // A file stands where the backup folder should be made.
        {"the backup cannot be written",
         [](OpstartFoutTest& t) { std::ofstream(fs::path(t.Pad()).parent_path() / "backups") << "x"; },
         MigratieZonderKopieFout::Oorzaak::KopieMislukt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        fs::remove_all(fs::path(Pad()).parent_path());
        fs::create_directories(fs::path(Pad()).parent_path());
        logger->Wis();
        MaakOudeGeneratie(Pad());
        g.Bederf(*this);
        const std::string voor = Bytes(Pad());

        const auto r = Start();
        EXPECT_EQ(r.Toestand.Status, DatabaseStatus::Corrupt);
        try {
            std::rethrow_exception(r.Toestand.LaatsteFout);
        } catch (const MigratieZonderKopieFout& f) {
            EXPECT_EQ(f.Reden(), g.Oorzaak);
        } catch (...) {
            ADD_FAILURE() << "another error than MigratieZonderKopieFout";
        }
        // Not a byte of the file changed: no schema script, no migration, no version.
        EXPECT_TRUE(Bytes(Pad()) == voor);
        EXPECT_FALSE(fs::exists(Pad() + "-wal"));
        EXPECT_EQ(logger->Met("ERROR", "[DB] Migratie niet uitgevoerd").size(), 1u);
        EXPECT_TRUE(logger->Met("INFO", "[Schema] Migratie gestart").empty());
    }
}

// Runs the start-up in a child process held to the permission bits as an ordinary user is
// (also when the tests run as root, who may read and write any file) and gives the status
// it recorded.
DatabaseStatus StatusAlsGewoneGebruiker(const std::shared_ptr<TestPlatform>& platform,
                                        const std::shared_ptr<VastleggendeLogger>& logger, std::string& regel)
{
    int pijp[2];
    if (::pipe(pijp) != 0) throw std::runtime_error("pipe");
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(pijp[0]);
        if (!ZonderRootRechtenOpBestanden()) ::_exit(3);
        SqliteVerbindingsPool::Gedeeld().LeegAlles();
        const auto r = DatabaseOpstart::Start(platform, logger);
        std::string uit = std::to_string(static_cast<int>(r.Toestand.Status)) + "\n";
        for (const auto& l : logger->Met("ERROR", "[DB] ")) uit += l.Tekst + "\n";
        if (::write(pijp[1], uit.data(), uit.size()) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(pijp[1]);
    std::string gelezen;
    char stuk[512];
    for (ssize_t n; (n = ::read(pijp[0], stuk, sizeof stuk)) > 0;) gelezen.append(stuk, static_cast<std::size_t>(n));
    ::close(pijp[0]);
    int st = 0;
    ::waitpid(kind, &st, 0);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0 || gelezen.empty()) throw std::runtime_error("kind mislukt");
    const auto nl = gelezen.find('\n');
    regel = gelezen.substr(nl + 1);
    return static_cast<DatabaseStatus>(std::stoi(gelezen.substr(0, nl)));
}

// A database as the start-up leaves it: the whole schema, version 21, write-ahead log.
void EchteDatabase(const std::string& pad)
{
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    auto platform = std::make_shared<TestPlatform>(fs::path(pad).parent_path().parent_path());
    ASSERT_EQ(DatabaseOpstart::Start(platform, std::make_shared<VastleggendeLogger>()).Toestand.Status,
              DatabaseStatus::Ok);
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
}

TEST_F(OpstartFoutTest, EachUnusableFileIsReportedAsWhatItIs)
{
    struct Geval {
        const char* Naam;
        void (*Maak)(const std::string& pad);
        DatabaseStatus Status;
        const char* Regel;
    };
    const Geval gevallen[] = {
        // The start-up itself needs to write nothing to a database it made before. Readable by
        // its owner alone: the start-up takes away what others may do with the user's files
        // (a file open to them becomes 0600, writable again).
        {"read-only: every save would fail",
         [](const std::string& pad) {
             EchteDatabase(pad);
             fs::permissions(pad, fs::perms::owner_read);
         },
         DatabaseStatus::GeenToegang, "[DB] Geen toegang tot database"},
        {"not readable",
         [](const std::string& pad) {
             EchteDatabase(pad);
             fs::permissions(pad, fs::perms::none);
         },
         DatabaseStatus::GeenToegang, "[DB] Geen toegang tot database"},
        {"a folder at the database's path", [](const std::string& pad) { fs::create_directory(pad); },
         DatabaseStatus::Corrupt, "[DB] SQLite-fout (code 14)"},
        {"not a database", [](const std::string& pad) { std::ofstream(pad) << std::string(4096, 'x'); },
         DatabaseStatus::Corrupt, "[DB] Database corrupt (code 26)"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        fs::remove_all(map.Pad());
        fs::create_directories(map.Pad());
        platform = std::make_shared<TestPlatform>(map.Pad());
        g.Maak(Pad());
        std::string regels;
        EXPECT_EQ(StatusAlsGewoneGebruiker(platform, logger, regels), g.Status);
        EXPECT_NE(regels.find(g.Regel), std::string::npos) << regels;
    }
}

// A sound database in a folder that cannot be written (a read-only disk, a folder without
// write permission): SQLite cannot make its log beside it. That is said as what it is, not
// as a damaged database, and the file is left as it was.
TEST_F(OpstartFoutTest, AFolderThatCannotBeWrittenIsNoDamagedDatabase)
{
    EchteDatabase(Pad());
    const fs::path folder = fs::path(Pad()).parent_path();
    platform->GetUserDataPath();
    platform->GetBackupsPath();
    std::ifstream in(Pad(), std::ios::binary);
    const std::string voor(std::istreambuf_iterator<char>(in), {});
    in.close();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    std::string regels;
    EXPECT_EQ(StatusAlsGewoneGebruiker(platform, logger, regels), DatabaseStatus::MapAlleenLezen);
    EXPECT_NE(regels.find("[DB] Map van de database niet beschrijfbaar: " + folder.string()), std::string::npos)
        << regels;
    fs::permissions(folder, fs::perms::owner_all);
    std::ifstream na(Pad(), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(na), {}) == voor) << "the database changed";
}

TEST_F(OpstartFoutTest, TheFilesOfAKilledRestoreAreCleanedUpOrKeptAsBackups)
{
    ASSERT_EQ(Start().Toestand.Status, DatabaseStatus::Ok);
    auto personen = Start().Diensten->Geef<IPersonRepository>();
    auto p = std::make_shared<Persoon>();
    p->Voornaam = "Levend";
    personen->Add(p);
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    // Killed before its swap: a second name of the live file.
    const std::string tweedeNaam = Pad() + ".pre-restore-20250314_081500.db";
    ASSERT_EQ(::link(Pad().c_str(), tweedeNaam.c_str()), 0);
    // Killed after its swap: the data from before the restore, a file of its own.
    const std::string oudeData = Pad() + ".pre-restore-20250314_081501.db";
    fs::copy_file(Pad(), oudeData);

    const auto r = Start();
    ASSERT_EQ(r.Toestand.Status, DatabaseStatus::Ok);
    EXPECT_FALSE(fs::exists(tweedeNaam));
    EXPECT_FALSE(fs::exists(oudeData));
    const auto backups = r.Diensten->Geef<IBackupService>()->LijstBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].Reden, BackupReden::VoorHerstel);
    EXPECT_EQ(Tekst(*OpenTest(backups[0].Pad), "SELECT Voornaam FROM Personen"), "Levend");
    // The live file lost nothing.
    EXPECT_EQ(r.Diensten->Geef<IPersonRepository>()->Count(), 1);
}

TEST_F(OpstartFoutTest, AWriteAheadLogWithoutItsDatabaseIsKept)
{
    // A log with committed rows that were never merged into the file, and no file.
    std::string log;
    {
        auto c = OpenTest(Pad());
        c->Exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE T (A TEXT); "
                "INSERT INTO T VALUES ('alleen in het log');");
        log = Bytes(Pad() + "-wal");
    }
    ASSERT_GT(log.size(), 32u);
    fs::remove(Pad());
    std::ofstream(Pad() + "-wal", std::ios::binary) << log;

    const auto r = Start();
    EXPECT_EQ(r.Toestand.Status, DatabaseStatus::Ok);
    std::string bewaard;
    for (const auto& e : fs::directory_iterator(fs::path(Pad()).parent_path())) {
        if (e.path().filename().string().starts_with("vededuvezi.db-wal.verweesd-")) bewaard = e.path().string();
    }
    ASSERT_FALSE(bewaard.empty());
    EXPECT_TRUE(Bytes(bewaard) == log);
    EXPECT_EQ(logger->Met("WARN", "[DB] Write-ahead log zonder database gevonden: bewaard als " + bewaard).size(), 1u);
}

} // namespace
} // namespace vdv
