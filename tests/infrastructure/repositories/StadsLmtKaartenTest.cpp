// The charts an earlier build computed with the mean time of their zone's city, over rows of a
// database that build made (data/stads-lmt-kaarten.sql): which are found, the moment each
// typed clock time has in the birthplace's own mean time, and the one transaction that writes
// them. The new moments are the typed clock time minus 240 s per degree of the stored
// longitude, worked out by hand below.
#include "infrastructure/repositories/StadsLmtKaarten.h"

#include "core/kaarttijd/KaartTijdzone.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/hulp/ZdumpTijdzones.h"
#include "infrastructure/repositories/RadixRepository.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

std::string Fixture()
{
    std::ifstream in(std::string(VDV_TEST_DATA_DIR) + "/stads-lmt-kaarten.sql");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Omgeving {
    Omgeving()
    {
        const std::string rijen = Fixture();
        EXPECT_FALSE(rijen.empty());
        db.Voer(rijen);
    }
    testhulp::TestDatabase db;
    std::shared_ptr<ITimezoneService> zones = std::make_shared<testhulp::ZdumpTijdzones>();
    StadsLmtKaarten kaarten{db.factory, zones, db.tracker, db.logger};
    RadixRepository radices{db.factory};

    std::string Tekst(const std::string& sql) const
    {
        const auto verbinding = db.Direct();
        SqliteOpdracht cmd(*verbinding, sql);
        const auto w = cmd.Scalar();
        if (const auto* t = std::get_if<std::string>(&w)) return *t;
        return "NULL";
    }
};

struct Verwacht {
    int RadixId;
    DateTime Wandklok; // typed, read back with the zone city's mean time
    DateTime NieuwUt;  // by hand
    TimeSpan Offset;   // stored with it: the birthplace's mean time in whole minutes toward zero
};

DateTime Ut(int j, int mo, int d, int h, int mi, int s, std::int64_t ticks)
{
    return DateTime(j, mo, d, h, mi, s) + TimeSpan::FromTicks(ticks);
}

// In the order of the persons' surnames: Berliner, Einstein, Nietzsche, Persoon, Roosevelt,
// von Preußen.
const std::vector<Verwacht>& Verwachting()
{
    static const std::vector<Verwacht> v = {
        // London horary 14:00, -0.12574° x 240 s = -30.1776 s: 14:00:30.1776 UT, +00:00.
        {6, DateTime(1646, 6, 30, 14, 0), Ut(1646, 6, 30, 14, 0, 30, 1'776'000), TimeSpan::Zero()},
        // Einstein, Ulm 11:30, 9.99155° x 240 s = 2397.972 s = 00:39:57.972: 10:50:02.028 UT.
        {1, DateTime(1879, 3, 14, 11, 30), Ut(1879, 3, 14, 10, 50, 2, 280'000), TimeSpan::FromMinutes(39)},
        // Nietzsche, Lützen 10:00, 12.14164° x 240 s = 2913.9936 s = 00:48:33.9936: 09:11:26.0064 UT.
        {2, DateTime(1844, 10, 15, 10, 0), Ut(1844, 10, 15, 9, 11, 26, 64'000), TimeSpan::FromMinutes(48)},
        // Hamburg 08:00 (the folder with a PIN), 9.99302° x 240 s = 2398.3248 s: 07:20:01.6752 UT.
        {8, DateTime(1885, 1, 1, 8, 0), Ut(1885, 1, 1, 7, 20, 1, 6'752'000), TimeSpan::FromMinutes(39)},
        // Roosevelt, Hyde Park 20:45, -73.93319° x 240 s = -17743.9656 s = -04:55:43.9656: 01:40:43.9656 UT.
        {4, DateTime(1882, 1, 30, 20, 45), Ut(1882, 1, 31, 1, 40, 43, 9'656'000), TimeSpan::FromMinutes(-295)},
        // Wilhelm, Berlin 15:00, 13.41053° x 240 s = 3218.5272 s = 00:53:38.5272: 14:06:21.4728 UT, the
        // same minute as Berlin's +00:53:28.
        {3, DateTime(1859, 1, 27, 15, 0), Ut(1859, 1, 27, 14, 6, 21, 4'728'000), TimeSpan::FromMinutes(53)},
    };
    return v;
}

void VerwachtMoment(const DateTime& gekregen, const DateTime& verwacht)
{
    EXPECT_LE(std::llabs((gekregen - verwacht).Ticks()), 10) << gekregen << " is not " << verwacht;
}

TEST(StadsLmtKaarten, FindsTheTypedChartsOfTheZoneCitysMeanTime)
{
    Omgeving o;
    const auto gevonden = o.kaarten.Zoek();
    // Not found: the Berliner of 1950 (CET), the horaries with the typed offsets -05:00 and +00:53,
    // the chart the import tool wrote and the secondary progression.
    ASSERT_EQ(gevonden.size(), Verwachting().size());
    for (std::size_t i = 0; i < gevonden.size(); ++i) {
        const StadsLmtKaart& k = gevonden[i];
        const Verwacht& v = Verwachting()[i];
        SCOPED_TRACE(k.PersoonNaam);
        EXPECT_EQ(k.RadixId, v.RadixId);
        EXPECT_EQ(k.Wandklok, v.Wandklok);
        VerwachtMoment(k.NieuwMoment.UtcDateTime(), v.NieuwUt);
        EXPECT_EQ(k.NieuwMoment.Offset(), v.Offset);
    }
    EXPECT_EQ(gevonden[1].PersoonNaam, "Albert Einstein");
    EXPECT_EQ(gevonden[1].Plaatsnaam, "Ulm, Germany");
    EXPECT_EQ(gevonden[1].StadsOffset, TimeSpan::FromSeconds(3208));
    EXPECT_EQ(gevonden[3].MapId, 2);
}

TEST(StadsLmtKaarten, RecomputedChartsReadTheTypedClockTimeAndAreNotFoundAgain)
{
    Omgeving o;
    o.db.Voer("UPDATE Horoscopen SET Posities = '[]', Huizen = '[]', Asc = 98.8, Mc = 339.2");
    const auto ongemoeid = [&o] {
        return o.Tekst("SELECT group_concat(GeboorteTijdUtc || '|' || ifnull(Asc, 'x'), ';') FROM Horoscopen "
                       "WHERE Id IN (5, 7, 9, 10, 11)");
    };
    const std::string voor = ongemoeid();

    // Before: the zone city's mean time, shown as the clock time typed with that offset.
    const auto einstein = o.radices.GetById(1);
    const KaartTijd oud = KaartTijdzone::KaartTijdVanRadix(*einstein, o.zones);
    EXPECT_EQ(oud.Wandklok, DateTime(1879, 3, 14, 11, 30));
    EXPECT_EQ(oud.Afkorting, "UTC+00:53:28");

    EXPECT_EQ(o.kaarten.Herbereken(o.kaarten.Zoek()), 6);
    EXPECT_TRUE(o.db.tracker->IsGewijzigd());
    EXPECT_TRUE(o.kaarten.Zoek().empty());
    EXPECT_EQ(ongemoeid(), voor);
    for (const Verwacht& v : Verwachting()) {
        const auto kaart = o.radices.GetById(v.RadixId);
        ASSERT_NE(kaart, nullptr);
        SCOPED_TRACE(v.RadixId);
        VerwachtMoment(kaart->GeboorteTijdUtc.UtcDateTime(), v.NieuwUt);
        EXPECT_FALSE(kaart->Posities.Lees().has_value());
        EXPECT_FALSE(kaart->Huizen.Lees().has_value());
        EXPECT_FALSE(kaart->Asc.has_value());
        EXPECT_FALSE(kaart->Mc.has_value());
        const KaartTijd nu = KaartTijdzone::KaartTijdVanRadix(*kaart, o.zones);
        VerwachtMoment(nu.Wandklok, v.Wandklok);
        EXPECT_EQ(nu.Afkorting, "LMT");
    }
}

TEST(StadsLmtKaarten, WritesAllOrNothingAndLeavesAChartChangedMeanwhile)
{
    Omgeving o;
    const auto gevonden = o.kaarten.Zoek();
    const std::string alles = "SELECT group_concat(GeboorteTijdUtc, ';') FROM Horoscopen";
    const std::string voor = o.Tekst(alles);

    // A write that fails half-way (Roosevelt's row refuses it) leaves every chart as it was.
    o.db.Voer("CREATE TRIGGER Weiger BEFORE UPDATE ON Horoscopen WHEN OLD.Id = 4 BEGIN "
              "SELECT RAISE(ABORT, 'geweigerd'); END");
    EXPECT_ANY_THROW(o.kaarten.Herbereken(gevonden));
    EXPECT_EQ(o.Tekst(alles), voor);
    o.db.Voer("DROP TRIGGER Weiger");

    // Nietzsche's chart was edited after it was found: it keeps its new moment.
    o.db.Voer("UPDATE Horoscopen SET GeboorteTijdUtc = '1844-10-15T10:00:00.0000000+01:00' WHERE Id = 2");
    EXPECT_EQ(o.kaarten.Herbereken(gevonden), 5);
    EXPECT_EQ(o.Tekst("SELECT GeboorteTijdUtc FROM Horoscopen WHERE Id = 2"), "1844-10-15T10:00:00.0000000+01:00");
}

TEST(StadsLmtKaarten, TheProgramsOwnCreationTimesAndTypedKinds)
{
    EXPECT_TRUE(StadsLmtKaarten::IsEigenAanmaakTekst("2026-12-31T21:12:02.4899046Z"));
    for (const char* vreemd : {"2026-12-31 21:18:16", "2026-12-31T21:12:02Z", "2026-12-31T21:12:02.4899046+00:00",
                               "2026-12-31T21:12:02.489904Z", ""})
        EXPECT_FALSE(StadsLmtKaarten::IsEigenAanmaakTekst(vreemd)) << vreemd;
    for (ChartType t :
         {ChartType::Geboortekaart, ChartType::Horary, ChartType::Harmonisch, ChartType::Transit, ChartType::Mundaan})
        EXPECT_TRUE(StadsLmtKaarten::IsGetypteSoort(t)) << NaamOfGetal(t);
    for (ChartType t :
         {ChartType::SecundaireProgressie, ChartType::ZonneReturn, ChartType::Ingres, ChartType::PrimaireDirectie,
          ChartType::PrenatalEclips, ChartType::Composiet, ChartType::Combine, ChartType::Synastrie})
        EXPECT_FALSE(StadsLmtKaarten::IsGetypteSoort(t)) << NaamOfGetal(t);
}

} // namespace
} // namespace vdv
