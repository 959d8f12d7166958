/*
 * Gathers the compass settings into a snapshot for each paint and keeps the label anchors that the
 * drawing returns, so hovering is tested against what was last drawn. Wheel and drag leave the
 * stored zoom and shift alone: they emit proposed values, which take effect when they come back
 * through the setters. A drag suspends the tooltip, and losing the picture or the mouse grab ends
 * the drag. The anchors are shared between threads and guarded by a mutex.
 */
#include "desktop/controls/LocalSpaceKompasControl.h"

#include "core/format/Formatteer.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "rendering/WielContext.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

LocalSpaceKompasControl::LocalSpaceKompasControl(QQuickItem* ouder) : QQuickPaintedItem(ouder)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    QPointer<LocalSpaceKompasControl> zelf(this);
    // The callback holds a QPointer rather than a bare pointer, and tests it again inside the
    // invoked call, which is queued when the notice comes from another thread; the item may be
    // gone by then. invokeMethod makes update() run on the item's own thread.
    taalAbonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (eigenschap != "Strings" || !zelf) return;
        QMetaObject::invokeMethod(zelf.data(), [zelf] {
            if (zelf) zelf->update();
        });
    });
}

LocalSpaceKompasControl::~LocalSpaceKompasControl()
{
    LocalizationService::Instance().ZegGewijzigdOp(taalAbonnement_);
}

void LocalSpaceKompasControl::Wijzig()
{
    emit weergaveGewijzigd();
    update();
}

void LocalSpaceKompasControl::SetAzimuten(PuntAzimutLijst azimuten)
{
    if (azimuten == azimuten_) return;
    azimuten_ = std::move(azimuten);
    emit azimutenGewijzigd();
    update();
}

// Each setter made here ignores an unchanged value, which also stops a binding that writes the
// reported value back from looping. Values are stored as given; Momentopname corrects those the
// drawing cannot use.
#define VDV_ZETTER(Naam, type, veld)                                                                                   \
    void LocalSpaceKompasControl::Set##Naam(type waarde)                                                               \
    {                                                                                                                  \
        if (veld == waarde) return;                                                                                    \
        veld = std::move(waarde);                                                                                      \
        Wijzig();                                                                                                      \
    }
VDV_ZETTER(ToonHulpringen, bool, hulpringen_)
VDV_ZETTER(AantalKompasrichtingen, int, richtingen_)
VDV_ZETTER(Transparantie, double, transparantie_)
VDV_ZETTER(Rotatie, double, rotatie_)
VDV_ZETTER(Zoom, double, zoom_)
VDV_ZETTER(OffsetX, double, offsetX_)
VDV_ZETTER(OffsetY, double, offsetY_)
#undef VDV_ZETTER

void LocalSpaceKompasControl::SetAchtergrond(KompasBeeldPtr beeld)
{
    if (beeld == beeld_) return;
    beeld_ = std::move(beeld);
    // Without a picture there is nothing left to move, so a running drag ends; swapping in another
    // picture lets it continue.
    if (!beeld_) StopSlepen();
    Wijzig();
}

void LocalSpaceKompasControl::SetOmgeving(WielOmgeving* omgeving)
{
    if (omgeving_ == omgeving) return;
    omgeving_ = omgeving;
    Wijzig();
}

std::array<std::string, 4> LocalSpaceKompasControl::Kardinalen(const IAppStrings& teksten)
{
    const auto richtingen = teksten.Windrichtingen();
    std::array<std::string, 4> vier{"N", "E", "S", "W"};
    // The sixteen directions run clockwise in steps of 22.5 degrees, so indices 0, 4, 8 and 12 are
    // the cardinal ones. With any other count the English letters stay.
    if (richtingen.size() == 16)
        for (std::size_t i = 0; i < 4; ++i) vier[i] = richtingen[i * 4];
    return vier;
}

KompasMomentopname LocalSpaceKompasControl::Momentopname() const
{
    KompasMomentopname b;
    b.Azimuten = azimuten_;
    b.ToonHulpringen = hulpringen_;
    // Values in between are forced to one of the two layouts: 8 or less gives 8, while 9 or 12
    // gives 16.
    b.Richtingen = richtingen_ < 9 ? 8 : 16;
    b.Achtergrond = beeld_;
    b.Transparantie = transparantie_;
    b.Rotatie = rotatie_;
    // A zoom of zero, below zero or NaN fails the comparison and is drawn at 1.
    b.Zoom = zoom_ > 0 ? zoom_ : 1.0;
    b.OffsetX = offsetX_;
    b.OffsetY = offsetY_;
    b.Breedte = static_cast<float>(width());
    b.Hoogte = static_cast<float>(height());
    b.Kardinalen = Kardinalen(LocalizationService::Instance().Strings());
    b.HeleGraden = [](double a) { return GraadOpmaak::HeleGraden(a); };
    // The QPointer turns null when the environment is destroyed; the snapshot then keeps its
    // default fonts.
    if (omgeving_) b.Lettertypen = omgeving_->Context()->Lettertypen;
    return b;
}

void LocalSpaceKompasControl::paint(QPainter* painter)
{
    if (painter == nullptr) return;
    auto ankers = LocalSpaceKompasTekening::Render(*painter, Momentopname());
    // The lock is taken after the drawing, so a reader on the other thread waits for the move
    // alone and not for a whole frame.
    std::lock_guard slot(ankerSlot_);
    ankers_ = std::move(ankers);
}

std::vector<KompasAnker> LocalSpaceKompasControl::Ankers() const
{
    // Returns a copy made under the lock, so callers can go through it while a new frame replaces
    // the original.
    std::lock_guard slot(ankerSlot_);
    return ankers_;
}

QString LocalSpaceKompasControl::TooltipBij(double x, double y) const
{
    const auto ankers = Ankers();
    const KompasAnker* beste = nullptr;
    double besteAfstand = std::numeric_limits<double>::infinity();
    for (const auto& a : ankers) {
        const double afstand = std::hypot(a.X - x, a.Y - y);
        // The strict comparison lets the first of two equally near labels win.
        if (afstand < besteAfstand) {
            besteAfstand = afstand;
            beste = &a;
        }
    }
    // The limit itself is excluded: a label at 21.9 pixels answers, one at 22 does not. Before the
    // first frame the list is empty and the text is too.
    if (beste == nullptr || !(besteAfstand < TooltipAfstand)) return {};
    const auto& t = LocalizationService::Instance().Strings();
    return QString::fromStdString(AstroTeksten::PuntNaam(beste->Punt.Punt, t) + "\n" +
                                  FormatteerTekst(t.LocalSpaceAzimutFormaat(), beste->Punt.Azimut));
}

void LocalSpaceKompasControl::ZetTooltip(QString tekst)
{
    if (tekst == tooltip_) return;
    tooltip_ = std::move(tekst);
    emit tooltipGewijzigd();
}

void LocalSpaceKompasControl::StopSlepen()
{
    // A release, a lost grab and a removed picture all lead here; the early return keeps the end
    // of one drag from being signalled twice.
    if (!sleept_) return;
    sleept_ = false;
    unsetCursor();
    emit sleeptGewijzigd();
}

void LocalSpaceKompasControl::wheelEvent(QWheelEvent* event)
{
    if (!beeld_) {
        event->ignore();
        return;
    }
    // Qt reports 120 units for one wheel notch, and finer devices send fractions. From zoom 1, two
    // notches give 1.15 squared, about 1.32; from 9.5, one notch would give 10.93 and is held at
    // 10.
    const double stappen = event->angleDelta().y() / 120.0;
    const double nieuw = std::clamp((zoom_ > 0 ? zoom_ : 1.0) * std::pow(ZoomStap, stappen), MinZoom, MaxZoom);
    emit achtergrondGezoomd(nieuw);
    event->accept();
}

void LocalSpaceKompasControl::mousePressEvent(QMouseEvent* event)
{
    if (!beeld_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    sleept_ = true;
    // The pointer and shift at the press stay fixed during the drag, so each move gives a total
    // and no error builds up. With a shift of 10, a press at x 100 and the pointer now at 130, the
    // reported shift is 40.
    drukPunt_ = event->position();
    drukX_ = offsetX_;
    drukY_ = offsetY_;
    setCursor(Qt::SizeAllCursor);
    ZetTooltip({});
    emit sleeptGewijzigd();
    event->accept();
}

void LocalSpaceKompasControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!sleept_) return;
    const QPointF verschil = event->position() - drukPunt_;
    emit achtergrondVerschoven(drukX_ + verschil.x(), drukY_ + verschil.y());
    event->accept();
}

void LocalSpaceKompasControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sleept_) {
        event->ignore();
        return;
    }
    StopSlepen();
    event->accept();
}

void LocalSpaceKompasControl::mouseUngrabEvent()
{
    // The grab can be taken away without a release event; without this the item would stay in its
    // dragging state.
    StopSlepen();
}

void LocalSpaceKompasControl::hoverMoveEvent(QHoverEvent* event)
{
    if (sleept_) return;
    tooltipPlek_ = event->position();
    const QString tekst = TooltipBij(tooltipPlek_.x(), tooltipPlek_.y());
    // The position shares its notify signal with the text, and ZetTooltip stays silent for equal
    // text, so movement near the same label has to be signalled here.
    if (tekst == tooltip_ && !tekst.isEmpty()) {
        emit tooltipGewijzigd(); // the tip follows the pointer
        return;
    }
    ZetTooltip(tekst);
}

void LocalSpaceKompasControl::hoverLeaveEvent(QHoverEvent*)
{
    ZetTooltip({});
}

} // namespace vdv
