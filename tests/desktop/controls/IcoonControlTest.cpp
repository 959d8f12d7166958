#include "desktop/controls/IcoonControl.h"

#include "desktop/controls/SvgPad.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vdv {
namespace {

struct Omvang {
    const char* data;
    double links, boven, rechts, onder;
};

// Bounding boxes worked out by hand from the path data (a half ellipse spans its radius on
// one side of the chord, the sweep flag picks the side; a cubic's extreme lies at t = ½ here).
class SvgPadOmvangTest : public ::testing::TestWithParam<Omvang> {};

TEST_P(SvgPadOmvangTest, PathSpansWhatItsDataDraws)
{
    const Omvang& o = GetParam();
    const auto pad = LeesSvgPad(QString::fromUtf8(o.data));
    ASSERT_TRUE(pad.has_value()) << o.data;
    const QRectF r = pad->boundingRect();
    EXPECT_NEAR(r.left(), o.links, 1e-3) << o.data;
    EXPECT_NEAR(r.top(), o.boven, 1e-3) << o.data;
    EXPECT_NEAR(r.right(), o.rechts, 1e-3) << o.data;
    EXPECT_NEAR(r.bottom(), o.onder, 1e-3) << o.data;
}

INSTANTIATE_TEST_SUITE_P(Gevallen, SvgPadOmvangTest,
                         ::testing::Values(Omvang{"M2 3 L10 3 L10 8 Z", 2, 3, 10, 8},
                                           Omvang{"m2 3 h8 v5 z", 2, 3, 10, 8},
                                           // A relative move after Z starts from the closed subpath's start.
                                           Omvang{"M2 2 h2 v2 z m4 0 h2 v2 z", 2, 2, 8, 4},
                                           // Coordinates after a move's first pair are lines.
                                           Omvang{"M0 0 10 0 10 10", 0, 0, 10, 10},
                                           // Numbers without separators: 1 -2.5 .5 .5, then 30 1.
                                           Omvang{"M1-2.5.5.5L3e1 1", 0.5, -2.5, 30, 1},
                                           // The style's person icon: a circle of radius 4.5 round (11.995, 7.5).
                                           Omvang{"M12 3A4.5 4.5 0 1 1 11.99 3Z", 7.495, 3, 16.495, 12},
                                           // Radii too small for the chord grow to half of it (5); sweep 1 turns
                                           // through −y, sweep 0 (flags written together) through +y.
                                           Omvang{"M0 0 A1 1 0 0 1 10 0", 0, -5, 10, 0},
                                           Omvang{"M0 0a5 5 0 1010 0", 0, 0, 10, 5},
                                           // The ellipse turned a quarter: its long radius lies along the chord.
                                           Omvang{"M0 0 A10 5 90 0 1 0 20", 0, 0, 5, 20},
                                           // S reflects the previous control point: 30·t(1 − t) peaks at 7.5.
                                           Omvang{"M0 0 C0 10 10 10 10 0 S20 -10 20 0", 0, -7.5, 20, 7.5},
                                           // Q, and T reflecting its control point: 2·t(1 − t)·8 peaks at 4.
                                           Omvang{"M0 0 Q5 8 10 0 T20 0", 0, -4, 20, 4}));

TEST(SvgPadTest, DataThatDoesNotReadGivesNoPath)
{
    for (const char* data : {"M12 3 L", "X1 2", "M1 2 3", "M0 0 A5 5 0 2 0 10 0", "M0 0 L1 x", "L"}) {
        EXPECT_FALSE(LeesSvgPad(QString::fromUtf8(data)).has_value()) << data;
    }
    const auto leeg = LeesSvgPad(u"  ");
    ASSERT_TRUE(leeg.has_value());
    EXPECT_TRUE(leeg->isEmpty());
}

TEST(SvgPadTest, NestedRingsFillOddEven)
{
    // A ring: the outer circle filled, the inner one a hole.
    const auto pad = LeesSvgPad(u"M12 2A10 10 0 1 1 11.99 2Z M12 6A6 6 0 1 1 11.99 6Z");
    ASSERT_TRUE(pad.has_value());
    EXPECT_TRUE(pad->contains(QPointF(12, 4)));
    EXPECT_FALSE(pad->contains(QPointF(12, 12)));
}

TEST(SvgPadTest, EveryGeometryOfTheStyleReads)
{
    QFile bestand(QStringLiteral(VDV_SOURCE_DIR "/qml/stijl/Stijl.qml"));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(bestand.readAll());
    static const QRegularExpression geometrie(QStringLiteral(R"re(property string (\w+Geometry): "([^"]*)")re"));
    int gelezen = 0;
    for (auto it = geometrie.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        const auto pad = LeesSvgPad(m.capturedView(2));
        ASSERT_TRUE(pad.has_value()) << m.captured(1).toStdString();
        EXPECT_FALSE(pad->isEmpty()) << m.captured(1).toStdString();
        const QRectF r = pad->boundingRect();
        EXPECT_TRUE(QRectF(0, 0, IcoonControl::Raster, IcoonControl::Raster).contains(r))
            << m.captured(1).toStdString() << " spans " << r.left() << "," << r.top() << " – " << r.right() << ","
            << r.bottom();
        ++gelezen;
    }
    EXPECT_GT(gelezen, 0);
}

TEST(IcoonControlTest, PaintsItsGeometryScaledInItsColour)
{
    IcoonControl icoon;
    icoon.setSize(QSizeF(48, 48));
    icoon.SetGeometrie(QStringLiteral("M0 0H12V24H0Z")); // the left half of the grid
    icoon.SetKleur(Qt::red);
    QImage beeld(48, 48, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    icoon.paint(&p);
    p.end();
    EXPECT_EQ(beeld.pixel(4, 24), qRgb(255, 0, 0));
    EXPECT_EQ(beeld.pixel(20, 40), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(beeld.pixel(28, 24)), 0);
    EXPECT_EQ(qAlpha(beeld.pixel(44, 4)), 0);
}

TEST(IcoonControlTest, GeometryThatDoesNotReadPaintsNothing)
{
    IcoonControl icoon;
    icoon.setSize(QSizeF(24, 24));
    icoon.SetGeometrie(QStringLiteral("M0 0H24V24H0Z"));
    icoon.SetGeometrie(QStringLiteral("M0 0H24V"));
    QImage beeld(24, 24, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    icoon.paint(&p);
    p.end();
    EXPECT_EQ(qAlpha(beeld.pixel(12, 12)), 0);
}

} // namespace
} // namespace vdv
