// The spread of the ten planets over elements, modalities and polarities, by sign and by
// house. Expected fractions are counted by hand from the positions written in each case.

#include "core/calculation/HoroscoopStatistieken.h"

#include <cmath>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace vdv {
namespace {

PuntPositie Op(AstroPoint punt, double lengte)
{
    PuntPositie p;
    p.Punt = punt;
    p.Longitude = lengte;
    return p;
}

// Equal houses from 0° Aries: house h runs from (h - 1) × 30°.
std::vector<HuisCusp> GelijkeHuizen(double begin = 0)
{
    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, std::fmod(begin + (h - 1) * 30.0, 360.0)});
    return cusps;
}

TEST(HoroscoopStatistiekenTest, CountsTheTenPlanetsBySignAndByHouse)
{
    // Signs: Sun Aries, Moon Taurus, Mercury Gemini, Venus Cancer, Mars Leo, Jupiter Leo,
    // Saturn Capricorn, Uranus Capricorn, Neptune Capricorn, Pluto Scorpio.
    // Fire 3 (Aries, Leo, Leo), earth 4 (Taurus, 3 × Capricorn), air 1, water 2 (Cancer, Scorpio).
    // Cardinal: Aries, Cancer, 3 × Capricorn = 5; fixed: Taurus, Leo, Leo, Scorpio = 4; mutable: Gemini = 1.
    // Positive (fire, air) 4, negative 6. The node, Chiron, the Ascendant and a lot do not count.
    // Houses with cusps from 15° Aries: Sun (10°) in 12, Moon (40°) in 1, Mercury (70°) in 2,
    // Venus (100°) in 3, Mars (130°) in 4, Jupiter (140°) in 5 (at 135 the cusp of 5),
    // Saturn (280°) in 9, Uranus (285°) in 10 (cusp exactly at 285°), Neptune (290°) in 10,
    // Pluto (220°) in 7.
    // House elements: fire (1, 5, 9) Moon, Jupiter, Saturn; earth (2, 6, 10) Mercury, Uranus,
    // Neptune; air (3, 7, 11) Venus, Pluto; water (4, 8, 12) Mars, Sun. Modalities: cardinal
    // (1, 4, 7, 10) Moon, Mars, Pluto, Uranus, Neptune; fixed (2, 5, 8, 11) Mercury, Jupiter;
    // mutable (3, 6, 9, 12) Venus, Saturn, Sun. Odd houses five, even houses five.
    const std::vector<PuntPositie> posities{
        Op(AstroPoint::Zon, 10),       Op(AstroPoint::Maan, 40),        Op(AstroPoint::Mercurius, 70),
        Op(AstroPoint::Venus, 100),    Op(AstroPoint::Mars, 130),       Op(AstroPoint::Jupiter, 140),
        Op(AstroPoint::Saturnus, 280), Op(AstroPoint::Uranus, 285),     Op(AstroPoint::Neptunus, 290),
        Op(AstroPoint::Pluto, 220),    Op(AstroPoint::Knoop, 5),        Op(AstroPoint::Chiron, 6),
        Op(AstroPoint::Ascendant, 15), Op(AstroPoint::ParsFortunae, 7),
    };
    const auto s = HoroscoopStatistieken::Bereken(posities, GelijkeHuizen(15));
    EXPECT_DOUBLE_EQ(s.Vuur, 0.3);
    EXPECT_DOUBLE_EQ(s.Aarde, 0.4);
    EXPECT_DOUBLE_EQ(s.Lucht, 0.1);
    EXPECT_DOUBLE_EQ(s.Water, 0.2);
    EXPECT_DOUBLE_EQ(s.Hoofd, 0.5);
    EXPECT_DOUBLE_EQ(s.Vast, 0.4);
    EXPECT_DOUBLE_EQ(s.Beweeglijk, 0.1);
    EXPECT_DOUBLE_EQ(s.Positief, 0.4);
    EXPECT_DOUBLE_EQ(s.Negatief, 0.6);
    EXPECT_DOUBLE_EQ(s.VuurO, 0.3);
    EXPECT_DOUBLE_EQ(s.AardeO, 0.3);
    EXPECT_DOUBLE_EQ(s.LuchtO, 0.2);
    EXPECT_DOUBLE_EQ(s.WaterO, 0.2);
    EXPECT_DOUBLE_EQ(s.HoofdO, 0.5);
    EXPECT_DOUBLE_EQ(s.VastO, 0.2);
    EXPECT_DOUBLE_EQ(s.BeweeglijkO, 0.3);
    EXPECT_DOUBLE_EQ(s.PositiefO, 0.5);
    EXPECT_DOUBLE_EQ(s.NegatiefO, 0.5);
}

TEST(HoroscoopStatistiekenTest, WithoutCuspsEveryPlanetIsInTheFirstHouse)
{
    const std::vector<PuntPositie> posities{Op(AstroPoint::Zon, 100), Op(AstroPoint::Maan, 200)};
    const auto s = HoroscoopStatistieken::Bereken(posities, {});
    EXPECT_EQ(s.VuurO, 1.0);
    EXPECT_EQ(s.HoofdO, 1.0);
    EXPECT_EQ(s.PositiefO, 1.0);
    EXPECT_EQ(s.AardeO + s.LuchtO + s.WaterO + s.VastO + s.BeweeglijkO + s.NegatiefO, 0.0);
}

TEST(HoroscoopStatistiekenTest, WithoutPlanetsEveryFractionIsZero)
{
    const std::vector<PuntPositie> posities{Op(AstroPoint::Knoop, 100), Op(AstroPoint::Midhemel, 200)};
    EXPECT_EQ(HoroscoopStatistieken::Bereken(posities, GelijkeHuizen()), HoroscoopStatistieken{});
}

TEST(HoroscoopStatistiekenTest, HouseOfALongitude)
{
    const auto gelijk = GelijkeHuizen();
    // Cusps given out of order are taken by house number; a range over 0° wraps.
    std::vector<HuisCusp> geschud{{2, 30}, {1, 340}, {3, 60}};
    // Two cusps on the same degree leave every other longitude uncovered.
    const std::vector<HuisCusp> leeg{{3, 100}, {4, 100}};
    struct Geval {
        std::span<const HuisCusp> cusps;
        double lengte;
        int huis;
    } gevallen[] = {
        {gelijk, 0, 1},   {gelijk, 29.999, 1}, {gelijk, 30, 2},   {gelijk, 359.9, 12}, {geschud, 350, 1},
        {geschud, 10, 1}, {geschud, 45, 2},    {geschud, 200, 3}, {leeg, 50, 1},       {{}, 123, 1},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(HoroscoopStatistieken::BepaalHuis(g.cusps, g.lengte), g.huis) << g.lengte;
}

} // namespace
} // namespace vdv
