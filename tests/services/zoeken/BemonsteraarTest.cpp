// The sampler keeps the library's values of its last 32 evaluations: a moment asked again
// while it is among them costs no library call, whatever moments lie between, and an
// evaluation past them replaces the oldest.
#include "services/ephemeris/zoeken/Bemonsteraar.h"

#include "services/ephemeris/zoeken/ZoekPrimitieven.h"
#include "services/zoeken/ZoekTestOmgeving.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

class BemonsteraarTest : public test::ZoekTest {};

TEST_F(BemonsteraarTest, KeepsTheLibraryValuesOfItsLast32Evaluations)
{
    // Moments a tick, a millisecond, an hour and a week apart, so that kept moments lie
    // both close together and far apart.
    const std::int64_t begin = test::Utc(2024, 1, 1).UtcTicks();
    for (const std::int64_t stap :
         {std::int64_t{1}, TimeSpan::TicksPerMillisecond, TimeSpan::TicksPerHour, 7 * TimeSpan::TicksPerDay}) {
        SCOPED_TRACE(stap);
        EphemerisSessionPool::Lening entry(Pool());
        Bemonsteraar monster(*entry, ZoekPrimitieven::TropischeVlaggen, 0.0, *logger_);
        const auto moment = [&](int k) { return begin + k * stap; };
        std::vector<double> eerst;
        for (int k = 0; k < 48; ++k) eerst.push_back(monster.Longitude(AstroPoint::Zon, moment(k)));
        // Moments 16 to 47 are kept: again, the last first, the same values without a call.
        EXPECT_EQ(monster.Evaluaties(), 48);
        for (int k = 47; k >= 16; --k) EXPECT_EQ(monster.Longitude(AstroPoint::Zon, moment(k)), eerst[k]) << k;
        EXPECT_EQ(monster.Evaluaties(), 48);
        // Moment 0 is asked anew and replaces the oldest, 16.
        EXPECT_EQ(monster.Longitude(AstroPoint::Zon, moment(0)), eerst[0]);
        EXPECT_EQ(monster.Evaluaties(), 49);
        // Another point at a kept moment is an evaluation of its own (replacing 17); the
        // Sun's value there stays.
        monster.Longitude(AstroPoint::Maan, moment(20));
        EXPECT_EQ(monster.Evaluaties(), 50);
        EXPECT_EQ(monster.Longitude(AstroPoint::Zon, moment(20)), eerst[20]);
        EXPECT_EQ(monster.Evaluaties(), 50);
        EXPECT_EQ(monster.Longitude(AstroPoint::Zon, moment(17)), eerst[17]);
        EXPECT_EQ(monster.Evaluaties(), 51);
        // The library's own longitude.
        EXPECT_NEAR(eerst[5],
                    test::Bibliotheek(
                        SE_SUN, DateTimeOffset(DateTime::FromTicks(moment(5), DateTimeKind::Utc), TimeSpan::Zero()))
                        .first,
                    1e-12);
    }
}

} // namespace
} // namespace vdv
