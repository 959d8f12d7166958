// Chronocrators: the planetary day from sunrise and the planetary hour, on a stand-in
// ephemeris with fixed sunrises (the worked examples, and the number of searches), and on
// the real ephemeris against the rise and set times of swetest.
#include "core/base/Fouten.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/SwetestUitvoer.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/zoeken/ZoekTestOmgeving.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;
using test::Utc;

// Sunrise every day at 06:12 and sunset at 18:40 UT, or none at all.
class VasteZon : public test::NepEfemeride {
public:
    bool zonOpkomst = true;
    int zoekopdrachten = 0;

    std::optional<OpkomstOndergangResultaat> BerekenOpkomstOndergang(AstroPoint, const DateTimeOffset& vanaf,
                                                                     const GeoLocation&, std::stop_token) override
    {
        ++zoekopdrachten;
        if (!zonOpkomst) return OpkomstOndergangResultaat{};
        const auto volgende = [&](int uur, int minuut) {
            DateTimeOffset t(vanaf.Year(), vanaf.Month(), vanaf.Day(), uur, minuut, 0, TimeSpan::Zero());
            if (t <= vanaf) t = t.AddDays(1);
            return t;
        };
        return OpkomstOndergangResultaat{volgende(6, 12), volgende(18, 40)};
    }
};

const GeoLocation Greenwich{51.48, 0.0, 0.0, "Greenwich"};

TEST(ChronocratorService, WorkedExamplesOnFixedSunrises)
{
    VasteZon zon;
    const ChronocratorService s;
    // Wednesday 3 January 2024, 10:00: the fourth hour of daylight (228 of 748 minutes),
    // three Chaldean steps after Mercury: Moon, Saturn, Jupiter.
    const auto tien = Utc(2024, 1, 3, 10);
    const auto dag = ChronocratorService::HaalPlanetaireDagMomenten(zon, tien, Greenwich);
    EXPECT_EQ(dag.Opkomst, Utc(2024, 1, 3, 6, 12));
    EXPECT_EQ(dag.Ondergang, Utc(2024, 1, 3, 18, 40));
    EXPECT_EQ(dag.VolgendeOpkomst, Utc(2024, 1, 4, 6, 12));
    // Back 30 hours (Tuesday's sunrise), one step on to Wednesday's, and the check that
    // finds Thursday's: that last search gave the sunset and the next sunrise as well.
    EXPECT_EQ(zon.zoekopdrachten, 3);
    const auto c = s.Bereken(tien, dag, 0, 0.0);
    EXPECT_EQ(c.DagHeerser, P::Mercurius);
    EXPECT_EQ(c.UurHeerser, P::Jupiter);
    EXPECT_EQ(c.Moment, tien.UtcDateTime());

    // 03:00 the same Wednesday is still Tuesday's planetary day (Mars); the ninth night
    // hour (500 of 692 minutes after sunset), twenty steps after Mars: Jupiter.
    zon.zoekopdrachten = 0;
    const auto drie = Utc(2024, 1, 3, 3);
    const auto nacht = ChronocratorService::HaalPlanetaireDagMomenten(zon, drie, Greenwich);
    EXPECT_EQ(nacht.Opkomst, Utc(2024, 1, 2, 6, 12));
    EXPECT_EQ(zon.zoekopdrachten, 2); // from Monday 21:00 Tuesday's sunrise, then the check that finds Wednesday's
    const auto n = s.Bereken(drie, nacht, 0, 0.0);
    EXPECT_EQ(n.DagHeerser, P::Mars);
    EXPECT_EQ(n.UurHeerser, P::Jupiter);
    // The calendar day instead: Wednesday, Mercury.
    EXPECT_EQ(s.Bereken(drie, nacht, 1, 0.0).DagHeerser, P::Mercurius);
}

TEST(ChronocratorService, NoSunriseFallsBackToTheCalendar)
{
    VasteZon poolnacht;
    poolnacht.zonOpkomst = false;
    auto logger = std::make_shared<test::VastleggendeLogger>();
    const ChronocratorService s(logger);
    const auto moment = Utc(2024, 1, 3, 10);
    const auto dag = ChronocratorService::HaalPlanetaireDagMomenten(poolnacht, moment, Greenwich);
    EXPECT_FALSE(dag.Opkomst || dag.Ondergang || dag.VolgendeOpkomst);
    EXPECT_EQ(poolnacht.zoekopdrachten, 6); // 6 x 30 hours back
    const auto c = s.Bereken(moment, dag, 0, 0.0);
    EXPECT_EQ(c.DagHeerser, P::Mercurius);
    // The clock rule: Wednesday 10:00 is ten steps after Mercury (Moon, Saturn, Jupiter,
    // Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter).
    EXPECT_EQ(c.UurHeerser, P::Jupiter);
    ASSERT_EQ(logger->Regels().size(), 1u);
    EXPECT_EQ(logger->Regels()[0].Tekst, "[Chronocrator] Geen zonsopkomst gevonden vóór "
                                         "2024-01-03T10:00:00.0000000+00:00 — fallback op kalenderdag.");
    EXPECT_NE(logger->Regels()[0].Lid.find("BepaalDagHeerser"), std::string::npos);

    // 100° east at 20:00 UT on Sunday is Monday in zone +7: the Moon.
    EXPECT_EQ(s.Bereken(Utc(2024, 1, 7, 20), {}, 0, 100.0).DagHeerser, P::Maan);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(ChronocratorService::HaalPlanetaireDagMomenten(poolnacht, moment, Greenwich, stop.get_token()),
                 GeannuleerdFout);
}

TEST(ChronocratorService, CalendarDay)
{
    // Saturday 6 January 2024: 00:30 is Saturn's first hour, 01:30 Jupiter's.
    EXPECT_EQ(ChronocratorService::BerekenVoorKalenderdag(DateTime(2024, 1, 6, 0, 30)).DagHeerser, P::Saturnus);
    EXPECT_EQ(ChronocratorService::BerekenVoorKalenderdag(DateTime(2024, 1, 6, 0, 30)).UurHeerser, P::Saturnus);
    EXPECT_EQ(ChronocratorService::BerekenVoorKalenderdag(DateTime(2024, 1, 6, 1, 30)).UurHeerser, P::Jupiter);
    EXPECT_EQ(ChronocratorService::BerekenVoorKalenderdag(DateTime(2024, 1, 6, 1, 30)).Moment,
              DateTime(2024, 1, 6, 1, 30));
}

// swetest's rise and set of the Sun (upper limb, refraction for the pressure of the
// altitude at 0 °C, the atmosphere the service assumes): rows "rise, 3.01.2024,
// 07:49:46.0, set, 3.01.2024, 15:39:44.7, ...", as instants.
std::pair<DateTimeOffset, DateTimeOffset> SwetestOpkomst(const std::string& datum, double lengte, double breedte)
{
    const auto rijen = test::Swetest("-b" + datum + " -ut0:00 -rise -at0,0,0,0 -p0 -n1 -geopos" +
                                     std::to_string(lengte) + "," + std::to_string(breedte) + ",0");
    const auto moment = [](const std::string& d, const std::string& t) {
        int dag = 0, maand = 0, jaar = 0, uur = 0, minuut = 0;
        double seconde = 0;
        std::sscanf(d.c_str(), "%d.%d.%d", &dag, &maand, &jaar);
        std::sscanf(t.c_str(), "%d:%d:%lf", &uur, &minuut, &seconde);
        return Utc(jaar, maand, dag, uur, minuut).AddSeconds(seconde);
    };
    for (const auto& r : rijen) {
        if (r.size() >= 6 && r[0] == "rise" && r[3] == "set") return {moment(r[1], r[2]), moment(r[4], r[5])};
    }
    return {};
}

class ChronocratorEfemerideTest : public test::ZoekTest {};

TEST_F(ChronocratorEfemerideTest, DayMomentsAgainstSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest not installed";
    // Amsterdam, Wednesday 3 January 2024 at noon UT.
    const GeoLocation amsterdam{52.37, 4.9, 0.0, "Amsterdam"};
    const auto [opkomst, ondergang] = SwetestOpkomst("3.1.2024", 4.9, 52.37);
    const auto [morgen, morgenOnder] = SwetestOpkomst("4.1.2024", 4.9, 52.37);
    ASSERT_EQ(opkomst.Year(), 2024);
    const auto dag = ChronocratorService::HaalPlanetaireDagMomenten(Service(), Utc(2024, 1, 3, 12), amsterdam);
    ASSERT_TRUE(dag.IsCompleet());
    EXPECT_LE(test::SecondenVerschil(*dag.Opkomst, opkomst), 2.0) << *dag.Opkomst;
    EXPECT_LE(test::SecondenVerschil(*dag.Ondergang, ondergang), 2.0) << *dag.Ondergang;
    EXPECT_LE(test::SecondenVerschil(*dag.VolgendeOpkomst, morgen), 2.0) << *dag.VolgendeOpkomst;
    // Daylight 07:49:46 to 15:39:45 makes hours of 39.2 minutes; noon falls in the seventh:
    // Wednesday's seventh hour after Mercury is Venus.
    const auto c = ChronocratorService().Bereken(Utc(2024, 1, 3, 12), dag, 0, 4.9);
    EXPECT_EQ(c.DagHeerser, P::Mercurius);
    EXPECT_EQ(c.UurHeerser, P::Venus);
    // Before that sunrise the day still belongs to Tuesday.
    const auto vroeg = ChronocratorService::HaalPlanetaireDagMomenten(Service(), Utc(2024, 1, 3, 7), amsterdam);
    EXPECT_EQ(ChronocratorService().Bereken(Utc(2024, 1, 3, 7), vroeg, 0, 4.9).DagHeerser, P::Mars);
}

} // namespace
} // namespace vdv
