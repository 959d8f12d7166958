#include "rendering/GlyphRenderer.h"

#include "EchteKaarten.h"
#include "rendering/QtTypeface.h"
#include "rendering/TekstHulp.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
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

const WielLettertypen& Lettertypen()
{
    static const auto set = TestLettertypen();
    return *set;
}

QImage Figuur(AstroPoint p, float size = 100)
{
    QImage b = Leeg();
    QPainter q(&b);
    EXPECT_TRUE(GlyphRenderer::TryDraw(q, Lettertypen(), p, 150, 150, size, Zwart));
    return b;
}

// The ink's bounding box: left, top, right, bottom of the pixels darker than mid-grey.
QRect InktVak(const QImage& b)
{
    int links = b.width(), boven = b.height(), rechts = -1, onder = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qGray(b.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
    return QRect(QPoint(links, boven), QPoint(rechts, onder));
}

TEST(GlyphRenderer, PuntenZonderFiguurKrijgenEenSchijf)
{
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
    // Dark green (0, 100, 0) over white: a pixel covered for a part a reads
    // (255 − 255a, 255 − 155a, 255 − 255a), so red equals blue and green is never below
    // them, and a fully covered pixel is the colour itself.
    bool vol = false;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb c = b.pixel(x, y);
            if (c == qRgb(255, 255, 255)) continue;
            EXPECT_NEAR(qRed(c), qBlue(c), 1) << x << "," << y;
            EXPECT_GE(qGreen(c) + 1, qRed(c)) << x << "," << y;
            vol = vol || (qRed(c) <= 1 && std::abs(qGreen(c) - 100) <= 1 && qBlue(c) <= 1);
        }
    EXPECT_TRUE(vol);
}

TEST(GlyphRenderer, LabelsEnTweeMaatLabels)
{
    // A label of three or more characters is set at 0.85·size, a shorter one at 0.65·size:
    // the capitals of "Asc" stand 0.85 / 0.65 = 1.31 times as tall as those of "MD". (Both
    // texts have flat-topped capitals on the baseline and no descenders, so the ink height is
    // the cap height; one pixel of anti-aliasing is allowed on each.)
    const auto hoogte = [](std::string_view tekst) {
        QImage b = Leeg(600, 600);
        QPainter q(&b);
        GlyphRenderer::DrawTextLabel(q, Lettertypen(), 300, 300, 200, Zwart, tekst);
        q.end();
        return InktVak(b).height();
    };
    const int asc = hoogte("Asc");
    const int md = hoogte("MD");
    ASSERT_GT(md, 50);
    EXPECT_NEAR(static_cast<double>(asc) / md, 0.85 / 0.65, 0.04) << asc << " " << md;

    // Vertex: a large V (0.9·size) and a small x (0.58·size), centred on x as a whole.
    QImage b = Leeg();
    QPainter q(&b);
    GlyphRenderer::DrawVertex(q, Lettertypen(), 150, 150, 100, Zwart, "Vx");
    q.end();
    const QRect vak = InktVak(b);
    const float W = TekstHulp::MeetTekst(Lettertypen(), "V", 90) + TekstHulp::MeetTekst(Lettertypen(), "x", 58);
    EXPECT_NEAR(vak.left(), 150 - W / 2, 6);
    EXPECT_NEAR(vak.right(), 150 + W / 2, 6);
}

TEST(TekstHulp, MisluktLettertypeWordtEenStipVanStraalTwee)
{
    const WielLettertypen kapot(std::make_shared<QtTypeface>(QByteArray("geen lettertype"), nullptr), nullptr, nullptr);
    QImage b = Leeg(100, 100);
    QPainter q(&b);
    TekstHulp::DrawTextCentered(q, kapot, "☉", 50, 50, 80, WielVerf::Vulling(0xFFFF0000u));
    q.end();
    EXPECT_NEAR(Inkt(b), 0.0, 50.0) << "no glyph";
    EXPECT_EQ(qRed(b.pixel(50, 50)), 255);
    EXPECT_LT(qGreen(b.pixel(50, 50)), 60);
    EXPECT_EQ(b.pixel(53, 50), qRgb(255, 255, 255)); // radius 2, whatever the size
}

} // namespace
} // namespace vdv::test
