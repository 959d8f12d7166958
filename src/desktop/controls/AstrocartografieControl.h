#pragma once

// The world map of the astrocartography screen: the chart's lines, optional overlay and
// cyclocartography lines, paran latitudes and the reference latitudes (equator, tropics,
// polar circles, named in the current language) over the land outline, with the tile
// server's tiles in the Web Mercator projection. Drag to pan (from 5 pixels on), wheel
// to zoom about the pointer, click near a line (6 pixels) to select it. The world always
// fills the view: the map zooms no further out than the zoom at which the world is as tall
// as the view, and pans no further north or south than its edges. Every frame paints a
// snapshot of the properties (AstrocartoTekening); tiles that arrive redraw it.

#include "core/wereldkaart/KaartToestand.h"
#include "desktop/controls/KaartWaarden.h"
#include "desktop/controls/WielOmgeving.h"
#include "localization/LocalizationService.h"

#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace vdv {

class ITegelBron;
class TileCache;

class AstrocartografieControl : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::LijnenPtr lijnen READ Lijnen WRITE SetLijnen NOTIFY lijnenGewijzigd)
    Q_PROPERTY(int kleurmodus READ Kleurmodus WRITE SetKleurmodus NOTIFY kleurmodusGewijzigd)
    Q_PROPERTY(
        int geselecteerdeLijn READ GeselecteerdeLijn WRITE SetGeselecteerdeLijn NOTIFY geselecteerdeLijnGewijzigd)
    Q_PROPERTY(int projectie READ Projectie WRITE SetProjectie NOTIFY projectieGewijzigd)
    Q_PROPERTY(bool referentieLijnenZichtbaar READ ReferentieLijnenZichtbaar WRITE SetReferentieLijnenZichtbaar NOTIFY
                   referentieLijnenZichtbaarGewijzigd)
    Q_PROPERTY(vdv::ParansPtr parans READ Parans WRITE SetParans NOTIFY paransGewijzigd)
    Q_PROPERTY(bool paransZichtbaar READ ParansZichtbaar WRITE SetParansZichtbaar NOTIFY paransZichtbaarGewijzigd)
    Q_PROPERTY(vdv::LijnenPtr overlayLijnen READ OverlayLijnen WRITE SetOverlayLijnen NOTIFY overlayLijnenGewijzigd)
    Q_PROPERTY(bool overlayActief READ OverlayActief WRITE SetOverlayActief NOTIFY overlayActiefGewijzigd)
    Q_PROPERTY(vdv::LijnenPtr ccgLijnen READ CcgLijnen WRITE SetCcgLijnen NOTIFY ccgLijnenGewijzigd)
    Q_PROPERTY(vdv::WielOmgeving* omgeving READ Omgeving WRITE SetOmgeving NOTIFY omgevingGewijzigd)
    Q_PROPERTY(int zoom READ Zoom NOTIFY kaartGewijzigd)
    // The part of the map that its labels leave free: the buttons a layout puts over it.
    Q_PROPERTY(QRectF labelVrij READ LabelVrij WRITE SetLabelVrij NOTIFY labelVrijGewijzigd)

public:
    explicit AstrocartografieControl(QQuickItem* ouder = nullptr);
    ~AstrocartografieControl() override;

    void paint(QPainter* painter) override;

    const LijnenPtr& Lijnen() const { return lijnen_; }
    void SetLijnen(LijnenPtr lijnen);
    int Kleurmodus() const { return kleurmodus_; }
    void SetKleurmodus(int modus);
    int GeselecteerdeLijn() const { return geselecteerd_; }
    void SetGeselecteerdeLijn(int index);
    int Projectie() const { return static_cast<int>(kaart_.Projectie); }
    void SetProjectie(int projectie);
    bool ReferentieLijnenZichtbaar() const { return referentie_; }
    void SetReferentieLijnenZichtbaar(bool aan);
    const ParansPtr& Parans() const { return parans_; }
    void SetParans(ParansPtr parans);
    bool ParansZichtbaar() const { return paransZichtbaar_; }
    void SetParansZichtbaar(bool aan);
    const LijnenPtr& OverlayLijnen() const { return overlay_; }
    void SetOverlayLijnen(LijnenPtr lijnen);
    bool OverlayActief() const { return overlayActief_; }
    void SetOverlayActief(bool aan);
    const LijnenPtr& CcgLijnen() const { return ccg_; }
    void SetCcgLijnen(LijnenPtr lijnen);
    WielOmgeving* Omgeving() const { return omgeving_; }
    void SetOmgeving(WielOmgeving* omgeving);
    int Zoom() const { return kaart_.Zoom; }
    QRectF LabelVrij() const { return labelVrij_; }
    void SetLabelVrij(QRectF rect);

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomUit();
    Q_INVOKABLE void zoomNaarLocatie(double lat, double lon, int zoom);

    const KaartToestand& Kaart() const { return kaart_; }
    // The source of tiles (the program's fetcher unless a test sets another; null: none).
    void ZetTegelBron(std::shared_ptr<ITegelBron> bron);
    const std::shared_ptr<TileCache>& Cache() const { return cache_; }
    // The frame as the next paint would draw it.
    AstrocartoMomentopname Momentopname() const;

signals:
    void lijnenGewijzigd();
    void kleurmodusGewijzigd();
    void geselecteerdeLijnGewijzigd();
    void projectieGewijzigd();
    void referentieLijnenZichtbaarGewijzigd();
    void paransGewijzigd();
    void paransZichtbaarGewijzigd();
    void overlayLijnenGewijzigd();
    void overlayActiefGewijzigd();
    void ccgLijnenGewijzigd();
    void omgevingGewijzigd();
    void kaartGewijzigd();
    void labelVrijGewijzigd();
    // A click without a drag: the index of the line nearest to it, or -1.
    void lijnGeklikt(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;

private:
    // The world fills the view (KaartToestand::Begrens), then a new frame.
    void Herteken();

    KaartToestand kaart_;
    LijnenPtr lijnen_, overlay_, ccg_;
    ParansPtr parans_;
    int kleurmodus_ = 0;
    int geselecteerd_ = -1;
    bool referentie_ = true;
    bool paransZichtbaar_ = false;
    bool overlayActief_ = false;
    QPointer<WielOmgeving> omgeving_;
    std::shared_ptr<TileCache> cache_;
    std::shared_ptr<ITegelBron> bron_;
    bool bronGezet_ = false;
    bool ingedrukt_ = false;
    bool gesleept_ = false;
    QPointF drukPunt_;
    QRectF labelVrij_;
    double drukLat_ = 0, drukLon_ = 0;
    LocalizationService::AbonnementId taalAbonnement_{};
};

} // namespace vdv
