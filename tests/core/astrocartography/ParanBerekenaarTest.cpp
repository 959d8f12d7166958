// Parans: which point pairs and angle combinations are searched, the hand-solvable
// meridian-horizon cases, rounding, the cap, cancellation and the unfilled-line guard.
#include "core/astrocartography/ParanBerekenaar.h"

#include "core/astrocartography/LijnBerekenaar.h"
#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stop_token>
#include <string>
#include <vector>

namespace vdv {
namespace {

constexpr double kRad = 0.017453292519943295;

AstrocartografieLijn Lijn(AstroPoint p, LijnType t, double ra, double dec)
{
    return AstrocartografieLijn{.Punt = p, .Type = t, .Ra = ra, .Dec = dec};
}

double Rond2(double x)
{
    return std::nearbyint(x * 100.0) / 100.0;
}

// A culminates while B rises: ra_A = ra_B - H_B, so H_B = ra_B - ra_A. With
// ra_B - ra_A = 90, cos H_B = 0 and sin phi = sin h0 / sin dec_B.
TEST(ParanBerekenaar, MeridiaanMetHorizonVolgtUitDeHalveBoog)
{
    const double verwacht = std::asin(std::sin(-0.6123255607 * kRad) / std::sin(20 * kRad)) / kRad; // -1.7906
    const auto mcAc =
        ParanBerekenaar::LosParanOp(10, 5, AstroPoint::Zon, LijnType::MC, 100, 20, AstroPoint::Mars, LijnType::AC);
    ASSERT_EQ(mcAc.size(), 1u);
    EXPECT_NEAR(mcAc[0], verwacht, 1e-5);
    // Anti-culmination of A with the setting of B: ra_A + 180 = ra_B + H_B, the same H.
    const auto icDc =
        ParanBerekenaar::LosParanOp(10, 5, AstroPoint::Zon, LijnType::IC, 100, 20, AstroPoint::Mars, LijnType::DC);
    ASSERT_EQ(icDc.size(), 1u);
    EXPECT_NEAR(icDc[0], verwacht, 1e-5);
    // Culmination of A with the setting of B would need H_B = 270: no latitude, and the
    // wrap of the difference from +180 to -180 is not taken for a root.
    EXPECT_TRUE(
        ParanBerekenaar::LosParanOp(10, 5, AstroPoint::Zon, LijnType::MC, 100, 20, AstroPoint::Mars, LijnType::DC)
            .empty());
    // The Sun rising while B anti-culminates: 10 - H = 280 - 360, H = 90 with the Sun's
    // own standard altitude.
    const auto acIc =
        ParanBerekenaar::LosParanOp(10, 5, AstroPoint::Zon, LijnType::AC, 100, 20, AstroPoint::Mars, LijnType::IC);
    ASSERT_EQ(acIc.size(), 1u);
    EXPECT_NEAR(acIc[0], std::asin(std::sin(-0.8333333333333334 * kRad) / std::sin(5 * kRad)) / kRad, 1e-5);
}

TEST(ParanBerekenaar, TweeMeridiaanhoekenHebbenGeenParan)
{
    for (LijnType a : {LijnType::MC, LijnType::IC})
        for (LijnType b : {LijnType::MC, LijnType::IC})
            EXPECT_TRUE(ParanBerekenaar::LosParanOp(10, 5, AstroPoint::Zon, a, 190, 20, AstroPoint::Mars, b).empty());
}

TEST(ParanBerekenaar, NulpuntOpEenMonsterbreedteKomtEenKeerUit)
{
    // B (declination 20) rises exactly when A culminates at latitude 0, one of the
    // sample latitudes, so the difference is exactly 0 there. The sign changes from +
    // to 0 and from 0 to -: both refine to the same latitude, which comes out once.
    const double h = *LijnBerekenaar::HalveBoog(AstroPoint::Mars, 20.0, 0.0);
    const auto wortels = ParanBerekenaar::LosParanOp(100.0 - h, 10, AstroPoint::Zon, LijnType::MC, 100.0, 20.0,
                                                     AstroPoint::Mars, LijnType::AC);
    ASSERT_EQ(wortels.size(), 1u);
    EXPECT_NEAR(wortels[0], 0.0, 1e-6);
}

TEST(ParanBerekenaar, BerekenParansOrdeEnAfronding)
{
    const std::vector<AstrocartografieLijn> lijnen = {Lijn(AstroPoint::Zon, LijnType::AC, 10, 5),
                                                      Lijn(AstroPoint::Mars, LijnType::MC, 100, 20)};
    const auto parans = ParanBerekenaar::BerekenParans(lijnen);
    ASSERT_FALSE(parans.empty());

    // Order of the angle combinations: A over MC, IC, AC, DC, and B the same within.
    const auto rang = [](LijnType t) {
        switch (t) {
        case LijnType::MC:
            return 0;
        case LijnType::IC:
            return 1;
        case LijnType::AC:
            return 2;
        case LijnType::DC:
            return 3;
        }
        return 9;
    };
    for (std::size_t i = 0; i < parans.size(); ++i) {
        EXPECT_EQ(parans[i].PuntA, AstroPoint::Zon);
        EXPECT_EQ(parans[i].PuntB, AstroPoint::Mars);
        EXPECT_EQ(parans[i].Latitude, Rond2(parans[i].Latitude));
        if (i == 0) continue;
        const int vorige = rang(parans[i - 1].TypeA) * 4 + rang(parans[i - 1].TypeB);
        const int deze = rang(parans[i].TypeA) * 4 + rang(parans[i].TypeB);
        EXPECT_LE(vorige, deze);
        if (vorige == deze) {
            EXPECT_LT(parans[i - 1].Latitude, parans[i].Latitude);
        }
    }

    // The hand-solved combinations are there, rounded to two decimals.
    const auto bevat = [&](LijnType a, LijnType b, double lat) {
        for (const auto& p : parans)
            if (p.TypeA == a && p.TypeB == b && p.Latitude == lat) return true;
        return false;
    };
    EXPECT_TRUE(bevat(LijnType::MC, LijnType::AC, -1.79));
    EXPECT_TRUE(bevat(LijnType::IC, LijnType::DC, -1.79));
    EXPECT_TRUE(bevat(LijnType::AC, LijnType::IC, -9.61));
    EXPECT_TRUE(bevat(LijnType::DC, LijnType::MC, -9.61));
    for (const auto& p : parans) EXPECT_FALSE(p.TypeA == LijnType::MC && p.TypeB == LijnType::DC);
}

TEST(ParanBerekenaar, AlleenDeEersteLijnPerPuntEnGeenParenMetZichzelf)
{
    // One point: nothing. The second Mars line has another position, but only the first
    // of each point is read.
    EXPECT_TRUE(ParanBerekenaar::BerekenParans({}).empty());
    EXPECT_TRUE(ParanBerekenaar::BerekenParans(
                    {Lijn(AstroPoint::Mars, LijnType::MC, 100, 20), Lijn(AstroPoint::Mars, LijnType::AC, 10, 5)})
                    .empty());

    const auto metTweede = ParanBerekenaar::BerekenParans({Lijn(AstroPoint::Zon, LijnType::AC, 10, 5),
                                                           Lijn(AstroPoint::Mars, LijnType::MC, 100, 20),
                                                           Lijn(AstroPoint::Mars, LijnType::DC, 250, -10)});
    const auto zonder = ParanBerekenaar::BerekenParans(
        {Lijn(AstroPoint::Zon, LijnType::DC, 10, 5), Lijn(AstroPoint::Mars, LijnType::IC, 100, 20)});
    EXPECT_EQ(metTweede, zonder);
}

TEST(ParanBerekenaar, NietIngevuldeLijnWordtGeweigerd)
{
    // The first Mars line was never filled in; its later, filled line does not help.
    const std::vector<AstrocartografieLijn> lijnen = {Lijn(AstroPoint::Zon, LijnType::MC, 10, 5),
                                                      Lijn(AstroPoint::Mars, LijnType::MC, 0, 0),
                                                      Lijn(AstroPoint::Mars, LijnType::AC, 100, 20)};
    try {
        ParanBerekenaar::BerekenParans(lijnen);
        FAIL() << "no error";
    } catch (const ArgumentFout& f) {
        EXPECT_EQ(f.ParamNaam(), "lijnen");
        EXPECT_EQ(std::string(f.what()),
                  "AstrocartografieLijn voor Mars heeft Ra=0,0000° en Dec=0,0000° — dat is (vrijwel zeker) een "
                  "niet-ingevulde lijn, geen echte hemelpositie. Bouw de lijn via LijnBerekenaar.Bouw*Lijn met de "
                  "echte rechtascensie/declinatie.");
    }
    // Ra 0 with a declination is a real position, and gives its parans. The Sun culminates
    // (sidereal time 0) when Mars (Ra 100, Dec 0) rises, where Mars's semi-arc H is 100:
    // cos H = sin h0 / cos phi with Mars's standard altitude h0 = -0.6123255607, so
    // cos phi = sin(-0.6123255607) / cos 100 = 0.0615434 and phi = +-86.47 (by hand).
    const auto parans = ParanBerekenaar::BerekenParans(
        {Lijn(AstroPoint::Zon, LijnType::MC, 0, 5), Lijn(AstroPoint::Mars, LijnType::MC, 100, 0)});
    std::vector<double> opgaand;
    for (const Paran& p : parans)
        if (p.PuntA == AstroPoint::Zon && p.TypeA == LijnType::MC && p.PuntB == AstroPoint::Mars &&
            p.TypeB == LijnType::AC)
            opgaand.push_back(p.Latitude);
    EXPECT_EQ(opgaand, (std::vector<double>{-86.47, 86.47}));
}

TEST(ParanBerekenaar, StoptBijTweeduizend)
{
    std::vector<AstrocartografieLijn> lijnen;
    int i = 0;
    for (const auto& lid : LedenVan<AstroPoint>()) {
        if (i == 40) break;
        lijnen.push_back(Lijn(lid.Waarde, LijnType::MC, std::fmod(37.0 * i + 3.0, 360.0), -25.0 + 1.3 * i));
        ++i;
    }
    const auto parans = ParanBerekenaar::BerekenParans(lijnen);
    ASSERT_EQ(parans.size(), ParanBerekenaar::MaxParans);
    // Pairs come in input order: the first point of a pair never moves backwards.
    const auto index = [&](AstroPoint p) {
        for (std::size_t k = 0; k < lijnen.size(); ++k)
            if (lijnen[k].Punt == p) return k;
        return lijnen.size();
    };
    for (std::size_t k = 1; k < parans.size(); ++k) EXPECT_LE(index(parans[k - 1].PuntA), index(parans[k].PuntA));
    // The first pair of all is the first two points.
    EXPECT_EQ(parans.front().PuntA, lijnen[0].Punt);
    EXPECT_EQ(parans.front().PuntB, lijnen[1].Punt);
}

TEST(ParanBerekenaar, GeannuleerdVoorHetVolgendePaar)
{
    std::stop_source bron;
    bron.request_stop();
    const std::vector<AstrocartografieLijn> lijnen = {Lijn(AstroPoint::Zon, LijnType::MC, 10, 5),
                                                      Lijn(AstroPoint::Mars, LijnType::MC, 100, 20)};
    EXPECT_THROW(ParanBerekenaar::BerekenParans(lijnen, bron.get_token()), GeannuleerdFout);
    // Without a pair there is nothing to cancel.
    EXPECT_TRUE(ParanBerekenaar::BerekenParans({lijnen[0]}, bron.get_token()).empty());
}

} // namespace
} // namespace vdv
