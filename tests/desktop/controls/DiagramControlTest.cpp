// The small canvases draw on the user-interface thread: the polish step before a frame draws
// the picture into an image, and paint(), which the threaded render loop runs on its render
// thread, only copies that image and lets go of it. A paint on another thread never reaches
// the drawing (its fonts and glyph caches belong to the user-interface thread).

#include "desktop/controls/DiagramControl.h"

#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/WielVerf.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

// Fills its whole area in one colour and notes the threads it drew on.
class ProefDiagram final : public DiagramControl {
public:
    std::atomic<int> opGebruikersdraad{0};
    std::atomic<int> elders{0};

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override
    {
        ++(QThread::currentThread() == QCoreApplication::instance()->thread() ? opGebruikersdraad : elders);
        vlak.TekenRechthoek(WielRechthoek{0, 0, breedte, hoogte}, WielVerf::Vulling(0xFF2060C0u));
    }
    void Herteken() { update(); }

    // Whether the last scene-graph update left the control a node (render thread, while the
    // user-interface thread waits).
    std::atomic<bool> heeftKnoop{false};
    QSGNode* updatePaintNode(QSGNode* oud, UpdatePaintNodeData* gegevens) override
    {
        QSGNode* knoop = DiagramControl::updatePaintNode(oud, gegevens);
        heeftKnoop = knoop != nullptr;
        return knoop;
    }
};

// The diagram filling a shown window of 120 × 80.
void ToonIn(QQuickWindow& venster, ProefDiagram& diagram)
{
    venster.resize(120, 80);
    diagram.setParentItem(venster.contentItem());
    diagram.setSize(QSizeF(120, 80));
    venster.show();
}

TEST(DiagramControl, TekentOpDeGebruikersdraadEnPaintKopieertAlleenEenmaal)
{
    QQuickWindow venster;
    ProefDiagram diagram;
    ToonIn(venster, diagram);

    const QImage scherm = venster.grabWindow();
    ASSERT_FALSE(scherm.isNull());
    EXPECT_EQ(QColor(scherm.pixel(60, 40)), QColor(0x20, 0x60, 0xC0));
    const int getekend = diagram.opGebruikersdraad.load();
    EXPECT_GE(getekend, 1);
    EXPECT_EQ(diagram.elders.load(), 0);

    // The frame's paint() copied the picture and the control let go of its own: the painted
    // item holds the only copies. A paint() on another thread, as the render thread's, then
    // draws nothing of its own.
    EXPECT_FALSE(diagram.HoudtBeeldVast());
    QImage kopie(120, 80, QImage::Format_ARGB32_Premultiplied);
    kopie.fill(Qt::white);
    std::thread([&] {
        QPainter p(&kopie);
        diagram.paint(&p);
    }).join();
    EXPECT_EQ(diagram.elders.load(), 0);
    EXPECT_EQ(diagram.opGebruikersdraad.load(), getekend);
    EXPECT_EQ(QColor(kopie.pixel(60, 40)), QColor(Qt::white));

    // A redraw and a new size are drawn again in the next polish step.
    diagram.Herteken();
    diagram.setSize(QSizeF(100, 60));
    (void)venster.grabWindow();
    EXPECT_GT(diagram.opGebruikersdraad.load(), getekend);
    EXPECT_EQ(diagram.elders.load(), 0);
}

// A hidden control (its own visibility or a hidden parent's, as a panel switched off on the
// chart's canvas) draws nothing while the window is resized and has no node in the scene graph
// (a painter node would hold an image of its size), draws as soon as it is shown, and lets go
// of its node again when it is hidden.
TEST(DiagramControl, HiddenDrawsNothingAndHasNoNodeUntilShown)
{
    QQuickWindow venster;
    venster.resize(120, 80);
    QQuickItem paneel(venster.contentItem());
    ProefDiagram diagram;
    diagram.setParentItem(&paneel);
    diagram.setSize(QSizeF(120, 80));
    paneel.setVisible(false);
    venster.show();
    (void)venster.grabWindow();
    for (int stap = 0; stap < 3; ++stap) {
        diagram.setSize(QSizeF(110 - 8 * stap, 70 - 8 * stap));
        (void)venster.grabWindow();
    }
    EXPECT_EQ(diagram.opGebruikersdraad.load(), 0);
    EXPECT_FALSE(diagram.heeftKnoop.load());

    paneel.setVisible(true);
    const QImage scherm = venster.grabWindow();
    EXPECT_GE(diagram.opGebruikersdraad.load(), 1);
    EXPECT_EQ(QColor(scherm.pixel(40, 30)), QColor(0x20, 0x60, 0xC0));
    EXPECT_TRUE(diagram.heeftKnoop.load());

    for (QQuickItem* verborgen : {static_cast<QQuickItem*>(&paneel), static_cast<QQuickItem*>(&diagram)}) {
        verborgen->setVisible(false);
        const QImage zonder = venster.grabWindow();
        EXPECT_FALSE(diagram.heeftKnoop.load());
        EXPECT_NE(QColor(zonder.pixel(40, 30)), QColor(0x20, 0x60, 0xC0));
        verborgen->setVisible(true);
        EXPECT_EQ(QColor(venster.grabWindow().pixel(40, 30)), QColor(0x20, 0x60, 0xC0));
        EXPECT_TRUE(diagram.heeftKnoop.load());
    }
}

// The control keeps no picture once it is on screen: a window hidden and shown again, and a
// control moved to another window, show it all the same (drawn anew where the scene graph
// lost it), and never on another thread.
TEST(DiagramControl, PictureComesBackAfterHideAndInAnotherWindow)
{
    QQuickWindow venster;
    ProefDiagram diagram;
    ToonIn(venster, diagram);
    ASSERT_EQ(QColor(venster.grabWindow().pixel(60, 40)), QColor(0x20, 0x60, 0xC0));

    // A hidden window that keeps no scene graph: its nodes and textures go.
    venster.setPersistentSceneGraph(false);
    venster.setPersistentGraphics(false);
    venster.hide();
    QCoreApplication::processEvents();
    venster.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(QColor(venster.grabWindow().pixel(60, 40)), QColor(0x20, 0x60, 0xC0));

    QQuickWindow ander;
    ander.resize(120, 80);
    ander.show();
    diagram.setParentItem(ander.contentItem());
    EXPECT_EQ(QColor(ander.grabWindow().pixel(60, 40)), QColor(0x20, 0x60, 0xC0));
    EXPECT_EQ(diagram.elders.load(), 0);
}

} // namespace
} // namespace vdv
