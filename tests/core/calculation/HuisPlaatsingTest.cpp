// Which house holds a longitude: one table of the edges, with the houses worked out by hand
// from the cusps below (a house runs from its cusp, included, to the next cusp, excluded).
#include "core/calculation/HuisPlaatsing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace vdv {
namespace {

std::vector<HuisCusp> Cusps(std::initializer_list<double> lengtes)
{
    std::vector<HuisCusp> c;
    int huis = 1;
    for (double l : lengtes) c.push_back({huis++, l});
    return c;
}

// Ascendant at 350°: house 1 runs over 0° Aries up to 20°.
const std::vector<HuisCusp> Over0 = Cusps({350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320});
// A northern chart with Gemini (60°-90°) and Sagittarius (240°-270°) intercepted in houses 3
// and 9, and house 12 over 0° Aries (355° to 10°).
const std::vector<HuisCusp> Ingesloten = Cusps({10, 25, 40, 100, 160, 175, 190, 205, 220, 280, 340, 355});
const std::vector<HuisCusp> Geen;
// Houses 2 and 3 begin at the same degree: house 2 holds nothing.
const std::vector<HuisCusp> Samenvallend = Cusps({0, 40, 40, 90, 120, 150, 180, 220, 220, 270, 300, 330});

TEST(HuisPlaatsingTest, EachLongitudeHasTheHouseItsCuspBeginsAtTheEdges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Geval {
        const char* wat;
        const std::vector<HuisCusp>& cusps;
        double lengte;
        std::optional<int> huis;
    };
    const Geval gevallen[] = {
        {"exactly on the cusp of house 1", Over0, 350.0, 1},
        {"exactly on the cusp of house 2", Over0, 20.0, 2},
        {"a hair before the cusp of house 2", Over0, 19.999999, 1},
        {"a hair before the cusp of house 1", Over0, 349.999999, 12},
        {"exactly on the last cusp", Over0, 320.0, 12},
        {"0° inside house 1, which runs over it", Over0, 0.0, 1},
        {"360° is 0°", Over0, 360.0, 1},
        {"359.9999° before the wrap", Over0, 359.9999, 1},
        {"-10° is 350°, on the cusp", Over0, -10.0, 1},
        {"725° is 5°", Over0, 725.0, 1},
        {"in the middle of house 7", Over0, 185.0, 7},
        {"an intercepted sign lies inside its house", Ingesloten, 75.0, 3},
        {"the wide house ends at the next cusp", Ingesloten, 100.0, 4},
        {"the second intercepted sign", Ingesloten, 255.0, 9},
        {"house 12 over 0°: before the wrap", Ingesloten, 359.0, 12},
        {"house 12 over 0°: after the wrap", Ingesloten, 5.0, 12},
        {"house 12 over 0°: on the cusp of house 1", Ingesloten, 10.0, 1},
        {"two cusps on one degree: the later house", Samenvallend, 40.0, 3},
        {"a cusp at 0° exactly", Samenvallend, 0.0, 1},
        {"the last house runs up to 360°", Samenvallend, 359.99, 12},
        {"no cusps", Geen, 10.0, std::nullopt},
        {"no longitude", Over0, nan, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(HuisPlaatsing::HuisVan(g.cusps, g.lengte), g.huis) << g.wat;
        // The order of the list does not count: the houses are taken by number.
        std::vector<HuisCusp> omgekeerd(g.cusps.rbegin(), g.cusps.rend());
        EXPECT_EQ(HuisPlaatsing::HuisVan(omgekeerd, g.lengte), g.huis) << g.wat << " (cusps in reverse)";
    }
}

TEST(HuisPlaatsingTest, UnusableCuspsGiveNoHouse)
{
    std::vector<HuisCusp> metGat = Over0;
    metGat[4].Longitude = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(HuisPlaatsing::HuisVan(metGat, 185.0), std::nullopt);
    // Every cusp on one degree: no house holds anything.
    const std::vector<HuisCusp> eenPunt = Cusps({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    EXPECT_EQ(HuisPlaatsing::HuisVan(eenPunt, 100.0), std::nullopt);
}

} // namespace
} // namespace vdv
