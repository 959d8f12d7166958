// House of a longitude and the day-chart test.
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace vdv {
namespace {

std::vector<HuisCusp> CuspsVanaf(double eerste)
{
    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back(HuisCusp{h, std::fmod(eerste + 30.0 * (h - 1), 360.0)});
    return cusps;
}

TEST(HuisHeerschappij, HouseOfALongitude)
{
    const auto cusps = CuspsVanaf(350.0); // 350, 20, 50, ...
    struct Case {
        double lengte;
        int huis;
    };
    for (const Case c : {Case{355, 1}, Case{5, 1}, Case{20, 2}, Case{19.999, 1}, Case{349.999, 12}, Case{350, 1},
                         Case{199.9, 7}, Case{200, 8}}) {
        EXPECT_EQ(HuisHeerschappij::BepaalHuis(cusps, nullptr, c.lengte), c.huis) << c.lengte;
    }
}

TEST(HuisHeerschappij, NoMatchFallsBackToHouseOneWithAWarning)
{
    test::VastleggendeLogger logger;
    EXPECT_EQ(HuisHeerschappij::BepaalHuis({}, &logger, 123.456), 1);
    ASSERT_EQ(logger.Met("WARN").size(), 1u);
    EXPECT_EQ(logger.Met("WARN")[0].Tekst,
              "BepaalHuis: geen huis gevonden voor longitude 123.46°, valt terug op huis 1.");

    const auto cusps = CuspsVanaf(0.0);
    EXPECT_EQ(HuisHeerschappij::BepaalHuis(cusps, &logger, std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(logger.Met("WARN").size(), 2u);
    // Out-of-range values are not normalised: the span that wraps through 0° takes them.
    EXPECT_EQ(HuisHeerschappij::BepaalHuis(cusps, nullptr, 400.0), 12);
}

TEST(DagNachtBepaling, SunAboveTheHorizonIsDay)
{
    struct Case {
        double zon, asc;
        bool dag;
    };
    for (const Case c : {Case{270, 0, true}, Case{90, 0, false}, Case{123, 123, true}, Case{180, 0, false},
                         Case{10, 350, false}, Case{340, 350, true}}) {
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(c.zon, c.asc), c.dag) << c.zon << " " << c.asc;
    }
    EXPECT_FALSE(DagNachtBepaling::IsDagkaart(std::numeric_limits<double>::quiet_NaN(), 0));
}

} // namespace
} // namespace vdv
