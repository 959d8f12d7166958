// The backup service on real SQLite databases: names, listing, skips, clean-up, export,
// integrity, and the restore with its safety net and rollback.
#include "services/backup/BackupService.h"

#include "composition/SqliteDatabaseBestanden.h"
#include "core/base/BestandOpslaanFout.h"
#include "core/base/Fouten.h"
#include "core/bestanden/TijdelijkeBestanden.h"
#include "infrastructure/database/DatabaseWijzigingTracker.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "infrastructure/hulp/Beschadiging.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "infrastructure/hulp/OudsteGeneratie.h"
#include "services/backup/HerstelWeigering.h"
#include "support/DatabaseInhoud.h"
#include "support/GewoneRechten.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

// The real SQLite files, with a hook to spoil the restore's last rename: the temporary
// copy disappears when the connections are stopped.
class SabotageBestanden final : public IDatabaseBestanden {
public:
    SqliteDatabaseBestanden echt;
    std::string verwijderBijStop;
    bool checkpointFaalt = false;
    // The copy stops halfway, as on a full disk: the destination and its journal are there.
    bool kopieFaalt = false;
    void OnlineKopie(const std::string& b, const std::string& d, std::stop_token ct) override
    {
        echt.OnlineKopie(b, d, ct);
        if (kopieFaalt) {
            std::ofstream(d + "-journal") << "half";
            throw IoFout("schijf vol");
        }
    }
    void KopieerKandidaat(const std::string& b, const std::string& d, std::stop_token ct) override
    {
        echt.KopieerKandidaat(b, d, ct);
        if (kopieFaalt) {
            std::ofstream(d + "-journal") << "half";
            throw BestandOpslaanFout(d, ENOSPC);
        }
    }
    IntegriteitsMeting ControleerIntegriteit(const std::string& p) override { return echt.ControleerIntegriteit(p); }
    std::int64_t LeesUserVersion(const std::string& p) override { return echt.LeesUserVersion(p); }
    std::optional<std::string> SchemaAfwijking(const std::string& p) override { return echt.SchemaAfwijking(p); }
    void BrengOpSchema(const std::string& p) override { echt.BrengOpSchema(p); }
    std::optional<InhoudsAfwijking> InhoudAfwijking(const std::string& p) override { return echt.InhoudAfwijking(p); }
    std::unique_ptr<Verbindingsstop> StopVerbindingen(const std::string& p, std::chrono::milliseconds w) override
    {
        auto stop = echt.StopVerbindingen(p, w);
        if (!verwijderBijStop.empty()) fs::remove(verwijderBijStop);
        return stop;
    }
    void Checkpoint(const std::string& p) override
    {
        if (checkpointFaalt) throw IoFout("vergrendeld door een ander proces");
        echt.Checkpoint(p);
    }
};

// The user database as the program creates it, at the platform's database path.
void MaakEigenSchema(const std::shared_ptr<TestPlatform>& platform)
{
    SchemaInitializer schema(std::make_shared<SqliteConnectionFactory>(platform));
    schema.CreateSchemaIfMissing();
    schema.PasWalToePersistent();
}

// The oldest generation with a folder and a person.
std::string OudeGeneratie()
{
    return OudsteGeneratie() + "INSERT INTO PersoonMap (Id, Naam) VALUES (2, 'Familie');"
                               "INSERT INTO Personen (Id, Naam) VALUES (4, 'Oud');";
}

void ZetMtime(const std::string& pad, DateTime utc)
{
    const auto sec = (utc.Ticks() - DateTime::UnixEpochTicks) / 10'000'000;
    utimbuf t{static_cast<time_t>(sec), static_cast<time_t>(sec)};
    ::utime(pad.c_str(), &t);
}

std::string Bytes(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Bytes 18 and 19 of a database file's header: 1 for the rollback journal, 2 for the
// write-ahead log (SQLite's file format, "File format write/read version").
std::pair<int, int> JournaalVersies(const std::string& pad)
{
    const auto kop = Bytes(pad);
    if (kop.size() < 20) return {-1, -1};
    return {static_cast<unsigned char>(kop[18]), static_cast<unsigned char>(kop[19])};
}

class BackupTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
    std::shared_ptr<AppSettingsService> settings = std::make_shared<AppSettingsService>(platform, logger);
    std::shared_ptr<SabotageBestanden> bestanden = std::make_shared<SabotageBestanden>();
    std::shared_ptr<DatabaseWijzigingTracker> tracker = std::make_shared<DatabaseWijzigingTracker>();
    DateTime nu = DateTime(2025, 3, 14, 8, 15, 0, 0, DateTimeKind::Utc);
    BackupService service{platform, settings, [this] { return nu; }, bestanden, logger, tracker};

    std::string Live() { return platform->GetDatabasePath(); }
    std::string Map() { return platform->GetBackupsPath(); }

    void SetUp() override
    {
        service.ZetHerstelWachttijd(std::chrono::milliseconds(1));
        MaakEigenSchema(platform);
        OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('eerste');");
    }
    void Leeg(const std::string& bestand) { std::ofstream(fs::path(Map()) / bestand) << "x"; }
};

TEST_F(BackupTest, NamesAreFreeAndTheListIsNewestFirst)
{
    const auto a = service.MaakBackup(BackupReden::Handmatig);
    const auto b = service.MaakBackup(BackupReden::Handmatig);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(fs::path(a->Pad).filename(), "vededuvezi_20250314_081500_Handmatig.db");
    EXPECT_EQ(fs::path(b->Pad).filename(), "vededuvezi_20250314_081500_Handmatig_2.db");
    EXPECT_GE(a->GrootteBytes, 1024);
    EXPECT_EQ(Tekst(*OpenTest(a->Pad), "SELECT Naam FROM Mappen"), "eerste");
    EXPECT_FALSE(fs::exists(a->Pad + ".tmp"));
    nu = nu.AddHours(1);
    service.MaakBackup(BackupReden::Dagelijks);
    Leeg("vededuvezi_20250101_120000.db");      // three parts: not a backup
    Leeg("vededuvezi_20250102_120000_Iets.db"); // unknown reason: Handmatig
    Leeg("vededuvezi_20250102_130000_voorherstel.db");
    const auto lijst = service.LijstBackups();
    ASSERT_EQ(lijst.size(), 5u);
    EXPECT_EQ(lijst[0].Reden, BackupReden::Dagelijks);
    EXPECT_EQ(lijst[0].Tijdstip, DateTime(2025, 3, 14, 9, 15, 0));
    EXPECT_EQ(lijst[1].Pad, a->Pad); // equal times keep the listing order
    EXPECT_EQ(lijst[2].Pad, b->Pad);
    EXPECT_EQ(lijst[3].Reden, BackupReden::VoorHerstel);
    EXPECT_EQ(lijst[4].Reden, BackupReden::Handmatig);
    EXPECT_EQ(BackupService::TelBackups(Map()), 6);
}

TEST_F(BackupTest, ExitAndDailyBackupsAreSkippedOnlyWhenNothingChanged)
{
    EXPECT_FALSE(service.MaakBackup(BackupReden::BijAfsluiten).has_value());
    EXPECT_EQ(logger->Met("INFO", "[Backup] Overgeslagen (BijAfsluiten)").size(), 1u);
    tracker->MarkeerGewijzigd();
    ASSERT_TRUE(service.MaakBackup(BackupReden::BijAfsluiten).has_value());
    EXPECT_EQ(settings->Huidig()->Backup->LaatsteAutomatischeBackupUtc, nu);

    // The database file is older than the exit backup: a daily backup is skipped.
    ZetMtime(Live(), nu.AddMinutes(-5));
    ZetMtime(Live() + "-wal", nu.AddMinutes(-5));
    nu = nu.AddMinutes(1);
    EXPECT_FALSE(service.MaakBackup(BackupReden::Dagelijks).has_value());
    EXPECT_EQ(logger
                  ->Met("INFO", "[Backup] Overgeslagen (Dagelijks): database niet gewijzigd sinds "
                                "2025-03-14 08:15:00Z")
                  .size(),
              1u);
    // A write that lives only in the log (not yet checkpointed into the file) counts.
    {
        auto c = OpenTest(Live());
        c->Exec("PRAGMA wal_autocheckpoint=0; INSERT INTO Mappen (Naam) VALUES ('na de backup');");
        ZetMtime(Live(), nu.AddMinutes(-5));
        ZetMtime(Live() + "-wal", nu.AddSeconds(30));
        const auto dagelijks = service.MaakBackup(BackupReden::Dagelijks);
        ASSERT_TRUE(dagelijks.has_value());
        EXPECT_EQ(Getal(*OpenTest(dagelijks->Pad), "SELECT COUNT(*) FROM Mappen"), 2);
    }
}

TEST_F(BackupTest, CleanUpKeepsTheThreeNewestAndNeverPreMigrationOrPreRestore)
{
    settings->WerkBij([](AppSettings& s) { s.Backup->BewaarDagen = 1; });
    // Today (14 March) and yesterday are inside the retention of one day.
    for (const char* naam :
         {"vededuvezi_20250314_010000_Handmatig.db", "vededuvezi_20250313_010000_Handmatig.db",
          "vededuvezi_20250301_010000_Handmatig.db", "vededuvezi_20250201_010000_Dagelijks.db",
          "vededuvezi_20250101_010000_VoorMigratie.db", "vededuvezi_20241201_010000_VoorHerstel.db",
          "vededuvezi_20241101_010000_Dagelijks.db", "vededuvezi_20250101_120000.db",
          "vededuvezi_20241201_010000_VoorHerstel_geadopteerd.db",
          "vededuvezi_20250101_010000_VoorMigratie_geadopteerd_2.db",
          "vededuvezi_20250313_020000_VoorMigratie_geadopteerd.db", "vededuvezi_20250314_020000_Handmatig.db.tmp",
          "vededuvezi_20250101_010000_Dagelijks.db-wal"}) {
        Leeg(naam);
    }
    ZetMtime(Map() + "/vededuvezi_20250101_120000.db", DateTime(2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    service.Opruimen();
    std::vector<std::string> over;
    for (const auto& e : fs::directory_iterator(Map())) over.push_back(e.path().filename().string());
    std::sort(over.begin(), over.end());
    // Adopted files go by age like any other backup: the one of yesterday stays, and is
    // one of the three newest (so the backup of 1 March, out of retention, goes).
    EXPECT_EQ(over, (std::vector<std::string>{"vededuvezi_20241201_010000_VoorHerstel.db",
                                              "vededuvezi_20250101_010000_VoorMigratie.db",
                                              "vededuvezi_20250313_010000_Handmatig.db",
                                              "vededuvezi_20250313_020000_VoorMigratie_geadopteerd.db",
                                              "vededuvezi_20250314_010000_Handmatig.db"}));
}

TEST_F(BackupTest, AFailedCopyLeavesNothingBehind)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    bestanden->kopieFaalt = true;
    nu = nu.AddMinutes(1);
    EXPECT_THROW(service.MaakBackup(BackupReden::Handmatig), IoFout);
    EXPECT_THROW(service.ExporteerNaar(map / "export.db"), IoFout);
    EXPECT_THROW(service.HerstelUit(backup), IoFout);
    std::vector<std::string> over;
    for (const auto& folder : {fs::path(Map()), map.Pad(), fs::path(Live()).parent_path()}) {
        for (const auto& e : fs::directory_iterator(folder)) {
            const auto naam = e.path().filename().string();
            if (naam.find(".tmp") != std::string::npos || naam.ends_with("-journal")) over.push_back(naam);
        }
    }
    EXPECT_TRUE(over.empty()) << over.front();
    EXPECT_EQ(Tekst(*OpenTest(Live()), "SELECT Naam FROM Mappen"), "eerste");
}

// The live database's own files are no target for a copy, by any name: a copy over its
// log would take the saves that live only there with it.
TEST_F(BackupTest, ExportRefusesTheLiveDatabaseAndItsCompanions)
{
    // A save that lives in the log alone while this connection keeps it open.
    auto open = OpenTest(Live());
    open->Exec("PRAGMA wal_autocheckpoint = 0; INSERT INTO Mappen (Naam) VALUES ('alleen in de log');");
    ASSERT_GT(fs::file_size(Live() + "-wal"), 0u);
    const auto link = map / "link";
    fs::create_directory_symlink(fs::path(Live()).parent_path(), link);
    const auto naam = fs::path(Live()).filename().string();
    for (const std::string& doel : {Live() + "-wal", Live() + "-shm", Live() + "-journal",
                                    (fs::path(link) / (naam + "-wal")).string(), (fs::path(link) / naam).string()}) {
        SCOPED_TRACE(doel);
        EXPECT_THROW(service.ExporteerNaar(doel), ArgumentFout);
        EXPECT_FALSE(fs::exists(doel + ".tmp"));
    }
    EXPECT_FALSE(fs::exists(Live() + "-journal"));
    open.reset();
    EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen WHERE Naam = 'alleen in de log'"), 1);
}

// The names of the files in a folder.
std::set<std::string> Namen(const fs::path& map)
{
    std::set<std::string> uit;
    for (const auto& e : fs::directory_iterator(map)) uit.insert(e.path().filename().string());
    return uit;
}

// The mode bits of a file.
unsigned Modus(const fs::path& pad)
{
    struct stat st {};
    EXPECT_EQ(::stat(pad.c_str(), &st), 0) << pad;
    return st.st_mode & 07777;
}

// The process's umask for one scope.
struct Umask {
    mode_t vorig;
    explicit Umask(mode_t m) : vorig(::umask(m)) {}
    ~Umask() { ::umask(vorig); }
};

// The exported copy holds every person and the PIN hashes: it is for the user alone under
// the usual umask, a new file as a replaced one; a file of the user's that happens to bear
// the temporary name is left as it is, and no journal is ever made beside the copy.
TEST_F(BackupTest, AnExportedCopyIsForTheUserAloneAndMakesNoJournal)
{
    const Umask umask(022);
    const fs::path uit = map / "uit";
    fs::create_directories(uit);
    const auto doel = uit / "export.db";
    std::ofstream(uit / "export.db.tmp") << "van de gebruiker";
    std::ofstream(doel) << "een oudere export";
    fs::permissions(doel,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    const int waker = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(waker, 0);
    ASSERT_GE(::inotify_add_watch(waker, uit.c_str(), IN_CREATE), 0);
    service.ExporteerNaar(doel.string());
    std::vector<std::string> gemaakt;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(waker, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0) gemaakt.emplace_back(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(waker);
    EXPECT_EQ(gemaakt, std::vector<std::string>{"export.db.1.tmp"});
    EXPECT_EQ(Modus(doel), 0600u);
    EXPECT_EQ(Tekst(*OpenTest(doel), "SELECT Naam FROM Mappen"), "eerste");
    std::ifstream gebruiker(uit / "export.db.tmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gebruiker), {}), "van de gebruiker");
    EXPECT_EQ(Namen(uit), (std::set<std::string>{"export.db", "export.db.tmp"}));
}

// An export killed halfway (by the file size limit, as the copy grows past it) leaves no
// journal in the user's folder, and the next start takes away the temporary copy it left.
TEST_F(BackupTest, AnExportKilledHalfwayLeavesNothingAfterTheNextStart)
{
    OpenTest(Live())->Exec("CREATE TABLE Ballast (A); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO Ballast SELECT hex(randomblob(500)) FROM n;");
    const fs::path uit = map / "uit";
    fs::create_directories(uit);
    std::ofstream(uit / "brief.txt") << "van de gebruiker";
    const auto lijst = map.Pad() / "data" / "tijdelijke-bestanden.lijst";
    struct Lijst {
        explicit Lijst(const fs::path& pad) { TijdelijkeBestanden::ZetLijst(pad); }
        ~Lijst() { TijdelijkeBestanden::ZetLijst({}); }
    } aan(lijst);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        const rlimit geenKern{0, 0};
        ::setrlimit(RLIMIT_CORE, &geenKern);
        const rlimit grens{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &grens);
        try {
            service.ExporteerNaar((uit / "export.db").string());
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copy was not stopped halfway";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Namen(uit), (std::set<std::string>{"brief.txt", "export.db.tmp"}));
    TijdelijkeBestanden::RuimOp();
    EXPECT_EQ(Namen(uit), std::set<std::string>{"brief.txt"});
}

TEST_F(BackupTest, ExportIntegrityAndAdoption)
{
    auto doel = map / "export.db";
    service.ExporteerNaar(doel);
    EXPECT_EQ(Tekst(*OpenTest(doel), "SELECT Naam FROM Mappen"), "eerste");
    EXPECT_THROW(service.ExporteerNaar(map.Pad().string()), ArgumentFout);
    std::string anders = Live();
    anders.replace(anders.find("documenten"), 10, "DOCUMENTEN");
    EXPECT_THROW(service.ExporteerNaar(anders), ArgumentFout);
    EXPECT_EQ(service.ControleerIntegriteit(), IntegriteitResultaat::Ok);

    const auto bron = map / "oud.db";
    OpenTest(bron)->Exec("CREATE TABLE X (A)");
    ZetMtime(bron, DateTime(2024, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    const auto b = service.AdopteerBestaandBestand(bron, BackupReden::VoorMigratie);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(fs::path(b->Pad).filename(), "vededuvezi_20240601_100000_VoorMigratie_geadopteerd.db");
    EXPECT_TRUE(b->Geadopteerd);
    EXPECT_FALSE(b->VanBeschadigdeDatabase);
    const auto gelezen = BackupService::LeesBackupBestand(b->Pad);
    ASSERT_TRUE(gelezen.has_value());
    EXPECT_EQ(*gelezen, *b);
    EXPECT_FALSE(fs::exists(bron));
    EXPECT_FALSE(service.AdopteerBestaandBestand(bron, BackupReden::VoorMigratie).has_value());

    fs::remove(Live());
    EXPECT_EQ(service.ControleerIntegriteit(), IntegriteitResultaat::NietBereikbaar);
    EXPECT_THROW(service.MaakBackup(BackupReden::Handmatig), IoFout);
}

TEST_F(BackupTest, RestoreReplacesTheLiveDatabaseAfterASafetyBackup)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('na de backup')");
    int voltooid = 0;
    service.AbonneerHerstelVoltooid([&](IBackupService&) { ++voltooid; });
    nu = nu.AddMinutes(1);
    service.HerstelUit(backup);
    EXPECT_EQ(voltooid, 1);
    EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen"), 1);
    EXPECT_FALSE(fs::exists(Live() + ".restore.tmp"));
    // The safety backup holds what was replaced; no kept original is left beside the file.
    const auto lijst = service.LijstBackups();
    ASSERT_EQ(lijst[0].Reden, BackupReden::VoorHerstel);
    EXPECT_EQ(Getal(*OpenTest(lijst[0].Pad), "SELECT COUNT(*) FROM Mappen"), 2);
    for (const auto& e : fs::directory_iterator(fs::path(Live()).parent_path())) {
        EXPECT_EQ(e.path().filename().string().find(".pre-restore-"), std::string::npos);
    }
    // Reading the backup left nothing beside it.
    EXPECT_FALSE(fs::exists(backup.Pad + "-wal"));
    EXPECT_FALSE(fs::exists(backup.Pad + "-shm"));
}

// What a process stopped midway leaves of a copy in the backup folder goes at the next
// start; the backups beside it, and files that only look alike, stay.
TEST_F(BackupTest, TheLeftoversOfAStoppedCopyGoAtTheNextStart)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    const std::string stam = (fs::path(Map()) / "vededuvezi_20250314_081600_Handmatig.db").string();
    for (const char* deel : {".tmp", ".tmp-journal", ".tmp-wal", ".tmp-shm"}) std::ofstream(stam + deel) << "half";
    std::ofstream(fs::path(Map()) / "notities.db.tmp") << "van de gebruiker";
    service.RuimOnderbrokenKopieenOp();
    for (const char* deel : {".tmp", ".tmp-journal", ".tmp-wal", ".tmp-shm"}) {
        EXPECT_FALSE(fs::exists(stam + deel)) << deel;
    }
    EXPECT_TRUE(fs::exists(backup.Pad));
    EXPECT_TRUE(fs::exists(fs::path(Map()) / "notities.db.tmp"));
}

TEST_F(BackupTest, AFailingFinalMoveRollsBackToTheOriginal)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('origineel')");
    bestanden->verwijderBijStop = Live() + ".restore.tmp";
    EXPECT_THROW(service.HerstelUit(backup), fs::filesystem_error);
    auto c = OpenTest(Live());
    EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM Mappen"), 2);
    EXPECT_EQ(IntegriteitsCheck(*c), "ok");
    EXPECT_EQ(logger->Met("INFO", "[Backup] Originele database bevindt zich op: " + Live() + ".pre-restore-").size(),
              1u);
    EXPECT_EQ(logger->Met("ERROR", "[Backup] Herstel mislukt").size(), 1u);
}

TEST_F(BackupTest, WithoutASafetyBackupNothingIsRestored)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('alleen hier')");
    // The safety backup's folder cannot be made; an older backup exists, but it does not
    // hold the current data.
    const auto blokkade = map / "blokkade";
    std::ofstream(blokkade) << "x";
    platform->ZetVangnet(blokkade + "/map");
    const auto voor = service.LijstBackups();
    int voltooid = 0;
    service.AbonneerHerstelVoltooid([&](IBackupService&) { ++voltooid; });
    try {
        service.HerstelUit(backup);
        FAIL() << "restored without a safety backup";
    } catch (const VeiligheidsBackupMisluktFout& e) {
        EXPECT_NE(std::string(e.what()).find("Herstel afgebroken"), std::string::npos) << e.what();
    }
    EXPECT_EQ(voltooid, 0);
    EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen WHERE Naam = 'alleen hier'"), 1);
    EXPECT_EQ(service.LijstBackups(), voor);
    // Nothing is left beside the live file: no kept original, no copy of the backup.
    for (const auto& e : fs::directory_iterator(fs::path(Live()).parent_path())) {
        const auto naam = e.path().filename().string();
        EXPECT_EQ(naam.find(".pre-restore-"), std::string::npos) << naam;
        EXPECT_EQ(naam.find(".restore.tmp"), std::string::npos) << naam;
    }
    EXPECT_EQ(logger->Met("ERROR", "[Backup] Herstel mislukt").size(), 1u);

    // With the safety folder usable again the same restore goes through.
    platform->ZetVangnet(map / "vangnet");
    service.HerstelUit(backup);
    EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen WHERE Naam = 'alleen hier'"), 0);
    EXPECT_EQ(voltooid, 1);
}

TEST_F(BackupTest, ALockedDatabaseStopsTheRestoreAfterTenAttempts)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    bestanden->checkpointFaalt = true;
    try {
        service.HerstelUit(backup);
        FAIL();
    } catch (const IoFout& e) {
        EXPECT_NE(std::string(e.what()).find("Database vergrendeld na 10 pogingen."), std::string::npos);
    }
    EXPECT_EQ(Tekst(*OpenTest(Live()), "SELECT Naam FROM Mappen"), "eerste");
    EXPECT_FALSE(fs::exists(Live() + ".restore.tmp"));
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

TEST_F(BackupTest, ARestoreRefusesABackupThatIsNotASoundDatabaseOfTheProgram)
{
    const auto gezond = *service.MaakBackup(BackupReden::Handmatig);
    struct Geval {
        const char* Naam;
        void (*Maak)(const std::string& pad, const std::string& goed);
        const char* Melding;
        // The kind a screen names; most are a schema of another program.
        HerstelWeigering Soort = HerstelWeigering::VreemdeDatabase;
    };
    const Geval gevallen[] = {
        {"a page is damaged",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             auto c = OpenTest(pad);
             c->Exec("PRAGMA journal_mode=DELETE; CREATE TABLE Ballast (A); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                     "ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO Ballast SELECT hex(randomblob(100)) FROM n;");
             c.reset();
             BeschadigLaatstePagina(pad);
         },
         "Herstel geweigerd: de backup is beschadigd (integriteitscontrole: ", HerstelWeigering::Beschadigd},
        {"the places database",
         [](const std::string& pad, const std::string&) {
             OpenTest(pad)->Exec("CREATE TABLE meta (key TEXT, value TEXT); CREATE TABLE places (id INTEGER PRIMARY "
                                 "KEY, name TEXT); INSERT INTO meta VALUES ('schema_version', '3');");
         },
         "Herstel geweigerd: de backup is geen database van Vededuvezi (tabel Personen ontbreekt)"},
        {"an empty database",
         [](const std::string& pad, const std::string&) { OpenTest(pad)->Exec("PRAGMA user_version = 21;"); },
         "Herstel geweigerd: de backup is geen database van Vededuvezi (tabel Personen ontbreekt)"},
        {"not a database at all",
         [](const std::string& pad, const std::string&) { std::ofstream(pad) << std::string(8192, 'x'); },
         "Herstel geweigerd: de backup is geen leesbare database", HerstelWeigering::Onleesbaar},
        // The program's tables with a trigger that empties the person list at the next save.
        {"a trigger of its own",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("CREATE TRIGGER Opruimen AFTER INSERT ON Personen BEGIN DELETE FROM Personen WHERE "
                                 "Id <> NEW.Id; END;");
         },
         "(trigger Opruimen bestaat niet in Vededuvezi)"},
        {"a view of its own",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("CREATE VIEW Alle AS SELECT * FROM Personen;");
         },
         "(view Alle bestaat niet in Vededuvezi)"},
        {"only two of the tables at the current version",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("DROP TABLE Logboeknotities; DROP TABLE Mappen; DROP TABLE BeveiligingInstellingen;");
         },
         "(tabel BeveiligingInstellingen ontbreekt)"},
        {"a table of its own",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("CREATE TABLE Extra (A TEXT);");
         },
         "(tabel Extra bestaat niet in Vededuvezi)"},
        {"a column of its own",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("ALTER TABLE Mappen ADD COLUMN Extra TEXT;");
         },
         "(kolom Mappen.Extra bestaat niet in Vededuvezi)"},
        {"an index over other columns",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec(
                 "DROP INDEX IX_Horoscopen_Type; CREATE INDEX IX_Horoscopen_Type ON Horoscopen (Label);");
         },
         "(index IX_Horoscopen_Type is Horoscopen(Label) in plaats van Horoscopen(Type))"},
        // The program's tables with a definition of their own: each lets the restore
        // through on names alone and breaks the next save.
        {"a check on the person ids",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'AUTOINCREMENT,', 'AUTOINCREMENT CHECK (Id <= 51),') WHERE name = 'Personen';");
         },
         "(tabel Personen heeft een CHECK-beperking die Vededuvezi niet kent)"},
        {"a person table without its primary key",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'CONSTRAINT \"PK_Personen\" PRIMARY KEY AUTOINCREMENT', '') WHERE name = "
                                 "'Personen';");
         },
         "(kolom Personen.Id is INTEGER NOT NULL in plaats van INTEGER NOT NULL rij-id-sleutel)"},
        {"a column of another type",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'\"Latitude\" REAL', '\"Latitude\" TEXT') WHERE name = 'Horoscopen';");
         },
         "(kolom Horoscopen.Latitude is TEXT NOT NULL in plaats van REAL NOT NULL)"},
        // Clauses hidden between comments that hold an apostrophe, as a reader of the text
        // that skips quotes but not comments would miss them.
        {"a check between two comments",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'AUTOINCREMENT,', 'AUTOINCREMENT /* Anne''s */ CHECK (Id <= 25) -- isn''t it\n,') "
                                 "WHERE name = 'Personen';");
         },
         "(tabel Personen heeft een CHECK-beperking die Vededuvezi niet kent)"},
        {"a collation between two comments",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'\"Voornaam\" TEXT NOT NULL', '\"Voornaam\" TEXT /* Anne''s */ COLLATE NOCASE "
                                 "/* '' */ NOT NULL') WHERE name = 'Personen';");
         },
         "(kolom Personen.Voornaam is TEXT NOT NULL DEFAULT '' COLLATE NOCASE in plaats van TEXT NOT NULL DEFAULT '')"},
        {"a collation on an index",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("DROP INDEX IX_Horoscopen_Type; CREATE INDEX IX_Horoscopen_Type ON Horoscopen (Type "
                                 "/* ' */ COLLATE NOCASE /* ' */);");
         },
         "(index IX_Horoscopen_Type is Horoscopen(Type COLLATE NOCASE) in plaats van Horoscopen(Type))"},
        {"a strict table",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = sql || ' STRICT' "
                                 "WHERE name = 'Mappen';");
         },
         "(tabel Mappen is STRICT, wat Vededuvezi niet kent)"},
        // Deleting a folder would leave its persons behind.
        {"a missing foreign key",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, ',' || "
                                 "char(10) || '    CONSTRAINT \"FK_Personen_Mappen_MapId\" FOREIGN KEY (\"MapId\") "
                                 "REFERENCES \"Mappen\" (\"Id\") ON DELETE CASCADE', '') WHERE name = 'Personen';");
         },
         "(tabel Personen mist de vreemde sleutel Personen.MapId -> Mappen.Id ON UPDATE NO ACTION ON DELETE CASCADE "
         "MATCH NONE)"},
        // A deleted chart's id would be given to the next one, and what refers to it with it.
        {"a missing autoincrement",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'PRIMARY KEY AUTOINCREMENT', 'PRIMARY KEY') WHERE name = 'Horoscopen';");
         },
         "(tabel Horoscopen mist AUTOINCREMENT op Id)"},
        {"a deferrable foreign key",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'ON DELETE CASCADE', 'ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED') WHERE name = "
                                 "'Horoscopen';");
         },
         "(tabel Horoscopen heeft een DEFERRABLE-beperking die Vededuvezi niet kent)"},
        // A new person with a taken id would silently replace the one that has it.
        {"a conflict clause that replaces",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, "
                                 "'PRIMARY KEY AUTOINCREMENT', 'PRIMARY KEY ON CONFLICT REPLACE AUTOINCREMENT') WHERE "
                                 "name = 'Personen';");
         },
         "(tabel Personen heeft een ON CONFLICT-beperking die Vededuvezi niet kent)"},
        {"an older version with a check of its own",
         [](const std::string& pad, const std::string&) {
             OpenTest(pad)->Exec(OudeGeneratie() + "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                                   "replace(sql, 'Label TEXT NOT NULL', 'Label TEXT NOT NULL "
                                                   "CHECK (length(Label) < 3)') WHERE name = 'Horoscopen';");
         },
         "(tabel Horoscopen heeft een CHECK-beperking die Vededuvezi niet kent (na migratie))"},
        {"an older version with a trigger",
         [](const std::string& pad, const std::string&) {
             OpenTest(pad)->Exec(OudeGeneratie() + "CREATE TRIGGER Wis AFTER UPDATE ON Personen BEGIN DELETE FROM "
                                                   "PersoonMap; END;");
         },
         "(trigger Wis bestaat niet in Vededuvezi)"},
        // Rows the program could not go on with. SQLite gives the next person the larger of
        // the counter and the largest id, plus one: at 2^63 - 1 every save fails with
        // "database or disk is full"; beyond 2^31 - 1 the id no longer fits the 32-bit ids
        // the program reads.
        {"the person counter at its maximum",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("INSERT INTO Personen (Voornaam) VALUES ('Een'); UPDATE sqlite_sequence SET seq = "
                                 "9223372036854775807 WHERE name = 'Personen';");
         },
         "een teller van de backup staat buiten bereik (teller van tabel Personen staat op 9223372036854775807",
         HerstelWeigering::TellerBuitenBereik},
        {"the person counter past the 32-bit ids",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("INSERT INTO Personen (Voornaam) VALUES ('Een'); UPDATE sqlite_sequence SET seq = "
                                 "2147483647 WHERE name = 'Personen';");
         },
         "(teller van tabel Personen staat op 2147483647", HerstelWeigering::TellerBuitenBereik},
        {"a chart id past the 32-bit ids, without a counter",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec(
                 "INSERT INTO Personen (Id, Voornaam) VALUES (1, 'Een'); INSERT INTO Horoscopen (Id, PersoonId, Type, "
                 "Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte) VALUES (3000000000, 1, "
                 "'Geboortekaart', 'Natal', '2000-01-01T00:00:00Z', 'UTC', 0, 0, 0); DELETE FROM sqlite_sequence "
                 "WHERE name = 'Horoscopen';");
         },
         "(grootste id van tabel Horoscopen is 3000000000", HerstelWeigering::TellerBuitenBereik},
        {"a chart whose person is not there",
         [](const std::string& pad, const std::string& goed) {
             fs::copy_file(goed, pad);
             OpenTest(pad)->Exec("PRAGMA foreign_keys = OFF; INSERT INTO Horoscopen (PersoonId, Type, Label, "
                                 "GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte) VALUES (99, "
                                 "'Geboortekaart', 'Natal', '2000-01-01T00:00:00Z', 'UTC', 0, 0, 0);");
         },
         "de backup bevat een verwijzing naar een rij die er niet is (rij 1 van tabel Horoscopen verwijst naar een "
         "rij van tabel Personen die er niet is)",
         HerstelWeigering::LosseVerwijzing},
    };
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('blijft')");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto pad = map / (std::string(g.Naam) + ".db");
        g.Maak(pad, gezond.Pad);
        const auto voor = service.LijstBackups().size();
        const auto liveVoor = test::DatabaseInhoud(Live());
        const auto bytesVoor = Bytes(Live());
        try {
            service.HerstelUit(BackupBestand{pad, nu, 0, BackupReden::Handmatig});
            ADD_FAILURE() << "restored";
        } catch (const OngeldigeBewerkingFout& e) {
            EXPECT_NE(std::string(e.what()).find(g.Melding), std::string::npos) << e.what();
            const auto* soort = dynamic_cast<const HerstelGeweigerdFout*>(&e);
            ASSERT_NE(soort, nullptr) << "a refusal a screen can name";
            EXPECT_EQ(soort->GeefSoort(), g.Soort);
            EXPECT_EQ(soort->Waarden(), std::vector<std::string>{fs::path(pad).filename().string()});
        }
        // Nothing was touched: the live file to the byte, no safety backup, no temporary copy.
        EXPECT_TRUE(Bytes(Live()) == bytesVoor) << "the live file changed";
        EXPECT_TRUE(test::DatabaseInhoud(Live()) == liveVoor) << "the live database changed";
        EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen"), 2);
        EXPECT_EQ(service.LijstBackups().size(), voor);
        EXPECT_FALSE(fs::exists(Live() + ".restore.tmp"));
    }
}

// Every copy is one file that reads by itself, in rollback-journal mode; the live database
// keeps its log.
TEST_F(BackupTest, CopiesAreSelfContainedFilesInRollbackMode)
{
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('tweede');");
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    const fs::path uit = map.Pad() / "uit";
    fs::create_directories(uit);
    service.ExporteerNaar((uit / "kopie.db").string());
    for (const std::string& kopie : {backup.Pad, (uit / "kopie.db").string()}) {
        SCOPED_TRACE(kopie);
        EXPECT_EQ(JournaalVersies(kopie), std::make_pair(1, 1));
        EXPECT_FALSE(fs::exists(kopie + "-wal"));
        EXPECT_FALSE(fs::exists(kopie + "-shm"));
    }
    EXPECT_EQ(JournaalVersies(Live()), std::make_pair(2, 2)) << "the live database keeps its log";
}

// Runs `werk` in a child process and gives its exit code; with `gewoon` held to the
// permission bits as an ordinary user is, also when the tests run as root.
int InKind(const std::function<int()>& werk, bool gewoon)
{
    const pid_t kind = ::fork();
    if (kind < 0) return -1;
    if (kind == 0) {
        const rlimit geenKern{0, 0};
        ::setrlimit(RLIMIT_CORE, &geenKern);
        if (gewoon && !ZonderRootRechtenOpBestanden()) ::_exit(90);
        SqliteVerbindingsPool::Gedeeld().LeegAlles();
        int uit = 91;
        try {
            uit = werk();
        } catch (...) {
        }
        ::_exit(uit);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -2;
    return WEXITSTATUS(status);
}

// A restore reads its backup as a file nothing changes: a backup in write-ahead-log mode (as
// earlier versions wrote them) in a folder the user cannot write, as on a CD or a
// write-protected stick, where no "-shm" can be made beside it, restores, and nothing is made
// or changed beside it.
TEST_F(BackupTest, ABackupInAFolderThatCannotBeWrittenRestores)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    const fs::path medium = map.Pad() / "medium";
    fs::create_directories(medium);
    const std::string oud = (medium / "vededuvezi_20240101_120000_Handmatig.db").string();
    fs::copy_file(backup.Pad, oud);
    OpenTest(oud)->Exec("PRAGMA journal_mode=WAL;");
    ASSERT_EQ(JournaalVersies(oud), std::make_pair(2, 2));
    ASSERT_FALSE(fs::exists(oud + "-wal"));
    const auto bytes = Bytes(oud);
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('na de backup');");
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    fs::permissions(medium, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(InKind(
                  [&] {
                      service.HerstelUit(BackupService::KandidaatVoorHerstel(oud));
                      return 0;
                  },
                  true),
              0)
        << "the restore failed";
    fs::permissions(medium, fs::perms::owner_all);
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen"), 1);
    EXPECT_TRUE(Bytes(oud) == bytes) << "the backup changed";
    EXPECT_EQ(Namen(medium), std::set<std::string>{fs::path(oud).filename().string()});
}

// The first names of the persons of a database, as SQLite reads them when it opens the file
// as usual.
std::vector<std::string> Voornamen(const std::string& pad)
{
    return Rijen(*OpenTest(pad), "SELECT Voornaam FROM Personen ORDER BY Id");
}

// A database file taken from a disk after a crash comes with the journal SQLite left beside
// it: a log of committed transactions not yet merged into the file, or the journal of a
// transaction that never ended, whose pages the file already holds. A restore takes what
// SQLite reads when it opens the file as usual, from a folder that can be written or not,
// and leaves the chosen file and its folder as they were.
TEST_F(BackupTest, ARestoreReadsTheFileWithTheJournalBesideIt)
{
    OpenTest(Live())->Exec("INSERT INTO Personen (Voornaam) VALUES ('Anna'), ('Bram'), ('Cor');");
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    OpenTest(Live())->Exec("INSERT INTO Personen (Voornaam) VALUES ('na de backup');");
    const std::vector<std::string> vast{"Anna", "Bram", "Cor"};

    enum class Journaal { Geen, Log, Onvoltooid };
    // The candidate `kandidaat` made from the backup with SQLite itself: the file and its
    // journal copied while the connection that wrote them is still open, as a crash leaves
    // them. The "-shm" is not taken: a crash leaves it, but it is made anew at every open.
    const auto maak = [&](Journaal journaal, const fs::path& kandidaat) {
        const fs::path werk = kandidaat.parent_path() / "werk";
        fs::create_directories(werk);
        const std::string db = (werk / kandidaat.filename()).string();
        fs::copy_file(backup.Pad, db);
        {
            const auto c = OpenTest(db);
            if (journaal == Journaal::Log) {
                // Five persons committed in the log, never merged into the file.
                c->Exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                        "INSERT INTO Personen (Voornaam) VALUES ('Dirk'), ('Eva'), ('Fenna'), ('Gijs'), ('Hanna');");
                ASSERT_GT(fs::file_size(db + "-wal"), 0u);
            } else if (journaal == Journaal::Onvoltooid) {
                // Two persons in a transaction that never ends; a page cache of one page
                // writes their page into the file, its old content into the journal, once
                // a folder with a long name has taken the cache.
                c->Exec("PRAGMA cache_size=1; BEGIN;"
                        "INSERT INTO Personen (Voornaam) VALUES ('Half'), ('Onaf');"
                        "INSERT INTO Mappen (Naam) SELECT hex(randomblob(60000));");
                ASSERT_GT(fs::file_size(db + "-journal"), 0u);
            }
            fs::copy_file(db, kandidaat);
            for (const char* deel : {"-wal", "-journal"}) {
                if (fs::exists(db + deel)) fs::copy_file(db + deel, kandidaat.string() + deel);
            }
        }
        fs::remove_all(werk);
    };
    struct Geval {
        const char* Wat;
        Journaal Journaal_;
        std::vector<std::string> Personen;
    };
    const Geval gevallen[] = {
        {"the file alone", Journaal::Geen, vast},
        {"with a log of five committed persons",
         Journaal::Log,
         {"Anna", "Bram", "Cor", "Dirk", "Eva", "Fenna", "Gijs", "Hanna"}},
        {"with the journal of a transaction that never ended", Journaal::Onvoltooid, vast},
    };
    int n = 0;
    for (const Geval& g : gevallen) {
        for (const bool alleenLezen : {false, true}) {
            SCOPED_TRACE(std::string(g.Wat) + (alleenLezen ? ", in a folder that cannot be written" : ""));
            const fs::path bron = map.Pad() / ("bron" + std::to_string(++n));
            fs::create_directories(bron);
            const fs::path kandidaat = bron / "vededuvezi.db";
            maak(g.Journaal_, kandidaat);
            if (g.Journaal_ == Journaal::Onvoltooid) {
                // The file itself holds the unfinished persons.
                const auto gelezen =
                    Rijen(*SqliteVerbinding::OpenDirect(kandidaat.string(), SqliteVerbinding::Modus::Onveranderlijk),
                          "SELECT Voornaam FROM Personen ORDER BY Id");
                ASSERT_EQ(gelezen.size(), vast.size() + 2);
            }
            // What a usual open reads, on a copy of the candidate and its journal.
            const fs::path proef = map.Pad() / ("proef" + std::to_string(n));
            fs::copy(bron, proef);
            ASSERT_EQ(Voornamen((proef / "vededuvezi.db").string()), g.Personen);
            fs::remove_all(proef);

            const std::set<std::string> namenVoor = Namen(bron);
            std::map<std::string, std::string> bytesVoor;
            for (const auto& naam : namenVoor) bytesVoor[naam] = Bytes((bron / naam).string());
            if (alleenLezen) {
                for (const auto& naam : namenVoor) fs::permissions(bron / naam, fs::perms::owner_read);
                fs::permissions(bron, fs::perms::owner_read | fs::perms::owner_exec);
            }
            SqliteVerbindingsPool::Gedeeld().LeegAlles();
            EXPECT_EQ(InKind(
                          [&] {
                              service.HerstelUit(BackupService::KandidaatVoorHerstel(kandidaat.string()));
                              return 0;
                          },
                          true),
                      0)
                << "the restore failed";
            fs::permissions(bron, fs::perms::owner_all);
            SqliteVerbindingsPool::Gedeeld().LeegAlles();
            EXPECT_EQ(Voornamen(Live()), g.Personen);
            EXPECT_EQ(Namen(bron), namenVoor);
            for (const auto& naam : namenVoor) EXPECT_TRUE(Bytes((bron / naam).string()) == bytesVoor[naam]) << naam;
            EXPECT_FALSE(fs::exists(Live() + ".restore.tmp-bron")) << "the private folder stays";
            EXPECT_FALSE(fs::exists(Live() + ".restore.tmp"));
        }
    }
}

// A backup that cannot be written names its folder and the system's reason, so the window
// can say it; a daily one is kept in the settings for the next start. A location that will
// not take a backup is found out the same way before it is stored.
TEST_F(BackupTest, ABackupThatCannotBeWrittenNamesTheFolderAndTheCause)
{
    OpenTest(Live())->Exec("CREATE TABLE Ballast (A); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO Ballast SELECT hex(randomblob(500)) FROM n;");
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    const auto zetLocatie = [this](const std::string& locatie) {
        settings->WerkBij([&](AppSettings& s) { s.Backup->AangepasteLocatie = locatie; });
    };
    // The reason and whether the settings hold the failure with this folder and its number,
    // as the child's exit code: reason * 10 + (recorded ? 1 : 0); 99 for another failure, 98
    // for none.
    const auto probeer = [this](const std::string& locatie) -> int {
        try {
            service.MaakBackup(BackupReden::Dagelijks);
            return 98;
        } catch (const BestandOpslaanFout& e) {
            if (e.Pad() != locatie) return 97;
            const auto m = settings->Huidig()->Backup->MisluktAutomatisch;
            const bool vastgelegd = m && m->Reden == BackupReden::Dagelijks && m->Map == locatie &&
                                    m->SysteemCode == e.SysteemCode() && m->TijdstipUtc == nu;
            int toets = 0;
            try {
                BackupService::ToetsBackupMap(locatie);
            } catch (const BestandOpslaanFout& t) {
                toets = t.Reden() == e.Reden() ? 0 : 1;
            }
            if (toets != 0) return 96;
            return static_cast<int>(e.Reden()) * 10 + (vastgelegd ? 1 : 0);
        } catch (...) {
            return 99;
        }
    };

    {
        SCOPED_TRACE("a path through a file");
        std::ofstream(map.Pad() / "bestand") << "geen map";
        const std::string locatie = (map.Pad() / "bestand" / "backups").string();
        zetLocatie(locatie);
        EXPECT_EQ(probeer(locatie), static_cast<int>(OpslaanReden::MapOntbreekt) * 10 + 1);
    }
    {
        SCOPED_TRACE("a full disk (the file size limit)");
        const std::string locatie = (map.Pad() / "vol").string();
        zetLocatie(locatie);
        EXPECT_EQ(InKind(
                      [&] {
                          std::signal(SIGXFSZ, SIG_IGN);
                          const rlimit grens{64 * 1024, 64 * 1024};
                          ::setrlimit(RLIMIT_FSIZE, &grens);
                          return probeer(locatie);
                      },
                      false),
                  static_cast<int>(OpslaanReden::SchijfVol) * 10 + 1);
        EXPECT_EQ(Namen(locatie), std::set<std::string>{}) << "nothing half-written stays";
    }
    {
        SCOPED_TRACE("no permission");
        const std::string locatie = (map.Pad() / "vreemd").string();
        fs::create_directories(locatie);
        fs::permissions(locatie, fs::perms::owner_read | fs::perms::owner_exec);
        zetLocatie(locatie);
        EXPECT_EQ(InKind([&] { return probeer(locatie); }, true), static_cast<int>(OpslaanReden::GeenToegang) * 10 + 1);
        fs::permissions(locatie, fs::perms::owner_all);
    }
    // A folder that takes backups passes and is made when missing.
    const std::string nieuw = (map.Pad() / "nieuw" / "backups").string();
    EXPECT_NO_THROW(BackupService::ToetsBackupMap(nieuw));
    EXPECT_TRUE(fs::is_directory(nieuw));
    EXPECT_EQ(Namen(nieuw), std::set<std::string>{}) << "the probe goes again";
}

// What the migration takes is restored: the oldest generation, and a database migrated
// from it (whose tables lack the foreign keys a migration cannot add), each brought to the
// program's own schema on the way in.
TEST_F(BackupTest, ARestoreTakesTheOlderVersionsTheMigrationBringsUpToDate)
{
    const auto oud = map / "oud.db";
    OpenTest(oud)->Exec(OudeGeneratie());
    const auto gemigreerd = map / "gemigreerd.db";
    OpenTest(gemigreerd)->Exec(OudeGeneratie());
    {
        auto eigen = std::make_shared<TestPlatform>(map.Pad() / "ander");
        eigen->ZetDatabasePad(gemigreerd);
        SchemaInitializer schema(std::make_shared<SqliteConnectionFactory>(eigen));
        ASSERT_TRUE(schema.MigratieNodig());
        schema.CreateSchemaIfMissing({}, false);
        schema.MigreerSchema();
        schema.PasWalToePersistent();
    }
    ASSERT_EQ(Getal(*OpenTest(gemigreerd), "SELECT COUNT(*) FROM pragma_foreign_key_list('Personen')"), 0);
    // The migration's connections closed: nothing lies beside the backups before the restore.
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    for (const std::string& pad : {oud, gemigreerd}) ASSERT_FALSE(fs::exists(pad + "-wal")) << pad;
    struct Geval {
        std::string Pad;
        const char* Naam; // the query that reads the person back
    } gevallen[] = {{oud, "SELECT Naam FROM Personen WHERE Id = 4"},
                    {gemigreerd, "SELECT Voornaam FROM Personen WHERE Id = 4"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Pad);
        nu = nu.AddMinutes(1);
        EXPECT_NO_THROW(service.HerstelUit(BackupBestand{g.Pad, nu, 0, BackupReden::Handmatig}));
        // The restored file is at the program's own schema before anything uses it: the
        // person is read and saved the current way, with the folder table that the oldest
        // generation did not have, and the next person gets the next id.
        const auto live = OpenTest(Live());
        EXPECT_EQ(Getal(*live, "PRAGMA user_version"), SchemaInitializer::HuidigSchemaVersie);
        EXPECT_EQ(Tekst(*live, "SELECT Voornaam FROM Personen WHERE Id = 4"), "Oud");
        EXPECT_EQ(Tekst(*live, "SELECT Naam FROM Mappen WHERE Id = 2"), "Familie");
        live->Exec("INSERT INTO Personen (Voornaam, Achternaam, MapId) VALUES ('Nieuw', '', 2);");
        EXPECT_EQ(Getal(*live, "SELECT Id FROM Personen WHERE Voornaam = 'Nieuw'"), 5);
        // Nothing of the restore's copy or of reading the backup stays behind.
        for (const std::string& pad : {Live() + ".restore.tmp", g.Pad}) {
            for (const char* deel : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(pad + deel)) << pad << deel;
        }
    }
    // The source backups are left as they were: the oldest generation stays the oldest.
    EXPECT_EQ(Getal(*OpenTest(oud), "SELECT COUNT(*) FROM pragma_table_info('Personen') WHERE name = 'Naam'"), 1);
}

TEST_F(BackupTest, ABackupOfADamagedDatabaseIsMarkedAndWarnedAbout)
{
    {
        auto c = OpenTest(Live());
        c->Exec("CREATE TABLE Ballast (A); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                "300) INSERT INTO Ballast SELECT hex(randomblob(100)) FROM n; PRAGMA wal_checkpoint(TRUNCATE);");
    }
    BeschadigLaatstePagina(Live());
    ASSERT_EQ(service.ControleerIntegriteit(), IntegriteitResultaat::Corrupt);
    const auto b = service.MaakBackup(BackupReden::Handmatig);
    ASSERT_TRUE(b.has_value());
    EXPECT_TRUE(b->VanBeschadigdeDatabase);
    EXPECT_EQ(fs::path(b->Pad).filename(), "vededuvezi_20250314_081500_Handmatig_beschadigd.db");
    EXPECT_EQ(logger->Met("WARN", "[Backup] De database is niet intact").size(), 1u);
    const auto lijst = service.LijstBackups();
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_TRUE(lijst[0].VanBeschadigdeDatabase);
    EXPECT_EQ(lijst[0].Reden, BackupReden::Handmatig);
    // A second one in the same second keeps both marks apart from the counter.
    const auto tweede = service.MaakBackup(BackupReden::Handmatig);
    EXPECT_EQ(fs::path(tweede->Pad).filename(), "vededuvezi_20250314_081500_Handmatig_beschadigd_2.db");
    EXPECT_TRUE(BackupService::LeesBackupBestand(tweede->Pad)->VanBeschadigdeDatabase);
}

TEST_F(BackupTest, ARestoreFindsAFreeNameForTheKeptOriginal)
{
    const auto backup = *service.MaakBackup(BackupReden::Handmatig);
    OpenTest(Live())->Exec("INSERT INTO Mappen (Naam) VALUES ('weg na herstel')");
    // A file of an earlier restore with the name of this very second.
    const auto bezet = Live() + ".pre-restore-20250314_081500.db";
    std::ofstream(bezet) << "van een eerder herstel";
    service.HerstelUit(backup);
    EXPECT_EQ(Getal(*OpenTest(Live()), "SELECT COUNT(*) FROM Mappen"), 1);
    std::ifstream in(bezet);
    std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhoud, "van een eerder herstel");
}

} // namespace
} // namespace vdv
