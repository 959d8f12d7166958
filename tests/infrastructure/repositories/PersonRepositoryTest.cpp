// The person store: the list with its charts, writes, and the delete with its cascade,
// the repair of combined charts and the compaction.
#include "infrastructure/repositories/PersonRepository.h"

#include "core/base/Fouten.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/repositories/NotitieRepository.h"
#include "infrastructure/repositories/RadixRepository.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <set>

namespace vdv {
namespace {

using namespace testhulp;

// Three repositories work on one database. Only the person repository gets the tracker, so adding
// charts and notes for a test does not mark it.
class PersonTest : public ::testing::Test {
protected:
    TestDatabase db;
    std::shared_ptr<DatabaseWijzigingTracker> tracker = std::make_shared<DatabaseWijzigingTracker>();
    PersonRepository repo{db.factory, tracker, db.logger};
    RadixRepository radixen{db.factory, nullptr, db.logger};
    NotitieRepository notities{db.factory};

    // Stores the person through the repository under test, which marks tracker. Tests that want to
    // see that nothing is marked therefore build a second repository with a clean tracker.
    std::shared_ptr<Persoon> Persoon_(std::string voornaam, std::string achternaam)
    {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = std::move(voornaam);
        p->Achternaam = std::move(achternaam);
        return repo.Add(p);
    }

    // All charts share one birth time and place; type, label, creation time and parents are what
    // the tests vary. The place name is filled in so that the repair of a combined chart, which
    // empties it, can be seen.
    std::shared_ptr<Radix> Kaart(int persoon, ChartType type, std::string label, DateTime aangemaakt,
                                 std::optional<int> ouder1 = {}, std::optional<int> ouder2 = {})
    {
        auto r = std::make_shared<Radix>();
        r->PersoonId = persoon;
        r->Type = type;
        r->Label = std::move(label);
        r->Plaatsnaam = "Utrecht";
        r->GeboorteTijdUtc = DateTimeOffset(1990, 1, 1, 12, 0, 0, 0, TimeSpan::Zero());
        r->AangemaaktOp = aangemaakt;
        r->OuderRadix1Id = ouder1;
        r->OuderRadix2Id = ouder2;
        return radixen.Add(r);
    }

    // Midnight UTC on day d of January 2024, so d must lie between 1 and 31; a higher number is a
    // newer chart.
    static DateTime Dag(int d) { return DateTime(2024, 1, d, 0, 0, 0, 0, DateTimeKind::Utc); }
};

TEST_F(PersonTest, EmptyTableGivesAnEmptyList)
{
    // An empty table is no error for any of the three reads: an empty list, zero, and null for an
    // unknown id.
    EXPECT_TRUE(repo.GetAll().empty());
    EXPECT_EQ(repo.Count(), 0);
    EXPECT_EQ(repo.GetById(1), nullptr);
}

TEST_F(PersonTest, ListOrderIsByteWiseWithChartsGroupedByTypeTextThenNewestFirst)
{
    // Added in an order that differs from the expected one, groot, tweede, klein: surnames first,
    // and for the two named "appel" the first name decides.
    const auto klein = Persoon_("b", "appel");
    const auto groot = Persoon_("a", "Zwart");
    const auto tweede = Persoon_("a", "appel");
    // Types are compared by their text: Combine, Composiet, Geboortekaart, Transit. Within the
    // same type the newest is first, so "g-nieuw" (day 5) comes before "g-oud" (day 1).
    const auto c1 = Kaart(groot->Id, ChartType::Transit, "t", Dag(1));
    const auto c2 = Kaart(groot->Id, ChartType::Geboortekaart, "g-oud", Dag(1));
    const auto c3 = Kaart(groot->Id, ChartType::Combine, "c", Dag(1));
    const auto c4 = Kaart(groot->Id, ChartType::Geboortekaart, "g-nieuw", Dag(5));
    const auto c5 = Kaart(groot->Id, ChartType::Composiet, "k", Dag(1));
    // A chart of nobody (written past the foreign key) appears nowhere.
    db.Voer("INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte) "
            "VALUES (999, 'Geboortekaart', 'wees', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0)");

    const auto lijst = repo.GetAll();
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0]->Id, groot->Id); // 'Z' (0x5A) sorts before 'a' (0x61)
    EXPECT_EQ(lijst[1]->Id, tweede->Id);
    EXPECT_EQ(lijst[2]->Id, klein->Id);
    std::vector<std::string> labels;
    for (const auto& h : lijst[0]->Horoscopen()) labels.push_back(h->Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"c", "k", "g-nieuw", "g-oud", "t"}));
    // A person without charts gets an empty list and does not pick up the chart of somebody else.
    EXPECT_TRUE(lijst[1]->Horoscopen().empty());

    // Reading one person must give the charts in the same order as the full list does.
    const auto een = repo.GetById(groot->Id);
    ASSERT_NE(een, nullptr);
    labels.clear();
    for (const auto& h : een->Horoscopen()) labels.push_back(h->Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"c", "k", "g-nieuw", "g-oud", "t"}));
    EXPECT_EQ(repo.Count(), 3);
}

// The lists that show names read the persons alone: in GetAll's byte-wise order, every
// field, no chart; one folder's persons (or those without folder), the first few of them.
TEST_F(PersonTest, TheListsOfNamesReadThePersonsWithoutTheirCharts)
{
    // The folders come first, because the persons updated below refer to 7 and 8.
    db.Voer("INSERT INTO Mappen (Id, Naam) VALUES (7, 'Familie'), (8, 'Werk')");
    const auto zonder = Persoon_("b", "appel");
    const auto groot = Persoon_("a", "Zwart");
    // Add stored the person without these fields; the Update that follows writes them, folder
    // included.
    groot->MapId = 7;
    groot->Tussenvoegsels = "van";
    groot->Notities = "notitie";
    groot->IsTijdOnbekend = true;
    repo.Update(*groot);
    const auto tweede = Persoon_("a", "appel");
    tweede->MapId = 7;
    repo.Update(*tweede);
    const auto werk = Persoon_("c", "Bos");
    werk->MapId = 8;
    repo.Update(*werk);
    // Two of the four persons do have a chart. The empty chart lists checked below therefore mean
    // that the charts were not loaded, not that there are none.
    Kaart(groot->Id, ChartType::Geboortekaart, "g", Dag(1));
    Kaart(zonder->Id, ChartType::Transit, "t", Dag(1));

    // Collects the ids in list order and checks on the way that no person carries a chart, so each
    // use below tests both.
    const auto ids = [](const std::vector<std::shared_ptr<Persoon>>& lijst) {
        std::vector<int> uit;
        for (const auto& p : lijst) {
            EXPECT_TRUE(p->Horoscopen().empty()) << p->Id;
            uit.push_back(p->Id);
        }
        return uit;
    };
    // 'B' and 'Z' (0x42, 0x5A) before 'a' (0x61); first names break the tie.
    EXPECT_EQ(ids(repo.GetAllZonderHoroscopen()), (std::vector<int>{werk->Id, groot->Id, tweede->Id, zonder->Id}));
    const auto lijst = repo.GetAllZonderHoroscopen();
    // Position 1 is groot, after "Bos" and before both persons named "appel". Its fields must be
    // complete even though the charts are left out.
    EXPECT_EQ(lijst[1]->Naam(), "a van Zwart");
    EXPECT_EQ(lijst[1]->MapId, std::optional<int>(7));
    EXPECT_EQ(lijst[1]->Notities, std::optional<std::string>("notitie"));
    EXPECT_TRUE(lijst[1]->IsTijdOnbekend);

    // SIZE_MAX stands for no limit in practice.
    EXPECT_EQ(ids(repo.GetByMap(7, SIZE_MAX)), (std::vector<int>{groot->Id, tweede->Id}));
    // The limit keeps the first persons of the same order, not an arbitrary selection.
    EXPECT_EQ(ids(repo.GetByMap(7, 1)), (std::vector<int>{groot->Id}));
    // An empty folder argument asks for the persons in no folder, not for those of all folders.
    EXPECT_EQ(ids(repo.GetByMap(std::nullopt, SIZE_MAX)), (std::vector<int>{zonder->Id}));
    // Folder 8 does hold a person, so a limit of 0 really means none and not "without limit".
    EXPECT_TRUE(repo.GetByMap(8, 0).empty());
    EXPECT_TRUE(repo.GetByMap(99, SIZE_MAX).empty());
}

TEST_F(PersonTest, AddAndUpdateRoundTripEveryField)
{
    db.Voer("INSERT INTO Mappen (Id, Naam) VALUES (4, 'map')");
    auto p = std::make_shared<Persoon>();
    p->Voornaam = "Jan";
    // An empty text here and no value at all for the notes below: the two must stay distinct in
    // the table.
    p->Tussenvoegsels = "";
    p->Achternaam = "Berg";
    p->Notities = std::nullopt;
    p->AangemaaktOp = DateTime(2020, 2, 3, 4, 5, 6, 7, DateTimeKind::Utc);
    p->MapId = 4;
    p->IsTijdOnbekend = true;
    EXPECT_EQ(repo.Add(p).get(), p.get());
    // Kept apart because the second Add of the same object overwrites p->Id.
    const int eersteId = p->Id;
    EXPECT_GT(eersteId, 0);
    EXPECT_TRUE(tracker->IsGewijzigd());
    // typeof tells the two cases apart in the table itself: the empty text is stored as text, the
    // missing value as NULL.
    EXPECT_EQ(Tekst(*db.Direct(), "SELECT typeof(Tussenvoegsels) || '/' || typeof(Notities) FROM Personen"),
              "text/null");

    auto terug = repo.GetById(eersteId);
    EXPECT_EQ(terug->Voornaam, "Jan");
    EXPECT_EQ(terug->Tussenvoegsels, std::optional<std::string>(""));
    EXPECT_FALSE(terug->Notities.has_value());
    EXPECT_EQ(terug->AangemaaktOp, p->AangemaaktOp);
    EXPECT_EQ(terug->MapId, std::optional<int>(4));
    EXPECT_TRUE(terug->IsTijdOnbekend);

    repo.Add(p); // the same object again: a second row
    EXPECT_NE(p->Id, eersteId);
    EXPECT_EQ(repo.Count(), 2);

    terug->Voornaam = "Johan";
    terug->MapId = std::nullopt;
    terug->IsTijdOnbekend = false;
    terug->AangemaaktOp = DateTime::UtcNow(); // never written by an update
    // Clears the folder and the flag as well as changing the name, to show that an update also
    // writes empty values.
    repo.Update(*terug);
    const auto na = repo.GetById(eersteId);
    EXPECT_EQ(na->Voornaam, "Johan");
    EXPECT_FALSE(na->MapId.has_value());
    EXPECT_FALSE(na->IsTijdOnbekend);
    EXPECT_EQ(na->AangemaaktOp, p->AangemaaktOp);

    // A clean tracker, as the shared one is already marked. An update for an unknown id neither
    // throws nor counts as a change.
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    PersonRepository ander(db.factory, schoon);
    Persoon niemand;
    niemand.Id = 12345;
    ander.Update(niemand);
    EXPECT_FALSE(schoon->IsGewijzigd());
    EXPECT_THROW(repo.Add(nullptr), ArgumentNullFout);
}

TEST_F(PersonTest, DeleteRemovesChartsAndNotesRepairsCompositesAndLeavesNoTraceOnDisk)
{
    // Rare names, so that a search through the raw bytes of the database does not hit other text
    // by chance.
    const auto weg = Persoon_("Xanthippe", "Quetzalcoatl");
    const auto blijft = Persoon_("Blijft", "Hier");
    const auto radix = Kaart(weg->Id, ChartType::Geboortekaart, "Radix Xanthippe", Dag(1));
    auto n = std::make_shared<Notitie>();
    n->RadixId = radix->Id;
    n->Tekst = "geheim dagboek van Xanthippe";
    notities.Add(n);
    const auto eigen = Kaart(blijft->Id, ChartType::Geboortekaart, "Radix Blijft", Dag(1));
    // Names the chart to be removed as its first parent and a chart that stays as its second, so
    // the repair has to treat the two separately. The label contains the name of the removed
    // person.
    const auto composiet = Kaart(blijft->Id, ChartType::Composiet, "Xanthippe & Blijft", Dag(2), radix->Id, eigen->Id);
    // Also refers to the removed chart, but is of a type whose own label is left alone.
    const auto transit = Kaart(blijft->Id, ChartType::Transit, "Transit op Xanthippe", Dag(3), radix->Id);

    // The surname must be found before the delete; otherwise its absence afterwards would prove
    // nothing.
    ASSERT_NE(db.RuweBytes().find("Quetzalcoatl"), std::string::npos);
    repo.Delete(weg->Id);
    EXPECT_TRUE(tracker->IsGewijzigd());
    EXPECT_EQ(repo.GetById(weg->Id), nullptr);
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM Logboeknotities"), 0);
    // The combined chart itself survives. Label and place are emptied, the reference to the
    // removed chart is cleared, and the second parent stays.
    const auto c = radixen.GetById(composiet->Id);
    EXPECT_EQ(c->Label, "");
    EXPECT_EQ(c->Plaatsnaam, "");
    EXPECT_FALSE(c->OuderRadix1Id.has_value());
    EXPECT_EQ(c->OuderRadix2Id, std::optional<int>(eigen->Id));
    const auto t = radixen.GetById(transit->Id);
    EXPECT_EQ(t->Label, "Transit op Xanthippe"); // not a combined chart: only the reference goes
    EXPECT_FALSE(t->OuderRadix1Id.has_value());
    // A chart that refers to nothing removed keeps its label.
    EXPECT_EQ(radixen.GetById(eigen->Id)->Label, "Radix Blijft");

    // VACUUM with secure delete and the truncated log: the removed texts are not in the
    // file any more.
    const auto bytes = db.RuweBytes();
    EXPECT_EQ(bytes.find("Quetzalcoatl"), std::string::npos);
    EXPECT_EQ(bytes.find("geheim dagboek"), std::string::npos);
    // No step of the delete, including the clean-up after it, may have logged an error or a
    // warning.
    EXPECT_TRUE(db.logger->Met("ERROR").empty());
    EXPECT_TRUE(db.logger->Met("WARN").empty());
}

TEST_F(PersonTest, DeleteOfAMissingIdStillRemovesChartsNamingItButMarksNothing)
{
    const auto p = Persoon_("a", "b");
    // Belongs to a person who exists; it has to be the one chart left at the end.
    Kaart(p->Id, ChartType::Geboortekaart, "blijft", Dag(1));
    // Chart 77 and its note hang on person 500, for whom there is no row.
    db.Voer("INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
            "Hoogte) VALUES (77, 500, 'Geboortekaart', 'wees', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0);"
            "INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp) VALUES (77, 'x', '2024-01-01');");
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    PersonRepository ander(db.factory, schoon, db.logger);
    // Chart and note are removed, yet the tracker stays clean: the mark depends on whether the
    // person's own row was there.
    ander.Delete(500);
    EXPECT_FALSE(schoon->IsGewijzigd());
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM Horoscopen WHERE Id = 77"), 0);
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM Logboeknotities"), 0);
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM Horoscopen"), 1);
}

TEST_F(PersonTest, AFailingDeleteLeavesEverythingAsItWas)
{
    const auto p = Persoon_("a", "b");
    const auto r = Kaart(p->Id, ChartType::Geboortekaart, "k", Dag(1));
    // With a note and a chart present, the earlier steps of the delete have something to remove
    // that the rollback must bring back.
    auto n = std::make_shared<Notitie>();
    n->RadixId = r->Id;
    notities.Add(n);
    // The last statement of the deletion fails after notes and charts went.
    db.Voer("CREATE TRIGGER blokkeer BEFORE DELETE ON Personen BEGIN SELECT RAISE(ABORT, 'geblokkeerd'); END;");
    // Taken with the trigger already in place, so a difference afterwards could come only from the
    // delete.
    const auto voor = Dump(*db.Direct());
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    PersonRepository ander(db.factory, schoon, db.logger);
    EXPECT_THROW(ander.Delete(p->Id), SqliteFout);
    EXPECT_EQ(Dump(*db.Direct()), voor);
    EXPECT_FALSE(schoon->IsGewijzigd());

    std::stop_source stop;
    stop.request_stop();
    // The trigger goes first, so that the cancellation is the one thing that can stop the next
    // delete.
    db.Voer("DROP TRIGGER blokkeer");
    // The token was stopped before the call, and the person must still be there afterwards.
    EXPECT_THROW(ander.Delete(p->Id, stop.get_token()), GeannuleerdFout);
    EXPECT_EQ(ander.Count(), 1);
}

// Covers the combined insert twice: once when it succeeds, with ids, reference and list filled in,
// and once when the second half fails.
TEST_F(PersonTest, APersonWithTheFirstChartIsStoredWhollyOrNotAtAll)
{
    auto p = std::make_shared<Persoon>();
    p->Voornaam = "Anna";
    // PersoonId is left unset on purpose: the person has no id yet, so AddMetKaart has to fill it
    // in after inserting the person.
    auto r = std::make_shared<Radix>();
    r->Label = "Radix";
    r->GeboorteTijdUtc = DateTimeOffset(DateTime(1990, 6, 21, 10, 0), TimeSpan::Zero());
    EXPECT_EQ(repo.AddMetKaart(p, r).get(), p.get());
    EXPECT_GT(p->Id, 0);
    EXPECT_GT(r->Id, 0);
    EXPECT_EQ(r->PersoonId, p->Id);
    // The chart is also added to the person's list in memory, so the object matches what a fresh
    // read returns.
    ASSERT_EQ(p->Horoscopen().size(), 1u);
    EXPECT_TRUE(tracker->IsGewijzigd());
    const auto terug = repo.GetById(p->Id);
    ASSERT_TRUE(terug);
    ASSERT_EQ(terug->Horoscopen().size(), 1u);
    EXPECT_EQ(terug->Horoscopen()[0]->Id, r->Id);
    EXPECT_EQ(terug->Horoscopen()[0]->Label, "Radix");

    // The chart's insert fails after the person's went in: nothing of either stays.
    db.Voer("CREATE TRIGGER blokkeer BEFORE INSERT ON Horoscopen BEGIN SELECT RAISE(ABORT, 'geblokkeerd'); END;");
    const auto voor = Dump(*db.Direct());
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    PersonRepository ander(db.factory, schoon, db.logger);
    auto q = std::make_shared<Persoon>();
    q->Voornaam = "Bram";
    auto k = std::make_shared<Radix>();
    EXPECT_THROW(ander.AddMetKaart(q, k), SqliteFout);
    EXPECT_EQ(Dump(*db.Direct()), voor);
    EXPECT_FALSE(schoon->IsGewijzigd());
    // The objects are left as untouched as the tables. An id that stayed behind would point to a
    // row that was rolled back.
    EXPECT_EQ(q->Id, 0);
    EXPECT_EQ(k->Id, 0);
    EXPECT_TRUE(q->Horoscopen().empty());
    // The trigger still blocks chart inserts, so getting this error instead of SqliteFout shows
    // that the null chart is refused before such an insert.
    EXPECT_THROW(ander.AddMetKaart(q, nullptr), ArgumentNullFout);
}

TEST_F(PersonTest, ADamagedJsonCellDoesNotMakeTheListUnreadable)
{
    const auto p = Persoon_("a", "b");
    const auto goed = Kaart(p->Id, ChartType::Geboortekaart, "goed", Dag(1));
    const auto kapot = Kaart(p->Id, ChartType::Transit, "kapot", Dag(2));
    // Three kinds of damage in one row: JSON that breaks off, text that is no JSON, and valid JSON
    // with a text where it does not belong. Asc gets a good value to show that the remaining
    // columns still read.
    db.Voer("UPDATE Horoscopen SET Posities = '[{\"punt\":\"Zon\",\"longitude\":' , Huizen = 'geen json', "
            "HeersersOverrideJson = '{\"gebruikSectGewichten\": \"ja\"}', Asc = 12.5 WHERE Id = " +
            std::to_string(kapot->Id));
    const auto lijst = repo.GetAll();
    ASSERT_EQ(lijst.size(), 1u);
    ASSERT_EQ(lijst[0]->Horoscopen().size(), 2u);
    // Position 1, because the type text "Geboortekaart" sorts before "Transit".
    const auto& k = lijst[0]->Horoscopen()[1];
    EXPECT_EQ(k->Label, "kapot");
    // Each damaged cell reads as having no value; the chart itself and its other fields stay
    // usable.
    EXPECT_FALSE(k->Posities.has_value());
    EXPECT_FALSE(k->Huizen.has_value());
    EXPECT_EQ(k->HeersersOverride, nullptr);
    EXPECT_EQ(k->Asc, std::optional<double>(12.5));
    const auto id = std::to_string(kapot->Id);
    // Counted after the cells have been asked for: one warning for each damaged column, naming the
    // chart and the column.
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Horoscoop " + id + ": kolom Posities is onleesbaar").size(), 1u);
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Horoscoop " + id + ": kolom Huizen is onleesbaar").size(), 1u);
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Horoscoop " + id + ": kolom HeersersOverrideJson is onleesbaar").size(), 1u);

    // Saving the chart (without an override) keeps the user's unreadable override text.
    radixen.Update(*k);
    EXPECT_EQ(Tekst(*db.Direct(), "SELECT HeersersOverrideJson FROM Horoscopen WHERE Id = " + id),
              "{\"gebruikSectGewichten\": \"ja\"}");
    // The damaged positions are treated differently from the override: they are a cache, and
    // saving replaces the unreadable text with NULL.
    EXPECT_EQ(Getal(*db.Direct(), "SELECT Posities IS NULL FROM Horoscopen WHERE Id = " + id), 1);
}

// The list holds what it shows: the cached positions and cusps of its charts stay in the
// table until a chart is asked for them, and then they are the stored values.
TEST_F(PersonTest, TheListReadsCachedPositionsAndCuspsOnlyWhenAChartIsAskedForThem)
{
    // One chart with calculated values and one without, for the same person, so the two cases can
    // be compared within one list.
    const auto p = Persoon_("Anna", "Berg");
    auto r = std::make_shared<Radix>();
    r->PersoonId = p->Id;
    r->Type = ChartType::Composiet;
    r->Label = "berekend";
    r->GeboorteTijdUtc = DateTimeOffset(1990, 1, 1, 12, 0, 0, 0, TimeSpan::Zero());
    // Sets positions, cusps, both angles and the time of calculation in one call. The numbers
    // include negative and very small values, because the text in the table has to give them back
    // exactly.
    r->ZetBerekening(
        Lijst<PuntPositie>{
            PuntPositie{
                .Punt = AstroPoint::Zon, .Longitude = 280.125, .Latitude = 0.0001, .Distance = 0.9833, .Speed = 1.0194},
            PuntPositie{
                .Punt = AstroPoint::Maan, .Longitude = 4.5, .Latitude = -5.0625, .Distance = 0.0025, .Speed = -0.25}},
        Lijst<HuisCusp>{HuisCusp{.Huis = 1, .Longitude = 10.5}, HuisCusp{.Huis = 2, .Longitude = 40.25}}, 10.5, 280.75,
        Dag(3));
    radixen.Add(r);
    Kaart(p->Id, ChartType::Transit, "zonder", Dag(2));

    // Looks a chart up by its label in the first person. An unknown label gives an empty pointer,
    // which the ASSERT_TRUE below catches; an empty list makes at() throw.
    const auto kaartUit = [](const std::vector<std::shared_ptr<Persoon>>& lijst, const std::string& label) {
        for (const auto& k : lijst.at(0)->Horoscopen())
            if (k->Label == label) return k;
        return std::shared_ptr<Radix>();
    };
    const auto lijst = repo.GetAll();
    const auto k = kaartUit(lijst, "berekend");
    const auto zonder = kaartUit(lijst, "zonder");
    ASSERT_TRUE(k && zonder);
    // This has to be checked before has_value or any access to the contents, because those calls
    // fetch the values.
    EXPECT_FALSE(k->Posities.IsGelezen());
    EXPECT_FALSE(k->Huizen.IsGelezen());
    // The angles come with the list; a NULL cell is known to be none without a read.
    EXPECT_EQ(k->Asc, std::optional<double>(10.5));
    EXPECT_EQ(k->Mc, std::optional<double>(280.75));
    EXPECT_TRUE(zonder->Posities.IsGelezen());
    EXPECT_FALSE(zonder->Posities.has_value());
    EXPECT_TRUE(zonder->Huizen.IsGelezen());
    EXPECT_FALSE(zonder->Huizen.has_value());

    // The first question about the contents makes the chart read them from the table.
    ASSERT_TRUE(k->Posities.has_value());
    ASSERT_EQ(k->Posities->size(), 2u);
    // Position 1 is the Moon, so the order of the stored list is kept as well.
    const PuntPositie& maan = (*k->Posities)[1];
    EXPECT_EQ(maan.Punt, AstroPoint::Maan);
    // Compared for equality and not within a margin: a value such as 0.0025, which has no exact
    // binary form, must also survive storage unchanged.
    EXPECT_EQ(maan.Longitude, 4.5);
    EXPECT_EQ(maan.Latitude, -5.0625);
    EXPECT_EQ(maan.Distance, 0.0025);
    EXPECT_EQ(maan.Speed, -0.25);
    EXPECT_EQ((*k->Posities)[0].Longitude, 280.125);
    ASSERT_TRUE(k->Huizen.has_value());
    EXPECT_EQ(k->Huizen->Vector(), (std::vector<HuisCusp>{{1, 10.5}, {2, 40.25}}));
    // The same chart read on its own, as a second route to the stored values. It also serves
    // further down as the reference for what the update must preserve.
    const auto alleen = radixen.GetById(r->Id);
    EXPECT_TRUE(k->Posities->ZelfdeInhoud(*alleen->Posities));
    EXPECT_TRUE(k->Huizen->ZelfdeInhoud(*alleen->Huizen));

    // Saving a listed chart that never asked for them keeps them as stored.
    const auto tweede = kaartUit(repo.GetAll(), "berekend");
    // This chart comes from a new list, because k has already read its values. Its positions and
    // cusps are still unread when it is saved.
    tweede->Label = "hernoemd";
    // The update has to tell "not read" from "has none". If it treated the first as the second, it
    // would wipe the stored values.
    radixen.Update(*tweede);
    const auto opgeslagen = radixen.GetById(r->Id);
    EXPECT_EQ(opgeslagen->Label, "hernoemd");
    ASSERT_TRUE(opgeslagen->Posities.has_value());
    EXPECT_TRUE(opgeslagen->Posities->ZelfdeInhoud(*alleen->Posities));
    ASSERT_TRUE(opgeslagen->Huizen.has_value());
    EXPECT_TRUE(opgeslagen->Huizen->ZelfdeInhoud(*alleen->Huizen));

    // A chart deleted before it was asked has no cache left to give.
    const auto weg = kaartUit(repo.GetAll(), "hernoemd");
    // weg was listed under the new label but has not read anything yet. After the delete it has no
    // row to read from, and the answer is "no value", not an exception.
    radixen.Delete(r->Id);
    EXPECT_FALSE(weg->Posities.has_value());
    EXPECT_FALSE(weg->Huizen.has_value());
}

// Values that other tools or damage can leave in a row: each row is skipped or flagged
// on its own, the rest of the list reads.
TEST_F(PersonTest, AMalformedValueInOneRowDoesNotMakeTheListUnreadable)
{
    // The sound person, who must stay in the list with the readable charts whatever happens to the
    // other rows.
    const auto goed = Persoon_("Goed", "Alpha");
    // Person 500 has a creation date that is no date and is kept with a default one. Person 501
    // has a folder id beyond 32 bits and is left out of the list.
    db.Voer("INSERT INTO Personen (Id, Voornaam, Achternaam, AangemaaktOp) VALUES (500, 'Gisteren', 'Beta', "
            "'gisteren');"
            "INSERT INTO Personen (Id, Voornaam, Achternaam, MapId) VALUES (501, 'Verdwaald', 'Gamma', 5000000000);");
    Kaart(goed->Id, ChartType::Geboortekaart, "goed", Dag(1));
    // One damaged column for each chart. Waarde is pasted into the SQL as it stands, so texts
    // bring their own quotes and numbers have none.
    struct Kolom {
        const char* Label;
        const char* Naam;
        const char* Waarde;
        bool Gelezen;
    };
    // A chart whose zodiac system, birth time or ayanamsa cannot be read is left out of the list.
    // An unreadable creation or calculation time costs just that one value.
    const Kolom kolommen[] = {
        {"dierenriem", "ZodiacSystemeem", "5000000000", false},
        {"geboorte", "GeboorteTijdUtc", "'morgen'", false},
        {"ayanamsa", "Ayanamsa", "-5000000000", false},
        {"aangemaakt", "AangemaaktOp", "'vorige week'", true},
        {"berekend", "BerekendOp", "'ooit'", true},
    };
    // Each chart is first stored in good order and then damaged with SQL, because the repository
    // would not write such values itself.
    for (const auto& k : kolommen) {
        const auto x = Kaart(goed->Id, ChartType::Transit, k.Label, Dag(2));
        db.Voer(std::string("UPDATE Horoscopen SET ") + k.Naam + " = " + k.Waarde +
                " WHERE Id = " + std::to_string(x->Id));
    }
    // A chart that names a person beyond 32 bits belongs to nobody.
    db.Voer("INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
            "Hoogte) VALUES (5000000000, 'Transit', 'niemand', '2000-01-01T00:00:00+00:00', 'UTC', 0, 0, 0)");

    const auto lijst = repo.GetAll();
    ASSERT_EQ(lijst.size(), 2u);
    // Ordered by surname: Alpha before Beta, while Gamma (501) is missing.
    EXPECT_EQ(lijst[0]->Voornaam, "Goed");
    EXPECT_EQ(lijst[1]->Voornaam, "Gisteren");
    // The unreadable date becomes a default DateTime, and the person stays in the list.
    EXPECT_EQ(lijst[1]->AangemaaktOp, DateTime{});
    // A set, since this test is about which charts are there and not about their order.
    std::set<std::string> labels;
    for (const auto& x : lijst[0]->Horoscopen()) labels.insert(x->Label);
    EXPECT_EQ(labels, (std::set<std::string>{"goed", "aangemaakt", "berekend"}));
    for (const auto& x : lijst[0]->Horoscopen()) {
        if (x->Label == "aangemaakt") {
            EXPECT_EQ(x->AangemaaktOp, DateTime{});
        }
        if (x->Label == "berekend") {
            // BerekendOp can be empty, so here damage means no value instead of a default date.
            EXPECT_FALSE(x->BerekendOp.has_value());
        }
    }
    // The log separates the two outcomes: a flagged column for the person who stays, a skipped row
    // for the one who does not.
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Persoon 500: kolom AangemaaktOp is onleesbaar").size(), 1u);
    EXPECT_EQ(db.logger->Met("WARN", "[DB] Persoon 501 overgeslagen").size(), 1u);
    EXPECT_EQ(db.logger->Met("WARN", "overgeslagen: onleesbare waarde").size(), 4u);

    // The flagged person opens and saves; the stored creation text stays.
    const auto gisteren = repo.GetById(500);
    ASSERT_NE(gisteren, nullptr);
    gisteren->Notities = "hersteld";
    // An update leaves the creation date out, so the default date held in memory does not replace
    // the text "gisteren".
    repo.Update(*gisteren);
    EXPECT_EQ(Tekst(*db.Direct(), "SELECT AangemaaktOp || '|' || Notities FROM Personen WHERE Id = 500"),
              "gisteren|hersteld");
    // Reading the skipped person by id gives null, in line with the list, and does not throw.
    EXPECT_EQ(repo.GetById(501), nullptr);
    // A chart with an unreadable creation date saves without losing its stored text.
    for (const auto& x : lijst[0]->Horoscopen()) {
        // Picks the chart that came through with a default creation date. Saving it must write the
        // new label and leave the stored text of the date alone.
        if (x->Label != "aangemaakt") continue;
        x->Label = "aangemaakt, hersteld";
        radixen.Update(*x);
        EXPECT_EQ(Tekst(*db.Direct(), "SELECT AangemaaktOp FROM Horoscopen WHERE Id = " + std::to_string(x->Id)),
                  "vorige week");
    }
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

// Hands out the connections of another factory and remembers whether one was asked for
// while one it gave was still held: a restore waits for the connections held and holds
// back the new ones, so a reader that asks while it holds waits for itself.
class WachtKeten final : public IDbConnectionFactory {
public:
    explicit WachtKeten(std::shared_ptr<IDbConnectionFactory> echt) : echt_(std::move(echt)) {}
    // The argument is evaluated first, so the new connection is open before Geef looks at the
    // counter. It is not wrapped yet at that point, so the counter still covers just the
    // connections given out earlier.
    std::unique_ptr<IDbVerbinding> OpenRead(std::stop_token ct) override { return Geef(echt_->OpenRead(ct)); }
    std::unique_ptr<IDbVerbinding> OpenWrite(std::stop_token ct) override { return Geef(echt_->OpenWrite(ct)); }
    std::vector<std::unique_ptr<IDbVerbinding>> OpenReadMeerdere(std::size_t aantal, std::stop_token ct) override
    {
        // One check for the whole group, before any of its members is wrapped. The members then go
        // through Verpak and not through Geef; otherwise the second would count as asked for while
        // the first was held.
        if (vastgehouden > 0) ++gevraagdTerwijlVast;
        std::vector<std::unique_ptr<IDbVerbinding>> uit;
        for (auto& c : echt_->OpenReadMeerdere(aantal, ct)) uit.push_back(Verpak(std::move(c)));
        // Keeps the largest number asked for in one call, so the test can see that several
        // connections were really taken together.
        grootsteGroep = std::max(grootsteGroep.load(), aantal);
        return uit;
    }
    // Counts the wrapped connections that are alive. The counters are atomic because readers may
    // ask for and release connections on different threads.
    std::atomic<int> vastgehouden{0};
    std::atomic<int> gevraagdTerwijlVast{0};
    std::atomic<std::size_t> grootsteGroep{0};

private:
    // Ties the counter to the lifetime of a connection: one up when it is wrapped, one down when
    // it is destroyed, also when an exception causes that. It refers to the counter in the
    // factory, so the factory has to outlive every connection it gave out.
    class Verbinding final : public IDbVerbinding {
    public:
        Verbinding(std::unique_ptr<IDbVerbinding> echt, std::atomic<int>& teller)
            : echt_(std::move(echt)), teller_(teller)
        {
            ++teller_;
        }
        // The body runs before the members are destroyed, so the count drops just before the real
        // connection is released.
        ~Verbinding() override { --teller_; }
        sqlite3* Handle() const noexcept override { return echt_->Handle(); }

    private:
        std::unique_ptr<IDbVerbinding> echt_;
        std::atomic<int>& teller_;
    };
    // For connections asked for singly: notes a violation if another one is still held, and then
    // wraps the new one.
    std::unique_ptr<IDbVerbinding> Geef(std::unique_ptr<IDbVerbinding> c)
    {
        if (vastgehouden > 0) ++gevraagdTerwijlVast;
        return Verpak(std::move(c));
    }
    // Wraps and counts without any check, so that OpenReadMeerdere can use it for each member of a
    // group.
    std::unique_ptr<IDbVerbinding> Verpak(std::unique_ptr<IDbVerbinding> c)
    {
        return std::make_unique<Verbinding>(std::move(c), vastgehouden);
    }
    std::shared_ptr<IDbConnectionFactory> echt_;
};

// Enough persons for the charts to be read in several ranges at once.
TEST_F(PersonTest, ALargeListKeepsEveryChartWithItsPersonInOrder)
{
    constexpr int Aantal = 4500;
    {
        // Its scope ends with the block, so this connection is closed before the list is read.
        auto c = db.Direct();
        // One transaction for all inserts; without it SQLite would commit each statement
        // separately, which takes far longer.
        c->Exec("BEGIN");
        for (int i = 1; i <= Aantal; ++i) {
            const auto s = std::to_string(i);
            c->Exec("INSERT INTO Personen (Id, Voornaam, Achternaam) VALUES (" + s + ", 'v" + s + "', 'a" + s + "');");
            // Two charts per person, inserted newest first under the later type name, so
            // the expected order differs from the insertion order.
            c->Exec("INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
                    "Hoogte, Posities, AangemaaktOp) VALUES (" +
                    s + ", 'Transit', 't" + s +
                    "', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0, '[{\"punt\":\"Maan\",\"longitude\":" + s +
                    ",\"latitude\":0,\"distance\":1,\"speed\":13}]', '2024-02-01'), (" + s + ", 'Geboortekaart', 'g" +
                    s + "', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0, NULL, '2024-01-01');");
        }
        // Charts of persons that do not exist, between and beyond the real ones.
        c->Exec("INSERT INTO Horoscopen (PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
                "Hoogte) VALUES (999999, 'Transit', 'wees', '2000-01-01T00:00:00.0000000+00:00', 'UTC', 0, 0, 0)");
        // Leaves a gap in the middle of the ids, so that 4499 persons remain.
        c->Exec("DELETE FROM Personen WHERE Id = 2000");
        c->Exec("COMMIT");
    }
    const auto lijst = repo.GetAll();
    ASSERT_EQ(lijst.size(), static_cast<std::size_t>(Aantal - 1));
    std::size_t kaarten = 0;
    // The list is sorted by surname text ("a1", "a10", "a100"), not by number. The expected labels
    // are therefore derived from the id of each person and not from the position in the list.
    for (const auto& p : lijst) {
        const auto s = std::to_string(p->Id);
        // Exactly two for each person: a chart lost or read twice where two ranges meet would
        // change the number.
        ASSERT_EQ(p->Horoscopen().size(), 2u) << p->Id;
        EXPECT_EQ(p->Horoscopen()[0]->Label, "g" + s);
        EXPECT_EQ(p->Horoscopen()[1]->Label, "t" + s);
        ASSERT_TRUE(p->Horoscopen()[1]->Posities.has_value());
        // The stored longitude is the id of the person, so this shows that a value fetched later
        // comes from the right chart.
        EXPECT_EQ((*p->Horoscopen()[1]->Posities)[0].Longitude, p->Id);
        kaarten += p->Horoscopen().size();
    }
    // 2 * 4499 = 8998 charts: those without an existing person are not among them.
    EXPECT_EQ(kaarten, static_cast<std::size_t>(2 * (Aantal - 1)));

    // Its connections are taken together, never one while another is held.
    const auto keten = std::make_shared<WachtKeten>(db.factory);
    // Wraps the same database, so the list is as long as before; only the way in which connections
    // are requested is now being watched.
    PersonRepository bewaakt(keten, nullptr, db.logger);
    EXPECT_EQ(bewaakt.GetAll().size(), static_cast<std::size_t>(Aantal - 1));
    // Confirms that a group larger than one was requested. Without it the zero below could also
    // come from a reader that used a single connection.
    EXPECT_GT(keten->grootsteGroep.load(), 1u);
    EXPECT_EQ(keten->gevraagdTerwijlVast.load(), 0);
}

} // namespace
} // namespace vdv
