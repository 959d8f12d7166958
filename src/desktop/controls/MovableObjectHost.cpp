/*
 * Places a panel on its parent item, the canvas, from a layout in fractions, and lets the pointer
 * drag or resize it while it is editable. A press goes to Druk(), moves to Beweeg() and the
 * release to Laat(); presses on the contents come in through the child filter. Beweeg() makes a
 * new layout and passes it to SetLayout(), the same path that outside changes take. Changes in
 * canvas size, minimum size or parent place the panel again, and the children are kept at the
 * panel's size.
 */
#include "desktop/controls/MovableObjectHost.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// Red, green, blue and alpha; 220 of 255 lets a little of the contents show through.
const QColor OverlayKleur(90, 130, 230, 220);

} // namespace

MovableObjectHost::MovableObjectHost(QQuickItem* ouder) : QQuickPaintedItem(ouder)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    // Makes Qt offer the children's mouse events to childMouseEventFilter first, which edit mode
    // depends on.
    setFiltersChildMouseEvents(true);
    setAntialiasing(true);
    // Outside editing the host draws nothing: without contents it has no picture and no
    // texture of its size (the wheel's panel is as large as the wheel).
    setFlag(ItemHasContents, false);
    // A parent given to the constructor is set while the base class is being built, when this
    // class's itemChange cannot be reached yet, so the canvas is picked up here.
    VolgCanvas();
}

void MovableObjectHost::ToonBewerkbaar()
{
    // The flag goes first, because an item without contents has nothing for update() to repaint.
    setFlag(ItemHasContents, Bewerkbaar());
    update();
    emit bewerkbaarGewijzigd();
}

void MovableObjectHost::SetLayout(const LosseObjectLayout& layout)
{
    // Read before the layout is replaced, so that the repaint and signal for editability come only
    // when it really flips.
    const bool wasBewerkbaar = Bewerkbaar();
    layout_ = layout;
    AanpassenPositie();
    if (wasBewerkbaar != Bewerkbaar()) ToonBewerkbaar();
    emit layoutGewijzigd();
}

void MovableObjectHost::SetEditModus(bool aan)
{
    if (aan == editModus_) return;
    const bool wasBewerkbaar = Bewerkbaar();
    editModus_ = aan;
    // Comes after the mode is stored, because the cursor depends on Bewerkbaar().
    ZetCursor(std::nullopt);
    emit editModusGewijzigd();
    if (wasBewerkbaar != Bewerkbaar()) ToonBewerkbaar();
}

void MovableObjectHost::SetAspectRatioLock(std::optional<double> verhouding)
{
    if (verhouding == verhouding_) return;
    verhouding_ = verhouding;
    emit aspectRatioLockGewijzigd();
}

void MovableObjectHost::SetAspectRatioLockWaarde(const QVariant& waarde)
{
    // QML may pass undefined, null or something that is no number. Only a finite value above 0
    // sets a lock: 1.5 does, while 0, -2 and \"abc\" remove it.
    bool ok = false;
    const double v = waarde.isValid() && !waarde.isNull() ? waarde.toDouble(&ok) : 0.0;
    SetAspectRatioLock(ok && std::isfinite(v) && v > 0 ? std::optional<double>(v) : std::nullopt);
}

void MovableObjectHost::SetMinimumSize(const QSizeF& grootte)
{
    if (grootte == minimum_) return;
    minimum_ = grootte;
    AanpassenPositie();
    emit minimumSizeGewijzigd();
}

void MovableObjectHost::AanpassenPositie()
{
    if (!canvas_) return;
    const auto r =
        LosseObjectGeometrie::Plaats(layout_, canvas_->width(), canvas_->height(), minimum_.width(), minimum_.height());
    // A canvas without size gives no rectangle and the panel keeps its old place; the canvas's
    // next size change calls this again.
    if (!r) return;
    setPosition(QPointF(r->X, r->Y));
    setZ(layout_.ZIndex);
    setSize(QSizeF(r->Breedte, r->Hoogte));
}

void MovableObjectHost::VolgCanvas()
{
    // The connections to the former parent must go first, or its size changes would still trigger
    // placement here.
    disconnect(breedteVerbinding_);
    disconnect(hoogteVerbinding_);
    canvas_ = parentItem();
    if (!canvas_) return;
    breedteVerbinding_ = connect(canvas_, &QQuickItem::widthChanged, this, &MovableObjectHost::AanpassenPositie);
    hoogteVerbinding_ = connect(canvas_, &QQuickItem::heightChanged, this, &MovableObjectHost::AanpassenPositie);
    AanpassenPositie();
}

void MovableObjectHost::VulInhoud()
{
    for (QQuickItem* kind : childItems()) {
        kind->setPosition(QPointF(0, 0));
        kind->setSize(size());
    }
}

void MovableObjectHost::itemChange(ItemChange wijziging, const ItemChangeData& waarde)
{
    QQuickPaintedItem::itemChange(wijziging, waarde);
    if (wijziging == ItemParentHasChanged) VolgCanvas();
    // A new child does not change the panel's size, so geometryChange would not fit it to the
    // panel.
    if (wijziging == ItemChildAddedChange) VulInhoud();
}

void MovableObjectHost::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickPaintedItem::geometryChange(nieuw, oud);
    if (nieuw.size() != oud.size()) VulInhoud();
}

bool MovableObjectHost::Druk(QPointF inHost, QPointF opCanvas)
{
    if (!Bewerkbaar() || !canvas_) return false;
    // Starts at 0, so the pressed panel gets at least 1: with siblings at 2 and 5 it gets 6.
    double hoogste = 0;
    for (QQuickItem* kind : canvas_->childItems()) hoogste = std::max(hoogste, static_cast<double>(kind->z()));
    setZ(1 + hoogste);
    resizeRichting_ = LosseObjectGeometrie::BepaalHoek(inHost.x(), inHost.y(), width(), height());
    // The start point is kept in canvas coordinates, since the panel itself moves under the
    // pointer and its own coordinates would shift with it.
    startCanvas_ = opCanvas;
    layoutBijStart_ = layout_;
    richting_ = resizeRichting_ == ResizeRichting::Geen ? Interactie::Slepen : Interactie::Schalen;
    emit bezigGewijzigd();
    return true;
}

void MovableObjectHost::Beweeg(QPointF opCanvas)
{
    if (richting_ == Interactie::Geen || !canvas_) return;
    const double W = canvas_->width(), H = canvas_->height();
    const QPointF verschil = opCanvas - startCanvas_;
    // Each move is computed from the layout at the press plus the whole offset, not from the
    // previous step. Clamping therefore does not add up: a pointer that goes past an edge and
    // returns finds the panel at the same spot under it.
    const LosseObjectLayout nieuw =
        richting_ == Interactie::Slepen
            ? LosseObjectGeometrie::Sleep(layoutBijStart_, verschil.x(), verschil.y(), W, H)
            : LosseObjectGeometrie::Schaal(layoutBijStart_, resizeRichting_, verschil.x(), verschil.y(), W, H,
                                           minimum_.width(), minimum_.height(), verhouding_);
    SetLayout(nieuw);
}

void MovableObjectHost::Laat()
{
    // A release can arrive without a gesture, and then there is no change to signal.
    if (richting_ == Interactie::Geen) return;
    richting_ = Interactie::Geen;
    resizeRichting_ = ResizeRichting::Geen;
    emit bezigGewijzigd();
}

Qt::CursorShape MovableObjectHost::CursorVoor(std::optional<QPointF> inHost) const
{
    if (!Bewerkbaar()) return Qt::ArrowCursor;
    const ResizeRichting hoek =
        inHost ? LosseObjectGeometrie::BepaalHoek(inHost->x(), inHost->y(), width(), height()) : ResizeRichting::Geen;
    switch (hoek) {
    // Opposite corners share a diagonal: NW and SE resize along \"\\\", NE and SW along \"/\".
    case ResizeRichting::NW:
    case ResizeRichting::SE:
        return Qt::SizeFDiagCursor;
    case ResizeRichting::NE:
    case ResizeRichting::SW:
        return Qt::SizeBDiagCursor;
    case ResizeRichting::Geen:
        break;
    }
    return Qt::SizeAllCursor;
}

void MovableObjectHost::ZetCursor(std::optional<QPointF> inHost)
{
    setCursor(CursorVoor(inHost));
}

void MovableObjectHost::paint(QPainter* painter)
{
    if (!Bewerkbaar() || !painter) return;
    const double W = width(), H = height(), k = HoekGrootte;
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(OverlayKleur, 1.5);
    // At a pen width of 1.5 this makes dashes of 6 pixels with gaps of 4.5.
    pen.setDashPattern({4, 3}); // in pen widths
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Inset by half the pen width, so that the whole stroke falls inside the item.
    painter->drawRect(QRectF(0.75, 0.75, W - 1.5, H - 1.5));
    painter->setPen(Qt::NoPen);
    painter->setBrush(OverlayKleur);
    auto driehoek = [&](QPointF a, QPointF b, QPointF c) { painter->drawPolygon(QPolygonF({a, b, c})); };
    // A filled triangle in each corner, with sides of length k along the two edges that meet
    // there.
    driehoek({0, 0}, {k, 0}, {0, k});
    driehoek({W, 0}, {W, k}, {W - k, 0});
    driehoek({0, H}, {0, H - k}, {k, H});
    driehoek({W, H}, {W - k, H}, {W, H - k});
}

// ---- Events ---------------------------------------------------------------------------

void MovableObjectHost::mousePressEvent(QMouseEvent* event)
{
    const QPointF opCanvas = canvas_ ? mapToItem(canvas_, event->position()) : event->position();
    if (Druk(event->position(), opCanvas)) {
        event->accept();
    } else {
        // A press that starts no gesture is left to the items underneath.
        event->ignore();
    }
}

void MovableObjectHost::mouseMoveEvent(QMouseEvent* event)
{
    // Without a gesture a move only updates the cursor and is passed on.
    if (!Bezig()) {
        ZetCursor(event->position());
        event->ignore();
        return;
    }
    Beweeg(canvas_ ? mapToItem(canvas_, event->position()) : event->position());
    event->accept();
}

void MovableObjectHost::mouseReleaseEvent(QMouseEvent* event)
{
    Laat();
    ZetCursor(event->position());
    event->accept();
}

void MovableObjectHost::hoverMoveEvent(QHoverEvent* event)
{
    // During a gesture the cursor keeps its shape, even when the pointer leaves the corner zone
    // because the size has reached a bound.
    if (!Bezig()) ZetCursor(event->position());
    QQuickPaintedItem::hoverMoveEvent(event);
}

void MovableObjectHost::hoverLeaveEvent(QHoverEvent* event)
{
    if (!Bezig()) ZetCursor(std::nullopt);
    QQuickPaintedItem::hoverLeaveEvent(event);
}

bool MovableObjectHost::childMouseEventFilter(QQuickItem* kind, QEvent* event)
{
    // In edit mode the pointer moves the panel, not what it shows.
    if (!Bewerkbaar()) return QQuickPaintedItem::childMouseEventFilter(kind, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(event);
        // The event carries the child's coordinates; Druk() needs those of the host to find the
        // corner.
        const QPointF inHost = mapFromItem(kind, m->position());
        // The grab sends the following moves and the release to the host's own handlers, which
        // carry the gesture on and end it.
        if (Druk(inHost, canvas_ ? mapToItem(canvas_, inHost) : inHost)) grabMouse();
        // Swallowed whether or not a gesture began, so a button in the contents does not react
        // while editing.
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::HoverMove:
    case QEvent::HoverEnter:
        return true;
    default:
        return QQuickPaintedItem::childMouseEventFilter(kind, event);
    }
}

} // namespace vdv
