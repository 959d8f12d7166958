// The faces ring: every face's colour at its own angle in two palettes, the dividing lines
// heavier at the sign boundaries, the sign glyphs on their circle, part of a zodiac, and the
// sizes below which nothing is drawn. Positions by hand for a 400 × 300 control: centre
// (200, 150), R = 150 − 8 = 142, inner radius 0.65 R = 92.3, outer 0.95 R = 134.9.
#include "desktop/controls/GezichtenRingCanvas.h"

#include "CanvasBeeld.h"
#include "rendering/OpnameTekenVlak.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

constexpr float Cx = 200.0f, Cy = 150.0f, Binnen = 92.3f, Buiten = 134.9f;

// The classical faces: from Mars on the first face of Aries the rulers follow the Chaldean
// order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon round and round (36 = 5 · 7 + 1, so
// the last face of Pisces is Mars again).
std::vector<GezichtSegment> KlassiekeGezichten()
{
    const A chaldeeuws[] = {A::Saturnus, A::Jupiter, A::Mars, A::Zon, A::Venus, A::Mercurius, A::Maan};
    std::vector<GezichtSegment> uit;
    for (int i = 0; i < 36; ++i)
        uit.push_back({static_cast<Zodiac>(i / 3), i % 3 + 1, chaldeeuws[(i + 2) % 7], 10.0 * i});
    return uit;
}

QPoint Pixel(float straal, float lengte)
{
    const double hoek = (lengte - 90.0) * std::numbers::pi / 180.0;
    return {static_cast<int>(std::floor(Cx + straal * std::cos(hoek))),
            static_cast<int>(std::floor(Cy + straal * std::sin(hoek)))};
}

TEST(GezichtenRingCanvasTest, EveryFaceIsFilledInItsRulersColourAtItsOwnAngle)
{
    struct Geval {
        int modus;
        bool hoogContrast;
        // The palette's colours of Saturn, Jupiter, Mars, the Sun, Venus, Mercury and the Moon.
        std::uint32_t kleuren[7];
    } gevallen[] = {
        {0, false, {0x2F4F4F, 0x4169E1, 0xDC143C, 0xFFB300, 0x7CFC00, 0x9370DB, 0xC0C0C0}},
        // Red-green deficiency: Mars in blue, Venus in amber.
        {1, false, {0x2F4F4F, 0x4169E1, 0x0072B2, 0xFFB300, 0xE0AC00, 0x9370DB, 0xC0C0C0}},
        {0, true, {0x202020, 0xC0C0C0, 0xA0A0A0, 0x000000, 0x808080, 0x606060, 0x404040}},
    };
    for (const Geval& g : gevallen) {
        GezichtenRingCanvas canvas;
        canvas.SetSegmenten(test::Gedeeld(KlassiekeGezichten()));
        canvas.SetKleurenblindModus(g.modus);
        canvas.SetHoogContrast(g.hoogContrast);
        const QImage beeld = test::Beeld(canvas, 400, 300);
        for (int i = 0; i < 36; ++i) {
            // Mid-face, a little inside the band, clear of the glyph and the dividing lines.
            const QPoint p = Pixel(Binnen + 6.0f, 10.0f * i + 5.0f);
            const QRgb verwacht = test::OpWit(0xB0000000u | g.kleuren[(i + 2) % 7]);
            EXPECT_TRUE(test::Bijna(beeld.pixel(p), verwacht))
                << "palette " << g.modus << "/" << g.hoogContrast << ", face " << i << ": " << std::hex
                << beeld.pixel(p) << " against " << verwacht;
        }
        // Outside the band (the centre, and between the ring and the sign glyphs) stays white.
        EXPECT_EQ(beeld.pixel(200, 150), qRgb(255, 255, 255));
        EXPECT_EQ(beeld.pixel(Pixel(Binnen - 6.0f, 5.0f)), qRgb(255, 255, 255));
    }
}

TEST(GezichtenRingCanvasTest, DividingLinesAreHeavyAtTheSignBoundariesAndTheSignGlyphsStandOutside)
{
    GezichtenRingCanvas canvas;
    // Only the three faces of Aries: those wedges alone are filled, everything else is drawn.
    auto drie = KlassiekeGezichten();
    drie.resize(3);
    canvas.SetSegmenten(test::Gedeeld(drie));
    canvas.SetVoorgrond(QColor(0x11, 0x22, 0x33));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 400.0f, 300.0f);

    const auto wiggen = vlak.Van(Opname::Ring);
    const auto lijnen = vlak.Van(Opname::Lijn);
    const auto cirkels = vlak.Van(Opname::Cirkel);
    const auto teksten = vlak.Van(Opname::Tekst);
    ASSERT_EQ(wiggen.size(), 3u);
    // The face from 0° runs clockwise from the top: screen angle −90° over +10°.
    EXPECT_NEAR(wiggen[0].start, -90.0f, 1e-4);
    EXPECT_NEAR(wiggen[0].sweep, 10.0f, 1e-4);
    EXPECT_NEAR(wiggen[0].straal, Binnen, 1e-3);
    EXPECT_NEAR(wiggen[0].straal2, Buiten, 1e-3);
    EXPECT_NEAR(wiggen[2].start, -70.0f, 1e-4);

    ASSERT_EQ(lijnen.size(), 36u);
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        const Opname& l = lijnen[static_cast<std::size_t>(i)];
        const double hoek = (10.0 * i - 90.0) * std::numbers::pi / 180.0;
        EXPECT_NEAR(l.a.X, Cx + Binnen * std::cos(hoek), 1e-3);
        EXPECT_NEAR(l.a.Y, Cy + Binnen * std::sin(hoek), 1e-3);
        EXPECT_NEAR(l.b.X, Cx + Buiten * std::cos(hoek), 1e-3);
        EXPECT_NEAR(l.b.Y, Cy + Buiten * std::sin(hoek), 1e-3);
        const bool teken = i % 3 == 0;
        EXPECT_FLOAT_EQ(l.verf.LijnDikte, teken ? 1.2f : 0.6f);
        EXPECT_EQ(l.verf.Kleur, teken ? 0xFF112233u : 0xA0808080u);
    }
    ASSERT_EQ(cirkels.size(), 2u);
    EXPECT_NEAR(cirkels[0].straal, Buiten, 1e-3);
    EXPECT_NEAR(cirkels[1].straal, Binnen, 1e-3);

    // Three ruler glyphs, then the twelve signs from Aries at 15° on the circle 0.99 R, the
    // baseline 5 below the point: Aries at screen angle −75° is (236.39, 19.21).
    ASSERT_EQ(teksten.size(), 15u);
    const char* const tekens[] = {"♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(teksten[3 + static_cast<std::size_t>(i)].tekst, tekens[i]);
    EXPECT_NEAR(teksten[3].a.X, 236.385f, 1e-2);
    EXPECT_NEAR(teksten[3].a.Y, 19.21f, 1e-2);
    EXPECT_EQ(teksten[3].verf.Kleur, 0xFF112233u);
}

TEST(GezichtenRingCanvasTest, RulerGlyphsReadOnTheirFillAndARulerOutsideTheTenPlanetsIsAQuestionMark)
{
    // Relative luminance of the fills: Chiron #FF69B4 0.35 and the Moon #C0C0C0 0.53 take
    // #212121 (contrast 6.1 and 8.9 against 2.6 and 1.8 for white); Saturn #2F4F4F 0.07 takes
    // white (8.9 against 1.8).
    GezichtenRingCanvas canvas;
    canvas.SetSegmenten(test::Gedeeld(std::vector<GezichtSegment>{
        {Zodiac::Ram, 1, A::Chiron, 0.0}, {Zodiac::Ram, 2, A::Maan, 10.0}, {Zodiac::Ram, 3, A::Saturnus, 20.0}}));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 400.0f, 300.0f);
    std::vector<Opname> labels;
    for (const Opname& o : vlak.Van(Opname::Tekst))
        if (o.grootte == 11.0f) labels.push_back(o);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].tekst, "?");
    EXPECT_NE(labels[1].tekst, "?");
    EXPECT_EQ(labels[0].verf.Kleur, 0xFF212121u);
    EXPECT_EQ(labels[1].verf.Kleur, 0xFF212121u);
    EXPECT_EQ(labels[2].verf.Kleur, 0xFFFFFFFFu);
}

TEST(GezichtenRingCanvasTest, NothingIsDrawnWithoutFacesOrBelowARadiusOfThirty)
{
    struct Geval {
        bool segmenten;
        float breedte, hoogte;
        bool getekend;
    } gevallen[] = {
        {false, 400, 300, false},
        {true, 75, 300, false}, // R = 37.5 − 8 = 29.5
        {true, 76, 300, true},  // R = 30
        {true, 300, 75, false},
    };
    for (const Geval& g : gevallen) {
        GezichtenRingCanvas canvas;
        if (g.segmenten) canvas.SetSegmenten(test::Gedeeld(KlassiekeGezichten()));
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, g.breedte, g.hoogte);
        EXPECT_EQ(!vlak.opnames.empty(), g.getekend) << g.segmenten << " " << g.breedte << "x" << g.hoogte;
    }
}

} // namespace
} // namespace vdv
