// The repair of charts that point to removed charts, and the compaction's own failures.
#include "infrastructure/repositories/WeesRadixOpruiming.h"

#include "infrastructure/hulp/TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;

// Charts are put in with plain SQL, the repair or compaction runs on a write connection, and the
// outcome is read back from the rows or from the captured log. Google Test builds a new fixture
// for each test, so each has its own TestDatabase object.
class WeesTest : public ::testing::Test {
protected:
    TestDatabase db;

    // The parent ids are not checked here, so a test can name a chart that does not exist, such as
    // 90. PersoonId is fixed at 1, and the label 'L' and place 'P' are filled in so that clearing
    // them shows.
    void Kaart(int id, const std::string& type, std::optional<int> o1, std::optional<int> o2)
    {
        const auto n = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("NULL"); };
        db.Voer(
            "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, Plaatsnaam, GeboorteTijdUtc, TijdzoneId, Latitude, "
            "Longitude, Hoogte, OuderRadix1Id, OuderRadix2Id) VALUES (" +
            std::to_string(id) + ", 1, '" + type +
            "', 'L', 'P', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, "
            "0, " +
            n(o1) + ", " + n(o2) + ")");
    }
    std::string Rij(int id)
    {
        // Reads through a connection of its own and therefore sees only what has been committed.
        // at(0) throws when no row has this id.
        return Rijen(*db.Direct(),
                     "SELECT Label, Plaatsnaam, OuderRadix1Id, OuderRadix2Id FROM Horoscopen WHERE Id = " +
                         std::to_string(id))
            .at(0);
    }
};

TEST_F(WeesTest, CombinedChartsLoseLabelAndPlaceOtherChartsOnlyTheReference)
{
    db.Voer("INSERT INTO Personen (Id) VALUES (1)");
    Kaart(1, "Geboortekaart", {}, {});
    Kaart(10, "Composiet", 90, 1); // first parent gone, second still there
    Kaart(11, "Combine", 1, 91);
    Kaart(12, "Synastrie", 92, {});
    Kaart(13, "Transit", 93, {});
    Kaart(14, "composiet", 94, {}); // another letter case: not a combined type
    Kaart(15, "Composiet", 1, 1);   // nothing dangles
    const auto conn = db.factory->OpenWrite();
    WeesRadixOpruiming::ScrubWeesReferenties(*conn);
    // The fields are label, place, first and second parent, joined by bars: both texts are empty,
    // the reference to 90 is NULL and the one to chart 1, which exists, is kept.
    EXPECT_EQ(Rij(10), "||NULL|1");
    EXPECT_EQ(Rij(11), "||1|NULL");
    EXPECT_EQ(Rij(12), "||NULL|NULL");
    EXPECT_EQ(Rij(13), "L|P|NULL|NULL");
    EXPECT_EQ(Rij(14), "L|P|NULL|NULL");
    EXPECT_EQ(Rij(15), "L|P|1|1");

    // With nothing left dangling, the scrub changes no row.
    const auto voor = sqlite3_total_changes(conn->Handle());
    WeesRadixOpruiming::ScrubWeesReferenties(*conn);
    // The counter belongs to the connection and also counts an UPDATE that writes the value a row
    // already had. An equal count thus proves that no row was touched, not just that the contents
    // stayed the same.
    EXPECT_EQ(sqlite3_total_changes(conn->Handle()), voor);
}

TEST_F(WeesTest, AFailingVacuumIsLoggedOnceAndSkipsTheCheckpoint)
{
    VastleggendeLogger logger;
    const auto conn = db.factory->OpenWrite();
    // VACUUM cannot run inside a transaction.
    SqliteOpdracht(*conn, "BEGIN").VoerUit();
    WeesRadixOpruiming::VacuumEnCheckpoint(*conn, logger, "verwijderen persoon 12");
    SqliteOpdracht(*conn, "ROLLBACK").VoerUit();
    const auto regels = logger.Regels();
    // One line also shows that the checkpoint was not tried and reported after the failure. That
    // the ROLLBACK above was reached shows that the error is logged and not thrown to the caller.
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Niveau, "ERROR");
    EXPECT_EQ(regels[0].Tekst,
              "[DB] VACUUM na verwijderen persoon 12 mislukt — vrije pagina's kunnen nog leesbare restanten bevatten");
    EXPECT_TRUE(regels[0].HeeftFout);
}

TEST_F(WeesTest, ACheckpointHeldUpByAReaderIsAWarningWithTheBusyFlag)
{
    VastleggendeLogger logger;
    db.Voer("INSERT INTO Mappen (Naam) VALUES ('x')");
    // A reader in the middle of a read transaction keeps the log from being truncated.
    auto lezer = db.Direct();
    SqliteOpdracht(*lezer, "BEGIN").VoerUit();
    // A plain BEGIN takes no lock in SQLite; this first SELECT is what starts the read and pins
    // the reader's view. Without it the checkpoint would meet no reader.
    SqliteOpdracht(*lezer, "SELECT COUNT(*) FROM Mappen").Scalar();
    const auto conn = db.factory->OpenWrite();
    // Written after the reader took its view, so the log holds changes that the reader does not
    // see yet.
    SqliteOpdracht(*conn, "INSERT INTO Mappen (Naam) VALUES ('y')").VoerUit();
    SqliteOpdracht(*conn, "PRAGMA busy_timeout=0").VoerUit(); // do not wait the 5 s for the reader
    WeesRadixOpruiming::VacuumEnCheckpoint(*conn, logger, "verwijderen map 3");
    // The reader's transaction has to stay open until the compaction has returned, or the busy
    // flag would not be set.
    SqliteOpdracht(*lezer, "COMMIT").VoerUit();
    const auto regels = logger.Regels();
    ASSERT_EQ(regels.size(), 1u) << (regels.empty() ? "" : regels[0].Tekst);
    EXPECT_EQ(regels[0].Niveau, "WARN");
    EXPECT_EQ(regels[0].Tekst, "[DB] wal_checkpoint(TRUNCATE) na verwijderen map 3 kon niet volledig voltooien "
                               "(busy=1) — het WAL-bestand kan nog leesbare restanten bevatten");
}

} // namespace
} // namespace vdv
