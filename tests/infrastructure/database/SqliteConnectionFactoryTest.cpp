// The connection factory: open pragmas per kind, the schema guard, the open-failure
// line, cancellation and the pool.
#include "infrastructure/database/SqliteConnectionFactory.h"

#include "core/base/Fouten.h"
#include "infrastructure/database/SchemaVersieAfwijkingException.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace vdv {
namespace {

using test::TestPlatform;
using test::TijdelijkeMap;
using test::VastleggendeLogger;

// The command is a temporary that is gone before the caller gets the number, so no test keeps it
// alive past this call.
std::int64_t Scalar(const IDbVerbinding& c, const char* sql)
{
    return SqliteOpdracht(c, sql).ScalarInt64();
}

// GoogleTest builds a new fixture for each test, so no captured line or changed path carries over.
// The folder must stay declared first: the platform is built from its path, and it is destroyed
// last.
class FactoryTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();

    void ZetVersie(std::int64_t versie)
    {
        SqliteConnectionFactory f(platform);
        auto c = f.OpenWrite();
        SqliteOpdracht(*c, "PRAGMA user_version = " + std::to_string(versie)).VoerUit();
    }
};

TEST_F(FactoryTest, ReadOpenCreatesAnEmptyDatabase)
{
    SqliteConnectionFactory f(platform, logger);
    ASSERT_FALSE(std::filesystem::exists(platform->GetDatabasePath()));
    auto c = f.OpenRead();
    EXPECT_TRUE(std::filesystem::exists(platform->GetDatabasePath()));
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) FROM sqlite_master"), 0);
    EXPECT_EQ(Scalar(*c, "PRAGMA user_version"), 0);
}

TEST_F(FactoryTest, PragmasPerKind)
{
    SqliteConnectionFactory f(platform, logger);
    {
        auto w = f.OpenWrite();
        // These settings belong to the connection and not to the file, so the factory has to apply
        // them on opening.
        EXPECT_EQ(Scalar(*w, "PRAGMA foreign_keys"), 1);
        EXPECT_EQ(Scalar(*w, "PRAGMA secure_delete"), 1);
        EXPECT_EQ(Scalar(*w, "PRAGMA busy_timeout"), 5000);
        EXPECT_EQ(Scalar(*w, "PRAGMA synchronous"), 1); // NORMAL
    }
    // The read connection may reuse the writer's pooled handle; it must still come
    // without foreign-key enforcement.
    auto r = f.OpenRead();
    EXPECT_EQ(Scalar(*r, "PRAGMA foreign_keys"), 0);
    EXPECT_EQ(Scalar(*r, "PRAGMA busy_timeout"), 5000);
    EXPECT_EQ(Scalar(*r, "PRAGMA synchronous"), 1);
}

TEST_F(FactoryTest, NullPlatformIsRejected)
{
    // Written out instead of EXPECT_THROW because the parameter name in the exception is checked
    // as well.
    try {
        SqliteConnectionFactory f(nullptr);
        FAIL();
    } catch (const ArgumentNullFout& e) {
        EXPECT_EQ(e.ParamNaam(), "platform");
    }
}

TEST_F(FactoryTest, WithoutGuardAnyVersionOpens)
{
    ZetVersie(7);
    SqliteConnectionFactory f(platform, logger);
    EXPECT_NO_THROW(f.OpenRead());
    EXPECT_TRUE(logger->Regels().empty());
}

TEST_F(FactoryTest, GuardAcceptsItsVersionSilentlyAndRefusesOthers)
{
    // One row per situation around the required version 21: equal, older (20), newer (22), no
    // handler at all, and a handler that itself throws.
    struct Geval {
        std::int64_t versie;
        bool metHandler;
        bool handlerGooit;
    };
    for (const Geval g : {Geval{21, true, false}, Geval{20, true, false}, Geval{22, true, false},
                          Geval{20, false, false}, Geval{22, true, true}}) {
        SCOPED_TRACE(g.versie);
        ZetVersie(g.versie);
        // Has to come inside the loop: the counts below are per case, and lines of an earlier case
        // would add to them.
        logger->Wis();
        std::vector<std::int64_t> gemeld;
        SchemaBewaking bewaking{.VereisteVersie = 21};
        if (g.metHandler) {
            // The version is noted before the throw, so a failing handler still shows that it was
            // called. The list is captured by reference and is declared before the guard, so it
            // outlives the handler.
            bewaking.BijAfwijking = std::make_shared<const SchemaBewaking::Afwijkingshandler>([&, g](std::int64_t v) {
                gemeld.push_back(v);
                if (g.handlerGooit) throw IoFout("handler kapot");
            });
        }
        SqliteConnectionFactory f(platform, logger, bewaking);
        if (g.versie == 21) {
            EXPECT_NO_THROW(f.OpenWrite());
            EXPECT_TRUE(logger->Regels().empty());
            continue;
        }
        try {
            // A read open is refused just like a write open would be useless here: no connection
            // comes back, only the exception with both versions.
            f.OpenRead();
            FAIL() << "geen fout";
        } catch (const SchemaVersieAfwijkingException& e) {
            EXPECT_EQ(e.Vereist(), 21);
            EXPECT_EQ(e.Gevonden(), g.versie);
            EXPECT_EQ(std::string(e.what()), "De database heeft schema " + std::to_string(g.versie) +
                                                 ", vereist is 21: de verbinding wordt niet gebruikt.");
        }
        // Read together with the next check: one warning in total, and it is the one with this
        // text.
        EXPECT_EQ(logger->Met("WARN").size(), 1u);
        EXPECT_EQ(logger
                      ->Met("WARN", "[Acc] de gedeelde database heeft nu schema " + std::to_string(g.versie) +
                                        ", deze build 21: geen verbinding")
                      .size(),
                  1u);
        // A refusal by the guard also passes through the general open-failure line.
        EXPECT_EQ(logger->Met("ERROR", "[DB] Verbinding openen mislukt: vededuvezi.db").size(), 1u);
        // For the case 22 with a throwing handler this line is added, yet the caller still
        // received the schema exception above and not the handler's IoFout.
        EXPECT_EQ(logger->Met("ERROR", "[Acc] afhandeling van de schema-afwijking mislukt").size(),
                  g.handlerGooit ? 1u : 0u);
        if (g.metHandler) {
            EXPECT_EQ(gemeld, std::vector<std::int64_t>{g.versie});
        }
    }
}

TEST_F(FactoryTest, OpenFailureNamesOnlyTheFile)
{
    // SQLite creates a missing file but not a missing folder, so this open is bound to fail.
    platform->ZetDatabasePad((map.Pad() / "bestaat-niet" / "vededuvezi.db").string());
    SqliteConnectionFactory f(platform, logger);
    EXPECT_THROW(f.OpenWrite(), SqliteFout);
    const auto regels = logger->Met("ERROR");
    ASSERT_EQ(regels.size(), 1u);
    // Compared as a whole, so a folder name anywhere in the line would fail the test.
    EXPECT_EQ(regels[0].Tekst, "[DB] Verbinding openen mislukt: vededuvezi.db");
    EXPECT_TRUE(regels[0].HeeftFout);
}

TEST_F(FactoryTest, CancelledTokenFailsTheOpenAndInterruptsARunningStatement)
{
    SqliteConnectionFactory f(platform, logger);
    std::stop_source al;
    // Stopped before the open starts, so the open itself must notice it; the failure is logged
    // like any other.
    al.request_stop();
    EXPECT_THROW(f.OpenRead(al.get_token()), GeannuleerdFout);
    EXPECT_EQ(logger->Met("ERROR", "[DB] Verbinding openen mislukt").size(), 1u);

    std::stop_source bron;
    // The token given at the open stays in force for the connection: the stop arrives later, while
    // a statement is running.
    auto c = f.OpenRead(bron.get_token());
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        bron.request_stop();
    });
    // Counts far beyond what finishes before the stop: about a minute of work.
    EXPECT_THROW(Scalar(*c, "WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t WHERE n < 2000000000) "
                            "SELECT COUNT(*) FROM t"),
                 GeannuleerdFout);
    // Joining is required before the thread object is destroyed, or the program terminates.
    // EXPECT_THROW does not leave the test on failure, so this line is still reached.
    stopper.join();
}

TEST_F(FactoryTest, PoolReusesHandlesUntilClearedOrTheFileIsReplaced)
{
    SqliteConnectionFactory f(platform, logger);
    auto& pool = SqliteVerbindingsPool::Gedeeld();
    const auto pad = platform->GetDatabasePath();
    sqlite3* eerste = nullptr;
    {
        auto c = f.OpenWrite();
        // Kept only to compare addresses; the pool decides the lifetime of the handle once the
        // block ends.
        eerste = c->Handle();
        SqliteOpdracht(*c, "CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1)").VoerUit();
    }
    EXPECT_EQ(pool.AantalInactief(pad), 1u);
    {
        auto c = f.OpenRead();
        // The same address shows that a handle used for writing is lent out again for reading.
        EXPECT_EQ(c->Handle(), eerste);
    }
    // A connection lent out while the pools are cleared is closed on its return.
    {
        auto c = f.OpenRead();
        pool.LeegAlles();
        // Zero while the connection is out; the check after the block is the one that shows it was
        // not put back, since a normal return would make it 1.
        EXPECT_EQ(pool.AantalInactief(pad), 0u);
    }
    EXPECT_EQ(pool.AantalInactief(pad), 0u);

    {
        auto c = f.OpenRead();
    }
    EXPECT_EQ(pool.AantalInactief(pad), 1u);
    // Replaced behind the pool's back: the idle handle would still see the old file.
    std::filesystem::remove(pad);
    // The pool holds one idle handle here. Reusing it would count 1, for table T of the removed
    // file; 0 means a newly created database.
    auto c = f.OpenRead();
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) FROM sqlite_master"), 0);
}

TEST_F(FactoryTest, ConnectionReturnedInsideATransactionIsRolledBack)
{
    SqliteConnectionFactory f(platform, logger);
    {
        auto c = f.OpenWrite();
        SqliteOpdracht(*c, "CREATE TABLE T (A INTEGER)").VoerUit();
    }
    {
        auto c = f.OpenWrite();
        // The transaction is left open on purpose, so the connection goes back with one
        // uncommitted row.
        SqliteOpdracht(*c, "BEGIN; INSERT INTO T VALUES (1)").VoerUit();
    }
    auto c = f.OpenRead();
    // A connection sees its own uncommitted rows, so a reused handle without a rollback would
    // count 1.
    EXPECT_EQ(Scalar(*c, "SELECT COUNT(*) FROM T"), 0);
    // Nonzero means autocommit is on, thus no transaction is left open on the handle.
    EXPECT_NE(sqlite3_get_autocommit(c->Handle()), 0);
}

} // namespace
} // namespace vdv
