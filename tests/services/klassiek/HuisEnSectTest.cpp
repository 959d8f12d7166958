// House of a longitude and the day-chart test.
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <span>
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
    // A longitude counts modulo 360: 400° is 40°, in house 2 (30° to 60°).
    EXPECT_EQ(HuisHeerschappij::BepaalHuis(cusps, nullptr, 400.0), 2);
}

TEST(DagNachtBepaling, WithoutAHorizonTheSunPastTheDescendantIsDay)
{
    struct Case {
        double zon, asc;
        bool dag;
    };
    for (const Case c : {Case{270, 0, true}, Case{90, 0, false}, Case{123, 123, true}, Case{180, 0, false},
                         Case{10, 350, false}, Case{340, 350, true}}) {
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(c.zon, c.asc, 270.0, std::nullopt), c.dag) << c.zon << " " << c.asc;
        // Between the polar circles a horizon changes nothing, not even on the angles.
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(c.zon, c.asc, 270.0, KaartHorizon{52.37, 270.0}), c.dag)
            << c.zon << " " << c.asc;
    }
    EXPECT_FALSE(DagNachtBepaling::IsDagkaart(std::numeric_limits<double>::quiet_NaN(), 0, 270.0, std::nullopt));
}

// Charts of real moments and places: longitudes, ARMC and the Sun's true altitude from
// swetest -b<date> -ut<time> -p0 -geopos<lon>,<lat>,0 -house<lon>,<lat>,P -fPlh.
struct Hemel {
    const char* Waar;
    double Breedte, Zon, Asc, Mc, Armc;
    double Hoogte; // the Sun's altitude, degrees
};

constexpr Hemel Hemels[] = {
    // Tromsø 20.6.2024 22:00 UT, local midnight: the midnight sun 3.45° up, the Midheaven below.
    {"Tromsø midnight sun", 69.65, 90.0457118, 48.8768630, 259.4828019, 258.5609132, 3.4527111},
    // Murmansk 21.12.2024 09:00 UT, local noon in the polar night.
    {"Murmansk polar noon", 68.97, 269.9854526, 55.7826055, 259.4329754, 258.5069421, -2.7884705},
    // McMurdo 21.12.2024 12:53 UT and 21.6.2024 00:50 UT, the southern midnight sun and noon.
    {"McMurdo midnight sun", -77.85, 270.1502106, 179.4555288, 90.4646397, 90.5064238, 11.2860902},
    {"McMurdo polar noon", -77.85, 90.1583313, 181.1959494, 88.9790713, 88.8872792, -11.2933168},
    // Longyearbyen 1.3.2024 10:00 UT: the Sun 3.9° up, in the ecliptic's half before the Ascendant.
    {"Longyearbyen morning", 78.22, 341.3076253, 329.3035380, 323.0103035, 325.3509946, 3.9209274},
    // Amsterdam 15.5.1985 18:30 UT: an evening Sun 7.1° up.
    {"Amsterdam evening", 52.3676, 54.8538520, 225.6562215, 153.9323020, 155.8286727, 7.1496708},
};

TEST(DagNachtBepaling, WithAHorizonTheSunsAltitudeDecides)
{
    for (const Hemel& h : Hemels) {
        SCOPED_TRACE(h.Waar);
        const bool boven = h.Hoogte > 0.0;
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(h.Zon, h.Asc, h.Mc, KaartHorizon{h.Breedte, h.Armc}), boven);
        // The same sky in a zodiac shifted by an ayanamsa, and by a whole sign.
        for (const double verschuiving : {24.1, -30.0}) {
            const auto schuif = [verschuiving](double l) { return std::fmod(l - verschuiving + 360.0, 360.0); };
            EXPECT_EQ(DagNachtBepaling::IsDagkaart(schuif(h.Zon), schuif(h.Asc), schuif(h.Mc),
                                                   KaartHorizon{h.Breedte, h.Armc}),
                      boven)
                << verschuiving;
        }
        // The tropical angles alone give the same horizon.
        const auto uitHoeken = DagNachtBepaling::HorizonUitHoeken(h.Asc, h.Mc);
        ASSERT_TRUE(uitHoeken.has_value());
        EXPECT_NEAR(uitHoeken->Breedtegraad, h.Breedte, 0.02);
        EXPECT_NEAR(uitHoeken->Armc, h.Armc, 0.02);
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(h.Zon, h.Asc, h.Mc, uitHoeken), boven);
    }
    // The polar cases are the ones the ecliptic alone gets wrong.
    for (const Hemel& h : std::span(Hemels).first(5))
        EXPECT_NE(DagNachtBepaling::IsDagkaart(h.Zon, h.Asc, h.Mc, std::nullopt), h.Hoogte > 0.0) << h.Waar;
}

TEST(DagNachtBepaling, OnPositionsItNeedsTheSunAndTheAscendant)
{
    const Hemel& tromso = Hemels[0];
    const KaartHorizon horizon{tromso.Breedte, tromso.Armc};
    const std::vector<PuntPositie> alle = {
        {AstroPoint::Zon, tromso.Zon}, {AstroPoint::Ascendant, tromso.Asc}, {AstroPoint::Midhemel, tromso.Mc}};
    EXPECT_EQ(DagNachtBepaling::IsDagkaart(alle, horizon), std::optional<bool>(true));
    // Without the Midheaven the longitudes cannot be placed on the horizon: the ecliptic test.
    EXPECT_EQ(DagNachtBepaling::IsDagkaart(std::span(alle).first(2), horizon), std::optional<bool>(false));
    EXPECT_EQ(DagNachtBepaling::IsDagkaart(std::span(alle).subspan(1), horizon), std::nullopt);
}

} // namespace
} // namespace vdv
