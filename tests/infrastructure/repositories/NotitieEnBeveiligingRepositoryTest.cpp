// The notes of a chart and the one row of master-password settings.
#include "core/base/Fouten.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/repositories/BeveiligingRepository.h"
#include "infrastructure/repositories/NotitieRepository.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using namespace testhulp;

// Every test starts with one person and the charts 5 and 6, to which the tests refer by number.
// The tracker goes to the note repository alone; SetUp writes with plain SQL.
class NotitieTest : public ::testing::Test {
protected:
    TestDatabase db;
    std::shared_ptr<DatabaseWijzigingTracker> tracker = std::make_shared<DatabaseWijzigingTracker>();
    NotitieRepository repo{db.factory, tracker};

    void SetUp() override
    {
        // The person is inserted before the charts that refer to it. The second chart is there to
        // show that notes of one chart do not turn up with another.
        db.Voer("INSERT INTO Personen (Id, Voornaam) VALUES (1, 'A');"
                "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
                "Hoogte) VALUES (5, 1, 'Geboortekaart', '', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0), "
                "(6, 1, 'Transit', '', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0);");
    }

    // Returns what Add returns, so the caller can read the id that the table gave.
    std::shared_ptr<Notitie> Nieuw(int radix, DateTime aangemaakt, std::string tekst)
    {
        auto n = std::make_shared<Notitie>();
        n->RadixId = radix;
        n->AangemaaktOp = aangemaakt;
        n->Tekst = std::move(tekst);
        return repo.Add(n);
    }
};

TEST_F(NotitieTest, NewestFirstAndTheHigherIdFirstOnEqualTimes)
{
    EXPECT_TRUE(repo.GetByRadix(5).empty());
    const DateTime vroeg(2024, 1, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    const DateTime laat(2024, 1, 2, 8, 0, 0, 0, DateTimeKind::Utc);
    // Here a and c have the same time and b, added between them, an earlier one. The expected
    // order is c, a, b: newest first, and on the equal time the later id in front.
    const auto a = Nieuw(5, laat, "a");
    const auto b = Nieuw(5, vroeg, "b");
    const auto c = Nieuw(5, laat, "c");
    Nieuw(6, laat, "andere kaart");
    const auto lijst = repo.GetByRadix(5);
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0]->Id, c->Id);
    EXPECT_EQ(lijst[1]->Id, a->Id);
    EXPECT_EQ(lijst[2]->Id, b->Id);
    EXPECT_EQ(lijst[2]->AangemaaktOp, vroeg);
    EXPECT_EQ(lijst[2]->AangemaaktOp.Kind(), DateTimeKind::Utc);
}

TEST_F(NotitieTest, AddStampsAnUnsetCreationTimeAndKeepsASetOne)
{
    auto n = std::make_shared<Notitie>();
    n->RadixId = 5;
    // MinValue counts as "not set" and makes Add fill in the current time.
    n->AangemaaktOp = DateTime::MinValue();
    // Taken before the call, so the stamped time cannot lie before it.
    const auto voor = DateTime::UtcNow();
    const auto terug = repo.Add(n);
    EXPECT_EQ(terug.get(), n.get());
    EXPECT_GT(n->Id, 0);
    EXPECT_GE(n->AangemaaktOp, voor);
    // The stamp is put in the caller's object as well, with the same value as in the table.
    EXPECT_EQ(repo.GetByRadix(5)[0]->AangemaaktOp, n->AangemaaktOp);
    EXPECT_TRUE(tracker->IsGewijzigd());

    // An uneven number of ticks on top of a whole second, so that any rounding on the way to the
    // table and back would show.
    const auto precies =
        DateTime::FromTicks(DateTime(2023, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc).Ticks() + 1234567, DateTimeKind::Utc);
    const auto m = Nieuw(6, precies, "x");
    EXPECT_EQ(repo.GetByRadix(6)[0]->AangemaaktOp, precies);
    EXPECT_THROW(repo.Add(nullptr), ArgumentNullFout);
}

TEST_F(NotitieTest, UpdateWritesTextTitleAndEditTimeOnly)
{
    const DateTime t(2024, 1, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    auto n = Nieuw(5, t, "oud");
    // A copy that keeps the id, which is how Update finds the row.
    Notitie wijziging = *n;
    wijziging.Tekst = "[i]nieuw[/i]";
    wijziging.Titel = "Titel";
    wijziging.LaatstGewijzigdOp = DateTime(2024, 2, 1, 9, 0, 0, 0, DateTimeKind::Utc);
    wijziging.RadixId = 6;                       // never written
    wijziging.AangemaaktOp = DateTime::UtcNow(); // never written
    repo.Update(wijziging);
    const auto terug = repo.GetByRadix(5);
    // The note is still found under chart 5. Had RadixId been written, this list would be empty.
    ASSERT_EQ(terug.size(), 1u);
    EXPECT_EQ(terug[0]->Tekst, "[i]nieuw[/i]");
    EXPECT_EQ(terug[0]->Titel, "Titel");
    EXPECT_EQ(terug[0]->LaatstGewijzigdOp, wijziging.LaatstGewijzigdOp);
    EXPECT_EQ(terug[0]->AangemaaktOp, t);
}

// Unlike the tests above, this one uses a database without any rows. Neither call throws, and
// neither marks the tracker.
TEST(NotitieRepositoryZonderRij, UpdateAndDeleteOfAMissingNoteChangeNothing)
{
    TestDatabase db;
    auto tracker = std::make_shared<DatabaseWijzigingTracker>();
    NotitieRepository repo(db.factory, tracker);
    Notitie n;
    n.Id = 99;
    repo.Update(n);
    repo.Delete(99);
    EXPECT_FALSE(tracker->IsGewijzigd());
}

TEST(BeveiligingRepositoryTest, UpsertKeepsOneRowAndNeverWritesIdOrCreationTime)
{
    TestDatabase db;
    auto tracker = std::make_shared<DatabaseWijzigingTracker>();
    BeveiligingRepository repo(db.factory, tracker);
    // Without settings Get gives null, and removing what is not there does not count as a change.
    EXPECT_EQ(repo.Get(), nullptr);
    repo.Verwijder();
    EXPECT_FALSE(tracker->IsGewijzigd());

    BeveiligingInstellingen b;
    // An id chosen by the caller is ignored: the row gets another one, and the caller's object
    // keeps 42.
    b.Id = 42;
    b.MasterWachtwoordHash = "hash1";
    b.MasterWachtwoordSalt = "zout1";
    b.Iteraties = 600000;
    b.MasterMislukt = 2;
    b.MasterVergrendeldTot = DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    repo.Upsert(b);
    EXPECT_TRUE(tracker->IsGewijzigd());
    EXPECT_EQ(b.Id, 42);
    const auto eerste = repo.Get();
    ASSERT_NE(eerste, nullptr);
    EXPECT_NE(eerste->Id, 42);
    EXPECT_EQ(eerste->MasterWachtwoordHash, "hash1");
    EXPECT_EQ(eerste->MasterMislukt, 2);
    EXPECT_EQ(eerste->MasterVergrendeldTot, b.MasterVergrendeldTot);
    // The table's datetime('now') default, read back as UTC.
    EXPECT_LE(eerste->AangemaaktOp, DateTime::UtcNow());

    // Leaves the hash and the lock time empty on purpose. The second write has to clear the stored
    // values, not keep the old ones where the new object has none.
    BeveiligingInstellingen ander;
    ander.Id = 7;
    ander.MasterWachtwoordHash = std::nullopt;
    ander.Iteraties = 1;
    repo.Upsert(ander);
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM BeveiligingInstellingen"), 1);
    const auto tweede = repo.Get();
    // The same id and creation time as before show that the existing row was changed and not
    // replaced by a new one.
    EXPECT_EQ(tweede->Id, eerste->Id);
    EXPECT_FALSE(tweede->MasterWachtwoordHash.has_value());
    EXPECT_EQ(tweede->Iteraties, 1);
    EXPECT_FALSE(tweede->MasterVergrendeldTot.has_value());
    EXPECT_EQ(tweede->AangemaaktOp, eerste->AangemaaktOp);

    repo.Verwijder();
    EXPECT_EQ(repo.Get(), nullptr);
}

} // namespace
} // namespace vdv
