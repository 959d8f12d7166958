// The small diagrams beside the wheel on a recording surface (a text measures half its size
// per character): the planet distribution, the pies, the distribution circle and the planet
// glyph, their geometry worked out by hand.

#include "EchteKaarten.h"
#include "OpnameTekenVlak.h"
#include "rendering/PlaneetGlyphRenderer.h"
#include "rendering/PlaneetverdelingMiniRenderer.h"
#include "rendering/TaartdiagramRenderer.h"
#include "rendering/VerdelingsCirkelRenderer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv::test {
namespace {

PlaneetverdelingResultaat Verdeling()
{
    PlaneetverdelingResultaat r;
    r.Kwadranten.Eerste = Lijst<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars};
    r.Kwadranten.Derde = Lijst<AstroPoint>{AstroPoint::Venus};
    r.Hemisferen.Oost = Lijst<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan};
    r.Hoogtes.Onder = Lijst<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mars, AstroPoint::Venus};
    return r;
}

TEST(PlaneetverdelingMini, DrieCirkelsMetGetallen)
{
    OpnameTekenVlak vlak;
    ChartDisplaySettings s;
    // 165 × 55: cells of 55 side by side, r = 27.5 − 6 = 21.5, numbers 0.45 · 21.5 = 9.675,
    // 0.48 · 21.5 = 10.32 from the centre.
    PlaneetverdelingMiniRenderer::Teken(vlak, 165, 55, Verdeling(), s);
    const auto cirkels = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkels.size(), 3u);
    EXPECT_FLOAT_EQ(cirkels[1].a.X, 82.5f);
    EXPECT_FLOAT_EQ(cirkels[1].straal, 21.5f);
    EXPECT_EQ(vlak.Van(Opname::Lijn).size(), 4u); // two diameters, then one, then one
    // Three in the first quadrant, lower left of the first centre.
    const auto drie = vlak.Teksten("3");
    ASSERT_EQ(drie.size(), 1u);
    EXPECT_NEAR(drie[0].a.X, 27.5f - 10.32f, 1e-4);
    EXPECT_NEAR(drie[0].a.Y, 27.5f + 10.32f + 0.35f * 9.675f, 1e-4);
    EXPECT_NEAR(drie[0].grootte, 9.675f, 1e-5);
    // Every part shows its count, also 0: four quadrants, two halves twice.
    EXPECT_EQ(vlak.Van(Opname::Tekst).size(), 8u);
    EXPECT_EQ(vlak.Teksten("0").size(), 4u);
    // Above the horizon 0, below 4: the third circle, above and below its centre.
    EXPECT_NEAR(vlak.Teksten("4")[0].a.Y, 27.5f + 10.32f + 0.35f * 9.675f, 1e-4);

    // Stacked only when strictly higher than wide.
    EXPECT_TRUE(PlaneetverdelingMiniRenderer::Meet(55, 165).Gestapeld);
    EXPECT_FLOAT_EQ(PlaneetverdelingMiniRenderer::Meet(55, 165).Centra[2].Y, 137.5f);
    EXPECT_FALSE(PlaneetverdelingMiniRenderer::Meet(100, 100).Gestapeld);
    // 40 × 40: r = 6.67 − 6 < 4, nothing drawn.
    vlak.opnames.clear();
    PlaneetverdelingMiniRenderer::Teken(vlak, 40, 40, Verdeling(), s);
    EXPECT_TRUE(vlak.opnames.empty());
}

TEST(Taartdiagram, PuntEnPlakken)
{
    const WielPunt p = TaartdiagramRenderer::ArcPunt({50, 50}, 10, 90);
    EXPECT_NEAR(p.X, 50, 1e-5);
    EXPECT_NEAR(p.Y, 60, 1e-5); // y down: 90° is straight below

    using S = TaartdiagramRenderer::Segment;
    const auto& k = TaartdiagramRenderer::ElementKleuren;
    OpnameTekenVlak vlak;
    // Fire 2, earth 0, air 1, water 1 of 4: red from 12 to 6 o'clock, yellow 6 to 9, blue 9 to 12.
    const std::vector<S> elementen{{2, k[0]}, {0, k[1]}, {1, k[2]}, {1, k[3]}};
    TaartdiagramRenderer::Teken(vlak, 100, 80, elementen);
    const auto plakken = vlak.Van(Opname::Ring);
    ASSERT_EQ(plakken.size(), 3u);
    struct Plak {
        float start, sweep;
        std::uint32_t kleur;
    };
    const Plak verwacht[] = {{-90, 180, 0xFFD93C3Cu}, {90, 90, 0xFFD4C43Cu}, {180, 90, 0xFF3C7ED9u}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(plakken[i].start, verwacht[i].start) << i;
        EXPECT_FLOAT_EQ(plakken[i].sweep, verwacht[i].sweep) << i;
        EXPECT_EQ(plakken[i].verf.Kleur, verwacht[i].kleur) << i;
        EXPECT_FLOAT_EQ(plakken[i].straal, 0);   // from the centre
        EXPECT_FLOAT_EQ(plakken[i].straal2, 36); // min(50, 40) − 4
        EXPECT_TRUE(plakken[i].verf.Vult());
    }
    // One share of all: the full disc.
    vlak.opnames.clear();
    TaartdiagramRenderer::Teken(vlak, 100, 80, std::vector<S>{{0, k[0]}, {5, k[1]}});
    ASSERT_EQ(vlak.Van(Opname::Ring).size(), 1u);
    EXPECT_FLOAT_EQ(vlak.Van(Opname::Ring)[0].sweep, 360);
    // Nothing counted: a faint grey disc; too narrow: nothing at all.
    vlak.opnames.clear();
    TaartdiagramRenderer::Teken(vlak, 100, 80, std::vector<S>{{0, k[0]}, {0, k[1]}});
    ASSERT_EQ(vlak.Van(Opname::Cirkel).size(), 1u);
    EXPECT_EQ(vlak.Van(Opname::Cirkel)[0].verf.Kleur, 0x3C808080u);
    EXPECT_FLOAT_EQ(vlak.Van(Opname::Cirkel)[0].straal, 36);
    vlak.opnames.clear();
    TaartdiagramRenderer::Teken(vlak, 9, 80, elementen);
    EXPECT_TRUE(vlak.opnames.empty());
}

TEST(VerdelingsCirkel, GlyphRaster)
{
    struct Geval {
        int glyphs, kolommen, rijen;
    };
    for (const Geval& g : {Geval{1, 4, 1}, Geval{12, 4, 3}, Geval{13, 5, 3}, Geval{16, 6, 3}, Geval{24, 8, 3},
                           Geval{25, 8, 4}, Geval{40, 8, 5}, Geval{0, 0, 0}}) {
        const auto r = VerdelingsCirkelRenderer::RasterVoor(g.glyphs);
        EXPECT_EQ(r.Kolommen, g.kolommen) << g.glyphs;
        EXPECT_EQ(r.Rijen, g.rijen) << g.glyphs;
    }
    EXPECT_TRUE(VerdelingsCirkelRenderer::IsGlyph("☉"));
    EXPECT_TRUE(VerdelingsCirkelRenderer::IsGlyph("\U0001F77B")); // outside the BMP: one character, two units
    EXPECT_FALSE(VerdelingsCirkelRenderer::IsGlyph("Li"));
}

TEST(VerdelingsCirkel, SectorenEnAssen)
{
    const WielContext context = TestContext();
    OpnameTekenVlak vlak;
    const std::vector<VerdelingsSector> sectoren{
        {"I", Lijst<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan}},
        {"II", {}},
        {"III", Lijst<AstroPoint>{AstroPoint::LotLiefde, AstroPoint::LotFamilie}},
        {"IV", Lijst<AstroPoint>{AstroPoint::Mars}}};
    VerdelingsCirkelRenderer::Teken(context, vlak, 400, 428, sectoren, 0, "Kwadranten");
    // With a heading: circle centre (200, 28 + 200), r = min(400, 400) · 0.5 · 0.88 = 176,
    // blocks 176 / (1 + √2) = 72.902 from the axes (the centre of the largest circle a
    // quadrant holds).
    const auto cirkel = vlak.Van(Opname::Cirkel);
    ASSERT_EQ(cirkel.size(), 1u);
    EXPECT_FLOAT_EQ(cirkel[0].a.Y, 228);
    EXPECT_FLOAT_EQ(cirkel[0].straal, 176);
    // Sector 0 lower left: its caption 38 above its centre, emboldened (drawn twice).
    const auto kop = vlak.Teksten("I");
    ASSERT_EQ(kop.size(), 2u);
    EXPECT_NEAR((kop[0].a.X + kop[1].a.X) / 2, 200 - 72.902f, 1e-3);
    EXPECT_NEAR(kop[0].a.Y, 228 + 72.902f - 38, 1e-3);
    // Two glyphs in a row of four columns: x0 = x − 1.5 · 16, at y − 8 + 5.
    const auto zon = vlak.Teksten(context.Lettertypen->SymboolVoor(AstroPoint::Zon));
    ASSERT_EQ(zon.size(), 1u);
    EXPECT_NEAR(zon[0].a.X, 200 - 72.902f - 24, 1e-3);
    EXPECT_NEAR(zon[0].a.Y, 228 + 72.902f - 3, 1e-3);
    // Points without a single glyph as short names at y + 2; the empty sector's dash and 0.
    // (the lots have no glyph on the wheel: their first two letters, "Lo" and "Lo").
    const std::string namen = context.Lettertypen->SymboolVoor(AstroPoint::LotLiefde) + " · " +
                              context.Lettertypen->SymboolVoor(AstroPoint::LotFamilie);
    ASSERT_EQ(vlak.Teksten(namen).size(), 1u);
    EXPECT_NEAR(vlak.Teksten(namen)[0].a.Y, 228 - 72.902f + 2, 1e-3);
    EXPECT_EQ(vlak.Teksten("—").size(), 1u);
    EXPECT_EQ(vlak.Teksten("0").size(), 1u);
    EXPECT_EQ(vlak.Teksten("2").size(), 2u); // sectors I and III
    // The axis labels of the quadrant layout.
    EXPECT_EQ(vlak.Teksten("ASC").size(), 2u);
    EXPECT_EQ(vlak.Teksten("ASC")[0].uitlijning, TekstUitlijning::Rechts);

    // A narrow card keeps 24 pixels beside the circle for "ASC" and "DSC": at 300 wide the
    // radius is 150 − 24 = 126, not 300 · 0.5 · 0.88 = 132.
    vlak.opnames.clear();
    VerdelingsCirkelRenderer::Teken(context, vlak, 300, 428, sectoren, 0, "Kwadranten");
    EXPECT_FLOAT_EQ(vlak.Van(Opname::Cirkel)[0].straal, 126);

    // At every size a card takes, the captions and counts stand inside the circle line: each
    // text's box (its anchor, half a character of its size per character to either side of a
    // centred text, its size above the baseline) keeps 4 pixels from the line.
    for (float breedte : {300.0f, 400.0f, 520.0f}) {
        vlak.opnames.clear();
        VerdelingsCirkelRenderer::Teken(context, vlak, breedte, 428, sectoren, 0, "Kwadranten");
        const Opname lijn = vlak.Van(Opname::Cirkel)[0];
        for (const Opname& o : vlak.Van(Opname::Tekst)) {
            if (o.tekst != "I" && o.tekst != "II" && o.tekst != "III" && o.tekst != "IV" && o.tekst != "0" &&
                o.tekst != "1" && o.tekst != "2")
                continue;
            const float half = 0.25f * o.grootte * static_cast<float>(o.tekst.size());
            for (float dx : {-half, half})
                for (float dy : {-o.grootte, 0.0f})
                    EXPECT_LE(std::hypot(o.a.X + dx - lijn.a.X, o.a.Y + dy - lijn.a.Y), lijn.straal - 4.0f)
                        << "\"" << o.tekst << "\" at " << breedte << " wide";
        }
    }

    // East and west: no axis labels; without a heading the circle is centred in the height.
    vlak.opnames.clear();
    VerdelingsCirkelRenderer::Teken(context, vlak, 400, 400, {sectoren.data(), 2}, 1, "");
    EXPECT_TRUE(vlak.Teksten("ASC").empty());
    EXPECT_FLOAT_EQ(vlak.Van(Opname::Cirkel)[0].a.Y, 200);
    // Too low, or no sectors: nothing, not even the background.
    vlak.opnames.clear();
    VerdelingsCirkelRenderer::Teken(context, vlak, 200, 9, sectoren, 0, "Kwadranten");
    VerdelingsCirkelRenderer::Teken(context, vlak, 200, 10, {}, 0, "Kwadranten");
    EXPECT_TRUE(vlak.opnames.empty());
}

TEST(PlaneetGlyph, GrootteEnPlaats)
{
    const WielContext context = TestContext();
    OpnameTekenVlak vlak;
    // 40 × 20, a single-character glyph in a typeface of scale 1: 20 · 0.72 = 14.4, the
    // baseline at 10 + 0.35 · 14.4 = 15.04.
    const auto zon = PlaneetGlyphRenderer::Meet(context, vlak, 40, 20, AstroPoint::Zon);
    EXPECT_FLOAT_EQ(zon.Font.Grootte, 14.4f);
    EXPECT_FLOAT_EQ(zon.X, 20);
    EXPECT_FLOAT_EQ(zon.Y, 15.04f);
    // A two-letter stand-in at half the cell: 20 · 0.5 = 10, measuring 10 < 0.88 · 40.
    EXPECT_FLOAT_EQ(PlaneetGlyphRenderer::Meet(context, vlak, 40, 20, AstroPoint::LotLiefde).Font.Grootte, 10);
    // On a surface where texts are wide (three times their size per character) the stand-in
    // shrinks to 88 % of the cell: 10 measures 60 against 0.88 · 40 = 35.2, so 10 · 35.2 / 60.
    struct BreedVlak : OpnameTekenVlak {
        float MeetTekst(std::string_view t, const WielFont& font) override
        {
            return 3.0f * font.Grootte * static_cast<float>(DecodeerUtf8(t).size());
        }
    } breed;
    EXPECT_NEAR(PlaneetGlyphRenderer::Meet(context, breed, 40, 20, AstroPoint::LotLiefde).Font.Grootte, 10 * 35.2f / 60,
                1e-4);
    // Half a pixel: a 1 × 1 cell.
    const auto stip = PlaneetGlyphRenderer::Meet(context, vlak, 0, 0, AstroPoint::Zon);
    EXPECT_FLOAT_EQ(stip.X, 0.5f);
}

} // namespace
} // namespace vdv::test
