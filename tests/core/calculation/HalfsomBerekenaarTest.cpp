// Half sums: rows per pair, occupants by hard aspect, the first matching angle wins.
#include "core/calculation/HalfsomBerekenaar.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

PuntPositie Pos(AstroPoint p, double lengte)
{
    return PuntPositie{.Punt = p, .Longitude = lengte};
}

TEST(HalfsomBerekenaar, RijPerPaarInInvoervolgorde)
{
    const std::vector<PuntPositie> posities = {Pos(AstroPoint::Zon, 10), Pos(AstroPoint::Venus, 200),
                                               Pos(AstroPoint::Maan, 50), Pos(AstroPoint::Mars, 31)};
    // Venus is not selected; the order of the selection does not matter.
    const auto rijen =
        HalfsomBerekenaar::BerekenAlle(posities, {AstroPoint::Mars, AstroPoint::Maan, AstroPoint::Zon}, 1.5);
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[0].PuntA, AstroPoint::Zon);
    EXPECT_EQ(rijen[0].PuntB, AstroPoint::Maan);
    EXPECT_EQ(rijen[1].PuntA, AstroPoint::Zon);
    EXPECT_EQ(rijen[1].PuntB, AstroPoint::Mars);
    EXPECT_EQ(rijen[2].PuntA, AstroPoint::Maan);
    EXPECT_EQ(rijen[2].PuntB, AstroPoint::Mars);

    // (10 + 50) / 2 = 30, Mars at 31 stands on it within 1.5.
    EXPECT_DOUBLE_EQ(rijen[0].Positie, 30.0);
    EXPECT_EQ(rijen[0].Bezetting.Vector(), (std::vector<HalfsomBezetter>{{AstroPoint::Mars, 0}}));
    EXPECT_TRUE(rijen[0].IsEcht());
    // Sun/Mars at 20.5: the Moon at 50 is 29.5 away, no hard aspect; the row stays.
    EXPECT_DOUBLE_EQ(rijen[1].Positie, 20.5);
    EXPECT_TRUE(rijen[1].Bezetting.empty());
    EXPECT_FALSE(rijen[1].IsEcht());

    EXPECT_TRUE(HalfsomBerekenaar::BerekenAlle(posities, {AstroPoint::Zon}, 1.5).empty());
    EXPECT_TRUE(HalfsomBerekenaar::BerekenAlle(posities, {}, 1.5).empty());
}

TEST(HalfsomBerekenaar, VierkantIsGeenEchteBezetting)
{
    const std::vector<PuntPositie> posities = {Pos(AstroPoint::Zon, 10), Pos(AstroPoint::Maan, 50),
                                               Pos(AstroPoint::Mars, 120.5)};
    const auto rijen =
        HalfsomBerekenaar::BerekenAlle(posities, {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars}, 1.5);
    EXPECT_EQ(rijen[0].Bezetting.Vector(), (std::vector<HalfsomBezetter>{{AstroPoint::Mars, 90}}));
    EXPECT_FALSE(rijen[0].IsEcht());
    EXPECT_EQ(rijen[0].ToString(),
              "HalfsomData { PuntA = Zon, PuntB = Maan, Positie = 30, Bezetting = [(Mars, 90)], IsEcht = False }");
}

TEST(HalfsomBerekenaar, OppositiePaarGeeftKleinstePlus90)
{
    const std::vector<PuntPositie> posities = {Pos(AstroPoint::Zon, 0), Pos(AstroPoint::Maan, 180)};
    const auto rijen = HalfsomBerekenaar::BerekenAlle(posities, {AstroPoint::Zon, AstroPoint::Maan}, 1);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_DOUBLE_EQ(rijen[0].Positie, 90.0);
}

TEST(HalfsomBerekenaar, ZoekHalfsomAspect)
{
    struct Geval {
        double Middelpunt, Lengte, Orb;
        int Hoek;
    };
    const Geval gevallen[] = {
        {30, 31, 1.5, 0},     // on the midpoint
        {30, 210, 1, 180},    // exactly opposite
        {30, 75, 0.1, 45},    // 45 after
        {30, 345, 0.1, 45},   // 45 before, across 0
        {30, 120.5, 1.5, 90}, // square
        {30, 255.5, 1, 135},  // 225 after = 135 before
        {30, 100, 1, -1},     // 70 away: nothing
        {359, 1, 2.5, 0},     // across 0 Aries
        // 22.5 from the midpoint with orb 22.5: both 0 and 45 match, 0 is tried first.
        {30, 52.5, 22.5, 0},
        // 67.5 with orb 22.5 matches 45 and 90; 45 comes first.
        {30, 97.5, 22.5, 45},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(HalfsomBerekenaar::ZoekHalfsomAspect(g.Middelpunt, g.Lengte, g.Orb), g.Hoek)
            << g.Middelpunt << " " << g.Lengte;
}

} // namespace
} // namespace vdv
