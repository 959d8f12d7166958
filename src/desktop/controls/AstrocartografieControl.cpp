#include "desktop/controls/AstrocartografieControl.h"

#include "core/wereldkaart/LijnTreffer.h"
#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "platform/log/SternwaldLog.h"
#include "rendering/wereldkaart/TileCache.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace vdv {

AstrocartografieControl::AstrocartografieControl(QQuickItem* ouder)
    : QQuickPaintedItem(ouder), cache_(std::make_shared<TileCache>())
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemIsFocusScope, false);
    setClip(true);
    QPointer<AstrocartografieControl> zelf(this);
    taalAbonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (eigenschap != "Strings" || !zelf) return;
        QMetaObject::invokeMethod(zelf.data(), [zelf] {
            if (zelf) zelf->update();
        });
    });
}

AstrocartografieControl::~AstrocartografieControl()
{
    LocalizationService::Instance().ZegGewijzigdOp(taalAbonnement_);
    cache_->Dispose();
}

void AstrocartografieControl::ZetTegelBron(std::shared_ptr<ITegelBron> bron)
{
    bron_ = std::move(bron);
    bronGezet_ = true;
    update();
}

#define VDV_ZETTER(Naam, type, veld, signaal)                                                                          \
    void AstrocartografieControl::Set##Naam(type waarde)                                                               \
    {                                                                                                                  \
        if (veld == waarde) return;                                                                                    \
        veld = std::move(waarde);                                                                                      \
        emit signaal();                                                                                                \
        update();                                                                                                      \
    }

VDV_ZETTER(Lijnen, LijnenPtr, lijnen_, lijnenGewijzigd)
VDV_ZETTER(Kleurmodus, int, kleurmodus_, kleurmodusGewijzigd)
VDV_ZETTER(GeselecteerdeLijn, int, geselecteerd_, geselecteerdeLijnGewijzigd)
VDV_ZETTER(ReferentieLijnenZichtbaar, bool, referentie_, referentieLijnenZichtbaarGewijzigd)
VDV_ZETTER(Parans, ParansPtr, parans_, paransGewijzigd)
VDV_ZETTER(ParansZichtbaar, bool, paransZichtbaar_, paransZichtbaarGewijzigd)
VDV_ZETTER(OverlayLijnen, LijnenPtr, overlay_, overlayLijnenGewijzigd)
VDV_ZETTER(OverlayActief, bool, overlayActief_, overlayActiefGewijzigd)
VDV_ZETTER(CcgLijnen, LijnenPtr, ccg_, ccgLijnenGewijzigd)
#undef VDV_ZETTER

void AstrocartografieControl::SetProjectie(int projectie)
{
    const auto nieuw = projectie == 1 ? KaartProjectie::WebMercator : KaartProjectie::Equirectangular;
    if (kaart_.Projectie == nieuw) return;
    kaart_.Projectie = nieuw;
    emit projectieGewijzigd();
    Herteken();
}

void AstrocartografieControl::SetLabelVrij(QRectF rect)
{
    if (labelVrij_ == rect) return;
    labelVrij_ = rect;
    emit labelVrijGewijzigd();
    update();
}

void AstrocartografieControl::SetOmgeving(WielOmgeving* omgeving)
{
    if (omgeving_ == omgeving) return;
    omgeving_ = omgeving;
    emit omgevingGewijzigd();
    update();
}

void AstrocartografieControl::Herteken()
{
    kaart_.Begrens(width(), height());
    emit kaartGewijzigd();
    update();
}

void AstrocartografieControl::zoomIn()
{
    kaart_.ZoomIn();
    Herteken();
}

void AstrocartografieControl::zoomUit()
{
    kaart_.ZoomUit();
    Herteken();
}

void AstrocartografieControl::zoomNaarLocatie(double lat, double lon, int zoom)
{
    if (!std::isfinite(lat) || !std::isfinite(lon)) return;
    kaart_.ZoomNaarLocatie(lat, lon, zoom);
    Herteken();
}

AstrocartoMomentopname AstrocartografieControl::Momentopname() const
{
    static const auto leeg = std::make_shared<const std::vector<AstrocartografieLijn>>();
    AstrocartoMomentopname b;
    b.Lijnen = lijnen_ ? lijnen_ : leeg;
    b.Kleurmodus = static_cast<AstrocartografieKleurmodus>(kleurmodus_);
    b.Geselecteerd = geselecteerd_;
    b.Zoom = kaart_.Zoom;
    b.Projectie = kaart_.Projectie;
    b.ReferentieLijnenZichtbaar = referentie_;
    b.Parans = parans_ ? parans_ : std::make_shared<const std::vector<Paran>>();
    b.ParansZichtbaar = paransZichtbaar_;
    b.Breedte = static_cast<float>(width());
    b.Hoogte = static_cast<float>(height());
    b.CenterLat = kaart_.CenterLat;
    b.CenterLon = kaart_.CenterLon;
    b.OverlayLijnen = overlayActief_ && overlay_ ? overlay_ : leeg;
    b.CcgLijnen = ccg_ ? ccg_ : leeg;
    b.Gesleept = gesleept_;
    b.LabelVrij = labelVrij_;
    const auto& t = LocalizationService::Instance().Strings();
    b.ReferentieNamen = {std::string(t.KaartReferentieEvenaar()), std::string(t.KaartReferentieKreeftskeerkring()),
                         std::string(t.KaartReferentieSteenbokskeerkring()),
                         std::string(t.KaartReferentieNoordpoolcirkel()),
                         std::string(t.KaartReferentieZuidpoolcirkel())};
    b.Cache = cache_;
    // The program's fetcher is made when a map first shows tiles.
    if (bronGezet_)
        b.Bron = bron_.get();
    else if (kaart_.Projectie == KaartProjectie::WebMercator)
        b.Bron = TileFetcher::Gedeeld().get();
    QPointer<AstrocartografieControl> zelf(const_cast<AstrocartografieControl*>(this));
    b.Herteken = [zelf] {
        AstrocartografieControl* control = zelf.data();
        if (control == nullptr) return;
        QMetaObject::invokeMethod(
            control,
            [zelf] {
                if (zelf) zelf->update();
            },
            Qt::QueuedConnection);
    };
    if (omgeving_) b.Lettertypen = omgeving_->Context()->Lettertypen;
    try {
        b.Logger = SternwaldLog::Gedeeld();
    } catch (const std::exception&) {
        // No log file yet (a test without one): the frame logs nothing.
    }
    return b;
}

void AstrocartografieControl::paint(QPainter* painter)
{
    if (painter == nullptr) return;
    AstrocartoTekening::Render(*painter, Momentopname());
}

void AstrocartografieControl::wheelEvent(QWheelEvent* event)
{
    const QPointF p = event->position();
    kaart_.ZoomRondSchermpunt(event->angleDelta().y() > 0, p.x(), p.y(), width(), height());
    Herteken();
    event->accept();
}

void AstrocartografieControl::mousePressEvent(QMouseEvent* event)
{
    ingedrukt_ = true;
    gesleept_ = false;
    drukPunt_ = event->position();
    drukLat_ = kaart_.CenterLat;
    drukLon_ = kaart_.CenterLon;
    event->accept();
}

void AstrocartografieControl::mouseMoveEvent(QMouseEvent* event)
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

void AstrocartografieControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (ingedrukt_ && !gesleept_) {
        static const std::vector<AstrocartografieLijn> geen;
        const int index = LijnTreffer::ZoekDichtstbijzijndeLijn(
            lijnen_ ? *lijnen_ : geen, kaart_, event->position().x(), event->position().y(), width(), height());
        SetGeselecteerdeLijn(index);
        emit lijnGeklikt(index);
    }
    const bool wasGesleept = gesleept_;
    ingedrukt_ = false;
    gesleept_ = false;
    if (wasGesleept) update(); // the labels come back
    event->accept();
}

void AstrocartografieControl::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickPaintedItem::geometryChange(nieuw, oud);
    if (nieuw.size() != oud.size()) Herteken();
}

void AstrocartografieControl::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange && data.window == nullptr) cache_->Leeg();
    QQuickPaintedItem::itemChange(change, data);
}

} // namespace vdv
