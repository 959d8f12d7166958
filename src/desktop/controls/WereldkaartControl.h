#pragma once

// The base of the world maps (astrocartography, local space): a painted item over the map
// state (KaartToestand) with the projection, the zoom buttons, the tile cache and the tile
// source (the program's fetcher unless a test sets another), and the pointer: drag to pan
// (from 5 pixels on, measured from the press), wheel to zoom about the pointer, click to
// select the line nearest to the click (LijnBij of the map that derives from it). A map that
// fills the view never zooms out past a world as tall as the view nor pans past its edges
// (KaartToestand::Begrens). Each map paints a snapshot of its own; VulKaartvelden fills the
// fields the snapshots share.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/wereldkaart/KaartToestand.h"
#include "desktop/controls/WielOmgeving.h"

#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace vdv {

class ITegelBron;
class TileCache;
class WielLettertypen;

class WereldkaartControl : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(
        int geselecteerdeLijn READ GeselecteerdeLijn WRITE SetGeselecteerdeLijn NOTIFY geselecteerdeLijnGewijzigd)
    Q_PROPERTY(int projectie READ Projectie WRITE SetProjectie NOTIFY projectieGewijzigd)
    Q_PROPERTY(vdv::WielOmgeving* omgeving READ Omgeving WRITE SetOmgeving NOTIFY omgevingGewijzigd)
    Q_PROPERTY(int zoom READ Zoom NOTIFY kaartGewijzigd)

public:
    ~WereldkaartControl() override;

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

    const KaartToestand& Kaart() const { return kaart_; }
    // The source of tiles (the program's fetcher unless a test sets another; null: none).
    void ZetTegelBron(std::shared_ptr<ITegelBron> bron);
    const std::shared_ptr<TileCache>& Cache() const { return cache_; }

signals:
    void geselecteerdeLijnGewijzigd();
    void projectieGewijzigd();
    void omgevingGewijzigd();
    void kaartGewijzigd();
    // A click without a drag: the index of the line nearest to it, or -1.
    void lijnGeklikt(int index);

protected:
    enum class Vulling { VultBeeld, Vrij };

    WereldkaartControl(Vulling vulling, Qt::MouseButtons knoppen, QQuickItem* ouder);

    // The index of the line nearest to the view point (x, y), or -1.
    virtual int LijnBij(double x, double y) const = 0;

    // The map state changed: bounded where the map fills the view, then a new frame.
    void Herteken();
    KaartToestand& BewerkKaart() { return kaart_; }
    bool Gesleept() const { return gesleept_; }

    // The fields every map's snapshot has: view, map state, tiles, fonts and log.
    template <class Beeld> void VulKaartvelden(Beeld& b) const
    {
        b.Zoom = kaart_.Zoom;
        b.Projectie = kaart_.Projectie;
        b.CenterLat = kaart_.CenterLat;
        b.CenterLon = kaart_.CenterLon;
        b.Breedte = static_cast<float>(width());
        b.Hoogte = static_cast<float>(height());
        b.Gesleept = gesleept_;
        b.Cache = cache_;
        b.Bron = TegelBron();
        b.Herteken = HertekenVanuitAchtergrond();
        b.Lettertypen = Lettertypen();
        b.Logger = Logger();
    }

    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;

private:
    ITegelBron* TegelBron() const;
    // A redraw that any thread may ask for (a tile that arrived); it does nothing once the
    // map is gone.
    std::function<void()> HertekenVanuitAchtergrond() const;
    std::shared_ptr<const WielLettertypen> Lettertypen() const;
    static std::shared_ptr<ISternwaldLogger> Logger();

    Vulling vulling_;
    KaartToestand kaart_;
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
