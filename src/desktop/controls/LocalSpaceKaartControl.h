#pragma once

// The world map of the local-space screen (LocalSpaceKaartTekening) as a Qt Quick item:
// the lines, the active place (x its longitude, y its latitude), the selected line and the
// projection. A new place centres the map on it (at zoom 6 from an overview, else at the
// zoom shown). Drag to pan (from 5 pixels on, measured from the press), wheel to zoom about
// the pointer, click near a line (within 8 pixels) to select it: the click sets
// `geselecteerdeLijn` and reports the line's index, or -1 on empty map. The map engine is
// the astrocartography map's: its map state, tile cache, the program's tile fetcher and the
// land outline.

#include "core/wereldkaart/KaartToestand.h"
#include "desktop/controls/LocalSpaceWaarden.h"
#include "desktop/controls/WielOmgeving.h"
#include "rendering/wereldkaart/LocalSpaceKaartTekening.h"

#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace vdv {

class ITegelBron;
class TileCache;

class LocalSpaceKaartControl : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::LocalSpaceLijnLijst lijnen READ Lijnen WRITE SetLijnen NOTIFY lijnenGewijzigd)
    Q_PROPERTY(QPointF actieveLocatie READ ActieveLocatie WRITE SetActieveLocatie NOTIFY actieveLocatieGewijzigd)
    Q_PROPERTY(
        int geselecteerdeLijn READ GeselecteerdeLijn WRITE SetGeselecteerdeLijn NOTIFY geselecteerdeLijnGewijzigd)
    Q_PROPERTY(int projectie READ Projectie WRITE SetProjectie NOTIFY projectieGewijzigd)
    Q_PROPERTY(vdv::WielOmgeving* omgeving READ Omgeving WRITE SetOmgeving NOTIFY omgevingGewijzigd)
    Q_PROPERTY(int zoom READ Zoom NOTIFY kaartGewijzigd)

public:
    static constexpr int LocatieZoom = 6;

    explicit LocalSpaceKaartControl(QQuickItem* ouder = nullptr);
    ~LocalSpaceKaartControl() override;

    void paint(QPainter* painter) override;

    const LocalSpaceLijnLijst& Lijnen() const { return lijnen_; }
    void SetLijnen(LocalSpaceLijnLijst lijnen);
    QPointF ActieveLocatie() const { return locatie_.value_or(QPointF()); }
    void SetActieveLocatie(QPointF lonLat);
    int GeselecteerdeLijn() const { return geselecteerd_; }
    void SetGeselecteerdeLijn(int index);
    int Projectie() const { return static_cast<int>(kaart_.Projectie); }
    void SetProjectie(int projectie);
    WielOmgeving* Omgeving() const { return omgeving_; }
    void SetOmgeving(WielOmgeving* omgeving);
    int Zoom() const { return kaart_.Zoom; }

    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomUit();
    Q_INVOKABLE void zoomNaarLocatie(double lat, double lon, int zoom);
    // Back to the active place at zoom 6.
    Q_INVOKABLE void naarActieveLocatie();

    const KaartToestand& Kaart() const { return kaart_; }
    void ZetTegelBron(std::shared_ptr<ITegelBron> bron);
    const std::shared_ptr<TileCache>& Cache() const { return cache_; }
    LocalSpaceKaartMomentopname Momentopname() const;

signals:
    void lijnenGewijzigd();
    void actieveLocatieGewijzigd();
    void geselecteerdeLijnGewijzigd();
    void projectieGewijzigd();
    void omgevingGewijzigd();
    void kaartGewijzigd();
    // A click without a drag: the index of the line nearest to it, or -1.
    void lijnGeklikt(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Herteken();

    KaartToestand kaart_;
    LocalSpaceLijnLijst lijnen_;
    std::optional<QPointF> locatie_;
    int geselecteerd_ = -1;
    QPointer<WielOmgeving> omgeving_;
    std::shared_ptr<TileCache> cache_;
    std::shared_ptr<ITegelBron> bron_;
    bool bronGezet_ = false;
    bool ingedrukt_ = false;
    bool gesleept_ = false;
    QPointF drukPunt_;
    double drukLat_ = 0, drukLon_ = 0;
};

} // namespace vdv
