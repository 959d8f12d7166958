/*
 * Pins down how a longitude becomes a whole-degree index from 0 to 359, and how the shorter arc
 * between two longitudes is matched to an aspect within its orb.
 */
#include "core/utilities/Harmonischen.h"
#include "core/utilities/SabianSymbolen.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

TEST(SabianSymbolen, DegreeIndexWrapsIntoTheCircle)
{
    struct Case {
        double lengte;
        int index;
    };
    // Adding 360 to -1e-20 rounds to exactly 360.0 in a double, so the wrap must still give 0
    // there, not 360.
    for (const Case c : {Case{0.0, 0}, Case{0.999, 0}, Case{29.5, 29}, Case{359.9999999, 359}, Case{-0.2, 359},
                         Case{-1e-20, 0}, Case{720.5, 0}, Case{-360.5, 359}}) {
        EXPECT_EQ(SabianSymbolen::GraadIndex(c.lengte), c.index) << c.lengte;
    }
    EXPECT_EQ(SabianSymbolen::GraadIndex(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    EXPECT_EQ(SabianSymbolen::GraadIndex(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(Harmonischen, SeparationAndAspectRecognition)
{
    EXPECT_DOUBLE_EQ(Harmonischen::HoekAfstand(10, 350), 20);
    EXPECT_DOUBLE_EQ(Harmonischen::HoekAfstand(350, 10), 20);
    EXPECT_DOUBLE_EQ(Harmonischen::HoekAfstand(0, 180), 180);

    using H = Harmonischen::Herkenning;
    // The first member is the distance to the exact aspect, here 180 - 172.5 = 7.5, not the
    // separation passed in.
    EXPECT_EQ(Harmonischen::HerkenAspect(172.5), (H{7.5, AspectType::Oppositie}));
    EXPECT_EQ(Harmonischen::HerkenAspect(4), (H{4, AspectType::Conjunctie}));
    EXPECT_EQ(Harmonischen::HerkenAspect(52), std::nullopt) << "8 from the sextile, orb 6";
    EXPECT_EQ(Harmonischen::HerkenAspect(84), (H{6, AspectType::Kwadrant})) << "the orb is inclusive";
    EXPECT_EQ(Harmonischen::HerkenAspect(125), (H{5, AspectType::Trigon}));
}

} // namespace
} // namespace vdv
