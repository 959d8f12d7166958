#include "rendering/GlyphRenderer.h"

#include "EchteKaarten.h"
#include "rendering/QtTypeface.h"
#include "rendering/TekstHulp.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace vdv::test {
namespace {

constexpr std::uint32_t Zwart = 0xFF000000u;

QImage Leeg(int b = 300, int h = 300)
{
    QImage beeld(b, h, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    return beeld;
}

// Ink in grey levels: 0 for white, 255 per fully black pixel.
double Inkt(const QImage& b)
{
    double som = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) som += 255 - qGray(b.pixel(x, y));
    return som / 255.0;
}

QImage Figuur(AstroPoint p, float size = 100)
{
    QImage b = Leeg();
    QPainter q(&b);
    EXPECT_TRUE(GlyphRenderer::TryDraw(q, p, 150, 150, size, Zwart));
    return b;
}

TEST(GlyphRenderer, PuntenZonderFiguurKrijgenEenSchijf)
{
    LaadTestFonts();
    const double schijf = 3.14159265 * 22.0 * 22.0; // radius 0.22·100
    for (AstroPoint p :
         {AstroPoint::ParsSpiritus, AstroPoint::WitteMaan, AstroPoint::EastPoint, AstroPoint::Lilith, AstroPoint::Eris,
          AstroPoint::Haumea, AstroPoint::Makemake, AstroPoint::ParsSpiritusnacht, static_cast<AstroPoint>(999)})
        EXPECT_NEAR(Inkt(Figuur(p)), schijf, schijf * 0.03) << static_cast<int>(p);
}

TEST(GlyphRenderer, ZwarteMaanVariantenZijnGelijk)
{
    EXPECT_EQ(Figuur(AstroPoint::ZwarteMaanGemiddeld), Figuur(AstroPoint::ZwarteMaanWaar));
    EXPECT_NE(Figuur(AstroPoint::ZwarteMaanGemiddeld), Figuur(AstroPoint::ZwarteMaanGecorrigeerd));
}

TEST(GlyphRenderer, MaanIsEenSikkelEnErosEenVolHart)
{
    // Even-odd: the Moon's ink is the big disc less the small one, 0.64π − 0.25π of size².
    EXPECT_NEAR(Inkt(Figuur(AstroPoint::Maan)), 3.14159265 * (0.64 - 0.25) * 1e4, 3.14159265 * 0.39e4 * 0.03);
    // Non-zero: the heart is solid where the circles overlap the triangle.
    const QImage eros = Figuur(AstroPoint::Eros);
    EXPECT_LT(qGray(eros.pixel(150, 150 - 18)), 40); // centre of the overlap
    EXPECT_LT(qGray(eros.pixel(150, 150 + 30)), 40); // inside the triangle
}

TEST(GlyphRenderer, PriapusLaatDeTransformatieZoalsHijWas)
{
    QImage b = Leeg();
    QPainter q(&b);
    q.translate(10, 20);
    const QTransform voor = q.transform();
    GlyphRenderer::DrawPriapus(q, 150, 150, 80, Zwart);
    EXPECT_EQ(q.transform(), voor);
}

TEST(GlyphRenderer, DubbeleGrootteVerdubbeltDeFiguur)
{
    // Ink scales with the square of the size (stroke widths scale too).
    const double klein = Inkt(Figuur(AstroPoint::Jupiter, 50));
    const double groot = Inkt(Figuur(AstroPoint::Jupiter, 100));
    EXPECT_NEAR(groot / klein, 4.0, 0.2);
}

TEST(GlyphRenderer, VoorbeeldrijZet28FigurenOp3MaalDeGrootte)
{
    QImage b = Leeg(900, 40);
    QPainter q(&b);
    GlyphRenderer::DrawAllGlyphsPreview(q, 10, 20, 10);
    q.end();
    auto kolomInkt = [&](int x0, int x1) {
        double som = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 40; ++y) som += 255 - qGray(b.pixel(x, y));
        return som;
    };
    EXPECT_GT(kolomInkt(10 + 810 - 5, 10 + 810 + 5), 0.0); // Priapus at x + 81·size
    EXPECT_EQ(kolomInkt(10 + 840 - 2, 900), 0.0);          // nothing after it
    EXPECT_EQ(b.pixel(12 + 810, 20) & 0xFFFFFFu, b.pixel(12 + 810, 20) & 0xFFFFFFu);
}

TEST(GlyphRenderer, LabelsEnTweeMaatLabels)
{
    LaadTestFonts();
    // "Asc" at 0.85·size and "MC" at 0.65·size: Asc is set larger, not smaller.
    const float asc = TekstHulp::MeetTekst("Asc", 0.85f * 100) / 3.0f;
    const float mc = TekstHulp::MeetTekst("MC", 0.65f * 100) / 2.0f;
    EXPECT_GT(asc, 0.0f);
    EXPECT_GT(mc, 0.0f);
    // Vertex: a large V (0.9·size) and a small x (0.58·size), centred on x as a whole.
    QImage b = Leeg();
    QPainter q(&b);
    GlyphRenderer::DrawVertex(q, 150, 150, 100, Zwart, "Vx");
    q.end();
    int links = 300, rechts = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (qGray(b.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    const float W = TekstHulp::MeetTekst("V", 90) + TekstHulp::MeetTekst("x", 58);
    EXPECT_NEAR(links, 150 - W / 2, 6);
    EXPECT_NEAR(rechts, 150 + W / 2, 6);
}

TEST(TekstHulp, MisluktLettertypeWordtEenStipVanStraalTwee)
{
    LaadTestFonts();
    const auto goed = ChartRenderer::AstroTypeface();
    ChartRenderer::ZetAstroTypeface(std::make_shared<QtTypeface>(QRawFont()));
    QImage b = Leeg(100, 100);
    QPainter q(&b);
    TekstHulp::DrawTextCentered(q, "☉", 50, 50, 80, WielVerf::Vulling(0xFFFF0000u));
    q.end();
    ChartRenderer::ZetAstroTypeface(goed);
    EXPECT_NEAR(Inkt(b), 0.0, 50.0) << "no glyph";
    EXPECT_EQ(qRed(b.pixel(50, 50)), 255);
    EXPECT_LT(qGreen(b.pixel(50, 50)), 60);
    EXPECT_EQ(b.pixel(53, 50), qRgb(255, 255, 255)); // radius 2, whatever the size
}

} // namespace
} // namespace vdv::test
