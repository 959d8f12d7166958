// The retrograde periods of 2024 and 2025 on the real ephemeris against stations and shadow
// crossings found with swetest: each station by bisection on the sign of the speed,
//   swetest -bj<jd> -ut -p<body> -fls -head        (longitude, speed)
// from a daily scan of the speed over the year and half a year on either side, halved to
// half a second; each shadow boundary by stepping a day from the station away from the
// retrograde motion until the longitude passes the other station's degree, halved the same
// way. Every moment agrees within a minute.
#include "services/astronomie/RetrogradeBerekening.h"
#include "services/ephemeris/EphemerisService.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

DateTimeOffset Utc(int j, int m, int d, int u, int mi, int s)
{
    return DateTimeOffset(j, m, d, u, mi, s, TimeSpan::Zero());
}

struct Verwacht {
    AstroPoint Punt;
    DateTimeOffset Voorschaduw, Rx, Direct, Naschaduw;
    double RxLengte, DirectLengte;
};

void VergelijkPlaneten(const std::vector<RetrogradePeriode>& gevonden, const std::vector<Verwacht>& verwacht)
{
    std::vector<RetrogradePeriode> binnen;
    for (const auto& p : gevonden)
        if (p.Punt == A::Mercurius || p.Punt == A::Venus || p.Punt == A::Mars) binnen.push_back(p);
    ASSERT_EQ(binnen.size(), verwacht.size());
    constexpr std::int64_t minuut = TimeSpan::TicksPerMinute;
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        const RetrogradePeriode& p = binnen[i];
        const Verwacht& v = verwacht[i];
        SCOPED_TRACE(::testing::Message() << "period " << i << " " << v.Rx.ToString());
        EXPECT_EQ(p.Punt, v.Punt);
        EXPECT_LE(std::llabs((p.RxStatie - v.Rx).Ticks()), minuut) << p.RxStatie.ToString();
        EXPECT_LE(std::llabs((p.DirectStatie - v.Direct).Ticks()), minuut) << p.DirectStatie.ToString();
        EXPECT_LE(std::llabs((p.VoorschaduwStart - v.Voorschaduw).Ticks()), minuut) << p.VoorschaduwStart.ToString();
        EXPECT_LE(std::llabs((p.NaschaduwEinde - v.Naschaduw).Ticks()), minuut) << p.NaschaduwEinde.ToString();
        EXPECT_NEAR(p.RxLongitude, v.RxLengte, 1e-4);
        EXPECT_NEAR(p.DirectLongitude, v.DirectLengte, 1e-4);
    }
}

class RetrogradeEngineTest : public ::testing::Test {
protected:
    std::shared_ptr<EphemerisService> efemeride_ = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
};

TEST_F(RetrogradeEngineTest, TheYear2024MatchesSwetestStationsAndShadows)
{
    const auto perioden =
        RetrogradeBerekening::Bereken(*efemeride_, Utc(2024, 1, 1, 0, 0, 0), Utc(2025, 1, 1, 0, 0, 0));
    // Venus stands still in July and September 2023 and next in March and April 2025, so 2024
    // has no Venus period; Mercury's December 2023 period ends in January and belongs to it.
    VergelijkPlaneten(perioden, {
                                    {A::Mercurius, Utc(2023, 11, 25, 12, 40, 8), Utc(2023, 12, 13, 7, 9, 7),
                                     Utc(2024, 1, 2, 3, 7, 34), Utc(2024, 1, 21, 4, 3, 37), 278.48895, 262.18109},
                                    {A::Mercurius, Utc(2024, 3, 19, 3, 39, 9), Utc(2024, 4, 1, 22, 14, 30),
                                     Utc(2024, 4, 25, 12, 54, 8), Utc(2024, 5, 13, 9, 1, 24), 27.21862, 15.98121},
                                    {A::Mercurius, Utc(2024, 7, 17, 3, 51, 27), Utc(2024, 8, 5, 4, 56, 5),
                                     Utc(2024, 8, 28, 21, 13, 59), Utc(2024, 9, 11, 23, 52, 15), 154.10460, 141.40878},
                                    {A::Mercurius, Utc(2024, 11, 7, 12, 32, 25), Utc(2024, 11, 26, 2, 42, 24),
                                     Utc(2024, 12, 15, 20, 56, 19), Utc(2025, 1, 3, 3, 14, 55), 262.67175, 246.39601},
                                    {A::Mars, Utc(2024, 10, 5, 4, 40, 14), Utc(2024, 12, 6, 23, 33, 11),
                                     Utc(2025, 2, 24, 1, 59, 49), Utc(2025, 5, 2, 6, 6, 32), 126.17107, 107.01521},
                                });
}

TEST_F(RetrogradeEngineTest, VenusOf2025MatchesSwetest)
{
    const auto perioden =
        RetrogradeBerekening::Bereken(*efemeride_, Utc(2025, 1, 1, 0, 0, 0), Utc(2026, 1, 1, 0, 0, 0));
    std::vector<RetrogradePeriode> venus;
    for (const auto& p : perioden)
        if (p.Punt == A::Venus) venus.push_back(p);
    VergelijkPlaneten(venus, {{A::Venus, Utc(2025, 1, 28, 13, 22, 37), Utc(2025, 3, 2, 0, 36, 8),
                               Utc(2025, 4, 13, 1, 2, 17), Utc(2025, 5, 16, 6, 3, 43), 10.83573, 354.62490}});
}

} // namespace
} // namespace vdv
