// The folder store: flat list, PIN columns, the recursive delete with its limits and
// the refusal of a parent that would make a cycle.
#include "infrastructure/repositories/MapRepository.h"

#include "core/base/Fouten.h"
#include "infrastructure/hulp/TestDatabase.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using namespace testhulp;

// Each test has its own database, tracker and repository; db comes first because repo is built
// from its factory and logger. The helpers write rows with SQL instead of through the repository,
// so a mark on the tracker comes from the repository call under test, and results are mostly read
// back with SQL as well.
class MapTest : public ::testing::Test {
protected:
    TestDatabase db;
    std::shared_ptr<DatabaseWijzigingTracker> tracker = std::make_shared<DatabaseWijzigingTracker>();
    MapRepository repo{db.factory, db.logger, tracker};

    // A person with one chart with one note in folder `map` (or none).
    void PersoonIn(int id, std::optional<int> map)
    {
        // One number serves as the id of the person and of the chart, and the note refers to it
        // too. A test can thus name the chart of person 13 as 13.
        const auto s = std::to_string(id);
        db.Voer("INSERT INTO Personen (Id, Voornaam, MapId) VALUES (" + s + ", 'p" + s + "', " +
                (map ? std::to_string(*map) : "NULL") + ");" +
                "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, Plaatsnaam, GeboorteTijdUtc, TijdzoneId, "
                "Latitude, Longitude, Hoogte) VALUES (" +
                s + ", " + s + ", 'Geboortekaart', 'k" + s +
                "', 'plaats', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0);" +
                "INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp) VALUES (" + s + ", 'n', '2024-01-01');");
    }
    // An empty ouder writes NULL, which makes a folder at the top level.
    void Map_(int id, std::optional<int> ouder)
    {
        db.Voer("INSERT INTO Mappen (Id, Naam, ParentMapId) VALUES (" + std::to_string(id) + ", 'm" +
                std::to_string(id) + "', " + (ouder ? std::to_string(*ouder) : "NULL") + ")");
    }
    std::int64_t Aantal(const std::string& tabel) { return Getal(*db.Direct(), "SELECT COUNT(*) FROM " + tabel); }
};

TEST_F(MapTest, FlatListSortedByteWiseAndPinColumnsAsHeld)
{
    EXPECT_TRUE(repo.GetAll().empty());
    auto a = std::make_shared<PersoonMap>();
    a->Naam = "appel";
    auto z = std::make_shared<PersoonMap>();
    z->Naam = "Zee";
    z->PincodeHash = "pbkdf2$abc";
    z->PincodeMislukt = 3;
    z->PincodeVergrendeldTot = DateTime(2031, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc);
    repo.Add(a);
    // Add gives back the object it was handed, not a copy.
    EXPECT_EQ(repo.Add(z).get(), z.get());
    EXPECT_TRUE(tracker->IsGewijzigd());
    const auto lijst = repo.GetAll();
    ASSERT_EQ(lijst.size(), 2u);
    // "Zee" was added last but comes first: 'Z' (0x5A) sorts before 'a' (0x61).
    EXPECT_EQ(lijst[0]->Naam, "Zee");
    EXPECT_EQ(lijst[0]->PincodeHash, std::optional<std::string>("pbkdf2$abc"));
    EXPECT_EQ(lijst[0]->PincodeMislukt, 3);
    EXPECT_EQ(lijst[0]->PincodeVergrendeldTot, z->PincodeVergrendeldTot);
    // Columns that were not set come back without a value, not as an empty text or a zero date.
    EXPECT_FALSE(lijst[1]->PincodeHash.has_value());
    EXPECT_FALSE(lijst[1]->PincodeVergrendeldTot.has_value());
    EXPECT_EQ(repo.GetById(99), nullptr);
    EXPECT_THROW(repo.Add(nullptr), ArgumentNullFout);
}

TEST_F(MapTest, AMalformedValueNeverHidesAFolder)
{
    // Row 1 has a failure count beyond an int and a lock time that is no date, row 2 a parent id
    // beyond 32 bits. The names begin with a, b and c, so position in the list and row correspond.
    db.Voer("INSERT INTO Mappen (Id, Naam, PincodeHash, PincodeMislukt, PincodeVergrendeldTot) VALUES "
            "(1, 'a-geteld', 'hash', 5000000000, 'nooit');"
            "INSERT INTO Mappen (Id, Naam, ParentMapId) VALUES (2, 'b-verdwaald', 5000000000);"
            "INSERT INTO Mappen (Id, Naam) VALUES (3, 'c-gewoon');");
    const auto lijst = repo.GetAll();
    ASSERT_EQ(lijst.size(), 3u);
    // The failure count saturates: still locked by the rule for ten or more failures.
    EXPECT_EQ(lijst[0]->PincodeMislukt, std::numeric_limits<int>::max());
    // The unreadable lock time is dropped, so the saturated count is what still tells of the
    // failures.
    EXPECT_FALSE(lijst[0]->PincodeVergrendeldTot.has_value());
    EXPECT_EQ(lijst[0]->PincodeHash, std::optional<std::string>("hash"));
    // A parent that cannot be read leaves the folder without a parent, and so still visible.
    EXPECT_FALSE(lijst[1]->ParentMapId.has_value());
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Map 1: kolom PincodeVergrendeldTot is onleesbaar").size(), 1u);
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Map 2: kolom ParentMapId is onleesbaar").size(), 1u);
}

TEST_F(MapTest, DeleteRemovesTheWholeSubtreeAndNothingElse)
{
    // Folder 1 holds 2 and 4, and 2 holds 3. Persons 11 to 14 each sit in one of these; 19 is in
    // the separate folder 9 and 20 in no folder.
    Map_(1, {});
    Map_(2, 1);
    Map_(3, 2);
    Map_(4, 1);
    Map_(9, {}); // outside the tree
    PersoonIn(11, 1);
    PersoonIn(12, 2);
    PersoonIn(13, 3);
    PersoonIn(14, 4);
    PersoonIn(19, 9);
    PersoonIn(20, {});
    // A composite of a person elsewhere, built from the chart of person 13.
    db.Voer("UPDATE Horoscopen SET Type = 'Composiet', Label = 'samen', OuderRadix1Id = 13 WHERE Id = 20");

    repo.Delete(1);
    EXPECT_TRUE(tracker->IsGewijzigd());
    EXPECT_EQ(Rijen(*db.Direct(), "SELECT Id FROM Mappen"), (std::vector<std::string>{"9"}));
    EXPECT_EQ(Rijen(*db.Direct(), "SELECT Id FROM Personen ORDER BY Id"), (std::vector<std::string>{"19", "20"}));
    EXPECT_EQ(Rijen(*db.Direct(), "SELECT Id FROM Horoscopen ORDER BY Id"), (std::vector<std::string>{"19", "20"}));
    // The notes of charts 19 and 20 are what remains of six.
    EXPECT_EQ(Aantal("Logboeknotities"), 2);
    // Chart 20 outlives the delete because its own person does, but chart 13, which it was built
    // from, is gone. Label and place are emptied and the reference is cleared: two empty fields
    // and NULL, joined by '|'.
    EXPECT_EQ(Rijen(*db.Direct(), "SELECT Label, Plaatsnaam, OuderRadix1Id FROM Horoscopen WHERE Id = 20"),
              (std::vector<std::string>{"||NULL"}));
    EXPECT_TRUE(db.logger->Met("ERROR").empty());
}

TEST_F(MapTest, ACycleFailsTheDeleteWhichIsRolledBackAndLogged)
{
    Map_(1, {});
    Map_(2, 1);
    // Folder 2 needs folder 1 as its parent first, so the cycle can be closed only afterwards.
    db.Voer("UPDATE Mappen SET ParentMapId = 2 WHERE Id = 1");
    PersoonIn(11, 1);
    // The full contents before the call; an equal dump afterwards shows that the rollback left no
    // partial delete.
    const auto voor = Dump(*db.Direct());
    try {
        repo.Delete(1);
        FAIL();
    } catch (const OngeldigeBewerkingFout& e) {
        EXPECT_STREQ(e.what(), "Cycle gedetecteerd bij map 1");
    }
    EXPECT_EQ(Dump(*db.Direct()), voor);
    EXPECT_FALSE(tracker->IsGewijzigd());
    const auto regels = db.logger->Met("ERROR", "[DB] Fout bij verwijderen map 1 — rollback");
    ASSERT_EQ(regels.size(), 1u);
    // The log entry has to carry the exception itself, not just the text.
    EXPECT_TRUE(regels[0].HeeftFout);
}

TEST_F(MapTest, NestingLimitCountsLevels)
{
    // A chain of 100 folders can still be deleted; with 101 the delete is refused.
    for (const int diepte : {100, 101}) {
        SCOPED_TRACE(diepte);
        // Persons go before folders because they refer to them.
        db.Voer("DELETE FROM Personen; DELETE FROM Mappen;");
        // Folder i gets i - 1 as its parent, so the chain has exactly diepte levels.
        for (int i = 1; i <= diepte; ++i) Map_(i, i == 1 ? std::nullopt : std::optional<int>(i - 1));
        PersoonIn(diepte, diepte); // a person in the deepest folder
        if (diepte == 100) {
            repo.Delete(1);
            EXPECT_EQ(Aantal("Mappen"), 0);
            EXPECT_EQ(Aantal("Personen"), 0);
        } else {
            try {
                repo.Delete(1);
                FAIL();
            } catch (const OngeldigeBewerkingFout& e) {
                EXPECT_STREQ(e.what(), "Map-hiërarchie dieper dan 100 niveaus");
            }
            // The refusal comes without loss: all 101 folders and the person in the deepest one
            // are still there.
            EXPECT_EQ(Aantal("Mappen"), 101);
            EXPECT_EQ(Aantal("Personen"), 1);
        }
    }
}

TEST_F(MapTest, DeleteOfAMissingIdRemovesWhatNamesItButMarksNothing)
{
    Map_(5, {});
    // Enforcement is switched off to store a folder whose parent 404 does not exist.
    db.Voer("PRAGMA foreign_keys=OFF; INSERT INTO Mappen (Id, Naam, ParentMapId) VALUES (6, 'kind', 404);");
    db.Voer("INSERT INTO Personen (Id, Voornaam, MapId) VALUES (30, 'x', 404)");
    // Folder 6 and person 30 name 404 and are removed, folder 5 is not. The tracker stays unmarked
    // because no folder 404 was there to delete, even though other rows went.
    repo.Delete(404);
    EXPECT_FALSE(tracker->IsGewijzigd());
    EXPECT_EQ(Rijen(*db.Direct(), "SELECT Id FROM Mappen"), (std::vector<std::string>{"5"}));
    EXPECT_EQ(Aantal("Personen"), 0);
}

TEST_F(MapTest, UpdateRefusesAParentThatMakesACycle)
{
    Map_(1, {});
    Map_(2, 1);
    Map_(3, 2);
    Map_(4, {});
    auto m = repo.GetById(1);
    // The folder itself, its child and its grandchild: a check of the direct parent alone would
    // miss the last two.
    for (const int ouder : {1, 2, 3}) {
        SCOPED_TRACE(ouder);
        m->ParentMapId = ouder;
        try {
            repo.Update(*m);
            FAIL();
        } catch (const ArgumentFout& e) {
            EXPECT_EQ(e.ParamNaam(), "map");
        }
    }
    // Read afresh from the table, since m still holds the refused parent in memory.
    EXPECT_FALSE(repo.GetById(1)->ParentMapId.has_value());
    EXPECT_FALSE(tracker->IsGewijzigd());

    // Folder 4 lies outside the subtree of 3, so this move is allowed and writes parent and name
    // together.
    auto drie = repo.GetById(3);
    drie->ParentMapId = 4;
    drie->Naam = "verhuisd";
    repo.Update(*drie);
    EXPECT_EQ(repo.GetById(3)->ParentMapId, std::optional<int>(4));
    EXPECT_EQ(repo.GetById(3)->Naam, "verhuisd");
    EXPECT_TRUE(tracker->IsGewijzigd());

    // The first tracker is already marked by the move. A clean one shows that an update that finds
    // no row marks nothing.
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    MapRepository ander(db.factory, db.logger, schoon);
    PersoonMap niemand;
    niemand.Id = 77;
    ander.Update(niemand);
    EXPECT_FALSE(schoon->IsGewijzigd());
}

} // namespace
} // namespace vdv
