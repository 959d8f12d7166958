// The chart data screen's own numbers and column texts, against hand calculations written
// beside each case.
#include "desktop/kaartgegevens/KaartgegevensBerekening.h"

#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(B::FormatUren(B::LokaleSterrentijdUren(280.46061837, 4.9)), "19:01:27");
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

TEST(KaartgegevensBerekeningTest, TextsRoundFirstThenSplitAndCarry)
{
    struct Lengte {
        double Graden;
        const char* Tekst;
        const char* Teken;
    };
    const Lengte lengtes[] = {
        {15.5, "15\u00B030'00\"", "\u2648"},
        // 29°59'59.6" Virgo rounds to 0° Libra: the sign follows the rounded longitude.
        {150.0 + 29.0 + 59.0 / 60 + 59.6 / 3600, "00\u00B000'00\"", "\u264E"},
        // 29°59'59.4" stays in Virgo.
        {150.0 + 29.0 + 59.0 / 60 + 59.4 / 3600, "29\u00B059'59\"", "\u264D"},
        {0.0, "00\u00B000'00\"", "\u2648"},
        {359.99999, "00\u00B000'00\"", "\u2648"}, // 359°59'59.96" carries into Aries
    };
    for (const Lengte& l : lengtes) {
        SCOPED_TRACE(l.Graden);
        EXPECT_EQ(B::FormatLengte(l.Graden), l.Tekst);
        EXPECT_EQ(B::TekenSymbool(l.Graden), l.Teken);
    }

    struct Hoek {
        double Graden;
        const char* Tekst;
    };
    const Hoek declinaties[] = {
        {0.0, " 00\u00B000'"},         {-5.5, "-05\u00B030'"}, {23.4393, " 23\u00B026'"}, // 0.4393 × 60 = 26.36'
        {23.99999, " 24\u00B000'"},    // 23°59.9994' rounds up into the degree
        {-0.004, " 00\u00B000'"},      // -0.24' rounds to nothing, and nothing has no sign
        {-23.5291585, "-23\u00B032'"}, // 0.5291585 × 60 = 31.75'
    };
    for (const Hoek& h : declinaties) EXPECT_EQ(B::FormatDecl(h.Graden), h.Tekst) << h.Graden;

    const Hoek uren[] = {
        {5.5, "05:30:00"},
        {12.345, "12:20:42"},   // 0.345 h = 20.7 min = 20 min 42 s
        {23.99999, "00:00:00"}, // 23:59:59.964 rounds into the next day
        {0.0, "00:00:00"},
    };
    for (const Hoek& h : uren) EXPECT_EQ(B::FormatUren(h.Graden), h.Tekst) << h.Graden;
}

TEST(KaartgegevensBerekeningTest, CuspRulersDifferOnlyForScorpioAquariusAndPisces)
{
    test::Taal taal("en");
    struct Geval {
        double Lengte;
        const char* Klassiek;
        const char* Modern;
    };
    const Geval gevallen[] = {
        {5.0, "Mars", "Mars"},       {45.0, "Venus", "Venus"},      {215.0, "Mars", "Pluto"},
        {305.0, "Saturn", "Uranus"}, {335.0, "Jupiter", "Neptune"}, {125.0, "Sun", "Sun"},
    };
    for (const Geval& g : gevallen) {
        const auto [klassiek, modern] = B::HuisHeersers(g.Lengte);
        EXPECT_EQ(klassiek, g.Klassiek) << g.Lengte;
        EXPECT_EQ(modern, g.Modern) << g.Lengte;
    }
}

} // namespace
} // namespace vdv
