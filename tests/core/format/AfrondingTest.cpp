#include "core/format/Afronding.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

TEST(Afronding, TiesGoToTheEvenNeighbour)
{
    struct Geval {
        double waarde, verwacht;
    };
    const Geval gevallen[] = {
        {2.5, 2},   {3.5, 4},   {127.5, 128}, {126.5, 126}, {0.5, 0},     {1.5, 2},
        {-2.5, -2}, {-3.5, -4}, {2.4999, 2},  {2.5001, 3},  {-0.4, -0.0},
    };
    for (const auto& g : gevallen) EXPECT_EQ(RondAf(g.waarde), g.verwacht) << g.waarde;
    EXPECT_TRUE(std::signbit(RondAf(-0.4))); // -0.4 rounds to minus zero
}

TEST(Afronding, AwayFromZero)
{
    EXPECT_EQ(RondAfwegVanNul(2.5), 3);
    EXPECT_EQ(RondAfwegVanNul(-2.5), -3);
    EXPECT_EQ(RondAfwegVanNul(126.5), 127);
    EXPECT_EQ(RondAfwegVanNul(2.4999), 2);
}

TEST(Afronding, DecimalsScaleInBinaryArithmetic)
{
    // 1.125 * 100 = 112.5 exactly: a true tie.
    EXPECT_EQ(RondAf(1.125, 2), 1.12);
    EXPECT_EQ(RondAfwegVanNul(1.125, 2), 1.13);
    // The scaled product decides, not the decimal text (products from python3):
    // 1.005 * 100 = 100.49999999999999, so away-from-zero still gives 1.0;
    // 2.675 * 100 = 267.5 exactly (the product rounds up), so ties-to-even gives 2.68.
    EXPECT_EQ(RondAfwegVanNul(1.005, 2), 1.0);
    EXPECT_EQ(RondAf(2.675, 2), 2.68);
    EXPECT_EQ(RondAf(2.665, 2), 2.66); // 2.665 * 100 = 266.5
    EXPECT_EQ(RondAf(52.123456, 4), 52.1235);
    // Values of 1e16 and more are whole already; NaN and infinity pass through.
    EXPECT_EQ(RondAf(1e17 + 0.0, 3), 1e17);
    EXPECT_TRUE(std::isnan(RondAf(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(RondAf(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_THROW(RondAf(1.0, 16), ArgumentBuitenBereikFout);
    EXPECT_THROW(RondAfwegVanNul(1.0, -1), ArgumentBuitenBereikFout);
}

} // namespace
} // namespace vdv
