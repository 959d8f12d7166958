// The retrograde search on a scripted ephemeris whose planets move piecewise linearly, so
// every station and shadow boundary is known by hand: which periods belong to a year, the
// shadow search, a planet the ephemeris does not give, and a stop request.
#include "services/astronomie/RetrogradeBerekening.h"

#include "core/base/Fouten.h"
#include "services/astronomie/RetrogradeEfemeride.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <stop_token>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0, int s = 0)
{
    return DateTimeOffset(j, m, d, u, mi, s, TimeSpan::Zero());
}

std::int64_t SecondenTussen(const DateTimeOffset& a, const DateTimeOffset& b)
{
    return std::llabs((a - b).Ticks()) / TimeSpan::TicksPerSecond;
}

// Mercury stations retrograde on 1 April 2024 at 27°, goes back 0.5° a day for 24 days to
// 15° on 25 April, and moves 1° a day outside the loop. By hand: it first reaches 15° twelve
// days before the station (20 March) and is back at 27° 36 days after 1 April (7 May).
test::Lus MercuriusApril()
{
    return {.Rx = Utc(2024, 4, 1), .RxLengte = 27.0, .TerugDagen = 24.0, .Vooruit = 1.0, .Terug = 0.5};
}

TEST(RetrogradeBerekeningTest, NormDiffFoldsIntoTheHalfOpenCircle)
{
    struct Geval {
        double x, verwacht;
    } gevallen[] = {{10, 10},    {-0.5, -0.5}, {190, -170}, {-190, 170}, {180, 180},
                    {-180, 180}, {540, 180},   {360, 0},    {-359, 1}};
    for (const Geval& g : gevallen) EXPECT_DOUBLE_EQ(RetrogradeBerekening::NormDiff(g.x), g.verwacht) << g.x;
}

TEST(RetrogradeBerekeningTest, ShadowBoundariesAreWhereThePlanetCrossesTheOtherStationsDegree)
{
    test::RetrogradeEfemeride efemeride;
    efemeride.Zet(A::Mercurius, MercuriusApril());
    const auto perioden = RetrogradeBerekening::Bereken(efemeride, Utc(2024, 1, 1), Utc(2025, 1, 1));
    ASSERT_EQ(perioden.size(), 1u);
    const RetrogradePeriode& p = perioden[0];
    EXPECT_EQ(p.Punt, A::Mercurius);
    EXPECT_EQ(p.RxStatie, Utc(2024, 4, 1));
    EXPECT_EQ(p.DirectStatie, Utc(2024, 4, 25));
    EXPECT_DOUBLE_EQ(p.RxLongitude, 27.0);
    EXPECT_DOUBLE_EQ(p.DirectLongitude, 15.0);
    EXPECT_LE(SecondenTussen(p.VoorschaduwStart, Utc(2024, 3, 20)), 1);
    EXPECT_LE(SecondenTussen(p.NaschaduwEinde, Utc(2024, 5, 7)), 1);
}

TEST(RetrogradeBerekeningTest, AShadowNotReachedWithinAYearEndsAtItsStation)
{
    test::RetrogradeEfemeride efemeride;
    // Forward at 0.01° a day: 369 days cover 3.69°, not the 12° of the loop.
    test::Lus traag = MercuriusApril();
    traag.Vooruit = 0.01;
    efemeride.Zet(A::Mercurius, traag);
    const auto perioden = RetrogradeBerekening::Bereken(efemeride, Utc(2024, 1, 1), Utc(2025, 1, 1));
    ASSERT_EQ(perioden.size(), 1u);
    EXPECT_EQ(perioden[0].VoorschaduwStart, perioden[0].RxStatie);
    EXPECT_EQ(perioden[0].NaschaduwEinde, perioden[0].DirectStatie);
}

TEST(RetrogradeBerekeningTest, APeriodBelongsToTheYearItTouches)
{
    test::RetrogradeEfemeride efemeride;
    // From December into January: belongs to the new year.
    efemeride.Zet(A::Mercurius, {.Rx = Utc(2023, 12, 13, 7), .RxLengte = 278.0, .TerugDagen = 20.0});
    // Ends an hour before the year: does not.
    efemeride.Zet(A::Venus, {.Rx = Utc(2023, 11, 1), .RxLengte = 200.0, .TerugDagen = 60.0 - 1.0 / 24.0});
    // Begins in December, ends in February: belongs.
    efemeride.Zet(A::Mars, {.Rx = Utc(2024, 12, 6, 23), .RxLengte = 126.0, .TerugDagen = 79.0});
    // Begins at the first moment of the next year: does not.
    efemeride.Zet(A::Jupiter, {.Rx = Utc(2025, 1, 1), .RxLengte = 60.0, .TerugDagen = 120.0, .Terug = 0.1});
    // Inside the year, listed after Mercury by its station.
    efemeride.Zet(A::Saturnus, {.Rx = Utc(2024, 6, 29), .RxLengte = 349.0, .TerugDagen = 138.0, .Terug = 0.05});

    const auto perioden = RetrogradeBerekening::Bereken(efemeride, Utc(2024, 1, 1), Utc(2025, 1, 1));
    std::vector<AstroPoint> punten;
    for (const auto& p : perioden) punten.push_back(p.Punt);
    EXPECT_EQ(punten, (std::vector<AstroPoint>{A::Mercurius, A::Saturnus, A::Mars}));
    // The stations are searched half a year beyond either end of the year.
    ASSERT_EQ(efemeride.Vensters().size(), 1u);
    EXPECT_EQ(efemeride.Vensters()[0].first, Utc(2023, 7, 1));
    EXPECT_EQ(efemeride.Vensters()[0].second, Utc(2025, 7, 1));
}

TEST(RetrogradeBerekeningTest, APlanetTheEphemerisDoesNotGiveFailsTheComputation)
{
    test::RetrogradeEfemeride efemeride;
    efemeride.Zet(A::Mercurius, MercuriusApril());
    efemeride.ontbreekt = {A::Mercurius};
    EXPECT_THROW(RetrogradeBerekening::Bereken(efemeride, Utc(2024, 1, 1), Utc(2025, 1, 1)), std::runtime_error);
    EXPECT_THROW(RetrogradeBerekening::Lengte(efemeride, A::Mercurius, Utc(2024, 4, 1)), std::runtime_error);
}

TEST(RetrogradeBerekeningTest, AStopRequestEndsTheComputation)
{
    test::RetrogradeEfemeride efemeride;
    efemeride.Zet(A::Mercurius, MercuriusApril());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(RetrogradeBerekening::Bereken(efemeride, Utc(2024, 1, 1), Utc(2025, 1, 1), stop.get_token()),
                 GeannuleerdFout);
}

} // namespace
} // namespace vdv
