#pragma once

// The local-space compass (LocalSpaceKompasTekening) as a Qt Quick item: the points'
// azimuths, the guide rings, 8 or 16 directions and the background picture with its
// opacity, rotation, zoom and shift. The cardinal letters are the interface language's
// (north, east, south and west of its sixteen wind directions). While a picture is shown the
// wheel zooms it (×1.15 a notch, 0.2 to 10) and a drag with the left button moves it; both
// are reported (`achtergrondGezoomd`, `achtergrondVerschoven`) for the view model to take,
// the control itself keeps what it is given. The pointer near a label (within 22 pixels)
// names its point and azimuth in `tooltipTekst`.

#include "desktop/controls/LocalSpaceWaarden.h"
#include "desktop/controls/WielOmgeving.h"
#include "localization/LocalizationService.h"
#include "rendering/localspace/LocalSpaceKompasTekening.h"

#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <mutex>
#include <vector>

namespace vdv {

class LocalSpaceKompasControl : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::PuntAzimutLijst azimuten READ Azimuten WRITE SetAzimuten NOTIFY azimutenGewijzigd)
    Q_PROPERTY(bool toonHulpringen READ ToonHulpringen WRITE SetToonHulpringen NOTIFY weergaveGewijzigd)
    Q_PROPERTY(
        int aantalKompasrichtingen READ AantalKompasrichtingen WRITE SetAantalKompasrichtingen NOTIFY weergaveGewijzigd)
    Q_PROPERTY(vdv::KompasBeeldPtr achtergrond READ Achtergrond WRITE SetAchtergrond NOTIFY weergaveGewijzigd)
    Q_PROPERTY(double achtergrondTransparantie READ Transparantie WRITE SetTransparantie NOTIFY weergaveGewijzigd)
    Q_PROPERTY(double achtergrondRotatie READ Rotatie WRITE SetRotatie NOTIFY weergaveGewijzigd)
    Q_PROPERTY(double achtergrondZoom READ Zoom WRITE SetZoom NOTIFY weergaveGewijzigd)
    Q_PROPERTY(double achtergrondOffsetX READ OffsetX WRITE SetOffsetX NOTIFY weergaveGewijzigd)
    Q_PROPERTY(double achtergrondOffsetY READ OffsetY WRITE SetOffsetY NOTIFY weergaveGewijzigd)
    Q_PROPERTY(vdv::WielOmgeving* omgeving READ Omgeving WRITE SetOmgeving NOTIFY weergaveGewijzigd)
    // The point under the pointer ("Mars\nAzimut 123,4°"); empty when none.
    Q_PROPERTY(QString tooltipTekst READ TooltipTekst NOTIFY tooltipGewijzigd)
    Q_PROPERTY(bool tooltipOpen READ TooltipOpen NOTIFY tooltipGewijzigd)
    Q_PROPERTY(QPointF tooltipPositie READ TooltipPositie NOTIFY tooltipGewijzigd)
    Q_PROPERTY(bool sleept READ Sleept NOTIFY sleeptGewijzigd)

public:
    static constexpr double ZoomStap = 1.15;
    static constexpr double MinZoom = 0.2;
    static constexpr double MaxZoom = 10.0;
    static constexpr double TooltipAfstand = 22.0;

    explicit LocalSpaceKompasControl(QQuickItem* ouder = nullptr);
    ~LocalSpaceKompasControl() override;

    void paint(QPainter* painter) override;

    const PuntAzimutLijst& Azimuten() const { return azimuten_; }
    void SetAzimuten(PuntAzimutLijst azimuten);
    bool ToonHulpringen() const { return hulpringen_; }
    void SetToonHulpringen(bool aan);
    int AantalKompasrichtingen() const { return richtingen_; }
    void SetAantalKompasrichtingen(int n);
    const KompasBeeldPtr& Achtergrond() const { return beeld_; }
    void SetAchtergrond(KompasBeeldPtr beeld);
    double Transparantie() const { return transparantie_; }
    void SetTransparantie(double v);
    double Rotatie() const { return rotatie_; }
    void SetRotatie(double v);
    double Zoom() const { return zoom_; }
    void SetZoom(double v);
    double OffsetX() const { return offsetX_; }
    void SetOffsetX(double v);
    double OffsetY() const { return offsetY_; }
    void SetOffsetY(double v);
    WielOmgeving* Omgeving() const { return omgeving_; }
    void SetOmgeving(WielOmgeving* omgeving);
    QString TooltipTekst() const { return tooltip_; }
    bool TooltipOpen() const { return !tooltip_.isEmpty(); }
    QPointF TooltipPositie() const { return tooltipPlek_; }
    bool Sleept() const { return sleept_; }

    // The frame as the next paint would draw it.
    KompasMomentopname Momentopname() const;
    // North, east, south and west of the language's sixteen wind directions.
    static std::array<std::string, 4> Kardinalen(const IAppStrings& teksten);
    // The tooltip for the pointer at (x, y) against the labels of the last frame.
    QString TooltipBij(double x, double y) const;
    // The labels' anchors of the last frame drawn.
    std::vector<KompasAnker> Ankers() const;

signals:
    void azimutenGewijzigd();
    void weergaveGewijzigd();
    void tooltipGewijzigd();
    void sleeptGewijzigd();
    void achtergrondGezoomd(double zoom);
    void achtergrondVerschoven(double offsetX, double offsetY);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void Wijzig();
    void ZetTooltip(QString tekst);
    void StopSlepen();

    PuntAzimutLijst azimuten_;
    bool hulpringen_ = false;
    int richtingen_ = 16;
    KompasBeeldPtr beeld_;
    double transparantie_ = 0.5;
    double rotatie_ = 0.0;
    double zoom_ = 1.0;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
    QPointer<WielOmgeving> omgeving_;
    QString tooltip_;
    QPointF tooltipPlek_;
    bool sleept_ = false;
    QPointF drukPunt_;
    double drukX_ = 0, drukY_ = 0;
    // Written by the thread that paints, read on the user-interface thread.
    mutable std::mutex ankerSlot_;
    std::vector<KompasAnker> ankers_;
    LocalizationService::AbonnementId taalAbonnement_{};
};

} // namespace vdv
