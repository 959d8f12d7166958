#pragma once

// The world map of the local-space screen (LocalSpaceKaartTekening) as a Qt Quick item:
// the lines, the active place (x its longitude, y its latitude), the selected line and the
// projection. A new place centres the map on it (at zoom 6 from an overview, else at the
// zoom shown). Pointer, zoom and tiles as every world map has them (WereldkaartControl); a
// click near a line (within 8 pixels) selects it: the click sets `geselecteerdeLijn` and
// reports the line's index, or -1 on empty map. The map engine is the astrocartography
// map's: its map state, tile cache, the program's tile fetcher and the land outline.

#include "desktop/controls/LocalSpaceWaarden.h"
#include "desktop/controls/WereldkaartControl.h"
#include "rendering/wereldkaart/LocalSpaceKaartTekening.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vdv {

class LocalSpaceKaartControl : public vdv::WereldkaartControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::LocalSpaceLijnLijst lijnen READ Lijnen WRITE SetLijnen NOTIFY lijnenGewijzigd)
    Q_PROPERTY(QPointF actieveLocatie READ ActieveLocatie WRITE SetActieveLocatie NOTIFY actieveLocatieGewijzigd)

public:
    static constexpr int LocatieZoom = 6;

    explicit LocalSpaceKaartControl(QQuickItem* ouder = nullptr);

    void paint(QPainter* painter) override;

    const LocalSpaceLijnLijst& Lijnen() const { return lijnen_; }
    void SetLijnen(LocalSpaceLijnLijst lijnen);
    QPointF ActieveLocatie() const { return locatie_.value_or(QPointF()); }
    void SetActieveLocatie(QPointF lonLat);

    // Back to the active place at zoom 6.
    Q_INVOKABLE void naarActieveLocatie();

    LocalSpaceKaartMomentopname Momentopname() const;

signals:
    void lijnenGewijzigd();
    void actieveLocatieGewijzigd();

protected:
    int LijnBij(double x, double y) const override;

private:
    LocalSpaceLijnLijst lijnen_;
    std::optional<QPointF> locatie_;
};

} // namespace vdv
