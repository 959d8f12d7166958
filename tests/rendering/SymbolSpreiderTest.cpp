#include "core/rendering/SymbolSpreider.h"

#include <algorithm>
#include <cmath>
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

// A cluster around a label beside its axis (98°, an obstacle as the wheel has it): each glyph
// leaves the zone on the side of the axis it belongs to, and spacing the crowd out again
// pushes none back in; they keep their separation.
TEST(SymbolSpreider, EenGroepRondEenZoneBlijftErBuitenEnHoudtDeScheiding)
{
    const std::vector<AsLabelZone> zone = {{100.0f, 6.0f, 98.0f}};
    const struct {
        std::vector<float> doelen;
    } gevallen[] = {{{97.0f, 99.0f, 101.0f, 103.0f}},
                    {{99.0f, 99.5f, 100.0f}},
                    {{93.0f, 94.0f, 95.0f, 96.0f, 97.0f}},
                    {{103.0f, 104.0f, 105.0f, 106.0f, 107.0f, 108.0f}}};
    for (const auto& g : gevallen) {
        const auto r = Spreid(g.doelen, {98.0f}, zone, std::nullopt, 2.0f, 5.0f);
        std::vector<float> s = r;
        std::sort(s.begin(), s.end());
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_GE(std::fabs(r[i] - 100.0f), 6.0f) << "glyph " << i << " at " << r[i];
            // Its side: before the axis below 94, after it above 106.
            EXPECT_EQ(r[i] > 100.0f, g.doelen[i] >= 98.0f) << "glyph " << i;
        }
        for (std::size_t i = 0; i + 1 < s.size(); ++i) EXPECT_GE(s[i + 1] - s[i], 5.0f - 0.01f) << i;
    }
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

TEST(SymbolSpreider, DozenStaanZoVerUiteenAlsHunBreedteOfHoogteVraagt)
{
    // A retrograde glyph (9 left, 15.6 right, 10 up, 8 down) and a plain one (9, 9, 10, 8)
    // on a circle of 370 px, by hand: at the top (270°) the second stands to the right of
    // the first, 15.6 + 9 = 24.6 px, 2·asin(24.6/740) = 3.810°; at the bottom (90°) to its
    // left, 9 + 9 = 18 px, 2.788°; on the right side (0°) below it, 8 + 10 = 18 px; at 45°
    // down and to the left, min(18, 18)/sin 45° = 25.46 px, 3.943°.
    const SymbolSpreider::Doos retro{9.0f, 15.6f, 10.0f, 8.0f}, gewoon{9.0f, 9.0f, 10.0f, 8.0f};
    EXPECT_NEAR(SymbolSpreider::DoosScheiding(retro, gewoon, 270.0f, 370.0f), 3.810f, 2e-3);
    EXPECT_NEAR(SymbolSpreider::DoosScheiding(retro, gewoon, 90.0f, 370.0f), 2.788f, 2e-3);
    EXPECT_NEAR(SymbolSpreider::DoosScheiding(retro, gewoon, 0.0f, 370.0f), 2.788f, 2e-3);
    EXPECT_NEAR(SymbolSpreider::DoosScheiding(retro, gewoon, 45.0f, 370.0f), 3.943f, 2e-3);

    // Spread with their boxes, a retrograde glyph and its neighbour at the top keep 3.81°
    // where the glyphs' own 3° would let the mark run into the neighbour.
    const std::vector<float> doelen{270.0f, 270.5f};
    const std::vector<SymbolSpreider::Doos> dozen{retro, gewoon};
    const auto r = SymbolSpreider::Spreid(doelen, {}, {}, std::nullopt, std::nullopt, 3.0f, dozen, 370.0f);
    EXPECT_GE(r[1] - r[0], 3.81f - 0.01f);
    const auto zonder = Spreid(doelen, {}, {}, std::nullopt, std::nullopt, 3.0f);
    EXPECT_LT(zonder[1] - zonder[0], 3.5f);
}

} // namespace
} // namespace vdv
