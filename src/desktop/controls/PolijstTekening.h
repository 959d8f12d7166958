#pragma once

// A painted item that draws on the user-interface thread: in the polish step before each
// frame (updatePolish) it draws its picture with TekenOp into an image of its size at the
// window's pixel ratio; paint(), which the threaded render loop runs on its render thread,
// only copies that image. So no font, glyph cache or property of the item is ever used on
// the render thread (a font engine used by two threads at once crashed the bar charts).
// Every redraw goes through update(), which asks for a new polish; outside a window, where
// there is no polish step, the picture is drawn once one comes. A hidden item (or one in a
// hidden panel) keeps no picture and draws none, however often it is resized, and has no
// node in the scene graph (a painter node holds an image of the item's size besides its
// texture); it draws once it is shown. Once paint() has copied the picture the item lets go
// of its own: the painted item's image and texture hold it from then on, and a scene graph
// that loses them (a window hidden and shown again) has the picture drawn anew. The wheel and the small
// canvases beside it (DiagramControl) are such items.
//
// The painter node keeps one image of the item's size beside its texture. An image node
// with a texture made from each new picture does not save it: the previous texture lives
// until the next frame has been drawn, and so does the uploaded image, which the frame's
// commands hold, so a chart that follows the clock holds two textures instead.

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class PolijstTekening : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PolijstTekening(QQuickItem* ouder = nullptr) : QQuickPaintedItem(ouder) {}

    // Copies the picture drawn in the last polish step and lets go of it; nothing else
    // (render thread, while the user-interface thread waits).
    void paint(QPainter* painter) final;
    // Draws the picture at the item's size with `painter` now, on the calling thread (the
    // polish step; tests and benchmarks that draw into an image of their own).
    virtual void TekenOp(QPainter& painter) = 0;
    // Asks for the picture to be drawn anew before the next frame. It hides the painted
    // item's update() so that every redraw is drawn on this thread.
    void update();
    // Whether the item still holds a picture that paint() has not copied yet.
    bool HoudtBeeldVast() const { return !beeld_.isNull(); }

protected:
    // Sets up the painter of the polish step's image before TekenOp: antialiasing as the
    // item has it, text and scaled images smoothed.
    virtual void ZetTekenwijze(QPainter& painter) const;
    // Draws the picture (user-interface thread) and hands it to the scene graph.
    void updatePolish() override;
    // The painted item's node while the item is shown; none while it is hidden.
    QSGNode* updatePaintNode(QSGNode* oud, UpdatePaintNodeData* gegevens) override;
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;
    void itemChange(ItemChange wijziging, const ItemChangeData& waarde) override;

private:
    QImage beeld_;                    // the picture of the last polish step, until paint() has copied it
    QMetaObject::Connection herstel_; // the window's scene graph lost its textures: draw anew
};

} // namespace vdv
