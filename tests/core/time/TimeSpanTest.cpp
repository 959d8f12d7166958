/*
 * Checks the duration type, a signed 64-bit count of 100 ns ticks. Compile-time assertions guard
 * how it may be built; the tests then cover components, text, conversion from fractional units,
 * limits and scaling. Creating from units truncates toward zero, while multiplying and dividing
 * round half to even, so the two must not share one rounding step.
 */
#include "core/time/TimeSpan.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <type_traits>

namespace vdv {
namespace {

// A raw tick count never becomes a duration by accident: `TimeSpan t = 5;` (500 ns) and a
// number passed where a duration is expected do not compile.
static_assert(!std::is_convertible_v<std::int64_t, TimeSpan>);
static_assert(!std::is_convertible_v<int, TimeSpan>);
// Explicit construction from ticks must stay possible; only the silent conversion is ruled out.
static_assert(std::is_constructible_v<TimeSpan, std::int64_t>);
static_assert(TimeSpan().Ticks() == 0);

TEST(TimeSpan, ConstantsAreOneHundredNanosecondTicks)
{
    EXPECT_EQ(TimeSpan::TicksPerSecond, 10'000'000);
    EXPECT_EQ(TimeSpan::TicksPerDay, 864'000'000'000);
    // 1.5 days = 36 h = 129600 s = 1 296 000 000 000 ticks.
    EXPECT_EQ(TimeSpan::FromDays(1.5).Ticks(), 1'296'000'000'000);
    // The LL suffix matters: the product is -54 000 000 000, which does not fit in a 32-bit int.
    EXPECT_EQ(TimeSpan::FromMinutes(-90).Ticks(), -90LL * 60 * 10'000'000);
}

TEST(TimeSpan, ComponentsCarryTheSign)
{
    // -(1 d 2 h 3 min 4 s 5 ms)
    const TimeSpan t = -TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), -1);
    EXPECT_EQ(t.Hours(), -2);
    EXPECT_EQ(t.Minutes(), -3);
    EXPECT_EQ(t.Seconds(), -4);
    EXPECT_EQ(t.Milliseconds(), -5);
    // One sign covers the whole text, and the fraction has seven digits, one per tick: 5 ms is 50
    // 000 ticks, so .0050000.
    EXPECT_EQ(t.ToString(), "-1.02:03:04.0050000");
    EXPECT_EQ(t.Duration().ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan(0, 90, 0).ToString(), "01:30:00");
    // 26 h 3 min = 1563 min
    EXPECT_DOUBLE_EQ(TimeSpan(26, 3, 0).TotalMinutes(), 1563.0);
    EXPECT_DOUBLE_EQ(TimeSpan(26, 3, 0).TotalDays(), 1563.0 / 1440.0);
}

TEST(TimeSpan, FromUnitsKeepsTicksAndTruncatesTowardZero)
{
    // 1 tick is 0.0001 ms; 0.00015 ms is 1.5 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00015).Ticks(), 1);
    // -1.5 ticks becomes -1; rounding down would give -2.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00015).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromSeconds(1.2345678).Ticks(), 12'345'678);
}

TEST(TimeSpan, RangeErrors)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(TimeSpan::FromDays(nan), ArgumentFout);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverloopFout);
    EXPECT_THROW(TimeSpan::FromDays(-1e300), OverloopFout);
    // int64 ticks hold about 10 675 199 days.
    EXPECT_NO_THROW(TimeSpan::FromDays(10'675'199));
    EXPECT_THROW(TimeSpan::FromDays(10'675'200), OverloopFout);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverloopFout);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverloopFout);
    // The minimum lies one tick further from zero than the maximum, so it has no positive
    // counterpart.
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverloopFout);
    EXPECT_THROW(-TimeSpan::MinValue(), OverloopFout);
    EXPECT_THROW(TimeSpan::MaxValue() * 2.0, OverloopFout);
    EXPECT_THROW(TimeSpan(1) * nan, ArgumentFout);
    // Division by zero counts as overflow, while a NaN factor is a bad argument.
    EXPECT_THROW(TimeSpan(1) / 0.0, OverloopFout);
    EXPECT_THROW(TimeSpan(10'675'200, 0, 0, 0), ArgumentBuitenBereikFout);
}

TEST(TimeSpan, ScalingRoundsTicksHalfToEven)
{
    EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);   // 2.5 -> 2
    EXPECT_EQ((TimeSpan(7) * 0.5).Ticks(), 4);   // 3.5 -> 4
    EXPECT_EQ((TimeSpan(-7) / 2.0).Ticks(), -4); // -3.5 -> -4
    // Dividing by another duration yields a plain ratio, not a duration.
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(3) / TimeSpan::FromHours(2), 1.5);
}

} // namespace
} // namespace vdv
