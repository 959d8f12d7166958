// Every table, wheel, text and technique that names the house of a longitude gives the same
// house at the edges: on a cusp, across 0° Aries, in a house with an intercepted sign. The
// houses are worked out by hand from the cusps (a house runs from its cusp, included, to the
// next cusp, excluded).
#include "core/calculation/HoroscoopStatistieken.h"
#include "desktop/analyse/AiDuidingPrompt.h"
#include "desktop/live/LiveHoroscoopTabellen.h"
#include "desktop/progressies/ProgressieRij.h"
#include "desktop/weergave/DispositorViewModel.h"
#include "rendering/PlaneetpositiesRenderer.h"
#include "services/astronomie/KaartgegevensBerekening.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace vdv {
namespace {

using Aanroeper = std::function<int(std::span<const HuisCusp>, double)>;

TEST(HuisPlaatsingAanroepersTest, EveryCallerGivesTheHouseTheCuspBegins)
{
    // Houses 3 and 9 hold the intercepted Gemini and Sagittarius; house 12 runs over 0°.
    // Listed from house 12 down: the callers order the cusps by number themselves.
    std::vector<HuisCusp> cusps;
    const double lengtes[] = {10, 25, 40, 100, 160, 175, 190, 205, 220, 280, 340, 355};
    for (int h = 12; h >= 1; --h) cusps.push_back({h, lengtes[h - 1]});

    const struct {
        const char* naam;
        Aanroeper huis;
    } aanroepers[] = {
        {"HoroscoopStatistieken", [](auto c, double l) { return HoroscoopStatistieken::BepaalHuis(c, l); }},
        {"HuisHeerschappij", [](auto c, double l) { return HuisHeerschappij::BepaalHuis(c, nullptr, l); }},
        {"UurhoekHelpers", [](auto c, double l) { return UurhoekHelpers::HuisVan(c, l).value_or(-1); }},
        {"PlaneetpositiesRenderer", [](auto c, double l) { return PlaneetpositiesRenderer::BepaalHuis(l, c); }},
        {"ProgressieRij", [](auto c, double l) { return ProgressieRij::HuisVoor(l, c); }},
        {"AiDuidingPrompt", [](auto c, double l) { return AiDuidingPrompt::BepaalHuis(l, c); }},
        {"DispositorViewModel", [](auto c, double l) { return DispositorViewModel::BepaalHuis(c, l); }},
        {"KaartgegevensBerekening", [](auto c, double l) { return KaartgegevensBerekening::BepaalHuis(c, l); }},
        {"LiveHoroscoopTabellen", [](auto c, double l) { return LiveHoroscoopTabellen::BepaalHuis(c, l); }},
    };
    const struct {
        double lengte;
        int huis;
    } gevallen[] = {
        {10.0, 1},                 // on the cusp of house 1
        {9.9999, 12},              // just before it, in house 12
        {0.0, 12},                 // house 12 runs over 0° Aries
        {360.0, 12},               // the same place
        {359.0, 12},  {355.0, 12}, // on the cusp of house 12
        {-5.0, 12},                // 355°
        {75.0, 3},                 // the intercepted Gemini
        {100.0, 4},                // the wide house ends at the next cusp
        {255.0, 9},                // the intercepted Sagittarius
        {280.0, 10},
    };
    for (const auto& a : aanroepers)
        for (const auto& g : gevallen) EXPECT_EQ(a.huis(cusps, g.lengte), g.huis) << a.naam << " at " << g.lengte;
}

} // namespace
} // namespace vdv
