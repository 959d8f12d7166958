// The small controls beside the wheel: what the bar panels say under the pointer and after a
// language switch, what they and the pies draw into an image, and the glyph control's point.

#include "desktop/controls/MiniAspectGridControl.h"
#include "desktop/controls/MiniStaafControl.h"
#include "desktop/controls/PlanetGlyphControl.h"
#include "desktop/controls/TaartdiagramControl.h"
#include "desktop/support/Taal.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vdv {
namespace {

QImage Teken(DiagramControl& c, int breedte, int hoogte)
{
    c.setWidth(breedte);
    c.setHeight(hoogte);
    QImage beeld(breedte, hoogte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    c.TekenOp(p);
    return beeld;
}

TEST(MiniStaafControl, TooltipVanDeRijOnderDeWijzer)
{
    test::Taal nl("nl");
    ModaliteitenStaafControl m;
    m.setWidth(160);
    m.setHeight(88);
    m.SetTelling(ModaliteitTelling{3, 5, 2});
    // Rows of 19.33 from 21 (see the renderer): the first row's middle is 30.7.
    m.VerwerkBeweging({50, 30});
    EXPECT_TRUE(m.TooltipOpen());
    EXPECT_EQ(m.TooltipTekst(), "Hoofd: 3 (30%)");
    m.VerwerkBeweging({50, 41}); // in the gap
    EXPECT_FALSE(m.TooltipOpen());
    m.VerwerkBeweging({50, 75});
    EXPECT_EQ(m.TooltipTekst(), "Beweeglijk: 2 (20%)");
    m.VerwerkVerlaten();
    EXPECT_FALSE(m.TooltipOpen());

    // After a switch the open tooltip goes, and the next one is in the new language.
    m.VerwerkBeweging({50, 30});
    LocalizationService::Instance().SetLanguage("en");
    QCoreApplication::processEvents();
    EXPECT_FALSE(m.TooltipOpen());
    m.VerwerkBeweging({50, 30});
    EXPECT_EQ(m.TooltipTekst(), "Cardinal: 3 (30%)");

    // No counted points: hovering changes nothing.
    m.SetTelling(ModaliteitTelling{});
    m.VerwerkBeweging({50, 30});
    EXPECT_FALSE(m.TooltipOpen());
}

TEST(MiniStaafControl, PercentagesVanDeElementen)
{
    test::Taal nl("nl");
    struct Geval {
        ElementTelling telling;
        const char* tooltip;
    };
    // 1 of 3 is 33; 1 of 2 is 50; 1 of 8 is 12.5, rounded to even 12.
    for (const Geval& g : {Geval{{1, 1, 1, 0}, "Vuur: 1 (33%)"}, Geval{{1, 1, 0, 0}, "Vuur: 1 (50%)"},
                           Geval{{1, 3, 2, 2}, "Vuur: 1 (12%)"}}) {
        ElementenStaafControl e;
        e.setWidth(160);
        e.setHeight(108);
        e.SetTelling(g.telling);
        e.VerwerkBeweging({50, 25});
        EXPECT_EQ(e.TooltipTekst(), g.tooltip);
    }
}

TEST(MiniStaafControl, TekentBalkenInDeSchemaKleuren)
{
    test::Taal nl("nl");
    PolariteitenStaafControl p;
    auto s = std::make_shared<ChartDisplaySettings>();
    p.SetSettings(s);
    // Nothing counted: not even the background.
    QImage leeg = Teken(p, 160, 70);
    EXPECT_EQ(leeg.pixel(80, 35), 0u);
    p.SetTelling(PolariteitTelling{4, 0});
    const QImage beeld = Teken(p, 160, 70);
    // The positive bar fills the longest bar width from the label column on; 70 high: rows of
    // (70 − 21 − 5 − 2) / 2 = 21 from 21, so the first bar runs from y 22 to 41.
    const QColor kleur = beeld.pixelColor(150, 30);
    EXPECT_EQ(kleur, QColor::fromRgba(MiniStaafRenderer::ParseColor(s->Colors->MiniPolariteitPositief())));
    // The negative row has no bar: there is the panel's background.
    EXPECT_NE(beeld.pixelColor(150, 55), kleur);
}

TEST(TaartdiagramControl, PlakkenInVasteKleuren)
{
    PolariteitCirkelControl p;
    p.SetPositief(3);
    p.SetNegatief(1);
    const QImage beeld = Teken(p, 100, 100);
    // Positive three quarters from 12 o'clock clockwise; negative the quarter before 12.
    EXPECT_EQ(beeld.pixelColor(75, 50), QColor("#F39C12")); // 3 o'clock
    EXPECT_EQ(beeld.pixelColor(25, 50), QColor("#F39C12")); // 9 o'clock, the end of the third quarter
    EXPECT_EQ(beeld.pixelColor(30, 30), QColor("#2980B9")); // between 9 and 12
    EXPECT_EQ(p.Segmenten().size(), 2u);
    // Nothing counted: a faint grey disc.
    PolariteitCirkelControl leeg;
    EXPECT_EQ(qAlpha(Teken(leeg, 100, 100).pixel(50, 50)), 60);
}

TEST(PlanetGlyphControl, PuntUitGetalOfNaam)
{
    PlanetGlyphControl g;
    g.SetPuntWaarde(QStringLiteral("Mars"));
    EXPECT_EQ(g.Punt(), AstroPoint::Mars);
    g.SetPuntWaarde(static_cast<int>(AstroPoint::Chiron));
    EXPECT_EQ(g.Punt(), AstroPoint::Chiron);
    g.SetPuntWaarde(QStringLiteral("geen punt"));
    EXPECT_EQ(g.Punt(), AstroPoint::Chiron);
    // Without a colour the glyph is #E8E8F0.
    const QImage beeld = Teken(g, 40, 40);
    bool gevonden = false;
    for (int y = 0; y < 40 && !gevonden; ++y)
        for (int x = 0; x < 40 && !gevonden; ++x) gevonden = beeld.pixel(x, y) == 0xFFE8E8F0u;
    EXPECT_TRUE(gevonden);
}

} // namespace
} // namespace vdv
