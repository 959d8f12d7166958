// Astrocartography lines: longitude normalisation, the semi-arc, the four line
// builders and the cut at the 180th meridian. The checks against the ephemeris itself
// live with the services tests.
#include "core/astrocartography/LijnBerekenaar.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

constexpr double kRad = 0.017453292519943295;

std::vector<GeoPunt> AllePunten(const AstrocartografieLijn& lijn)
{
    std::vector<GeoPunt> punten;
    for (const auto& seg : lijn.Segmenten) punten.insert(punten.end(), seg.begin(), seg.end());
    return punten;
}

TEST(LijnBerekenaar, NormaliseerLengtegraadLigtInMinTotPlus180)
{
    struct Geval {
        double In, Uit;
    };
    const Geval gevallen[] = {{180, -180},    {-180, -180}, {540.5, -179.5}, {0, 0},
                              {179.5, 179.5}, {-190, 170},  {190, -170},     {-720, 0}};
    for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(LijnBerekenaar::NormaliseerLengtegraad(g.In), g.Uit) << g.In;
}

TEST(LijnBerekenaar, StandaardHoogtePerPunt)
{
    EXPECT_DOUBLE_EQ(LijnBerekenaar::StandaardHoogte(AstroPoint::Zon), -0.8333333333333334);
    EXPECT_DOUBLE_EQ(LijnBerekenaar::StandaardHoogte(AstroPoint::Maan), 0.12500395833333333);
    EXPECT_DOUBLE_EQ(LijnBerekenaar::StandaardHoogte(AstroPoint::Mars), -0.6123255607);
    EXPECT_DOUBLE_EQ(LijnBerekenaar::StandaardHoogte(std::nullopt), -0.6123255607);
}

TEST(LijnBerekenaar, HalveBoog)
{
    // Declination 0 on the equator: cos H = sin h0, so H = 90 - h0.
    auto h = LijnBerekenaar::HalveBoog(AstroPoint::Mars, 0.0, 0.0);
    ASSERT_TRUE(h);
    EXPECT_NEAR(*h, 90.6123255607, 1e-9);
    h = LijnBerekenaar::HalveBoog(AstroPoint::Zon, 0.0, 0.0);
    ASSERT_TRUE(h);
    EXPECT_NEAR(*h, 90.8333333333333334, 1e-9);

    // Declination 20 at latitude 45: cos H = (sin h0 - sin 20 sin 45) / (cos 20 cos 45).
    const double c = (std::sin(-0.6123255607 * kRad) - std::sin(20 * kRad) * std::sin(45 * kRad)) /
                     (std::cos(20 * kRad) * std::cos(45 * kRad));
    h = LijnBerekenaar::HalveBoog(AstroPoint::Mars, 20.0, 45.0);
    ASSERT_TRUE(h);
    EXPECT_NEAR(*h, std::acos(c) / kRad, 1e-9);

    // Circumpolar (always up) and never rising.
    EXPECT_FALSE(LijnBerekenaar::HalveBoog(AstroPoint::Mars, 60.0, 60.0));
    EXPECT_FALSE(LijnBerekenaar::HalveBoog(AstroPoint::Mars, -60.0, 60.0));
    // Declination 80 at latitude 9.3: cos H = -0.99107, H = 172.3, still drawn; at
    // latitude 9.6 cos H = -1.0228, no crossing.
    EXPECT_NEAR(*LijnBerekenaar::HalveBoog(AstroPoint::Mars, 80.0, 9.3), 172.33768, 1e-5);
    EXPECT_FALSE(LijnBerekenaar::HalveBoog(AstroPoint::Mars, 80.0, 9.6));
    // Declination 80 at latitude -10.6064: cos H = 0.999394 lies in range but H = 1.995,
    // under the 2 degree floor (the point only grazes the horizon); at -10.6, H = 2.88.
    EXPECT_FALSE(LijnBerekenaar::HalveBoog(AstroPoint::Mars, 80.0, -10.6064));
    EXPECT_TRUE(LijnBerekenaar::HalveBoog(AstroPoint::Mars, 80.0, -10.6));
    // A missing declination gives no arc rather than NaN points.
    EXPECT_FALSE(LijnBerekenaar::HalveBoog(AstroPoint::Mars, std::nan(""), 10.0));
}

TEST(LijnBerekenaar, MeridiaanLijnen)
{
    const auto mc = LijnBerekenaar::BouwMcLijn(AstroPoint::Mars, 100.0, 50.0, 12.0, 1.0);
    EXPECT_EQ(mc.Type, LijnType::MC);
    EXPECT_EQ(mc.Punt, AstroPoint::Mars);
    EXPECT_EQ(mc.Ra, 100.0);
    EXPECT_EQ(mc.Dec, 12.0);
    ASSERT_EQ(mc.Segmenten.size(), 1u);
    const auto punten = AllePunten(mc);
    ASSERT_EQ(punten.size(), 171u);
    EXPECT_DOUBLE_EQ(punten.front().Latitude, -85.0);
    EXPECT_NEAR(punten.back().Latitude, 85.0, 1e-9);
    for (const auto& p : punten) EXPECT_EQ(p.Longitude, 50.0);

    const auto ic = LijnBerekenaar::BouwIcLijn(AstroPoint::Mars, 100.0, 50.0, 12.0, 1.0);
    EXPECT_EQ(ic.Type, LijnType::IC);
    const auto icPunten = AllePunten(ic);
    ASSERT_EQ(icPunten.size(), 171u);
    for (const auto& p : icPunten) EXPECT_EQ(p.Longitude, -130.0);

    // 10 - 200 = -190 lies at 170 east.
    EXPECT_EQ(AllePunten(LijnBerekenaar::BouwMcLijn(AstroPoint::Zon, 10.0, 200.0, 0.0, 1.0)).front().Longitude, 170.0);
    // A step of 5 degrees: -85, -80, ..., 85.
    EXPECT_EQ(AllePunten(LijnBerekenaar::BouwMcLijn(AstroPoint::Zon, 10.0, 200.0, 0.0, 5.0)).size(), 35u);
}

TEST(LijnBerekenaar, HorizonLijnenLiggenSymmetrischOmDeMeridiaan)
{
    // Rising at ra - st - H, setting at ra - st + H: the midpoint of the two is the
    // culmination longitude, and their distance is twice the semi-arc. Culminating at
    // longitude 0, neither line reaches the edge of the map.
    const auto ac = AllePunten(LijnBerekenaar::BouwAcLijn(AstroPoint::Mars, 50.0, 15.0, 50.0, 1.0));
    const auto dc = AllePunten(LijnBerekenaar::BouwDcLijn(AstroPoint::Mars, 50.0, 15.0, 50.0, 1.0));
    ASSERT_FALSE(ac.empty());
    ASSERT_EQ(ac.size(), dc.size());
    for (std::size_t i = 0; i < ac.size(); ++i) {
        ASSERT_EQ(ac[i].Latitude, dc[i].Latitude);
        const auto h = LijnBerekenaar::HalveBoog(AstroPoint::Mars, 15.0, ac[i].Latitude);
        ASSERT_TRUE(h);
        EXPECT_NEAR(ac[i].Longitude, -*h, 1e-9);
        EXPECT_NEAR(dc[i].Longitude, *h, 1e-9);
    }
    // Declination 15 stays below the horizon south of about -75.6 and its arc falls
    // under 2 degrees just before: the first drawn latitude of the 1-degree grid from
    // -89.9 is -74.9, the last 74.1 (150 latitudes in all).
    EXPECT_NEAR(ac.front().Latitude, -74.9, 1e-9);
    EXPECT_NEAR(ac.back().Latitude, 74.1, 1e-9);
    EXPECT_EQ(ac.size(), 150u);
}

TEST(LijnBerekenaar, HorizonLijnEindtBijDeCircumpolaireGrens)
{
    // Declination 80: it crosses the horizon only between about -10.6 and +9.4 degrees
    // of latitude (at +9.39 cos(80 + phi) = sin 0.61 and it stops setting; towards
    // -10.6 the arc shrinks under the 2 degree floor).
    const auto ac = AllePunten(LijnBerekenaar::BouwAcLijn(AstroPoint::Mars, 40.0, 80.0, 0.0, 0.5));
    ASSERT_FALSE(ac.empty());
    for (const auto& p : ac) {
        EXPECT_GT(p.Latitude, -10.62);
        EXPECT_LT(p.Latitude, 9.39);
    }
    EXPECT_NEAR(ac.front().Latitude, -10.4, 1e-9);
    EXPECT_NEAR(ac.back().Latitude, 9.1, 1e-9);
    // Declination 89 crosses the horizon only within a degree of the equator.
    const auto dc = AllePunten(LijnBerekenaar::BouwDcLijn(AstroPoint::Mars, 40.0, 89.0, 0.0, 1.0));
    ASSERT_EQ(dc.size(), 2u);
    EXPECT_NEAR(dc[0].Latitude, -0.9, 1e-9);
    EXPECT_NEAR(dc[1].Latitude, 0.1, 1e-9);
}

TEST(LijnBerekenaar, StapMoetPositiefZijn)
{
    // A zero, negative or NaN step would never leave the latitude loop.
    for (double stap : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(LijnBerekenaar::BouwMcLijn(AstroPoint::Zon, 1.0, 0.0, 0.0, stap), ArgumentBuitenBereikFout);
        EXPECT_THROW(LijnBerekenaar::BouwAcLijn(AstroPoint::Zon, 1.0, 0.0, 0.0, stap), ArgumentBuitenBereikFout);
    }
}

TEST(LijnBerekenaar, SplitsInSegmentenBijDe180steMeridiaan)
{
    EXPECT_TRUE(LijnBerekenaar::SplitsInSegmenten({}).empty());

    const auto enkel = LijnBerekenaar::SplitsInSegmenten({GeoPunt{3, 4}});
    ASSERT_EQ(enkel.size(), 1u);
    EXPECT_EQ(enkel[0].Vector(), (std::vector<GeoPunt>{{3, 4}}));

    // Eastwards over the edge: 170 to -170 is really +20; the edge at 180 lies halfway,
    // so at latitude 5.
    auto seg = LijnBerekenaar::SplitsInSegmenten({GeoPunt{0, 170}, GeoPunt{10, -170}});
    ASSERT_EQ(seg.size(), 2u);
    EXPECT_EQ(seg[0].Vector(), (std::vector<GeoPunt>{{0, 170}, {5, 180}}));
    EXPECT_EQ(seg[1].Vector(), (std::vector<GeoPunt>{{5, -180}, {10, -170}}));

    // Westwards: -170 to 175 is really -15; the edge lies a third of the way.
    seg = LijnBerekenaar::SplitsInSegmenten({GeoPunt{0, -170}, GeoPunt{30, 175}, GeoPunt{31, 170}});
    ASSERT_EQ(seg.size(), 2u);
    ASSERT_EQ(seg[0].size(), 2u);
    EXPECT_DOUBLE_EQ(seg[0][1].Latitude, 20.0);
    EXPECT_EQ(seg[0][1].Longitude, -180.0);
    EXPECT_EQ(seg[1].Vector(), (std::vector<GeoPunt>{{20, 180}, {30, 175}, {31, 170}}));

    // A jump of exactly 180 degrees is not a crossing.
    EXPECT_EQ(LijnBerekenaar::SplitsInSegmenten({GeoPunt{0, -90}, GeoPunt{10, 90}}).size(), 1u);
}

TEST(LijnBerekenaar, HorizonLijnOverDeDatumgrensWordtGesneden)
{
    // A setting line of a point with declination 20, culminating at 150 east: far south
    // its semi-arc is small (it sets soon after culminating) and beyond latitude -67.9
    // the line passes 180: at -68.9 it lies at 174.3, at -67.9 at 179.99, at -66.9 at
    // -175.5.
    const auto lijn = LijnBerekenaar::BouwDcLijn(AstroPoint::Mars, 150.0, 20.0, 0.0, 1.0);
    ASSERT_EQ(lijn.Segmenten.size(), 2u);
    const auto& eerste = lijn.Segmenten[0];
    const auto& tweede = lijn.Segmenten[1];
    EXPECT_EQ(eerste.back().Longitude, 180.0);
    EXPECT_EQ(tweede.front().Longitude, -180.0);
    EXPECT_EQ(eerste.back().Latitude, tweede.front().Latitude);
    for (std::size_t i = 1; i < eerste.size(); ++i)
        EXPECT_LE(std::abs(eerste[i].Longitude - eerste[i - 1].Longitude), 180.0);
}

} // namespace
} // namespace vdv
