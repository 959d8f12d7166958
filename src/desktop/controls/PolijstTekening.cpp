#include "desktop/controls/PolijstTekening.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace vdv {

void PolijstTekening::update()
{
    polish();
    if (!window()) QQuickPaintedItem::update();
}

void PolijstTekening::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickPaintedItem::geometryChange(nieuw, oud);
    if (nieuw.size() != oud.size()) polish();
}

void PolijstTekening::itemChange(ItemChange wijziging, const ItemChangeData& waarde)
{
    QQuickPaintedItem::itemChange(wijziging, waarde);
    if (wijziging == ItemSceneChange) {
        QObject::disconnect(herstel_);
        if (waarde.window != nullptr)
            herstel_ = connect(
                waarde.window, &QQuickWindow::sceneGraphInvalidated, this, [this] { update(); }, Qt::QueuedConnection);
    }
    if (wijziging == ItemSceneChange || wijziging == ItemDevicePixelRatioHasChanged ||
        (wijziging == ItemVisibleHasChanged && waarde.boolValue))
        polish();
    // Hidden: the next frame drops the node, its image and its texture.
    if (wijziging == ItemVisibleHasChanged && !waarde.boolValue) QQuickPaintedItem::update();
}

void PolijstTekening::ZetTekenwijze(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, antialiasing());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PolijstTekening::updatePolish()
{
    QQuickPaintedItem::updatePolish();
    const qreal verhouding = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize maat(static_cast<int>(std::ceil(width() * verhouding)),
                     static_cast<int>(std::ceil(height() * verhouding)));
    QImage beeld;
    // A hidden item keeps no picture; it is drawn once it is shown (itemChange).
    if (!maat.isEmpty() && isVisible()) {
        beeld = QImage(maat, QImage::Format_ARGB32_Premultiplied);
        beeld.setDevicePixelRatio(verhouding);
        beeld.fill(Qt::transparent);
        QPainter painter(&beeld);
        ZetTekenwijze(painter);
        TekenOp(painter);
    }
    beeld_ = std::move(beeld);
    QQuickPaintedItem::update();
}

QSGNode* PolijstTekening::updatePaintNode(QSGNode* oud, UpdatePaintNodeData* gegevens)
{
    // As the painted item does for an item of no size: the node goes, and the next update of
    // a shown item makes a new one.
    if (!isVisible()) {
        delete oud;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(oud, gegevens);
}

void PolijstTekening::paint(QPainter* painter)
{
    if (!painter || !painter->isActive()) return;
    if (beeld_.isNull()) {
        // A repaint that no polish step preceded (the picture was let go): drawn anew for
        // the next frame, on the user-interface thread.
        if (isVisible() && width() > 0 && height() > 0)
            QMetaObject::invokeMethod(
                this, [this] { update(); }, Qt::QueuedConnection);
        return;
    }
    // The user-interface thread waits while the scene graph synchronises, so the image is
    // not replaced under this copy, nor read while it is let go.
    painter->drawImage(QPointF(0, 0), beeld_);
    beeld_ = QImage();
}

} // namespace vdv
