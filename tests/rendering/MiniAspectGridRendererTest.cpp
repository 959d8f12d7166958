// The mini aspect grid on a recording surface, its geometry and colours worked out by hand
// from the grid's rules.

#include "rendering/MiniAspectGridRenderer.h"

#include "EchteKaarten.h"
#include "OpnameTekenVlak.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

class MiniAspectGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = ChartDisplaySettings::Default().ShallowCopy();
        logger = std::make_shared<VastleggendeLogger>();
        context = TestContext(logger);
        // Sun, Moon and Mars in the grid; the Moon's entry is removed below.
        data.Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Mars, 100.0}, PuntPositie{AstroPoint::Zon, 10.0},
                                           PuntPositie{AstroPoint::Maan, 130.0}};
    }
    void Render(bool grijs = false)
    {
        vlak.opnames.clear();
        MiniAspectGridRenderer::Render(context, vlak, WielRechthoek{0, 0, 1000, 1000}, data, settings, grijs);
    }
    // The filled rectangles with exactly this corner.
    std::vector<Opname> Cellen(float l, float b) const
    {
        std::vector<Opname> uit;
        for (const Opname& o : vlak.Van(Opname::Rechthoek))
            if (o.a.X == l && o.a.Y == b) uit.push_back(o);
        return uit;
    }

    ChartRenderData data;
    ChartDisplaySettings settings;
    OpnameTekenVlak vlak;
    std::shared_ptr<VastleggendeLogger> logger;
    WielContext context;
};

TEST_F(MiniAspectGridTest, PuntZonderZichtbaarheidIsZichtbaar)
{
    GeordendeMap<AstroPoint, bool> zichtbaar;
    zichtbaar.Zet(AstroPoint::Zon, true);
    zichtbaar.Zet(AstroPoint::Mars, true);
    zichtbaar.Zet(AstroPoint::Ascendant, false);
    settings.PlanetVisible = zichtbaar;
    data.Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Mars, 100.0}, PuntPositie{AstroPoint::Vertex, 5.0},
                                       PuntPositie{AstroPoint::Zon, 10.0},   PuntPositie{AstroPoint::Ascendant, 50.0},
                                       PuntPositie{AstroPoint::Maan, 130.0}, PuntPositie{AstroPoint::Midhemel, 300.0}};
    // The Moon and the MC have no entry and are in; the Ascendant is off; the Vertex is no
    // grid point. Ascending point value.
    EXPECT_EQ(MiniAspectGridRenderer::GridPunten(data, settings),
              (std::vector<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars, AstroPoint::Midhemel}));
}

TEST_F(MiniAspectGridTest, Geometrie)
{
    struct Geval {
        float breedte, hoogte;
        std::size_t n;
        float grootte, s, c;
    };
    for (const Geval& g : {
             Geval{1000, 1000, 2, 300, 300, 60},            // two points: min(300 / 2, 60)
             Geval{16, 1000, 10, 300, 300, 30},             // width 16: its limit is ignored
             Geval{1000, 16, 10, 300, 300, 30},             // height 16: likewise
             Geval{300, 1000, 10, 200, 220, 22},            // a size below 220 is raised to it
             Geval{200, 1000, 10, 300, 184, 18.4f},         // 200 − 16 = 184: the least 220 gives way
             Geval{1000, 1000, 19, 1200, 984, 984 / 19.0f}, // 1000 − 16 limits 1200
             // The dashboard's panel at its least, 220 high: 220 − 16 = 204, so the grid with
             // its header row ends at 8 + 204 = 212, inside the panel (before: 228).
             Geval{400, 220, 12, 300, 204, 17},
             Geval{400, 260, 12, 300, 244, 244 / 12.0f}, // room for 220 and more: the height limits
         }) {
        const auto m =
            MiniAspectGridRenderer::Geometrie(WielRechthoek{10, 20, 10 + g.breedte, 20 + g.hoogte}, g.n, g.grootte);
        EXPECT_FLOAT_EQ(m.s, g.s) << g.breedte << "x" << g.hoogte;
        EXPECT_FLOAT_EQ(m.c, g.c) << g.breedte << "x" << g.hoogte;
        EXPECT_FLOAT_EQ(m.X0, 18);
        EXPECT_FLOAT_EQ(m.Y0, 28);
        EXPECT_FLOAT_EQ(m.X1, 18 + g.c);
        // The last row ends inside the bounds where they are large enough to hold anything.
        if (g.hoogte > 16) {
            EXPECT_LE(m.Y0 + static_cast<float>(g.n) * m.c, 20 + g.hoogte - 8) << g.hoogte;
        }
    }
}

// The dashboard's grid panel at its least height (220) with the twelve points of a chart
// (the ten planets, the Ascendant and the MC): every cell, line and glyph of the last row
// (the MC's) lies inside the panel; before, the grid stood 228 high and its last row was cut.
TEST_F(MiniAspectGridTest, HeelRasterPastInHetPaneel)
{
    std::vector<PuntPositie> posities;
    for (AstroPoint p : {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mercurius, AstroPoint::Venus, AstroPoint::Mars,
                         AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                         AstroPoint::Pluto, AstroPoint::Ascendant, AstroPoint::Midhemel})
        posities.push_back(PuntPositie{p, 10.0 * static_cast<double>(posities.size())});
    data.Posities = Lijst<PuntPositie>(posities);
    GeordendeMap<AstroPoint, bool> zichtbaar;
    for (const PuntPositie& p : posities) zichtbaar.Zet(p.Punt, true);
    settings.PlanetVisible = zichtbaar;
    ASSERT_EQ(MiniAspectGridRenderer::GridPunten(data, settings).size(), 12u);
    for (const float hoogte : {220.0f, 236.0f, 300.0f}) {
        vlak.opnames.clear();
        MiniAspectGridRenderer::Render(context, vlak, WielRechthoek{0, 0, 400, hoogte}, data, settings, false);
        ASSERT_FALSE(vlak.opnames.empty());
        float onderste = 0;
        for (const Opname& o : vlak.opnames) onderste = std::max({onderste, o.a.Y, o.b.Y});
        EXPECT_LE(onderste, hoogte - 8) << hoogte;
        // Eleven glyphs on the staircase (the Sun to Pluto and the Ascendant) and eleven row
        // headers (the Moon to the MC, the MC's last).
        EXPECT_EQ(vlak.Van(Opname::Tekst).size(), 22u) << hoogte;
    }
}

TEST_F(MiniAspectGridTest, CellenEnGlyphsVolgenDeAspecten)
{
    // Three points: s = 300, c = min(100, 60) = 60, X0 = Y0 = 8, X1 = Y1 = 68.
    // Row 0 is the Moon, row 1 Mars; column 0 the Sun, column 1 the Moon.
    data.Aspecten = Lijst<Aspect>{
        Aspect{AspectType::Trigon, AstroPoint::Maan, AstroPoint::Zon, 120, 0.0},
        Aspect{AspectType::Sextiel, AstroPoint::Zon, AstroPoint::Maan, 60, 1.0}, // same pair: the first wins
        Aspect{AspectType::Kwadrant, AstroPoint::Zon, AstroPoint::Mars, 90, 7.0},
        Aspect{AspectType::Antiscion, AstroPoint::Maan, AstroPoint::Mars, 0, 0.5}, // never shown
    };
    Render();
    // Moon–Sun trine at orb 0: weight 0.85, cell alpha trunc(0.85 · 182) = 154.
    auto trigon = Cellen(68, 68);
    ASSERT_EQ(trigon.size(), 1u); // the row's band and header begin at X0 = 8
    const auto& kleuren = *settings.Colors;
    EXPECT_EQ(trigon[0].verf.Kleur,
              WielVerf::MetAlpha(MiniAspectGridRenderer::ParseColor(*kleuren.AspectColors.Zoek("Trigon")), 154));
    EXPECT_EQ(trigon[0].b, (WielPunt{128, 128}));
    // Mars–Sun square at orb 7: weight 0.3, alpha 54.
    auto kwadrant = Cellen(68, 128);
    ASSERT_EQ(kwadrant.size(), 1u);
    EXPECT_EQ(kwadrant[0].verf.Alpha(), 54);
    // Mars–Moon: only the mirror-point contact, so no cell.
    EXPECT_TRUE(Cellen(128, 128).empty());
    // The aspect glyphs: trine at alpha trunc(0.85 · 228) = 193, square at trunc(0.3 · 228) = 68.
    ASSERT_EQ(vlak.Teksten("△").size(), 1u);
    EXPECT_EQ(vlak.Teksten("△")[0].verf.Alpha(), 193);
    EXPECT_EQ(vlak.Teksten("□")[0].verf.Alpha(), 68);
    EXPECT_TRUE(vlak.Teksten("✶").empty());
    // Its glyph centred in its cell: x = 68 + 30, baseline 128 + 30 + 0.38 · (0.58 · 60).
    EXPECT_FLOAT_EQ(vlak.Teksten("□")[0].a.X, 98);
    EXPECT_NEAR(vlak.Teksten("□")[0].a.Y, 158 + 0.38f * 34.8f, 1e-4);
    // Ten lines: two of the header cell, one per row, two left edges, one per column and
    // one right edge per row.
    EXPECT_EQ(vlak.Van(Opname::Lijn).size(), 10u);
}

TEST_F(MiniAspectGridTest, GrijstintenEnUitgezetteAspecten)
{
    data.Aspecten = Lijst<Aspect>{Aspect{AspectType::Trigon, AstroPoint::Maan, AstroPoint::Zon, 120, 0.0},
                                  Aspect{AspectType::Quintiel, AstroPoint::Mars, AstroPoint::Zon, 72, 0.0}};
    settings.AspectVisible.Zet(AspectType::Quintiel, false);
    Render(true);
    // White background, no coloured cells; the trine glyph at alpha 210, the quintile absent.
    for (const Opname& r : vlak.Van(Opname::Rechthoek))
        EXPECT_TRUE(r.verf.Kleur == 0xFFFFFFFFu || r.verf.Kleur == 0xFFEBEBEBu) << std::hex << r.verf.Kleur;
    ASSERT_EQ(vlak.Teksten("△").size(), 1u);
    EXPECT_EQ(vlak.Teksten("△")[0].verf.Alpha(), 210);
    EXPECT_TRUE(vlak.Teksten("Q").empty());
}

TEST_F(MiniAspectGridTest, MinderDanTweePuntenEnFalendeTekst)
{
    data.Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 10.0}};
    Render();
    EXPECT_TRUE(vlak.opnames.empty());

    data.Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 10.0}, PuntPositie{AstroPoint::Maan, 20.0}};
    vlak.gooi = [](Opname::Soort s) {
        if (s == Opname::Tekst) throw std::runtime_error("geen glyph");
    };
    Render();
    // Each failed text is logged and the grid goes on: the Sun's staircase glyph and the
    // Moon's row header both tried.
    EXPECT_EQ(logger->Lijnen().size(), 2u);
    EXPECT_EQ(logger->Lijnen()[0], "WARN MiniGridRenderer.DrawText mislukt voor '☉': geen glyph");
    EXPECT_EQ(vlak.Van(Opname::Lijn).size(), 7u);
}

} // namespace
} // namespace vdv::test
