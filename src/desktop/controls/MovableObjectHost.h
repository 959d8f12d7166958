#pragma once

// A panel of the chart dashboard on its canvas (the parent item): it places itself from its
// layout (fractions of the canvas, never below its minimum size, inside the canvas, stacked
// by the layout's z-order), sizes its content to itself, and follows every change of the
// canvas size. While `editModus` is on and its layout is free (Vrij), the user moves it by
// dragging it and resizes it by dragging a corner (14 × 14 zones, with the aspect ratio
// kept when `aspectRatioLock` is set); every step writes a new layout. Only then does it draw
// (a frame and the corners): otherwise it has no contents of its own, so no picture or texture. A press first raises
// it above the other panels; the next layout it writes brings its own z-order back. In
// edit mode the content gets no pointer events: the host takes them.
//
// A layout binds `layout` both ways: `layout: vm.gridLayout; onLayoutChanged: vm.gridLayout = layout`.

#include "desktop/controls/ControlWaarden.h"
#include "desktop/controls/LosseObjectGeometrie.h"

#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vdv {

class MovableObjectHost : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::LosseObjectLayout layout READ Layout WRITE SetLayout NOTIFY layoutGewijzigd)
    Q_PROPERTY(bool editModus READ EditModus WRITE SetEditModus NOTIFY editModusGewijzigd)
    Q_PROPERTY(QVariant aspectRatioLock READ AspectRatioLockWaarde WRITE SetAspectRatioLockWaarde NOTIFY
                   aspectRatioLockGewijzigd)
    Q_PROPERTY(QSizeF minimumSize READ MinimumSize WRITE SetMinimumSize NOTIFY minimumSizeGewijzigd)
    Q_PROPERTY(bool bewerkbaar READ Bewerkbaar NOTIFY bewerkbaarGewijzigd)
    Q_PROPERTY(bool bezig READ Bezig NOTIFY bezigGewijzigd)

public:
    static constexpr double HoekGrootte = LosseObjectGeometrie::HoekGrootte;

    explicit MovableObjectHost(QQuickItem* ouder = nullptr);

    const LosseObjectLayout& Layout() const noexcept { return layout_; }
    void SetLayout(const LosseObjectLayout& layout);
    bool EditModus() const noexcept { return editModus_; }
    void SetEditModus(bool aan);
    std::optional<double> AspectRatioLock() const noexcept { return verhouding_; }
    void SetAspectRatioLock(std::optional<double> verhouding);
    QVariant AspectRatioLockWaarde() const { return verhouding_ ? QVariant(*verhouding_) : QVariant(); }
    void SetAspectRatioLockWaarde(const QVariant& waarde);
    QSizeF MinimumSize() const { return minimum_; }
    void SetMinimumSize(const QSizeF& grootte);
    // Editing is possible: edit mode on and a free layout.
    bool Bewerkbaar() const noexcept { return editModus_ && layout_.Modus == LayoutModus::Vrij; }
    bool Bezig() const noexcept { return richting_ != Interactie::Geen; }
    ResizeRichting ResizeHoek() const noexcept { return resizeRichting_; }

    // Places the panel from its layout on the current canvas size.
    void AanpassenPositie();

    // The pointer (the event handlers call these): a press at a point of the host, moves
    // and the release at points of the canvas. Druk answers whether it took the press.
    bool Druk(QPointF inHost, QPointF opCanvas);
    void Beweeg(QPointF opCanvas);
    void Laat();
    // The cursor for a point in the host, or none.
    Qt::CursorShape CursorVoor(std::optional<QPointF> inHost) const;

    void paint(QPainter* painter) override;

signals:
    void layoutGewijzigd();
    void editModusGewijzigd();
    void aspectRatioLockGewijzigd();
    void minimumSizeGewijzigd();
    void bewerkbaarGewijzigd();
    void bezigGewijzigd();

protected:
    void itemChange(ItemChange wijziging, const ItemChangeData& waarde) override;
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    bool childMouseEventFilter(QQuickItem* kind, QEvent* event) override;

private:
    enum class Interactie { Geen, Slepen, Schalen };
    void VolgCanvas();
    void VulInhoud();
    // Whether it is editable changed: contents (the frame and the corners) only then.
    void ToonBewerkbaar();
    void ZetCursor(std::optional<QPointF> inHost);

    LosseObjectLayout layout_;
    bool editModus_ = false;
    std::optional<double> verhouding_;
    QSizeF minimum_{40, 40};
    QPointer<QQuickItem> canvas_;
    QMetaObject::Connection breedteVerbinding_, hoogteVerbinding_;
    Interactie richting_ = Interactie::Geen;
    ResizeRichting resizeRichting_ = ResizeRichting::Geen;
    QPointF startCanvas_;
    LosseObjectLayout layoutBijStart_;
};

} // namespace vdv
