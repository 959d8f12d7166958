#include "desktop/controls/LocalSpaceKaartControl.h"

#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "localization/astro/GraadOpmaak.h"
#include "platform/log/SternwaldLog.h"
#include "rendering/WielContext.h"
#include "rendering/wereldkaart/TileCache.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace vdv {

LocalSpaceKaartControl::LocalSpaceKaartControl(QQuickItem* ouder)
    : QQuickPaintedItem(ouder), cache_(std::make_shared<TileCache>())
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setClip(true);
}

LocalSpaceKaartControl::~LocalSpaceKaartControl()
{
    cache_->Dispose();
}

void LocalSpaceKaartControl::ZetTegelBron(std::shared_ptr<ITegelBron> bron)
{
    bron_ = std::move(bron);
    bronGezet_ = true;
    update();
}

void LocalSpaceKaartControl::SetLijnen(LocalSpaceLijnLijst lijnen)
{
    if (lijnen == lijnen_) return;
    lijnen_ = std::move(lijnen);
    emit lijnenGewijzigd();
    update();
}

void LocalSpaceKaartControl::SetActieveLocatie(QPointF lonLat)
{
    if (!std::isfinite(lonLat.x()) || !std::isfinite(lonLat.y())) return;
    if (locatie_ && *locatie_ == lonLat) return;
    locatie_ = lonLat;
    emit actieveLocatieGewijzigd();
    kaart_.CentreerOpLocatie(lonLat.y(), lonLat.x());
    Herteken();
}

void LocalSpaceKaartControl::SetGeselecteerdeLijn(int index)
{
    if (index == geselecteerd_) return;
    geselecteerd_ = index;
    emit geselecteerdeLijnGewijzigd();
    update();
}

void LocalSpaceKaartControl::SetProjectie(int projectie)
{
    const auto nieuw = projectie == 1 ? KaartProjectie::WebMercator : KaartProjectie::Equirectangular;
    if (kaart_.Projectie == nieuw) return;
    kaart_.Projectie = nieuw;
    emit projectieGewijzigd();
    update();
}

void LocalSpaceKaartControl::SetOmgeving(WielOmgeving* omgeving)
{
    if (omgeving_ == omgeving) return;
    omgeving_ = omgeving;
    emit omgevingGewijzigd();
    update();
}

void LocalSpaceKaartControl::Herteken()
{
    emit kaartGewijzigd();
    update();
}

void LocalSpaceKaartControl::zoomIn()
{
    kaart_.ZoomIn();
    Herteken();
}

void LocalSpaceKaartControl::zoomUit()
{
    kaart_.ZoomUit();
    Herteken();
}

void LocalSpaceKaartControl::zoomNaarLocatie(double lat, double lon, int zoom)
{
    if (!std::isfinite(lat) || !std::isfinite(lon)) return;
    kaart_.ZoomNaarLocatie(lat, lon, zoom);
    Herteken();
}

void LocalSpaceKaartControl::naarActieveLocatie()
{
    if (locatie_) zoomNaarLocatie(locatie_->y(), locatie_->x(), LocatieZoom);
}

LocalSpaceKaartMomentopname LocalSpaceKaartControl::Momentopname() const
{
    LocalSpaceKaartMomentopname b;
    b.Lijnen = lijnen_;
    b.HeeftLocatie = locatie_.has_value();
    b.LocatieLat = locatie_ ? locatie_->y() : 0.0;
    b.LocatieLon = locatie_ ? locatie_->x() : 0.0;
    b.Geselecteerd =
        geselecteerd_ >= 0 && static_cast<std::size_t>(geselecteerd_) < lijnen_.size() ? geselecteerd_ : -1;
    b.Zoom = kaart_.Zoom;
    b.Projectie = kaart_.Projectie;
    b.CenterLat = kaart_.CenterLat;
    b.CenterLon = kaart_.CenterLon;
    b.Breedte = static_cast<float>(width());
    b.Hoogte = static_cast<float>(height());
    b.Gesleept = gesleept_;
    b.Cache = cache_;
    if (bronGezet_)
        b.Bron = bron_.get();
    else if (kaart_.Projectie == KaartProjectie::WebMercator)
        b.Bron = TileFetcher::Gedeeld().get();
    QPointer<LocalSpaceKaartControl> zelf(const_cast<LocalSpaceKaartControl*>(this));
    b.Herteken = [zelf] {
        LocalSpaceKaartControl* control = zelf.data();
        if (control == nullptr) return;
        QMetaObject::invokeMethod(
            control,
            [zelf] {
                if (zelf) zelf->update();
            },
            Qt::QueuedConnection);
    };
    if (omgeving_) b.Lettertypen = omgeving_->Context()->Lettertypen;
    b.HeleGraden = [](double a) { return GraadOpmaak::HeleGraden(a); };
    try {
        b.Logger = SternwaldLog::Gedeeld();
    } catch (const std::exception&) {
        // No log file yet (a test without one): the frame logs nothing.
    }
    return b;
}

void LocalSpaceKaartControl::paint(QPainter* painter)
{
    if (painter == nullptr) return;
    LocalSpaceKaartTekening::Render(*painter, Momentopname());
}

void LocalSpaceKaartControl::wheelEvent(QWheelEvent* event)
{
    const QPointF p = event->position();
    kaart_.ZoomRondSchermpunt(event->angleDelta().y() > 0, p.x(), p.y(), width(), height());
    Herteken();
    event->accept();
}

void LocalSpaceKaartControl::mousePressEvent(QMouseEvent* event)
{
    ingedrukt_ = true;
    gesleept_ = false;
    drukPunt_ = event->position();
    drukLat_ = kaart_.CenterLat;
    drukLon_ = kaart_.CenterLon;
    event->accept();
}

void LocalSpaceKaartControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!ingedrukt_) return;
    const QPointF verschil = event->position() - drukPunt_;
    if (!gesleept_ && (std::abs(verschil.x()) > 4.0 || std::abs(verschil.y()) > 4.0)) gesleept_ = true;
    if (gesleept_) {
        kaart_.ZoomNaarLocatie(drukLat_, drukLon_, kaart_.Zoom);
        kaart_.PanPixels(verschil.x(), verschil.y(), width(), height());
        Herteken();
    }
    event->accept();
}

void LocalSpaceKaartControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (ingedrukt_ && !gesleept_) {
        const int index = LocalSpaceKaartTekening::ZoekDichtstbijzijnde(lijnen_, kaart_, event->position().x(),
                                                                        event->position().y(), width(), height());
        SetGeselecteerdeLijn(index);
        emit lijnGeklikt(index);
    }
    const bool wasGesleept = gesleept_;
    ingedrukt_ = false;
    gesleept_ = false;
    if (wasGesleept) update();
    event->accept();
}

void LocalSpaceKaartControl::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange && data.window == nullptr) cache_->Leeg();
    QQuickPaintedItem::itemChange(change, data);
}

} // namespace vdv
