// One run of the transits screen's searches on a scripted ephemeris: which natal points the
// aspects go to under the two switches, which bodies are searched for stations, the house
// ingresses against the chart's cusps in the zodiac of the settings, and a failed house
// search that leaves the other lists standing while a cancellation stops the run.
#include "services/transits/TransitZoektocht.h"

#include "core/base/Fouten.h"
#include "services/chart/TestKaart.h"
#include "services/transits/TransitEfemeride.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

DateTimeOffset Utc(int j, int m, int d, int u = 0)
{
    return DateTimeOffset(j, m, d, u, 0, 0, TimeSpan::Zero());
}

const std::vector<PuntPositie> Natal = {{A::Zon, 84.0},     {A::Maan, 201.0},      {A::Chiron, 10.0},
                                        {A::Hygiea, 33.0},  {A::Ascendant, 160.0}, {A::Midhemel, 70.0},
                                        {A::Vertex, 300.0}, {A::EastPoint, 150.0}};

std::vector<AstroPoint> Punten(const std::vector<PuntPositie>& posities)
{
    std::vector<AstroPoint> uit;
    for (const PuntPositie& p : posities) uit.push_back(p.Punt);
    return uit;
}

TEST(TransitZoektocht, TheAspectsGoToTheActiveNatalPointsAndTheAnglesAndVertexByTheirSwitch)
{
    struct Geval {
        TransitZoektocht::Doelen doelen;
        std::vector<AstroPoint> verwacht;
    };
    // Hygiea is not among the settings' active points; the angles and the vertex points
    // follow only their switch.
    const Geval gevallen[] = {
        {{true, false}, {A::Zon, A::Maan, A::Chiron, A::Ascendant, A::Midhemel}},
        {{false, true}, {A::Zon, A::Maan, A::Chiron, A::Vertex, A::EastPoint}},
        {{true, true}, {A::Zon, A::Maan, A::Chiron, A::Ascendant, A::Midhemel, A::Vertex, A::EastPoint}},
        {{false, false}, {A::Zon, A::Maan, A::Chiron}},
    };
    const AppSettings s;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.doelen.Hoeken) + std::to_string(g.doelen.Vertex));
        EXPECT_EQ(Punten(TransitZoektocht::NataleDoelen(Natal, s, g.doelen)), g.verwacht);
    }
}

TEST(TransitZoektocht, OnlyMercuryToPlutoAndChironAreSearchedForStations)
{
    const AppSettings s;
    const auto vraag = TransitZoektocht::Maak(
        Natal, s, {}, HouseSystem::Placidus,
        {A::Zon, A::Maan, A::Mercurius, A::Mars, A::Pluto, A::Chiron, A::Ceres, A::Knoop, A::ZwarteMaanGemiddeld},
        Utc(2024, 6, 10), Utc(2024, 6, 17));
    EXPECT_EQ(vraag.StatieLichamen, (std::vector<AstroPoint>{A::Mercurius, A::Mars, A::Pluto, A::Chiron}));
    EXPECT_EQ(vraag.Lichamen.size(), 9U) << "the other searches take every chosen body";
    // The aspects in use with their orbs: the five majors and the semi-square of 2 degrees.
    ASSERT_EQ(vraag.Aspecten.size(), 6U);
    EXPECT_EQ(vraag.Aspecten.back(), (std::pair<AspectType, double>{AspectType::SemiKwadrant, 2.0}));
}

TEST(TransitZoektocht, TheHouseIngressesCrossTheChartsCuspsInTheZodiacOfTheSettings)
{
    // The fake's tropical cusps start at 15 degrees; its sidereal ones lie its ayanamsa of 24
    // degrees before them: 15 - 24 + 360 = 351.
    for (const bool siderisch : {false, true}) {
        SCOPED_TRACE(siderisch);
        AppSettings s;
        s.ZodiacSysteem = siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch;
        test::TransitEfemeride e;
        const Radix radix = test::Kaart(Utc(1990, 6, 15, 12), 52.37, 4.9);
        const auto vraag =
            TransitZoektocht::Maak(Natal, s, {}, HouseSystem::Koch, {A::Mars}, Utc(2024, 6, 10), Utc(2024, 6, 17));
        TransitZoektocht::Zoek(e, radix, vraag, {});
        ASSERT_EQ(e.huisSystemen.size(), 1U);
        EXPECT_EQ(e.huisSystemen[0], HouseSystem::Koch);
        EXPECT_EQ(e.huisZodiacs[0], s.ZodiacSysteem) << "the natal cusps in the settings' zodiac";
        ASSERT_EQ(e.huisVragen.size(), 1U);
        EXPECT_EQ(e.huisVragen[0].Zodiac, s.ZodiacSysteem) << "the bodies in the same zodiac";
        ASSERT_FALSE(e.huisCusps[0].empty());
        EXPECT_DOUBLE_EQ(e.huisCusps[0].front().Longitude, siderisch ? 351.0 : 15.0);
        // The other searches take the settings' zodiac too.
        EXPECT_EQ(e.transitVragen[0].Zodiac, s.ZodiacSysteem);
        EXPECT_EQ(e.ingresVragen[0].Zodiac, s.ZodiacSysteem);
    }
}

TEST(TransitZoektocht, AFailedHouseSearchLeavesTheOtherListsAndACancellationStopsTheRun)
{
    const AppSettings s;
    const Radix radix = test::Kaart(Utc(1990, 6, 15, 12), 52.37, 4.9);
    const auto vraag =
        TransitZoektocht::Maak(Natal, s, {}, HouseSystem::Placidus, {A::Mars}, Utc(2024, 6, 10), Utc(2024, 6, 17));
    test::TransitEfemeride e;
    e.transits = {{Utc(2024, 6, 12, 8), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true}};
    e.ingressen = {{Utc(2024, 6, 14, 6), A::Mars, Zodiac::Tweelingen, Zodiac::Kreeft, false}};
    e.faalt = "huizen";
    const auto u = TransitZoektocht::Zoek(e, radix, vraag, {});
    EXPECT_EQ(u.Transits.size(), 1U);
    EXPECT_EQ(u.Ingressen.size(), 1U);
    EXPECT_TRUE(u.HuisIngressen.empty());
    ASSERT_TRUE(u.HuisFout);
    EXPECT_THROW(std::rethrow_exception(u.HuisFout), std::runtime_error);

    // The same failure while the run is asked to stop is a cancellation, not a result.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(TransitZoektocht::Zoek(e, radix, vraag, stop.get_token()), GeannuleerdFout);

    // Any other search that fails fails the run.
    e.faalt = "transits";
    EXPECT_THROW(TransitZoektocht::Zoek(e, radix, vraag, {}), std::runtime_error);
}

} // namespace
} // namespace vdv
