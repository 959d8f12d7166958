#include "rendering/QPainterWielTekenVlak.h"

#include "EchteKaarten.h"
#include "rendering/QtTypeface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vdv::test {
namespace {

QImage Teken(const std::function<void(IWielTekenVlak&)>& f, int zijde = 200)
{
    QImage beeld(zijde, zijde, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    QPainterWielTekenVlak vlak(p);
    f(vlak);
    p.end();
    return beeld;
}

bool IsWit(const QImage& b, int x, int y)
{
    return b.pixel(x, y) == qRgb(255, 255, 255);
}

TEST(QPainterWielTekenVlak, RingsegmentMetNegatieveSweepIsHetGespiegeldeSegment)
{
    const WielVerf rood = WielVerf::Vulling(0xFFFF0000u);
    const QImage a = Teken([&](IWielTekenVlak& v) { v.TekenRingSegment(100, 100, 40, 80, 90, -60, rood); });
    const QImage b = Teken([&](IWielTekenVlak& v) { v.TekenRingSegment(100, 100, 40, 80, 30, 60, rood); });
    EXPECT_EQ(a, b);
    // The band covers 30..90° clockwise from +x (y down): the point at 60°, radius 60.
    EXPECT_FALSE(IsWit(a, 100 + 30, 100 + 52));
    EXPECT_TRUE(IsWit(a, 100 + 60, 100 - 5)); // not above the x axis
    EXPECT_TRUE(IsWit(a, 100, 100));          // not the centre
}

TEST(QPainterWielTekenVlak, LijnendRingsegmentTekentAlleenDeBuitenboog)
{
    const QImage b = Teken(
        [](IWielTekenVlak& v) { v.TekenRingSegment(100, 100, 40, 80, 30, 60, WielVerf::Streek(0xFF000000u, 2.0f)); });
    EXPECT_FALSE(IsWit(b, 140, 169)); // on the outer arc at 60°: (100 + 40, 100 + 69.3)
    EXPECT_TRUE(IsWit(b, 120, 135));  // the inner arc at 60° stays empty
    EXPECT_TRUE(IsWit(b, 152, 130));  // so does the radial edge at 30° (radius 60)
}

TEST(QPainterWielTekenVlak, StreepjesInPixelsOokBijDikkeLijnen)
{
    // {8, 5} at width 2: on 0..8, off 8..13, on 13..21 along the line.
    const float streepjes[] = {8.0f, 5.0f};
    const QImage b = Teken([&](IWielTekenVlak& v) {
        v.TekenLijn({20, 50}, {120, 50}, WielVerf::Streek(0xFF000000u, 2.0f), streepjes);
    });
    EXPECT_FALSE(IsWit(b, 24, 50));
    EXPECT_TRUE(IsWit(b, 30, 50));
    EXPECT_FALSE(IsWit(b, 37, 50));
}

TEST(QPainterWielTekenVlak, BoogLooptMetDeKlokMee)
{
    // Start 0° (right), sweep 90° clockwise: through the bottom-right quarter.
    const QImage b = Teken([](IWielTekenVlak& v) {
        v.TekenBoog(WielRechthoek::Vierkant(100, 100, 50), 0, 90, WielVerf::Streek(0xFF000000u, 2.0f));
    });
    EXPECT_FALSE(IsWit(b, 135, 135)); // 45° below the x axis
    EXPECT_TRUE(IsWit(b, 135, 65));   // not above it
}

TEST(QPainterWielTekenVlak, TekstMetMiddenOpXEnBasislijnOpY)
{
    const WielFont font{TestLettertypen()->AstroTypeface(), 40.0f};
    QImage beeld(200, 200, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    QPainterWielTekenVlak vlak(p);
    EXPECT_FLOAT_EQ(vlak.MeetTekst("", font), 0.0f);
    const float w = vlak.MeetTekst("H", font);
    EXPECT_GT(w, 20.0f);
    vlak.TekenTekst("H", 100, 120, TekstUitlijning::Midden, font, WielVerf::Vulling(0xFF000000u));
    p.end();
    int links = 200, rechts = -1, onder = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(beeld.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                onder = std::max(onder, y);
            }
    EXPECT_NEAR((links + rechts) / 2.0, 100.0, 1.5); // "H" is symmetric
    EXPECT_NEAR(onder, 119, 1.5);                    // standing on the baseline
}

TEST(QPainterWielTekenVlak, BewarenEnHerstellenIsInBalans)
{
    QImage beeld(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&beeld);
    QPainterWielTekenVlak vlak(p);
    const QTransform voor = p.transform();
    for (int i = 0; i < 10; ++i) {
        vlak.BewaarStaat();
        vlak.Verplaats(3, 4);
        vlak.RoteerGraden(30);
    }
    for (int i = 0; i < 10; ++i) vlak.HerstelStaat();
    EXPECT_EQ(p.transform(), voor);
    vlak.Verplaats(0, 0);
    EXPECT_EQ(p.transform(), voor);
    // Rotation is clockwise: +x turns to +y under 90°.
    vlak.RoteerGraden(90);
    const QPointF q = p.transform().map(QPointF(10, 0));
    EXPECT_NEAR(q.x(), 0.0, 1e-9);
    EXPECT_NEAR(q.y(), 10.0, 1e-9);
}

} // namespace
} // namespace vdv::test
