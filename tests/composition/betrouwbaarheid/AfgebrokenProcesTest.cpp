// A process killed (SIGKILL) in the middle of store writes, of backups and of restores
// leaves a database that opens, passes the integrity check and has lost no committed row.
// The work runs in a forked child that reports each completed step through a pipe; the
// parent kills it once enough steps are done, at whatever point it has reached.
#include "composition/DatabaseOpstart.h"
#include "composition/SqliteDatabaseBestanden.h"
#include "composition/SternwaldKernRegistratie.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "services/backup/BackupService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

// Runs `werk` in a child process; `werk` reports each completed step by calling the
// given function with a number. Returns the numbers reported before the child was
// killed, which happens after `doel` reports (or when the child ends by itself, or
// after a time limit).
std::vector<long> DraaiEnDood(const std::function<void(const std::function<void(long)>&)>& werk, std::size_t doel)
{
    // The pipe has to exist before the fork, so that parent and child each inherit both ends and
    // can close the one they do not use.
    int pijp[2];
    if (::pipe(pijp) != 0) throw std::runtime_error("pipe");
    const pid_t kind = ::fork();
    // The child leaves only through _exit. It never returns into the test runner it was copied
    // with, and runs no destructors or exit handlers that belong to the parent.
    if (kind == 0) {
        ::close(pijp[0]);
        try {
            werk([&](long n) {
                // One number per line. A write this short reaches a pipe whole or not at all, so a
                // kill cannot leave half a number behind.
                const std::string regel = std::to_string(n) + "\n";
                if (::write(pijp[1], regel.data(), regel.size()) < 0) ::_exit(3);
            });
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(pijp[1]);
    // With the parent's own write end closed, the child holds the last one, and read gives 0 as
    // soon as the child is gone.
    std::vector<long> gemeld;
    std::string buffer;
    bool gedood = false;
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < einde) {
        pollfd p{pijp[0], POLLIN, 0};
        // Waiting at most 100 ms lets the loop look at the time limit again even when the child
        // reports nothing. A timeout and an interrupted poll are both simply retried.
        if (::poll(&p, 1, 100) <= 0) continue;
        char stuk[256];
        const auto n = ::read(pijp[0], stuk, sizeof stuk);
        if (n <= 0) break; // the child ended
        buffer.append(stuk, static_cast<std::size_t>(n));
        // A read may stop in the middle of a number: from "12\n1" this takes 12 and keeps "1"
        // until the rest arrives.
        for (auto nl = buffer.find('\n'); nl != std::string::npos; nl = buffer.find('\n')) {
            gemeld.push_back(std::stol(buffer.substr(0, nl)));
            buffer.erase(0, nl + 1);
        }
        // After the kill the loop goes on until the pipe is empty, so the result can hold more
        // than `doel` numbers. `gedood` keeps the signal from being sent twice.
        if (gemeld.size() >= doel && !gedood) {
            ::kill(kind, SIGKILL);
            gedood = true;
        }
    }
    // Reached without a kill when the child ended by itself or time ran out. The child has not
    // been waited for yet, so its process id cannot have passed to another process.
    if (!gedood) ::kill(kind, SIGKILL);
    // What the child reported before it died still sits in the pipe.
    char stuk[4096];
    for (ssize_t n; (n = ::read(pijp[0], stuk, sizeof stuk)) > 0;) buffer.append(stuk, static_cast<std::size_t>(n));
    for (auto nl = buffer.find('\n'); nl != std::string::npos; nl = buffer.find('\n')) {
        gemeld.push_back(std::stol(buffer.substr(0, nl)));
        buffer.erase(0, nl + 1);
    }
    ::close(pijp[0]);
    // The wait clears up the dead child. Its exit status is not looked at: a child whose work
    // threw shows up as too few reports, which each test checks first.
    int status = 0;
    ::waitpid(kind, &status, 0);
    return gemeld;
}

class AfgebrokenTest : public ::testing::Test {
protected:
    // `map` must stay above `platform`, whose initializer uses its path.
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());

    void SetUp() override
    {
        auto factory = std::make_shared<SqliteConnectionFactory>(platform);
        SchemaInitializer s(factory);
        s.CreateSchemaIfMissing();
        s.PasWalToePersistent();
    }
    // What the next start of the application does to the file.
    DatabaseToestand StartOpnieuw()
    {
        SqliteVerbindingsPool::Gedeeld().LeegAlles();
        return DatabaseOpstart::Start(platform, std::make_shared<VastleggendeLogger>()).Toestand;
    }
    // One transaction for all rows, so that they are not committed one by one. The 400 characters
    // of notes make 3000 rows over 1.2 MB, which gives a copy many pages to be interrupted in.
    void VulDatabase(int personen)
    {
        auto c = OpenTest(platform->GetDatabasePath());
        c->Exec("BEGIN");
        for (int i = 0; i < personen; ++i) {
            c->Exec("INSERT INTO Personen (Voornaam, Notities) VALUES ('basis" + std::to_string(i) + "', '" +
                    std::string(400, 'n') + "')");
        }
        c->Exec("COMMIT");
    }
};

TEST_F(AfgebrokenTest, KilledDuringStoreWritesLosesNoCommittedRow)
{
    const auto gemeld = DraaiEnDood(
        [this](const std::function<void(long)>& meld) {
            // The stores are made inside the child, because an SQLite connection must not be
            // carried across a fork.
            auto factory = std::make_shared<SqliteConnectionFactory>(platform);
            PersonRepository personen(factory);
            RadixRepository radixen(factory);
            for (int i = 0; i < 20000; ++i) {
                auto p = std::make_shared<Persoon>();
                p->Voornaam = "p" + std::to_string(i);
                personen.Add(p);
                auto r = std::make_shared<Radix>();
                // Add has filled in the id by now; the horoscope needs it to point to its person.
                r->PersoonId = p->Id;
                r->Label = "k" + std::to_string(i);
                r->Posities = Lijst<PuntPositie>{PuntPositie{.Punt = AstroPoint::Zon, .Longitude = i * 0.5}};
                radixen.Add(r);
                // Reported only after both saves returned. A kill between the two leaves a person
                // without a horoscope, but that id was never reported and is not checked below.
                meld(p->Id);
            }
        },
        200);
    ASSERT_GE(gemeld.size(), 200u);
    ASSERT_EQ(StartOpnieuw().Status, DatabaseStatus::Ok);
    auto c = OpenTest(platform->GetDatabasePath());
    EXPECT_EQ(IntegriteitsCheck(*c), "ok");
    EXPECT_TRUE(ForeignKeyCheck(*c).empty());
    PersonRepository personen(std::make_shared<SqliteConnectionFactory>(platform));
    for (const long id : gemeld) {
        const auto p = personen.GetById(static_cast<int>(id));
        ASSERT_NE(p, nullptr) << id;
        ASSERT_EQ(p->Horoscopen().size(), 1u) << id;
    }
}

TEST_F(AfgebrokenTest, KilledDuringBackupsLeavesTheDatabaseAndEveryFinishedBackupIntact)
{
    VulDatabase(3000);
    const auto pad = platform->GetDatabasePath();
    const auto rijen = Getal(*OpenTest(pad), "SELECT COUNT(*) FROM Personen");
    const auto gemeld = DraaiEnDood(
        [this](const std::function<void(long)>& meld) {
            auto settings = std::make_shared<AppSettingsService>(platform);
            BackupService b(
                platform, settings, [] { return DateTime::UtcNow(); }, std::make_shared<SqliteDatabaseBestanden>());
            // Far more rounds than the 4 reports waited for, so that the kill finds the child
            // still at work.
            for (int i = 0; i < 300; ++i) {
                b.MaakBackup(BackupReden::Handmatig);
                meld(i);
            }
        },
        4);
    ASSERT_GE(gemeld.size(), 4u);
    ASSERT_EQ(StartOpnieuw().Status, DatabaseStatus::Ok);
    auto c = OpenTest(pad);
    EXPECT_EQ(IntegriteitsCheck(*c), "ok");
    EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM Personen"), rijen);

    auto settings = std::make_shared<AppSettingsService>(platform);
    BackupService b(
        platform, settings, [] { return DateTime::UtcNow(); }, std::make_shared<SqliteDatabaseBestanden>());
    b.Opruimen(); // removes a half-written .tmp of the killed backup
    const auto lijst = b.LijstBackups();
    // Not an exact count: the last backup may have been finished while the kill came before its
    // report.
    EXPECT_GE(lijst.size(), gemeld.size());
    for (const auto& backup : lijst) {
        auto k = OpenTest(backup.Pad);
        EXPECT_EQ(IntegriteitsCheck(*k), "ok") << backup.Pad;
        EXPECT_EQ(Getal(*k, "SELECT COUNT(*) FROM Personen"), rijen) << backup.Pad;
    }
    // Reads the folder itself, so a leftover counts whether or not the list would show it.
    for (const auto& e : fs::directory_iterator(platform->GetBackupsPath())) {
        EXPECT_FALSE(e.path().string().ends_with(".tmp")) << e.path();
    }
}

TEST_F(AfgebrokenTest, KilledDuringRestoresLeavesADatabaseWithEveryRow)
{
    VulDatabase(3000);
    const auto pad = platform->GetDatabasePath();
    const auto rijen = Getal(*OpenTest(pad), "SELECT COUNT(*) FROM Personen");
    BackupBestand bron;
    {
        auto settings = std::make_shared<AppSettingsService>(platform);
        BackupService b(
            platform, settings, [] { return DateTime::UtcNow(); }, std::make_shared<SqliteDatabaseBestanden>());
        bron = *b.MaakBackup(BackupReden::Handmatig);
        // The restores read from a copy outside the backup folder, so their source does not depend
        // on what happens to the backups there.
        fs::copy_file(bron.Pad, map / "bron.db");
        bron.Pad = map / "bron.db";
    }
    const auto gemeld = DraaiEnDood(
        [this, bron](const std::function<void(long)>& meld) {
            auto settings = std::make_shared<AppSettingsService>(platform);
            BackupService b(
                platform, settings, [] { return DateTime::UtcNow(); }, std::make_shared<SqliteDatabaseBestanden>());
            for (int i = 0; i < 200; ++i) {
                b.HerstelUit(bron);
                meld(i);
            }
        },
        3);
    ASSERT_GE(gemeld.size(), 3u);
    ASSERT_EQ(StartOpnieuw().Status, DatabaseStatus::Ok);
    EXPECT_FALSE(fs::exists(pad + ".restore.tmp"));
    auto c = OpenTest(pad);
    EXPECT_EQ(IntegriteitsCheck(*c), "ok");
    // The source holds the same number of rows as the database, so this count must hold whether
    // the kill came before, during or after a restore. It does not tell which of the two files is
    // live.
    EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM Personen"), rijen);
}

} // namespace
} // namespace vdv
