// The movable dashboard panel: its geometry against values worked out by hand, and the host
// on a canvas in a QML scene, driven by its pointer operations and by real mouse events.

#include "desktop/controls/MovableObjectHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

LosseObjectLayout Vrij(double x, double y, double b, double h, int z = 2)
{
    return LosseObjectLayout{.Modus = LayoutModus::Vrij, .X = x, .Y = y, .Breedte = b, .Hoogte = h, .ZIndex = z};
}

TEST(LosseObjectGeometrie, PlaatsOpHetCanvas)
{
    // 0.01 of 1000 is 10, raised to the minimum 40; at X 0.99 it is pulled in to 1000 − 40.
    auto r = LosseObjectGeometrie::Plaats(Vrij(0.99, 0.5, 0.01, 0.1), 1000, 800, 40, 40);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (PaneelRechthoek{960, 400, 40, 80}));
    EXPECT_EQ(*LosseObjectGeometrie::Plaats(Vrij(0.1, 0.1, 0.2, 0.25), 1000, 800, 40, 40),
              (PaneelRechthoek{100, 80, 200, 200}));
    // A minimum larger than the canvas: at 0, not beyond.
    EXPECT_EQ(*LosseObjectGeometrie::Plaats(Vrij(0.5, 0.5, 0.1, 0.1), 100, 100, 200, 200),
              (PaneelRechthoek{0, 0, 200, 200}));
    EXPECT_FALSE(LosseObjectGeometrie::Plaats(Vrij(0, 0, 1, 1), 0, 800, 40, 40));
}

TEST(LosseObjectGeometrie, HoekZones)
{
    using R = ResizeRichting;
    struct Geval {
        double x, y;
        R hoek;
    };
    for (const Geval& g : {Geval{14, 14, R::NW}, Geval{186, 0, R::NE}, Geval{0, 186, R::SW}, Geval{200, 200, R::SE},
                           Geval{15, 14, R::Geen}, Geval{100, 100, R::Geen}})
        EXPECT_EQ(LosseObjectGeometrie::BepaalHoek(g.x, g.y, 200, 200), g.hoek) << g.x << "," << g.y;
}

TEST(LosseObjectGeometrie, SlepenEnSchalen)
{
    // Dragging far beyond the edges stops at them: X at most 1 − 0.2, Y at least 0.
    const auto gesleept = LosseObjectGeometrie::Sleep(Vrij(0.1, 0.1, 0.2, 0.25), 1000, -500, 1000, 800);
    EXPECT_DOUBLE_EQ(gesleept.X, 0.8);
    EXPECT_DOUBLE_EQ(gesleept.Y, 0.0);
    EXPECT_EQ(gesleept.ZIndex, 2);

    // The south-east corner 100 right, 40 down: 0.3 by 0.3; far up-left: the minimum 40 × 40.
    const auto groter = LosseObjectGeometrie::Schaal(Vrij(0.1, 0.1, 0.2, 0.25), ResizeRichting::SE, 100, 40, 1000, 800,
                                                     40, 40, std::nullopt);
    EXPECT_NEAR(groter.Breedte, 0.3, 1e-12);
    EXPECT_NEAR(groter.Hoogte, 0.3, 1e-12);
    const auto kleinst = LosseObjectGeometrie::Schaal(Vrij(0.1, 0.1, 0.2, 0.25), ResizeRichting::SE, -1000, -1000, 1000,
                                                      800, 40, 40, std::nullopt);
    EXPECT_NEAR(kleinst.Breedte * 1000, 40, 1e-9);
    EXPECT_NEAR(kleinst.Hoogte * 800, 40, 1e-9);

    // North-west with a square ratio: 200 × 200 pixels at (500, 400), dragged 100 left and
    // 20 up: x 0.4, w 0.3, y 0.475, h 0.275; square: w = 0.275 · 800 / 1000 = 0.22, and
    // the bottom-right corner (0.7, 0.75) stays where it was.
    const auto vierkant =
        LosseObjectGeometrie::Schaal(Vrij(0.5, 0.5, 0.2, 0.25), ResizeRichting::NW, -100, -20, 1000, 800, 40, 40, 1.0);
    EXPECT_NEAR(vierkant.Breedte, 0.22, 1e-12);
    EXPECT_NEAR(vierkant.Hoogte, 0.275, 1e-12);
    EXPECT_NEAR(vierkant.X + vierkant.Breedte, 0.7, 1e-12);
    EXPECT_NEAR(vierkant.Y + vierkant.Hoogte, 0.75, 1e-12);
    EXPECT_NEAR(vierkant.Breedte * 1000, vierkant.Hoogte * 800, 1e-9);

    // A stored layout wider than the canvas: no interval to move in, and nothing fails.
    const auto breed = LosseObjectGeometrie::Sleep(Vrij(0, 0, 1.5, 0.5), 30, 0, 1000, 800);
    EXPECT_TRUE(std::isfinite(breed.X));
    const auto smal = LosseObjectGeometrie::Schaal(Vrij(0.9, 0.9, 0.01, 0.01), ResizeRichting::NW, 5, 5, 1000, 800, 200,
                                                   200, std::nullopt);
    EXPECT_TRUE(std::isfinite(smal.Breedte) && smal.Breedte > 0);
}

class MovableObjectHostScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1000, 800);
        QQmlComponent component(view.engine());
        component.setData(R"(
            import QtQuick
            import Vededuvezi
            Item {
                id: canvas
                property int drukken: 0
                Rectangle { objectName: "ander"; z: 5; width: 10; height: 10 }
                MovableObjectHost {
                    objectName: "host"
                    MouseArea { objectName: "inhoud"; onPressed: canvas.drukken++ }
                }
            })",
                          QUrl());
        root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view.setContent(QUrl(), &component, root);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        host = root->findChild<MovableObjectHost*>("host");
        ASSERT_TRUE(host);
    }

    QQuickView view;
    QQuickItem* root = nullptr;
    MovableObjectHost* host = nullptr;
};

TEST_F(MovableObjectHostScene, VolgtLayoutEnCanvas)
{
    host->SetLayout(Vrij(0.1, 0.1, 0.2, 0.25));
    EXPECT_EQ(host->position(), QPointF(100, 80));
    EXPECT_EQ(host->size(), QSizeF(200, 200));
    EXPECT_EQ(host->z(), 2);
    EXPECT_EQ(root->findChild<QQuickItem*>("inhoud")->size(), QSizeF(200, 200));
    view.resize(500, 400); // the canvas follows the window
    QCoreApplication::processEvents();
    EXPECT_EQ(host->position(), QPointF(50, 40));
    EXPECT_EQ(host->size(), QSizeF(100, 100));
}

TEST_F(MovableObjectHostScene, VasteLayoutBlijftStaan)
{
    LosseObjectLayout vast = Vrij(0.1, 0.1, 0.2, 0.25);
    vast.Modus = LayoutModus::Vast;
    host->SetLayout(vast);
    host->SetEditModus(true);
    EXPECT_FALSE(host->Bewerkbaar());
    EXPECT_FALSE(host->Druk({100, 100}, {200, 180}));
    EXPECT_EQ(host->CursorVoor(QPointF(5, 5)), Qt::ArrowCursor);
}

TEST_F(MovableObjectHostScene, DrukkenTiltEnSlepenSchrijftDeLayout)
{
    host->SetLayout(Vrij(0.1, 0.1, 0.2, 0.25));
    host->SetEditModus(true);
    EXPECT_EQ(host->CursorVoor(QPointF(100, 100)), Qt::SizeAllCursor);
    EXPECT_EQ(host->CursorVoor(QPointF(3, 3)), Qt::SizeFDiagCursor);
    // A press in the middle: above the other child (z 5) and dragging.
    ASSERT_TRUE(host->Druk({100, 100}, {200, 180}));
    EXPECT_EQ(host->z(), 6);
    EXPECT_EQ(host->ResizeHoek(), ResizeRichting::Geen);
    host->Beweeg({300, 260});
    EXPECT_DOUBLE_EQ(host->Layout().X, 0.2);
    EXPECT_DOUBLE_EQ(host->Layout().Y, 0.2);
    EXPECT_EQ(host->z(), 2); // the layout's own z-order again
    host->Laat();
    EXPECT_FALSE(host->Bezig());
    // A press in the south-east corner resizes.
    ASSERT_TRUE(host->Druk({195, 195}, {395, 355}));
    EXPECT_EQ(host->ResizeHoek(), ResizeRichting::SE);
    host->Beweeg({495, 355});
    EXPECT_DOUBLE_EQ(host->Layout().Breedte, 0.3);
    host->Laat();
}

// Outside editing the host draws nothing, so it has no contents (no picture or texture of the
// panel's size); a free layout in edit mode draws its frame and corners.
TEST_F(MovableObjectHostScene, HasContentsOnlyWhileEditable)
{
    const auto heeftInhoud = [this] { return host->flags().testFlag(QQuickItem::ItemHasContents); };
    host->SetLayout(Vrij(0.1, 0.1, 0.2, 0.25));
    EXPECT_FALSE(heeftInhoud());
    const auto hoekKleur = [this] { return view.grabWindow().pixelColor(102, 82); }; // the north-west corner
    EXPECT_EQ(hoekKleur(), QColor(Qt::white));
    host->SetEditModus(true);
    EXPECT_TRUE(heeftInhoud());
    // The corner drawn in the overlay's blue.
    const QColor hoek = hoekKleur();
    EXPECT_GT(hoek.blue(), hoek.red() + 60) << hoek.name().toStdString();
    LosseObjectLayout vast = Vrij(0.1, 0.1, 0.2, 0.25);
    vast.Modus = LayoutModus::Vast;
    host->SetLayout(vast);
    EXPECT_FALSE(heeftInhoud());
    host->SetLayout(Vrij(0.1, 0.1, 0.2, 0.25));
    EXPECT_TRUE(heeftInhoud());
    host->SetEditModus(false);
    EXPECT_FALSE(heeftInhoud());
}

TEST_F(MovableObjectHostScene, InBewerkingKrijgtDeInhoudGeenMuis)
{
    host->SetLayout(Vrij(0.1, 0.1, 0.2, 0.25));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 180));
    EXPECT_EQ(root->property("drukken").toInt(), 1);
    host->SetEditModus(true);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 180));
    QTest::mouseMove(&view, QPoint(300, 260));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(300, 260));
    EXPECT_EQ(root->property("drukken").toInt(), 1);
    EXPECT_NEAR(host->Layout().X, 0.2, 1e-9);
    EXPECT_NEAR(host->Layout().Y, 0.2, 1e-9);
}

} // namespace
} // namespace vdv
