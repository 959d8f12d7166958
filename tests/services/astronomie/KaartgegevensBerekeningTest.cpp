// The chart data screen's own numbers, against hand calculations written beside each case.
#include "services/astronomie/KaartgegevensBerekening.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

using B = KaartgegevensBerekening;

TEST(KaartgegevensBerekeningTest, SiderealTimeAndRamcFollowTheFormulaAndTheLongitude)
{
    // At J2000.0 every term after the constant is zero.
    EXPECT_NEAR(B::GreenwichSiderealGraden(2451545.0), 280.46061837, 1e-9);
    // One day on: 280.46061837 + 360.98564736629 - 360 (T² and T³ below 1e-9 degrees).
    EXPECT_NEAR(B::GreenwichSiderealGraden(2451546.0), 281.44626573629, 1e-8);
    // Amsterdam, 4.9° east: RAMC 285.36061837°, local sidereal time 285.36061837 / 15 =
    // 19.0240412 h = 19h01m26.55s.
    EXPECT_NEAR(B::Ramc(280.46061837, 4.9), 285.36061837, 1e-9);
    EXPECT_NEAR(B::LokaleSterrentijdUren(280.46061837, 4.9), 19.0240412247, 1e-9);
    // West of Greenwich the hours wrap: (1 h - 75° / 15) + 24 = 20 h; RAMC 15 - 75 + 360.
    EXPECT_NEAR(B::LokaleSterrentijdUren(15.0, -75.0), 20.0, 1e-12);
    EXPECT_NEAR(B::Ramc(15.0, -75.0), 300.0, 1e-12);
}

TEST(KaartgegevensBerekeningTest, DeclinationWithoutEphemerisIsTheSphericalFormula)
{
    struct Geval {
        double Lengte, Breedte, Verwacht;
    };
    // sin δ = sin β cos ε + cos β sin ε sin λ with ε = 23.4393°.
    const Geval gevallen[] = {
        {90.0, 0.0, 23.4393},   // the summer solstice: δ = ε
        {270.0, 0.0, -23.4393}, // the winter solstice
        {0.0, 0.0, 0.0},        // the equinoxes
        {180.0, 0.0, 0.0},
        // sin δ = sin 5° × cos 23.4393° = 0.0871557 × 0.9174794 = 0.0799636: δ = 4.58649°.
        {0.0, 5.0, 4.58649},
        // The pole of the ecliptic: β = 90° gives δ = 90° - ε = 66.5607°.
        {123.0, 90.0, 66.5607},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_NEAR(B::Declinatie(nullptr, g.Lengte, g.Breedte, B::StandaardObliquiteit), g.Verwacht, 1e-4);
    }
}

TEST(KaartgegevensBerekeningTest, SiderealLongitudesGoBackToTheTropicalFrame)
{
    // Offset 0 and an ayanamsa of 24°: 10° sidereal is 34° tropical; 350° wraps to 14°.
    EXPECT_DOUBLE_EQ(B::NaarTropischeLengte(10.0, ZodiacSystem::Siderisch, 0.0, 24.0), 34.0);
    EXPECT_DOUBLE_EQ(B::NaarTropischeLengte(350.0, ZodiacSystem::Siderisch, 0.0, 24.0), 14.0);
    // An offset of 5° is taken off again: 10 - 5 + 24.
    EXPECT_DOUBLE_EQ(B::NaarTropischeLengte(10.0, ZodiacSystem::Siderisch, 5.0, 24.0), 29.0);
    EXPECT_DOUBLE_EQ(B::NaarTropischeLengte(10.0, ZodiacSystem::Tropisch, 5.0, 24.0), 10.0);
}

TEST(KaartgegevensBerekeningTest, TheHouseIsTheCuspArcThatHoldsTheLongitude)
{
    std::vector<HuisCusp> cusps;
    // House 1 from 350° across 0° Aries to 20°, then every 30°.
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, std::fmod(350.0 + 30.0 * (h - 1), 360.0)});
    struct Geval {
        double Lengte;
        int Huis;
    };
    const Geval gevallen[] = {
        {5.0, 1},    {359.0, 1}, {350.0, 1}, // across 0°, and on the cusp itself
        {20.0, 2},                           // a cusp begins its house
        {19.999, 1}, {200.0, 8}, {349.999, 12},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(B::BepaalHuis(cusps, g.Lengte), g.Huis) << g.Lengte;
    // The cusps in another order give the same houses.
    std::vector<HuisCusp> omgekeerd(cusps.rbegin(), cusps.rend());
    EXPECT_EQ(B::BepaalHuis(omgekeerd, 5.0), 1);
    // Without cusps, or with one, no house holds anything.
    EXPECT_EQ(B::BepaalHuis({}, 5.0), 0);
    EXPECT_EQ(B::BepaalHuis(std::vector<HuisCusp>{{1, 10.0}}, 5.0), 0);
}

TEST(KaartgegevensBerekeningTest, IChingDividesTheZodiacIn64HexagramsOfSixLines)
{
    struct Geval {
        double Lengte;
        const char* Tekst;
    };
    const Geval gevallen[] = {
        {0.0, "1/1"},
        {0.9375, "1/2"},   // the second line begins at 0.9375°
        {5.625, "2/1"},    // the second hexagram at 5.625°
        {359.999, "64/6"}, // 359.999 / 5.625 = 63.99 and the remainder 5.624 / 0.9375 = 5.99
        // 100 / 5.625 = 17.78: hexagram 18; 100 - 17 × 5.625 = 4.375, / 0.9375 = 4.67: line 5.
        {100.0, "18/5"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(B::BerekITjing(g.Lengte), g.Tekst) << g.Lengte;
}

} // namespace
} // namespace vdv
