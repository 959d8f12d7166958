// Returns and the position stream. A return's longitude is checked with a direct library
// call at the reported moment; Saturn's 2024 station (swetest -b29.6.2024 -p6 -n5 -s0.5
// -fTls: 349.4280125 at 30.06.2024 0:00 TT, speed changing sign between 29.06 12:00 and
// 30.06 0:00) gives the targets around a turning point.
#include "core/base/Fouten.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/zoeken/PositieStroom.h"
#include "services/ephemeris/zoeken/ReturnZoeker.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using test::Bibliotheek;
using test::Utc;

class ReturnStroom : public test::ZoekTest {};

TEST_F(ReturnStroom, SolarReturnFromJustAfterTheLastOneIsAYearLater)
{
    const DateTimeOffset geboorte(1990, 3, 10, 13, 0, 0, TimeSpan::FromHours(1));
    const double zon = Bibliotheek(SE_SUN, geboorte).first;
    ReturnZoeker zoeker(Pool(), *logger_);
    const auto r = zoeker.Zoek(AstroPoint::Zon, zon, geboorte + TimeSpan::FromSeconds(1));
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR((*r - geboorte).TotalDays(), 365.2422, 0.02);
    EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_SUN, *r).first, zon), 1e-6);
    EXPECT_EQ(r->Offset(), TimeSpan::Zero()); // from the crossing function
    EXPECT_TRUE(logger_->Met("WARN", "crossing").empty());
}

TEST_F(ReturnStroom, LunarAndSiderealReturns)
{
    const DateTimeOffset geboorte = Utc(1990, 3, 10, 12);
    ReturnZoeker zoeker(Pool(), *logger_);
    const double maan = Bibliotheek(SE_MOON, geboorte).first;
    const auto r = zoeker.Zoek(AstroPoint::Maan, maan, geboorte + TimeSpan::FromHours(1));
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR((*r - geboorte).TotalDays(), 27.3, 0.6);
    EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_MOON, *r).first, maan), 1e-5);

    // Sidereal (Lahiri) with an offset of 3°: the library's sidereal Sun is 97° at 100°.
    const auto s = zoeker.Zoek(AstroPoint::Zon, 100.0, geboorte, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 3.0);
    ASSERT_TRUE(s.has_value());
    EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_SUN, *s, 258 | SEFLG_SIDEREAL, SE_SIDM_LAHIRI).first, 97.0), 1e-5);
}

TEST_F(ReturnStroom, MarsReturnByTheDailyScan)
{
    const DateTimeOffset start(2024, 1, 1, 0, 0, 0, TimeSpan::FromHours(2));
    const double doel = HoekWiskunde::Normaliseer360(Bibliotheek(SE_MARS, start).first + 40.0);
    const auto r = ReturnZoeker(Pool(), *logger_).Zoek(AstroPoint::Mars, doel, start);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Offset(), TimeSpan::FromHours(2)); // a scan result keeps the start's clock
    // Mars moves under 0.8° a day, so one second is within 1e-5°.
    EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_MARS, *r).first, doel), 1e-5);
    EXPECT_GT(*r, start + TimeSpan::FromDays(40));
}

TEST_F(ReturnStroom, SaturnTargetJustBeyondItsStationWaitsForTheNextPassage)
{
    // 0.1° beyond the retrograde station: not reached in June, reached after the direct
    // station of mid-November, early in 2025.
    const double doel = 349.4280125 + 0.1;
    const auto r = ReturnZoeker(Pool(), *logger_).Zoek(AstroPoint::Saturnus, doel, Utc(2024, 6, 1));
    ASSERT_TRUE(r.has_value());
    EXPECT_GT(*r, Utc(2024, 11, 16));
    EXPECT_LT(*r, Utc(2025, 6, 1));
    EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_SATURN, *r).first, doel), 1e-6);
}

TEST_F(ReturnStroom, SaturnTargetReachedJustBeforeTurningGivesTheFirstPassage)
{
    // A hair below the station longitude: passed hours before the station and again
    // hours after it. The first passage is the one before the station.
    const double doel = 349.4279;
    const auto r = ReturnZoeker(Pool(), *logger_).Zoek(AstroPoint::Saturnus, doel, Utc(2024, 6, 1));
    ASSERT_TRUE(r.has_value());
    EXPECT_GT(*r, Utc(2024, 6, 20));
    EXPECT_LT(*r, Utc(2024, 6, 30));
    EXPECT_LT(test::HoekAfstand(Bibliotheek(SE_SATURN, *r).first, doel), 1e-6);
    EXPECT_GT(Bibliotheek(SE_SATURN, *r).second, 0.0); // still direct
}

TEST_F(ReturnStroom, NoPassageWithinTheLimitAndCancellation)
{
    // The mean node moves about 21° back in 400 days: a target 90° behind is not reached.
    const DateTimeOffset start = Utc(2024, 1, 1);
    const double knoop = Bibliotheek(SE_MEAN_NODE, start).first;
    ReturnZoeker zoeker(Pool(), *logger_);
    EXPECT_FALSE(zoeker.Zoek(AstroPoint::Knoop, HoekWiskunde::Normaliseer360(knoop - 90.0), start).has_value());

    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(
        zoeker.Zoek(AstroPoint::Zon, 10.0, start, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, bron.get_token()),
        GeannuleerdFout);
    EXPECT_THROW(
        zoeker.Zoek(AstroPoint::Mars, 10.0, start, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, bron.get_token()),
        GeannuleerdFout);
}

TEST_F(ReturnStroom, AdaptiveStepAndStationTest)
{
    // Far from the target: half the time to reach it at the current speed, at most the
    // body's largest step; near a station (speed under a fifth of the mean) 6 hours.
    EXPECT_EQ(ReturnZoeker::AdaptieveStap(AstroPoint::Saturnus, 10.0, 0.1, 11.0), TimeSpan::FromDays(5));
    EXPECT_EQ(ReturnZoeker::AdaptieveStap(AstroPoint::Saturnus, 10.0, 0.1, 100.0), TimeSpan::FromDays(6.5));
    EXPECT_EQ(ReturnZoeker::AdaptieveStap(AstroPoint::Saturnus, 10.0, 0.1, 10.01), TimeSpan::FromDays(0.25));
    EXPECT_EQ(ReturnZoeker::AdaptieveStap(AstroPoint::Saturnus, 10.0, 0.005, 100.0), TimeSpan::FromHours(6));
    EXPECT_EQ(ReturnZoeker::AdaptieveStap(AstroPoint::Pluto, 10.0, std::nan(""), 100.0), TimeSpan::FromDays(7));
    // Retrograde: the distance is measured backwards, 10 -> 9 is 1°.
    EXPECT_EQ(ReturnZoeker::AdaptieveStap(AstroPoint::Jupiter, 10.0, -0.1, 9.0), TimeSpan::FromDays(5));

    // Turning retrograde at about 20.0 while the target 20.05 lies within 2 × 0.01 × 3 days.
    EXPECT_TRUE(ReturnZoeker::IsStationDoorgang(19.99, 19.995, 0.01, -0.01, 20.05, 3.0));
    EXPECT_FALSE(ReturnZoeker::IsStationDoorgang(19.99, 19.995, 0.01, -0.01, 20.2, 3.0)); // out of reach
    EXPECT_FALSE(ReturnZoeker::IsStationDoorgang(19.99, 19.995, 0.01, 0.01, 20.05, 3.0)); // no station
    EXPECT_FALSE(ReturnZoeker::IsStationDoorgang(19.99, 19.995, 0.0, -0.01, 20.05, 3.0));
}

// ---- The position stream ---------------------------------------------------------------

TEST_F(ReturnStroom, StreamsEveryStepUpToAndIncludingTheEnd)
{
    PositieStroom stroom(Service());
    std::vector<std::pair<DateTimeOffset, PuntPositie>> ontvangen;
    const auto sink = [&](const DateTimeOffset& t, const PuntPositie& p) {
        ontvangen.emplace_back(t, p);
        return true;
    };
    stroom.Stroom(AstroPoint::Venus, Utc(2024, 1, 1), Utc(2024, 1, 11), TimeSpan::FromDays(1), sink);
    ASSERT_EQ(ontvangen.size(), 11U);
    for (std::size_t i = 0; i < ontvangen.size(); ++i) {
        EXPECT_EQ(ontvangen[i].first, Utc(2024, 1, 1).AddDays(static_cast<double>(i)));
        EXPECT_EQ(ontvangen[i].second.Punt, AstroPoint::Venus);
        EXPECT_NEAR(ontvangen[i].second.Longitude, Bibliotheek(SE_VENUS, ontvangen[i].first).first, 1e-9);
    }

    ontvangen.clear();
    stroom.Stroom(AstroPoint::Venus, Utc(2024, 1, 1), Utc(2024, 1, 1), TimeSpan::FromDays(1), sink);
    EXPECT_EQ(ontvangen.size(), 1U);

    int geteld = 0;
    stroom.Stroom(AstroPoint::Maan, Utc(2024, 1, 1), Utc(2024, 2, 1), TimeSpan::FromHours(1),
                  [&](const DateTimeOffset&, const PuntPositie&) { return ++geteld < 3; });
    EXPECT_EQ(geteld, 3); // the sink said stop

    std::stop_source bron;
    bron.request_stop();
    geteld = 0;
    stroom.Stroom(
        AstroPoint::Maan, Utc(2024, 1, 1), Utc(2024, 2, 1), TimeSpan::FromHours(1),
        [&](const DateTimeOffset&, const PuntPositie&) { return ++geteld > 0; }, bron.get_token());
    EXPECT_EQ(geteld, 0);
}

TEST_F(ReturnStroom, AStepOfZeroOrLessIsRejected)
{
    // Such a step never reaches the end: the stream would repeat or run backwards forever.
    PositieStroom stroom(Service());
    int geteld = 0;
    const auto sink = [&](const DateTimeOffset&, const PuntPositie&) { return ++geteld < 1000000; };
    for (TimeSpan stap : {TimeSpan::Zero(), TimeSpan::FromTicks(-1), TimeSpan::FromDays(-1)})
        EXPECT_THROW(stroom.Stroom(AstroPoint::Zon, Utc(2024, 1, 1), Utc(2024, 2, 1), stap, sink),
                     ArgumentBuitenBereikFout);
    EXPECT_EQ(geteld, 0);
    EXPECT_THROW(stroom.Stroom(AstroPoint::Zon, Utc(2024, 1, 1), Utc(2024, 2, 1), TimeSpan::FromDays(1), nullptr),
                 ArgumentNullFout);
}

TEST_F(ReturnStroom, TheLastStepIsNotTakenPastTheEndOfTheCalendar)
{
    // Weekly from 1 December 9999 to the last instant of the calendar: 1, 8, 15, 22 and 29
    // December, five moments; a sixth step would leave year 9999 (by hand). The recording
    // ephemeris answers at every moment, so every moment reaches the sink.
    test::NepEfemeride efemeris;
    PositieStroom stroom(efemeris);
    std::vector<DateTimeOffset> momenten;
    stroom.Stroom(AstroPoint::Zon, Utc(9999, 12, 1), DateTimeOffset::MaxValue(), TimeSpan::FromDays(7),
                  [&](const DateTimeOffset& t, const PuntPositie& p) {
                      EXPECT_EQ(p.Punt, AstroPoint::Zon);
                      momenten.push_back(t);
                      return true;
                  });
    EXPECT_EQ(momenten, (std::vector<DateTimeOffset>{Utc(9999, 12, 1), Utc(9999, 12, 8), Utc(9999, 12, 15),
                                                     Utc(9999, 12, 22), Utc(9999, 12, 29)}));
    EXPECT_EQ(efemeris.zonMomenten, momenten);
    // An end exactly on a step is included; the sink can stop the stream early.
    momenten.clear();
    stroom.Stroom(AstroPoint::Zon, Utc(2024, 1, 1), Utc(2024, 1, 3), TimeSpan::FromDays(1),
                  [&](const DateTimeOffset& t, const PuntPositie&) {
                      momenten.push_back(t);
                      return momenten.size() < 2;
                  });
    EXPECT_EQ(momenten, (std::vector<DateTimeOffset>{Utc(2024, 1, 1), Utc(2024, 1, 2)}));
}

} // namespace
} // namespace vdv
