// The chart store and its row mapping.
#include "infrastructure/repositories/RadixRepository.h"

#include "core/base/Fouten.h"
#include "core/settings/HeersersInstellingen.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/repositories/RadixMapper.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using namespace testhulp;

// Runs the chart repository against a test database and checks each result from two sides: by
// reading the chart back through the repository and by looking at the raw column. Direct SQL puts
// rows into states that are awkward or impossible to reach through the repository, such as broken
// JSON. The fixture members share one database, and adding a chart marks the shared change
// tracker. A test that asks whether one particular call reports a change therefore builds a second
// repository on the same database with a fresh tracker.
class RadixTest : public ::testing::Test {
protected:
    // Must stay declared above repo: members are initialised in declaration order, and repo is
    // built from this object's factory and logger.
    TestDatabase db;
    std::shared_ptr<DatabaseWijzigingTracker> tracker = std::make_shared<DatabaseWijzigingTracker>();
    RadixRepository repo{db.factory, tracker, db.logger};

    void SetUp() override { db.Voer("INSERT INTO Personen (Id, Voornaam) VALUES (1, 'a'), (2, 'b')"); }

    // Builds an unsaved chart for person 1 with only the basic fields set. Tests read Id after
    // Add, which fills it in on the same object. The creation time is a fixed default rather than
    // the clock, so tests on ordering give the same result on every run.
    std::shared_ptr<Radix> Nieuw(ChartType type = ChartType::Geboortekaart, std::string label = "k",
                                 DateTime aangemaakt = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc))
    {
        auto r = std::make_shared<Radix>();
        r->PersoonId = 1;
        r->Type = type;
        r->Label = std::move(label);
        r->GeboorteTijdUtc = DateTimeOffset(1990, 1, 1, 12, 0, 0, 0, TimeSpan::Zero());
        r->AangemaaktOp = aangemaakt;
        return r;
    }
    // Returns the stored value as SQLite's quote() writes it, so storage forms that look alike
    // stay distinct: a missing value gives NULL, empty text gives '' and the number 1 gives 1
    // without quotes.
    std::string Kolom(const std::string& kolom, int id)
    {
        return Tekst(*db.Direct(), "SELECT quote(" + kolom + ") FROM Horoscopen WHERE Id = " + std::to_string(id));
    }
};

TEST_F(RadixTest, EveryStoredFieldRoundTrips)
{
    auto r = Nieuw(ChartType::Composiet, "Samen");
    r->GeboorteTijdUtc = DateTimeOffset(1985, 7, 14, 23, 45, 12, 345, TimeSpan::FromMinutes(120));
    r->TijdzoneId = "Europe/Amsterdam";
    r->Latitude = 52.0907;
    r->Longitude = -5.1214;
    r->Hoogte = 3.5;
    r->Plaatsnaam = "Utrecht";
    r->ZodiacSysteem = ZodiacSystem::Siderisch;
    r->Ayanamsa = static_cast<Ayanamsa>(3);
    r->DirectieWaarde = -30.25;
    r->DirectieMethode = "Naibod";
    r->Vraag = "Komt het goed?";
    // No charts with these ids are added here; the numbers are expected to come back just as they
    // were given.
    r->OuderRadix1Id = 100;
    r->OuderRadix2Id = 101;
    r->Posities = Lijst<PuntPositie>{PuntPositie{
        .Punt = AstroPoint::Maan, .Longitude = 123.456, .Latitude = -1.5, .Distance = 0.0025, .Speed = 13.2}};
    r->Huizen = Lijst<HuisCusp>{HuisCusp{.Huis = 1, .Longitude = 10.5}, HuisCusp{.Huis = 2, .Longitude = 40.25}};
    r->Asc = 10.5;
    r->Mc = 280.75;
    auto h = std::make_shared<HeersersInstellingen>();
    // One setting on the object itself and one on its nested part, so that losing the nested level
    // would show up.
    h->GebruikSectGewichten = false;
    h->Essentieel->GebruikModerneHeersers = true;
    r->HeersersOverride = h;
    r->HeersersOverrideVersie = 1;
    r->ComposietZodiacSysteem = ZodiacSystem::Siderisch;
    r->ComposietAyanamsa = static_cast<Ayanamsa>(1);
    r->ComposietZodiacOffset = 0.5;
    r->ComposietHarmonischeFactor = 1;
    r->BerekendOp = DateTime(2024, 5, 6, 7, 8, 9, 10, DateTimeKind::Utc);
    repo.Add(r);
    EXPECT_TRUE(tracker->IsGewijzigd());

    const auto t = repo.GetById(r->Id);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Type, ChartType::Composiet);
    EXPECT_EQ(t->Label, "Samen");
    EXPECT_TRUE(t->GeboorteTijdUtc.EqualsExact(r->GeboorteTijdUtc));
    EXPECT_EQ(t->TijdzoneId, "Europe/Amsterdam");
    // Compared without a tolerance: 52.0907 has no exact binary form, so any rounding on the way
    // in or out would fail here.
    EXPECT_EQ(t->Latitude, 52.0907);
    EXPECT_EQ(t->Longitude, -5.1214);
    EXPECT_EQ(t->Hoogte, 3.5);
    EXPECT_EQ(t->ZodiacSysteem, ZodiacSystem::Siderisch);
    EXPECT_EQ(AlsGetal(t->Ayanamsa), 3);
    EXPECT_EQ(t->DirectieWaarde, -30.25);
    EXPECT_EQ(t->DirectieMethode, "Naibod");
    EXPECT_EQ(t->Vraag, r->Vraag);
    EXPECT_EQ(t->OuderRadix1Id, std::optional<int>(100));
    EXPECT_EQ(t->OuderRadix2Id, std::optional<int>(101));
    ASSERT_TRUE(t->Posities.has_value());
    EXPECT_TRUE(t->Posities->ZelfdeInhoud(*r->Posities));
    ASSERT_TRUE(t->Huizen.has_value());
    EXPECT_TRUE(t->Huizen->ZelfdeInhoud(*r->Huizen));
    EXPECT_EQ(t->Asc, r->Asc);
    EXPECT_EQ(t->Mc, r->Mc);
    ASSERT_NE(t->HeersersOverride, nullptr);
    EXPECT_FALSE(t->HeersersOverride->GebruikSectGewichten);
    EXPECT_TRUE(t->HeersersOverride->Essentieel->GebruikModerneHeersers);
    EXPECT_EQ(t->HeersersOverrideVersie, std::optional<int>(1));
    EXPECT_EQ(t->ComposietZodiacSysteem, std::optional<ZodiacSystem>(ZodiacSystem::Siderisch));
    EXPECT_EQ(t->ComposietAyanamsa, std::optional<Ayanamsa>(static_cast<Ayanamsa>(1)));
    EXPECT_EQ(t->ComposietZodiacOffset, std::optional<double>(0.5));
    EXPECT_EQ(t->ComposietHarmonischeFactor, std::optional<int>(1));
    EXPECT_EQ(t->AangemaaktOp, r->AangemaaktOp);
    EXPECT_EQ(t->BerekendOp, r->BerekendOp);
    // The local time and its offset are both kept. Converting to UTC would give 21:45:12 and lose
    // the +02:00. The 345 milliseconds are written as seven decimals.
    EXPECT_EQ(Kolom("GeboorteTijdUtc", r->Id), "'1985-07-14T23:45:12.3450000+02:00'");
    EXPECT_EQ(Kolom("Type", r->Id), "'Composiet'");
    // Unlike the chart type, which is stored by name, this is stored as a number, hence no quotes.
    // The column name differs from the field name ZodiacSysteem.
    EXPECT_EQ(Kolom("ZodiacSystemeem", r->Id), "1");
}

TEST_F(RadixTest, AbsentAndEmptyValuesAreStoredAsTheSchemaSays)
{
    auto r = Nieuw(ChartType::Composiet);
    r->Plaatsnaam = "";
    r->Vraag = std::nullopt;
    r->DirectieMethode = "";
    // An empty list is not the same as no list: this one becomes '[]', while Huizen, left unset,
    // becomes NULL.
    r->Posities = Lijst<PuntPositie>{};
    repo.Add(r);
    EXPECT_EQ(Kolom("Plaatsnaam", r->Id), "NULL");
    EXPECT_EQ(Kolom("Vraag", r->Id), "NULL");
    EXPECT_EQ(Kolom("DirectieMethode", r->Id), "''");
    EXPECT_EQ(Kolom("Posities", r->Id), "'[]'");
    EXPECT_EQ(Kolom("Huizen", r->Id), "NULL");
    EXPECT_EQ(Kolom("HeersersOverrideJson", r->Id), "NULL");
    auto t = repo.GetById(r->Id);
    // The column holds NULL, yet the field reads back as empty text, so callers see no difference
    // for the place name.
    EXPECT_EQ(t->Plaatsnaam, "");
    ASSERT_TRUE(t->Posities.has_value());
    EXPECT_TRUE(t->Posities->empty());
    EXPECT_FALSE(t->Huizen.has_value());
    // A composite stored without its calculation context: unknown, not defaults.
    EXPECT_FALSE(t->ComposietZodiacSysteem.has_value());
    EXPECT_FALSE(t->ComposietAyanamsa.has_value());
    EXPECT_FALSE(t->ComposietZodiacOffset.has_value());
    EXPECT_FALSE(t->ComposietHarmonischeFactor.has_value());

    // Only truly empty text turns into NULL; spaces are stored untrimmed.
    t->Plaatsnaam = "  ";
    repo.Update(*t);
    EXPECT_EQ(Kolom("Plaatsnaam", r->Id), "'  '");
    // Empty text is not valid JSON. It reads as no list, not as an empty one.
    db.Voer("UPDATE Horoscopen SET Posities = '' WHERE Id = " + std::to_string(r->Id));
    EXPECT_FALSE(repo.GetById(r->Id)->Posities.has_value());
}

TEST_F(RadixTest, OnlyExactStoredTypeNamesAreRecognised)
{
    // Wrong case, an unknown name and empty text all fall back to Geboortekaart instead of
    // failing.
    for (const auto* tekst : {"geboortekaart", "Onbekend", ""}) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(RadixMapper::ParseChartType(tekst), ChartType::Geboortekaart);
    }
    EXPECT_EQ(RadixMapper::ParseChartType("PrenatalEclips"), ChartType::PrenatalEclips);
    EXPECT_EQ(RadixMapper::ParseChartType("Combine"), ChartType::Combine);

    const auto echt = repo.Add(Nieuw());
    const auto raar = repo.Add(Nieuw(ChartType::Transit));
    // This row now reads as Geboortekaart through the fallback, but the type query does not return
    // it, so only echt is found.
    db.Voer("UPDATE Horoscopen SET Type = 'geboortekaart' WHERE Id = " + std::to_string(raar->Id));
    const auto gevonden = repo.GetByType(ChartType::Geboortekaart);
    ASSERT_EQ(gevonden.size(), 1u);
    EXPECT_EQ(gevonden[0]->Id, echt->Id);
    const auto gelezen = repo.GetById(raar->Id);
    EXPECT_EQ(gelezen->Type, ChartType::Geboortekaart);
    // Saving writes the parsed type back, which replaces the odd text with the exact name.
    repo.Update(*gelezen);
    EXPECT_EQ(Kolom("Type", raar->Id), "'Geboortekaart'");
}

TEST_F(RadixTest, PersonChartsByTypeTextThenNewestAndTypeQueryNewestFirst)
{
    const auto c1 = repo.Add(Nieuw(ChartType::Composiet, "k1", DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    const auto c2 = repo.Add(Nieuw(ChartType::Combine, "c1", DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    const auto c3 = repo.Add(Nieuw(ChartType::Composiet, "k2", DateTime(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    const auto c4 = repo.Add(Nieuw(ChartType::Combine, "c2", DateTime(2024, 2, 1, 0, 0, 0, 0, DateTimeKind::Utc)));
    auto ander = Nieuw(ChartType::Composiet, "ander");
    ander->PersoonId = 2;
    repo.Add(ander);
    std::vector<std::string> labels;
    for (const auto& r : repo.GetByPerson(1)) labels.push_back(r->Label);
    // Type text sorts first: "Combine" precedes "Composiet" because b comes before p. Within a
    // type the newest leads, so k2 from March, the newest of all, is still third.
    EXPECT_EQ(labels, (std::vector<std::string>{"c2", "c1", "k2", "k1"}));
    labels.clear();
    for (const auto& r : repo.GetByType(ChartType::Composiet)) labels.push_back(r->Label);
    // Only the first label is checked, since k1 and ander share a creation time. The count of
    // three includes ander, as this query spans persons.
    EXPECT_EQ(labels.front(), "k2");
    EXPECT_EQ(labels.size(), 3u);
}

TEST_F(RadixTest, DeleteKeepsChildLabelsButClearsTheirParentReference)
{
    const auto ouder = repo.Add(Nieuw());
    auto kind = Nieuw(ChartType::Composiet, "Samen");
    kind->Plaatsnaam = "Midden";
    kind->OuderRadix1Id = ouder->Id;
    repo.Add(kind);
    db.Voer("INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp) VALUES (" + std::to_string(ouder->Id) +
            ", 'x', '2024-01-01'), (" + std::to_string(kind->Id) + ", 'y', '2024-01-01')");
    // The shared tracker was already marked by the Add calls above, so it could not show what
    // Delete does.
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    RadixRepository r2(db.factory, schoon);
    r2.Delete(ouder->Id);
    EXPECT_TRUE(schoon->IsGewijzigd());
    EXPECT_EQ(repo.GetById(ouder->Id), nullptr);
    const auto k = repo.GetById(kind->Id);
    EXPECT_EQ(k->Label, "Samen");
    EXPECT_EQ(k->Plaatsnaam, "Midden");
    EXPECT_FALSE(k->OuderRadix1Id.has_value());
    // Of the two notes, the one on the deleted parent is gone and the child's remains.
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM Logboeknotities"), 1);

    // A missing id: only notes still naming it go, dangling references are cleared.
    db.Voer("PRAGMA foreign_keys=OFF; INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp) VALUES (888, 'w', "
            "'2024-01-01'); UPDATE Horoscopen SET OuderRadix2Id = 999 WHERE Id = " +
            std::to_string(kind->Id));
    auto nogSchoner = std::make_shared<DatabaseWijzigingTracker>();
    RadixRepository r3(db.factory, nogSchoner);
    r3.Delete(888);
    // No chart row was removed, so no change is reported, even though a note was deleted and the
    // reference to 999, an id other than the one passed in, was cleared.
    EXPECT_FALSE(nogSchoner->IsGewijzigd());
    EXPECT_EQ(Getal(*db.Direct(), "SELECT COUNT(*) FROM Logboeknotities"), 1);
    EXPECT_FALSE(repo.GetById(kind->Id)->OuderRadix2Id.has_value());
}

TEST_F(RadixTest, UpdateOfAMissingRowAndNullChartsAreHandled)
{
    auto schoon = std::make_shared<DatabaseWijzigingTracker>();
    RadixRepository r2(db.factory, schoon);
    auto niemand = Nieuw();
    niemand->Id = 4242;
    // Updating an id that has no row does not throw and leaves the tracker unmarked.
    r2.Update(*niemand);
    EXPECT_FALSE(schoon->IsGewijzigd());
    EXPECT_THROW(repo.Add(nullptr), ArgumentNullFout);
}

TEST_F(RadixTest, AReadableOverrideIsReplacedAndAnUnreadableOneOnlyByANewOverride)
{
    auto r = Nieuw();
    r->HeersersOverride = std::make_shared<HeersersInstellingen>();
    repo.Add(r);
    auto t = repo.GetById(r->Id);
    t->HeersersOverride = nullptr; // the user removes a readable override
    repo.Update(*t);
    EXPECT_EQ(Kolom("HeersersOverrideJson", r->Id), "NULL");

    db.Voer("UPDATE Horoscopen SET HeersersOverrideJson = '{kapot' WHERE Id = " + std::to_string(r->Id));
    t = repo.GetById(r->Id);
    EXPECT_TRUE(t->HeersersOverrideOnleesbaar) << "the chart is flagged";
    // Saving a flagged chart leaves the damaged text as it was, so editing another field does not
    // destroy it. Without the flag, a null override is written as NULL, as in the step before.
    repo.Update(*t);
    EXPECT_EQ(Kolom("HeersersOverrideJson", r->Id), "'{kapot'");
    // The flag is still set on this object, but a new override takes precedence over it and
    // replaces the text.
    t->HeersersOverride = std::make_shared<HeersersInstellingen>();
    repo.Update(*t);
    t = repo.GetById(r->Id);
    EXPECT_NE(t->HeersersOverride, nullptr);
    EXPECT_FALSE(t->HeersersOverrideOnleesbaar);

    // The user removes the damaged override: clearing the flag lets the text go.
    db.Voer("UPDATE Horoscopen SET HeersersOverrideJson = '{kapot' WHERE Id = " + std::to_string(r->Id));
    t = repo.GetById(r->Id);
    ASSERT_TRUE(t->HeersersOverrideOnleesbaar);
    t->HeersersOverrideOnleesbaar = false;
    repo.Update(*t);
    EXPECT_EQ(Kolom("HeersersOverrideJson", r->Id), "NULL");
}

} // namespace
} // namespace vdv
