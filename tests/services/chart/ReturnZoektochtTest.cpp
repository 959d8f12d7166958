// The search of a solar or lunar return for a new chart: where its searches start, which
// earlier return counts, the date proposed without an ephemeris (by hand), and the returns
// found against swetest.
#include "services/chart/ReturnZoektocht.h"

#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using R = ReturnZoektocht;

DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0, int s = 0)
{
    return DateTimeOffset(j, m, d, u, mi, s, TimeSpan::Zero());
}

TEST(ReturnZoektochtTest, TheSearchesStartWhereTheWindowsSay)
{
    // Local mean time at 15° east is an hour ahead of universal time.
    const KaartTijdzone zone = KaartTijdzone::VoorZone("", nullptr, 15.0);
    struct Geval {
        std::string Naam;
        ChartType Soort;
        DateTimeOffset Nu, Verwacht;
    };
    const Geval eerste[] = {
        // 1 January 2024 at midnight local mean time is 31 December 2023 23:00 UT.
        {"solar, in the year", ChartType::ZonneReturn, Utc(2024, 5, 10, 12), Utc(2023, 12, 31, 23)},
        // 31 December 2023 23:30 UT is already 2024 in the zone.
        {"solar, at the turn of the year", ChartType::ZonneReturn, Utc(2023, 12, 31, 23, 30), Utc(2023, 12, 31, 23)},
        {"solar, just before it", ChartType::ZonneReturn, Utc(2023, 12, 31, 22, 30), Utc(2022, 12, 31, 23)},
        // Thirty days back: 10 May less 30 days is 10 April.
        {"lunar", ChartType::MaanReturn, Utc(2024, 5, 10, 12), Utc(2024, 4, 10, 12)},
    };
    for (const Geval& g : eerste) EXPECT_EQ(R::EersteStart(g.Soort, g.Nu, zone), g.Verwacht) << g.Naam;

    const DateTimeOffset getoond = Utc(2024, 6, 14, 17, 44);
    EXPECT_EQ(R::VolgendeStart(ChartType::ZonneReturn, getoond), Utc(2024, 7, 14, 17, 44)); // 30 days on
    EXPECT_EQ(R::VolgendeStart(ChartType::MaanReturn, getoond), Utc(2024, 6, 19, 17, 44));  // 5 days on
    EXPECT_EQ(R::VorigeStart(ChartType::ZonneReturn, getoond), Utc(2023, 5, 11, 17, 44));   // 400 days back
    EXPECT_EQ(R::VorigeStart(ChartType::MaanReturn, getoond), Utc(2024, 4, 30, 17, 44));    // 45 days back
    EXPECT_EQ(R::Lichaam(ChartType::ZonneReturn), AstroPoint::Zon);
    EXPECT_EQ(R::Lichaam(ChartType::MaanReturn), AstroPoint::Maan);
}

TEST(ReturnZoektochtTest, AnEarlierReturnLiesMoreThanADayBeforeTheOneShown)
{
    const DateTimeOffset getoond = Utc(2024, 6, 14, 12);
    EXPECT_TRUE(R::IsEerder(Utc(2023, 6, 14, 6), getoond));
    EXPECT_TRUE(R::IsEerder(Utc(2024, 6, 13, 11, 59, 59), getoond));
    EXPECT_FALSE(R::IsEerder(Utc(2024, 6, 13, 12), getoond)); // exactly a day: the same return found again
    EXPECT_FALSE(R::IsEerder(getoond, getoond));
    EXPECT_FALSE(R::IsEerder(Utc(2025, 6, 14, 18), getoond));
}

TEST(ReturnZoektochtTest, WithoutAnEphemerisTheLastBirthdayOrTheBirthsDayOfTheMonthIsProposed)
{
    struct Geval {
        std::string Naam;
        ChartType Soort;
        DateTime Geboorte, Vandaag, Verwacht;
    };
    const Geval gevallen[] = {
        {"birthday still to come", ChartType::ZonneReturn, DateTime(1990, 6, 15, 14, 30), DateTime(2024, 6, 14, 9),
         DateTime(2023, 6, 15)},
        {"birthday today", ChartType::ZonneReturn, DateTime(1990, 6, 15, 14, 30), DateTime(2024, 6, 15, 23),
         DateTime(2024, 6, 15)},
        {"birthday passed", ChartType::ZonneReturn, DateTime(1990, 6, 15), DateTime(2024, 12, 1),
         DateTime(2024, 6, 15)},
        // 29 February: in a leap year when it passed; today when this year or last has none.
        {"leap day passed", ChartType::ZonneReturn, DateTime(1988, 2, 29), DateTime(2024, 3, 1), DateTime(2024, 2, 29)},
        {"no leap day this year", ChartType::ZonneReturn, DateTime(1988, 2, 29), DateTime(2025, 2, 1),
         DateTime(2025, 2, 1)},
        {"no leap day last year", ChartType::ZonneReturn, DateTime(1988, 2, 29), DateTime(2024, 2, 1),
         DateTime(2024, 2, 1)},
        {"day of the month passed", ChartType::MaanReturn, DateTime(1990, 6, 10), DateTime(2024, 3, 15),
         DateTime(2024, 3, 10)},
        {"day of the month to come", ChartType::MaanReturn, DateTime(1990, 6, 20), DateTime(2024, 1, 5),
         DateTime(2023, 12, 20)},
        // The 31st in a shorter month is its last day: March's is to come, February 2024 has 29.
        {"a shorter month", ChartType::MaanReturn, DateTime(1990, 5, 31), DateTime(2024, 3, 15), DateTime(2024, 2, 29)},
        {"the last day of a short month", ChartType::MaanReturn, DateTime(1990, 5, 31), DateTime(2023, 4, 30),
         DateTime(2023, 4, 30)},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(R::BenaderdeDatum(g.Soort, g.Geboorte, g.Vandaag), g.Verwacht) << g.Naam;
}

TEST(ReturnZoektochtTest, TheReturnsMatchSwetest)
{
    // Natal chart 15 June 1990 12:30 UT: Sun 84.1494534°, Moon 345.6364877° (swetest -p01 -fPl).
    // The returns by bisection on swetest's longitude (swetest -bj<jd> -ut -p0 / -p1 -fl) to
    // below a millisecond: the Sun on 2024-06-14 17:44:41.9 UT (JD 2460476.23937354), the
    // Moon on 2024-01-15 04:59:19.8 UT (JD 2460324.70786836).
    EphemerisService ephemeris("/usr/share/libswe/ephe");
    const DateTimeOffset geboorte = Utc(1990, 6, 15, 12, 30);
    struct Geval {
        ChartType Soort;
        DateTimeOffset Start;
        double Longitude;
        DateTimeOffset Verwacht;
    };
    const Geval gevallen[] = {
        {ChartType::ZonneReturn, Utc(2024, 1, 1), 84.1494534,
         DateTimeOffset(2024, 6, 14, 17, 44, 41, 900, TimeSpan::Zero())},
        {ChartType::MaanReturn, Utc(2024, 1, 1), 345.6364877,
         DateTimeOffset(2024, 1, 15, 4, 59, 19, 800, TimeSpan::Zero())},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Soort));
        const R::Uitkomst u =
            R::Zoek(ephemeris, g.Soort, geboorte, g.Start, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
        ASSERT_FALSE(u.GeenGeboortepositie);
        EXPECT_NEAR(u.Longitude, g.Longitude, 1e-6);
        ASSERT_TRUE(u.Moment.has_value());
        EXPECT_LE(std::llabs((*u.Moment - g.Verwacht).Ticks()), TimeSpan::TicksPerSecond) << u.Moment->ToString();
    }
}

TEST(ReturnZoektochtTest, WithoutANatalPositionNothingIsSearched)
{
    test::NepEfemeride ephemeris;
    ephemeris.zonGeboorte = std::nullopt; // gives no Sun
    const R::Uitkomst u = R::Zoek(ephemeris, ChartType::ZonneReturn, Utc(1990, 6, 15, 12, 30), Utc(2024, 1, 1),
                                  ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
    EXPECT_TRUE(u.GeenGeboortepositie);
    EXPECT_FALSE(u.Moment.has_value());
    EXPECT_EQ(ephemeris.zonMomenten, std::vector<DateTimeOffset>{Utc(1990, 6, 15, 12, 30)});

    // A natal position but no return found: the longitude with no moment.
    test::NepEfemeride zonder;
    const R::Uitkomst v = R::Zoek(zonder, ChartType::ZonneReturn, Utc(1990, 6, 15, 12, 30), Utc(2024, 1, 1),
                                  ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
    EXPECT_FALSE(v.GeenGeboortepositie);
    EXPECT_DOUBLE_EQ(v.Longitude, 100.0);
    EXPECT_FALSE(v.Moment.has_value());
}

} // namespace
} // namespace vdv
