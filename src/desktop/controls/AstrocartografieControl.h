#pragma once

// The world map of the astrocartography screen: the chart's lines, optional overlay and
// cyclocartography lines, paran latitudes and the reference latitudes (equator, tropics,
// polar circles, named in the current language) over the land outline, with the tile
// server's tiles in the Web Mercator projection. Pointer, zoom and tiles as every world map
// has them (WereldkaartControl); a click near a line (6 pixels) selects it. The world always
// fills the view: the map zooms no further out than the zoom at which the world is as tall
// as the view, and pans no further north or south than its edges. Every frame paints a
// snapshot of the properties (AstrocartoTekening); tiles that arrive redraw it.

#include "desktop/controls/KaartWaarden.h"
#include "desktop/controls/WereldkaartControl.h"
#include "localization/LocalizationService.h"

#include <QPointF>
#include <QRectF>
#include <QtNumeric>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class AstrocartografieControl : public vdv::WereldkaartControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::LijnenPtr lijnen READ Lijnen WRITE SetLijnen NOTIFY lijnenGewijzigd)
    Q_PROPERTY(int kleurmodus READ Kleurmodus WRITE SetKleurmodus NOTIFY kleurmodusGewijzigd)
    Q_PROPERTY(bool referentieLijnenZichtbaar READ ReferentieLijnenZichtbaar WRITE SetReferentieLijnenZichtbaar NOTIFY
                   referentieLijnenZichtbaarGewijzigd)
    Q_PROPERTY(vdv::ParansPtr parans READ Parans WRITE SetParans NOTIFY paransGewijzigd)
    Q_PROPERTY(bool paransZichtbaar READ ParansZichtbaar WRITE SetParansZichtbaar NOTIFY paransZichtbaarGewijzigd)
    Q_PROPERTY(vdv::LijnenPtr overlayLijnen READ OverlayLijnen WRITE SetOverlayLijnen NOTIFY overlayLijnenGewijzigd)
    Q_PROPERTY(bool overlayActief READ OverlayActief WRITE SetOverlayActief NOTIFY overlayActiefGewijzigd)
    Q_PROPERTY(vdv::LijnenPtr ccgLijnen READ CcgLijnen WRITE SetCcgLijnen NOTIFY ccgLijnenGewijzigd)
    // The place the map marks (x the longitude, y the latitude); NaN: none.
    Q_PROPERTY(QPointF geboorteplaats READ Geboorteplaats WRITE SetGeboorteplaats NOTIFY geboorteplaatsGewijzigd)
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
    QPointF Geboorteplaats() const { return geboorteplaats_; }
    void SetGeboorteplaats(QPointF plaats);
    QRectF LabelVrij() const { return labelVrij_; }
    void SetLabelVrij(QRectF rect);

    // The frame as the next paint would draw it.
    AstrocartoMomentopname Momentopname() const;

signals:
    void lijnenGewijzigd();
    void kleurmodusGewijzigd();
    void referentieLijnenZichtbaarGewijzigd();
    void paransGewijzigd();
    void paransZichtbaarGewijzigd();
    void overlayLijnenGewijzigd();
    void overlayActiefGewijzigd();
    void ccgLijnenGewijzigd();
    void labelVrijGewijzigd();
    void geboorteplaatsGewijzigd();

protected:
    int LijnBij(double x, double y) const override;

private:
    LijnenPtr lijnen_, overlay_, ccg_;
    ParansPtr parans_;
    int kleurmodus_ = 0;
    bool referentie_ = true;
    bool paransZichtbaar_ = false;
    bool overlayActief_ = false;
    QRectF labelVrij_;
    QPointF geboorteplaats_{qQNaN(), qQNaN()};
    LocalizationService::AbonnementId taalAbonnement_{};
};

} // namespace vdv
