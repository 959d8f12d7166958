/*
 * Turns pointer, wheel and property changes into changes of the one map state, kaart_, from which
 * the derived maps paint. Changes to projection, zoom or centre end in Herteken, which bounds the
 * state where needed, signals and asks for a frame; selection, tile source and surroundings only
 * need a repaint. A press records the starting point and centre, moves pan from there, and the
 * release decides between click and drag.
 */
#include "desktop/controls/WereldkaartControl.h"

#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "platform/log/SternwaldLog.h"
#include "rendering/WielContext.h"
#include "rendering/wereldkaart/TileCache.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <exception>

namespace vdv {

WereldkaartControl::WereldkaartControl(Vulling vulling, Qt::MouseButtons knoppen, QQuickItem* ouder)
    : QQuickPaintedItem(ouder), vulling_(vulling), cache_(std::make_shared<TileCache>())
{
    setAntialiasing(true);
    setAcceptedMouseButtons(knoppen);
    setClip(true);
}

WereldkaartControl::~WereldkaartControl()
{
    // Cache() hands out shared ownership, so the cache object can outlive the map; it is therefore
    // disposed of here and not left to its last owner.
    cache_->Dispose();
}

void WereldkaartControl::ZetTegelBron(std::shared_ptr<ITegelBron> bron)
{
    bron_ = std::move(bron);
    // Remembered apart from the pointer, so that setting null means no tiles instead of a return
    // to the program's fetcher.
    bronGezet_ = true;
    update();
}

void WereldkaartControl::SetGeselecteerdeLijn(int index)
{
    if (index == geselecteerd_) return;
    geselecteerd_ = index;
    emit geselecteerdeLijnGewijzigd();
    update();
}

void WereldkaartControl::SetProjectie(int projectie)
{
    // Any value other than 1 selects the equirectangular projection, so 2 or -1 does too.
    const auto nieuw = projectie == 1 ? KaartProjectie::WebMercator : KaartProjectie::Equirectangular;
    if (kaart_.Projectie == nieuw) return;
    kaart_.Projectie = nieuw;
    emit projectieGewijzigd();
    Herteken();
}

void WereldkaartControl::SetOmgeving(WielOmgeving* omgeving)
{
    if (omgeving_ == omgeving) return;
    omgeving_ = omgeving;
    emit omgevingGewijzigd();
    update();
}

void WereldkaartControl::Herteken()
{
    // Bounded before the signal, so that listeners read the state that will be painted.
    if (vulling_ == Vulling::VultBeeld) kaart_.Begrens(width(), height());
    emit kaartGewijzigd();
    update();
}

void WereldkaartControl::zoomIn()
{
    kaart_.ZoomIn();
    Herteken();
}

void WereldkaartControl::zoomUit()
{
    kaart_.ZoomUit();
    Herteken();
}

void WereldkaartControl::zoomNaarLocatie(double lat, double lon, int zoom)
{
    // A NaN or infinite coordinate is dropped before it can reach the centre, from which later
    // pans and zooms start.
    if (!std::isfinite(lat) || !std::isfinite(lon)) return;
    kaart_.ZoomNaarLocatie(lat, lon, zoom);
    Herteken();
}

ITegelBron* WereldkaartControl::TegelBron() const
{
    if (bronGezet_) return bron_.get();
    // The program's fetcher is made when a map first shows tiles.
    if (kaart_.Projectie == KaartProjectie::WebMercator) return TileFetcher::Gedeeld().get();
    return nullptr;
}

std::function<void()> WereldkaartControl::HertekenVanuitAchtergrond() const
{
    QPointer<WereldkaartControl> zelf(const_cast<WereldkaartControl*>(this));
    return [zelf] {
        WereldkaartControl* control = zelf.data();
        if (control == nullptr) return;
        // Queued, so update() runs later from the event loop of the map's own thread, not in the
        // thread that delivers the tile.
        QMetaObject::invokeMethod(
            control,
            [zelf] {
                if (zelf) zelf->update();
            },
            Qt::QueuedConnection);
    };
}

std::shared_ptr<const WielLettertypen> WereldkaartControl::Lettertypen() const
{
    // The QPointer becomes null by itself when the surroundings are destroyed.
    if (!omgeving_) return nullptr;
    return omgeving_->Context()->Lettertypen;
}

std::shared_ptr<ISternwaldLogger> WereldkaartControl::Logger()
{
    try {
        return SternwaldLog::Gedeeld();
    } catch (const std::exception&) {
        // No log file yet (a test without one): the frame logs nothing.
        return nullptr;
    }
}

void WereldkaartControl::wheelEvent(QWheelEvent* event)
{
    const QPointF p = event->position();
    kaart_.ZoomRondSchermpunt(event->angleDelta().y() > 0, p.x(), p.y(), width(), height());
    Herteken();
    event->accept();
}

void WereldkaartControl::mousePressEvent(QMouseEvent* event)
{
    ingedrukt_ = true;
    gesleept_ = false;
    drukPunt_ = event->position();
    drukLat_ = kaart_.CenterLat;
    drukLon_ = kaart_.CenterLon;
    event->accept();
}

void WereldkaartControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!ingedrukt_) return;
    const QPointF verschil = event->position() - drukPunt_;
    // More than 4 pixels along either axis makes a drag: (4, 4) is still a click, (5, 0) is not.
    // Once set, the flag stays until the release, even if the pointer returns to its start.
    if (!gesleept_ && (std::abs(verschil.x()) > 4.0 || std::abs(verschil.y()) > 4.0)) gesleept_ = true;
    if (gesleept_) {
        // Back to the centre at the press before panning by the whole distance since then. Without
        // this, moves at 10 and 15 pixels would add up to 25 instead of 15.
        kaart_.ZoomNaarLocatie(drukLat_, drukLon_, kaart_.Zoom);
        kaart_.PanPixels(verschil.x(), verschil.y(), width(), height());
        Herteken();
    }
    event->accept();
}

void WereldkaartControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (ingedrukt_ && !gesleept_) {
        const int index = LijnBij(event->position().x(), event->position().y());
        // A click away from the lines gives -1 and clears the selection. lijnGeklikt follows even
        // when the index is unchanged, after the selection has been updated.
        SetGeselecteerdeLijn(index);
        emit lijnGeklikt(index);
    }
    // Kept before the flags are cleared, because the repaint must see gesleept_ as false.
    const bool wasGesleept = gesleept_;
    ingedrukt_ = false;
    gesleept_ = false;
    if (wasGesleept) update(); // the labels come back
    event->accept();
}

void WereldkaartControl::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickPaintedItem::geometryChange(nieuw, oud);
    // A change of position alone leaves the map as it is; a new size can break the bounds, so it
    // goes through Herteken.
    if (nieuw.size() != oud.size()) Herteken();
}

void WereldkaartControl::itemChange(ItemChange change, const ItemChangeData& data)
{
    // Leaving the window empties the cache without disposing of it, as the item may be placed in a
    // window again.
    if (change == ItemSceneChange && data.window == nullptr) cache_->Leeg();
    QQuickPaintedItem::itemChange(change, data);
}

} // namespace vdv
