// The one-shot move of the user database from the user data folder to this build's
// database path.
#include "infrastructure/database/DatabaseLocationMigrator.h"

#include "infrastructure/hulp/DbInspectie.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

// The members depend on each other in this order: the platform takes its folders from map, and the
// migrator writes to logger.
class RelocatieTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    TestPlatform platform{map.Pad()};
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
    DatabaseLocationMigrator migrator{logger};

    // Oud and Nieuw are worked out at each call. After ZetDatabasePad, Nieuw gives the new target,
    // while Oud stays in the user data folder.
    std::string Oud() { return (fs::path(platform.GetUserDataPath()) / "vededuvezi.db").string(); }
    std::string Nieuw() { return platform.GetDatabasePath(); }

    // Makes a database in write-ahead mode with the given number of rows. The long names spread
    // the table over several pages, which the damage test needs, and the doubled quote is SQL's
    // way of writing one quote.
    void MaakDatabase(const std::string& pad, int rijen)
    {
        auto c = OpenTest(pad);
        c->Exec("PRAGMA journal_mode=WAL; CREATE TABLE Personen (Id INTEGER PRIMARY KEY, Voornaam TEXT);");
        // One transaction for all rows; without it each insert would commit by itself, which is
        // slow for hundreds of rows.
        c->Exec("BEGIN");
        for (int i = 0; i < rijen; ++i) {
            c->Exec("INSERT INTO Personen (Voornaam) VALUES ('persoon " + std::to_string(i) +
                    " met een wat langere naam zodat er meerdere pagina''s nodig zijn')");
        }
        c->Exec("COMMIT");
    }
    // Only the texts, so a test can compare the whole log at once and notice a line too many or
    // out of order.
    std::vector<std::string> Regels()
    {
        std::vector<std::string> uit;
        for (const auto& r : logger->Regels()) uit.push_back(r.Tekst);
        return uit;
    }
};

// In all three cases the result is empty, which means that this run uses the platform's own
// database path. A path comes back only when the old file has to serve instead.
TEST_F(RelocatieTest, NothingToDoCases)
{
    // Same place.
    platform.ZetDatabasePad(Oud());
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Regels(), std::vector<std::string>{"[Migratie] Oude en nieuwe locatie vallen samen — niets te doen"});

    // Neither file.
    platform.ZetDatabasePad((map.Pad() / "documenten" / "vededuvezi.db").string());
    // Clears the line of the case before, as the whole log is compared.
    logger->Wis();
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Regels(), std::vector<std::string>{"[Migrator] Geen bestaande database gevonden — nieuwe installatie"});

    // Both files: the old one stays where it is.
    MaakDatabase(Oud(), 1);
    // One row in the old file and two in the new, so the count at the end tells which of them
    // stands at the new place.
    MaakDatabase(Nieuw(), 2);
    std::ofstream(Nieuw() + ".migrating") << "restant";
    logger->Wis();
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Regels(), std::vector<std::string>{"[Migrator] Database al op nieuwe locatie: " + Nieuw()});
    EXPECT_TRUE(fs::exists(Oud()));
    // The leftover of an interrupted attempt is cleared away even when there is nothing to move.
    EXPECT_FALSE(fs::exists(Nieuw() + ".migrating"));
    EXPECT_EQ(Getal(*OpenTest(Nieuw()), "SELECT COUNT(*) FROM Personen"), 2);
}

TEST_F(RelocatieTest, SuccessfulMoveKeepsTheDataAndSetsTheOldFileAside)
{
    MaakDatabase(Oud(), 300);
    // Leave real -wal/-shm companions beside the old file, as a crashed old build would.
    {
        auto c = OpenTest(Oud());
        // With automatic checkpoints off, the last row stays in the log. The companions are copied
        // while the connection is open, because closing the last connection normally folds the log
        // into the file and removes it.
        c->Exec("PRAGMA wal_autocheckpoint=0; INSERT INTO Personen (Voornaam) VALUES ('laatste');");
        fs::copy_file(Oud() + "-wal", map / "wal.kopie");
        fs::copy_file(Oud() + "-shm", map / "shm.kopie");
    }
    // Put back after the close, so the migrator finds the companions beside the old file with no
    // connection holding them.
    fs::copy_file(map / "wal.kopie", Oud() + "-wal", fs::copy_options::overwrite_existing);
    fs::copy_file(map / "shm.kopie", Oud() + "-shm", fs::copy_options::overwrite_existing);
    // An earlier attempt's half-written target must not block the move or end up in the result.
    std::ofstream(Nieuw() + ".migrating") << "restant van een eerdere poging";

    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_FALSE(fs::exists(Oud()));
    EXPECT_FALSE(fs::exists(Oud() + "-wal"));
    EXPECT_FALSE(fs::exists(Oud() + "-shm"));
    EXPECT_FALSE(fs::exists(Nieuw() + ".migrating"));
    EXPECT_TRUE(fs::exists(Oud() + ".pre-migration.db"));
    auto c = OpenTest(Nieuw());
    // 300 rows from the start plus the one written through the log.
    EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM Personen"), 301);
    EXPECT_EQ(Tekst(*c, "SELECT Voornaam FROM Personen ORDER BY Id DESC LIMIT 1"), "laatste");
    EXPECT_EQ(IntegriteitsCheck(*c), "ok");
    // The order matters: the old file is renamed only after the copy has succeeded, so a failure
    // before that leaves it in place.
    EXPECT_EQ(Regels(), (std::vector<std::string>{"[Migrator] Migratie starten: " + Oud() + " → " + Nieuw(),
                                                  "[Migrator] Database succesvol gekopieerd naar: " + Nieuw(),
                                                  "[Migrator] Oude database hernoemd naar: " + Oud() +
                                                      ".pre-migration.db (wordt later geadopteerd als backup)"}));
}

// The old file as a crashed earlier build leaves it: most of its rows committed to the
// write-ahead log only. Both the moved database and the kept old copy (perhaps the only
// backup) hold every row: 100 in the file + 30,000 in the log = 30,100.
TEST_F(RelocatieTest, TheKeptOldCopyHoldsTheRowsThatWereOnlyInTheLog)
{
    MaakDatabase(Oud(), 100);
    {
        auto c = OpenTest(Oud());
        // Truncating the log first puts the 100 rows in the file itself; what follows stays out of
        // it.
        c->Exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA wal_autocheckpoint=0;");
        // Without this setting, closing the connection would move the log into the file and the
        // test would pass without testing anything. Hence the fatal check.
        ASSERT_EQ(sqlite3_db_config(c->Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
        // The recursive query counts from 1 to 30000 and inserts one row per number, in a single
        // transaction.
        c->Exec("BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                "INSERT INTO Personen (Voornaam) SELECT 'alleen in het log ' || i FROM n; COMMIT;");
    }
    // Confirms the starting state: the log really survived the close.
    ASSERT_GT(fs::file_size(Oud() + "-wal"), 0u);

    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt) << ::testing::PrintToString(Regels());
    const auto bewaard = Oud() + ".pre-migration.db";
    ASSERT_TRUE(fs::exists(bewaard));
    EXPECT_FALSE(fs::exists(Oud() + "-wal"));
    // The kept copy has no log of its own, so the count below can only come from the file itself.
    EXPECT_FALSE(fs::exists(bewaard + "-wal"));
    EXPECT_EQ(Getal(*OpenTest(bewaard), "SELECT COUNT(*) FROM Personen"), 30100);
    EXPECT_EQ(Getal(*OpenTest(Nieuw()), "SELECT COUNT(*) FROM Personen"), 30100);
    // Nothing of the move is left beside the new file.
    for (const auto& e : fs::directory_iterator(fs::path(Nieuw()).parent_path())) {
        // Searches for the marker anywhere in the name, so companions of the temporary file, such
        // as one ending in -wal, are found too.
        EXPECT_EQ(e.path().filename().string().find(".migrating"), std::string::npos) << e.path();
    }
}

TEST_F(RelocatieTest, ADamagedOldFileIsNotMovedAndThisRunUsesIt)
{
    MaakDatabase(Oud(), 400);
    {
        auto c = OpenTest(Oud());
        // Leaving write-ahead mode puts all pages in the one file. Otherwise a sound page in the
        // log could stand in for the damaged one.
        c->Exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;");
    }
    // Overwrite the middle of the file: a b-tree page of Personen.
    {
        // Opened for reading and writing together, as writing alone would empty the file.
        std::fstream f(Oud(), std::ios::in | std::ios::out | std::ios::binary);
        // With pages of 4096 bytes this is byte 12388. The 3000 bytes end at 15387, inside the
        // fourth page (12288 to 16383), so the file's header is untouched and the file still opens
        // as a database.
        f.seekp(4096 * 3 + 100);
        const std::string rommel(3000, '\x5A');
        f.write(rommel.data(), static_cast<std::streamsize>(rommel.size()));
    }
    // The returned path tells the caller to work on the old file for this run. The damage has to
    // be found before anything is renamed.
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::optional<std::string>(Oud()));
    EXPECT_TRUE(fs::exists(Oud()));
    EXPECT_FALSE(fs::exists(Nieuw()));
    EXPECT_FALSE(fs::exists(Nieuw() + ".migrating"));
    EXPECT_EQ(logger->Met("INFO", "[Migrator] Deze sessie gebruikt de database op de oude locatie: " + Oud()).size(),
              1u);
}

TEST_F(RelocatieTest, AFailingCopyLeavesTheOldFileAndThisRunUsesIt)
{
    MaakDatabase(Oud(), 5);
    // The new folder cannot be created: a file stands where it should be.
    const auto blokkade = map.Pad() / "geblokkeerd";
    // An ordinary file with the folder's name makes creating the folder fail on any platform,
    // without playing with access rights.
    std::ofstream(blokkade) << "geen map";
    platform.ZetDatabasePad((blokkade / "vededuvezi.db").string());
    // A failure is not thrown to the caller: it comes back as the old path, and the start can go
    // on.
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::optional<std::string>(Oud()));
    EXPECT_EQ(Getal(*OpenTest(Oud()), "SELECT COUNT(*) FROM Personen"), 5);
    EXPECT_EQ(logger->Met("INFO", "[Migrator] Migratie mislukt — app gebruikt oude locatie als fallback: ").size(), 1u);

    // The next start, with the way clear, moves it.
    platform.ZetDatabasePad((map.Pad() / "documenten" / "vededuvezi.db").string());
    // The same migrator object is used again, so an earlier failure must not stop a later attempt.
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Getal(*OpenTest(Nieuw()), "SELECT COUNT(*) FROM Personen"), 5);
}

} // namespace
} // namespace vdv
