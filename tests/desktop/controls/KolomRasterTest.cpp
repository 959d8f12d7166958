// The grid of columns, its splitter and the splitter's restore on a double-click, built in
// QML as the layouts build them, with the widths worked out by hand.

#include "desktop/controls/KolomRaster.h"

#include "desktop/controls/KolomSplitser.h"
#include "desktop/controls/KolomSplitserHerstel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

struct Kolom {
    double breedte;
    bool ster;
    double minimum = 0;
};

class KolomRasterTest : public ::testing::Test {
protected:
    // A grid of `breedte` pixels with these columns, a splitter in column `splitterKolom`.
    KolomRaster* Maak(const std::vector<Kolom>& kolommen, double breedte, int splitterKolom = 1)
    {
        QString defs;
        for (const Kolom& k : kolommen) {
            if (!defs.isEmpty()) defs += ',';
            defs += QStringLiteral("KolomDefinitie { breedte: %1; eenheid: KolomDefinitie.%2; minimum: %3 }")
                        .arg(k.breedte)
                        .arg(k.ster ? "Ster" : "Pixels")
                        .arg(k.minimum);
        }
        QQmlComponent component(&engine);
        const QString tekst = QStringLiteral("import QtQuick\nimport Vededuvezi\n"
                                             "KolomRaster { width: %1; height: 300; kolommen: [%2]\n"
                                             "  Item { objectName: \"links\" }\n"
                                             "  KolomSplitser { objectName: \"splitter\"; KolomRaster.kolom: %3 }\n"
                                             "  Item { objectName: \"rechts\"; KolomRaster.kolom: %4 } }")
                                  .arg(breedte)
                                  .arg(defs)
                                  .arg(splitterKolom)
                                  .arg(splitterKolom + 1);
        component.setData(tekst.toUtf8(), QUrl());
        raster.reset(qobject_cast<KolomRaster*>(component.create()));
        EXPECT_TRUE(raster) << component.errorString().toStdString() << tekst.toStdString();
        splitter = raster ? raster->findChild<KolomSplitser*>("splitter") : nullptr;
        return raster.get();
    }
    std::vector<double> Breedtes() const { return raster->ActueleBreedtes(); }
    KolomDefinitie& Def(int i) const { return *raster->Definities()[static_cast<std::size_t>(i)]; }

    QQmlEngine engine;
    std::unique_ptr<KolomRaster> raster;
    KolomSplitser* splitter = nullptr;
};

TEST_F(KolomRasterTest, BreedtesVanPixelsEnAandelen)
{
    struct Geval {
        std::vector<Kolom> kolommen;
        double totaal;
        std::vector<double> verwacht;
    };
    const std::vector<Geval> gevallen{
        // The chart screen: 1000 − 4 − 280 = 716 for the wheel.
        {{{1, true}, {4, false}, {280, false, 200}}, 1000, {716, 4, 280}},
        // A pixel width below its minimum takes the minimum.
        {{{1, true}, {4, false}, {100, false, 200}}, 1000, {796, 4, 200}},
        // 1* and 2* of 300.
        {{{1, true}, {2, true}}, 300, {100, 200}},
        // A share of 150 below its minimum 250: 250, and the other gets the 50 left.
        {{{1, true, 250}, {1, true}}, 300, {250, 50}},
        // No room left for the proportional column.
        {{{1, true}, {4, false}, {280, false}}, 200, {0, 4, 280}},
        // A hidden side panel: both pixel columns 0.
        {{{1, true}, {0, false}, {0, false}}, 1000, {1000, 0, 0}},
    };
    for (const Geval& g : gevallen) {
        ASSERT_TRUE(Maak(g.kolommen, g.totaal));
        const auto b = Breedtes();
        ASSERT_EQ(b.size(), g.verwacht.size());
        for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], g.verwacht[i], 1e-9) << g.totaal << " kolom " << i;
    }
    // The children stand in their columns, over the full height.
    ASSERT_TRUE(Maak({{1, true}, {4, false}, {280, false}}, 1000));
    auto* rechts = raster->findChild<QQuickItem*>("rechts");
    EXPECT_EQ(rechts->x(), 720);
    EXPECT_EQ(rechts->width(), 280);
    EXPECT_EQ(rechts->height(), 300);
    EXPECT_EQ(splitter->x(), 716);
    // A changed definition moves them at once.
    Def(2).zetPixels(350);
    EXPECT_EQ(rechts->x(), 650);
}

// A wheel column with a legible width of 220 beside a table of at least 520, its splitter
// belonging to it: at 700 the wheel would get 700 − 4 − 520 = 176 and gives way with its
// splitter, the table taking all 700; at 1000 it gets 476 and stands again. A minimum below
// the legible width does not keep it.
TEST_F(KolomRasterTest, EenTeSmalleKolomWijktMetWatErbijHoort)
{
    ASSERT_TRUE(Maak({{1, true, 160}, {4, false}, {1, true, 520}}, 700));
    Def(0).SetLeesbaar(220);
    Def(1).SetHoortBij(0);
    auto b = Breedtes();
    EXPECT_EQ(b, (std::vector<double>{0, 0, 700}));
    EXPECT_TRUE(Def(0).IsGeweken());
    EXPECT_TRUE(Def(1).IsGeweken());
    EXPECT_FALSE(Def(2).IsGeweken());
    auto* rechts = raster->findChild<QQuickItem*>("rechts");
    EXPECT_EQ(rechts->x(), 0);
    EXPECT_EQ(rechts->width(), 700);
    EXPECT_EQ(raster->findChild<QQuickItem*>("links")->width(), 0);
    EXPECT_EQ(splitter->width(), 0);

    raster->setWidth(1000);
    b = Breedtes();
    EXPECT_EQ(b, (std::vector<double>{476, 4, 520}));
    EXPECT_FALSE(Def(0).IsGeweken());
    EXPECT_FALSE(Def(1).IsGeweken());
    EXPECT_EQ(rechts->x(), 480);
}

TEST_F(KolomRasterTest, SplitterSleeptDeGrensTussenZijnBuren)
{
    ASSERT_TRUE(Maak({{1, true}, {4, false}, {280, false, 200}}, 1000));
    ASSERT_TRUE(splitter->BeginSlepen(716));
    // 70 to the left: the panel (pixels) 350 wide, the wheel column stays proportional.
    splitter->Sleep(646);
    EXPECT_FALSE(Def(2).IsSter());
    EXPECT_DOUBLE_EQ(Def(2).Breedte(), 350);
    EXPECT_TRUE(Def(0).IsSter());
    EXPECT_NEAR(Breedtes()[0], 646, 1e-9);
    // Far to the right: the panel stops at its minimum 200.
    splitter->Sleep(990);
    EXPECT_DOUBLE_EQ(Def(2).Breedte(), 200);
    splitter->EindigSlepen();
    EXPECT_FALSE(splitter->Bezig());

    // Two proportional neighbours and a third proportional column: 1000 / 3 each; 100 to
    // the right gives 433.3 and 233.3, and the third column keeps its 333.3.
    ASSERT_TRUE(Maak({{1, true}, {4, false}, {1, true}, {1, true}}, 1004));
    const double derde = 1000.0 / 3;
    ASSERT_TRUE(splitter->BeginSlepen(derde));
    splitter->Sleep(derde + 100);
    const auto b = Breedtes();
    EXPECT_NEAR(b[0], derde + 100, 1e-9);
    EXPECT_NEAR(b[2], derde - 100, 1e-9);
    EXPECT_NEAR(b[3], derde, 1e-9);
    EXPECT_TRUE(Def(0).IsSter() && Def(2).IsSter() && Def(3).IsSter());

    // A splitter in the first column has no column before it.
    ASSERT_TRUE(Maak({{4, false}, {1, true}}, 500, 0));
    EXPECT_FALSE(splitter->BeginSlepen(2));
}

TEST_F(KolomRasterTest, DubbelklikHerstelt)
{
    struct Geval {
        double herstelenOp;
        std::vector<double> verwacht; // widths at 1004 pixels after the double-click
    };
    // Dragged to 350 first; 280 gives the panel 280 back and the wheel the rest; 0 gives
    // both sides of the splitter equal shares of 1000; NaN leaves the dragged widths.
    for (const Geval& g : {Geval{280, {720, 4, 280}}, Geval{0, {500, 4, 500}}, Geval{NAN, {650, 4, 350}}}) {
        ASSERT_TRUE(Maak({{1, true}, {4, false}, {280, false, 200}}, 1004));
        KolomSplitserHerstel::Van(splitter, true)->SetHerstelenOp(g.herstelenOp);
        Def(2).zetPixels(350);
        splitter->DubbelTik();
        const auto b = Breedtes();
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(b[i], g.verwacht[i], 1e-9) << g.herstelenOp << " " << i;
        EXPECT_DOUBLE_EQ(Def(1).Breedte(), 4); // the splitter's own column keeps its width
    }
}

TEST_F(KolomRasterTest, HerstelAlleenBijEenGetalEnTweeBuren)
{
    ASSERT_TRUE(Maak({{1, true}, {4, false}, {280, false}}, 1004));
    auto* gedrag = KolomSplitserHerstel::Van(splitter, true);
    EXPECT_FALSE(gedrag->IsGeabonneerd());
    gedrag->SetHerstelenOp(280);
    EXPECT_TRUE(gedrag->IsGeabonneerd());
    gedrag->SetHerstelenOp(300);
    EXPECT_TRUE(gedrag->IsGeabonneerd());
    gedrag->SetHerstelenOp(NAN);
    EXPECT_FALSE(gedrag->IsGeabonneerd());
    Def(2).zetPixels(350);
    splitter->DubbelTik();
    EXPECT_DOUBLE_EQ(Def(2).Breedte(), 350);

    // In the last column there is no column after it: nothing changes.
    ASSERT_TRUE(Maak({{1, true}, {4, false}}, 500, 1));
    KolomSplitserHerstel::Van(splitter, true)->SetHerstelenOp(280);
    splitter->DubbelTik();
    EXPECT_TRUE(Def(0).IsSter());
    EXPECT_DOUBLE_EQ(Def(1).Breedte(), 4);

    // A splitter outside a grid.
    KolomSplitser los;
    KolomSplitserHerstel::Van(&los, true)->SetHerstelenOp(280);
    los.DubbelTik(); // nothing to change, nothing fails
    EXPECT_EQ(los.Raster(), nullptr);
}

TEST_F(KolomRasterTest, HerstelenOpVanuitQml)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vededuvezi\n"
                      "KolomRaster { width: 1004; height: 100\n"
                      "  kolommen: [KolomDefinitie {}, KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },"
                      "             KolomDefinitie { breedte: 350; eenheid: KolomDefinitie.Pixels }]\n"
                      "  KolomSplitser { objectName: \"splitter\"; KolomRaster.kolom: 1;"
                      "                 KolomSplitserHerstel.herstelenOp: 280 } }",
                      QUrl());
    raster.reset(qobject_cast<KolomRaster*>(component.create()));
    ASSERT_TRUE(raster) << component.errorString().toStdString();
    auto* s = raster->findChild<KolomSplitser*>("splitter");
    EXPECT_DOUBLE_EQ(KolomSplitserHerstel::Van(s, false)->HerstelenOp(), 280);
    s->DubbelTik();
    EXPECT_DOUBLE_EQ(Def(2).Breedte(), 280);
    EXPECT_EQ(s->x(), 720);
}

// 1004 px: column 0 and 2 share the 1000 px beside the 4 px splitter, 500 each.
TEST_F(KolomRasterTest, EenKindOverspantKolommen)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vededuvezi\n"
                      "KolomRaster { width: 1004; height: 100; property int span: 3; property int kolom: 0\n"
                      "  kolommen: [KolomDefinitie {}, KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },"
                      "             KolomDefinitie {}]\n"
                      "  Item { objectName: \"breed\"; KolomRaster.kolom: parent.kolom;"
                      "         KolomRaster.overspanning: parent.span } }",
                      QUrl());
    raster.reset(qobject_cast<KolomRaster*>(component.create()));
    ASSERT_TRUE(raster) << component.errorString().toStdString();
    auto* breed = raster->findChild<QQuickItem*>("breed");
    EXPECT_EQ(breed->x(), 0);
    EXPECT_EQ(breed->width(), 1004);

    raster->setProperty("kolom", 2);
    raster->setProperty("span", 1);
    EXPECT_EQ(breed->x(), 504);
    EXPECT_EQ(breed->width(), 500);

    // A span past the last column ends at the last column.
    raster->setProperty("kolom", 1);
    raster->setProperty("span", 5);
    EXPECT_EQ(breed->x(), 500);
    EXPECT_EQ(breed->width(), 504);
}

} // namespace
} // namespace vdv
