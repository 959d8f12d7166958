#include "core/rendering/SymbolSpreider.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

std::vector<float> Spreid(std::vector<float> t, std::vector<float> o = {}, std::vector<AsLabelZone> z = {},
                          std::optional<std::vector<SymbolSpreider::Grens>> l = std::nullopt,
                          std::optional<float> os = std::nullopt, float sep = 10.0f)
{
    std::optional<std::span<const SymbolSpreider::Grens>> grenzen;
    if (l) grenzen = std::span<const SymbolSpreider::Grens>(*l);
    return SymbolSpreider::Spreid(t, o, z, grenzen, os, sep);
}

TEST(SymbolSpreider, GeenDoelenGeeftNietsOokMetObstakels)
{
    EXPECT_TRUE(Spreid({}).empty());
    EXPECT_TRUE(Spreid({}, {0.0f, 90.0f}).empty());
}

TEST(SymbolSpreider, EenDoelWordtAlleenGevouwen)
{
    EXPECT_FLOAT_EQ(Spreid({-10.0f})[0], 350.0f);
}

TEST(SymbolSpreider, TweeBurenSchuivenSymmetrischUiteen)
{
    // gap 1 < 10: push = 9/2 + 0.1 = 4.6 each way, so 10.2 apart around the midpoint 100.5.
    const auto r = Spreid({100.0f, 101.0f});
    EXPECT_NEAR(r[0], 95.4f, 1e-4);
    EXPECT_NEAR(r[1], 105.6f, 1e-4);
}

TEST(SymbolSpreider, ObstakelBlijftStaanEnDuwtHetDoelVooruit)
{
    // 2° after the obstacle, obstacle separation 5: push 1.6, the glyph moves 3.2.
    const auto r = Spreid({52.0f}, {50.0f}, {}, std::nullopt, 5.0f, 10.0f);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0], 55.2f, 1e-4);
}

TEST(SymbolSpreider, PaarOverNulGradenWordtOverDeGrensUiteengeduwd)
{
    // The wrap pair (359, 1) has gap 2: push 4.1 each, giving 354.9 and 5.1.
    const auto r = Spreid({359.0f, 1.0f});
    EXPECT_NEAR(r[0], 354.9f, 1e-3);
    EXPECT_NEAR(r[1], 5.1f, 1e-3);
}

TEST(SymbolSpreider, ZoneDuwtNaarDeKantVanDeWareHoek)
{
    const std::vector<AsLabelZone> zone = {{100.0f, 6.0f, 98.0f}};
    // True angle 99 lies after the axis 98: out at 100 + 7 = 107.
    EXPECT_NEAR(Spreid({99.0f}, {}, zone)[0], 107.0f, 1e-4);
    // True angle 97 lies before the axis: out at 100 − 7 = 93.
    EXPECT_NEAR(Spreid({97.0f}, {}, zone)[0], 93.0f, 1e-4);
}

TEST(SymbolSpreider, GrenzenNulHoudenEenDoelOpZijnPlaats)
{
    const auto r = Spreid({100.0f, 101.0f}, {}, {}, std::vector<SymbolSpreider::Grens>{{0, 0}, {360, 360}});
    EXPECT_FLOAT_EQ(r[0], 100.0f);
    // The neighbour takes the whole push: 2·4.6 in the first pass, then it is 10.2 away.
    EXPECT_NEAR(r[1], 110.2f, 1e-4);
}

TEST(SymbolSpreider, GrenzenVanDeVerkeerdeLengteTellenNiet)
{
    const auto zonder = Spreid({100.0f, 101.0f});
    const auto met = Spreid({100.0f, 101.0f}, {}, {}, std::vector<SymbolSpreider::Grens>{{0, 0}});
    EXPECT_EQ(zonder, met);
}

TEST(SymbolSpreider, EenDrukkeGroepHoudtOveralDeScheiding)
{
    // Seven glyphs within 6°: afterwards every neighbour pair keeps at least the separation.
    const auto r =
        Spreid({300.0f, 301.0f, 302.0f, 303.0f, 304.0f, 305.0f, 306.0f}, {}, {}, std::nullopt, std::nullopt, 8.0f);
    std::vector<float> s = r;
    std::sort(s.begin(), s.end());
    for (std::size_t i = 0; i + 1 < s.size(); ++i) EXPECT_GE(s[i + 1] - s[i], 8.0f - 0.01f) << i;
    // Order along the circle is kept.
    for (std::size_t i = 0; i + 1 < r.size(); ++i) EXPECT_LT(r[i], r[i + 1]);
}

} // namespace
} // namespace vdv
