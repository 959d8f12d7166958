#pragma once

// The timeline of the retrograde periods screen: one lane per planet of
// RetrogradeKleuren::Volgorde, a light bar for each shadow period and a full one for the
// retrograde motion itself, a grid of months (a year) or days (a month window, Mondays
// stronger) with their labels in a 22-pixel band at the top, and a dashed line at now.
//
// Without a window it shows the calendar year `jaar` in universal time; with both ends of
// the window set (`vensterVan`, `vensterTot`) it shows that window day by day; with only the
// start set, the year grid from the start to the end of `jaar`. Times outside the window
// stick to its edges. Month labels come from the texts (TijdasTeksten), so a language
// switch redraws them; lines and labels take the `voorgrond` colour with their own alphas,
// so the grid reads on a light and on a dark theme.

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/RetrogradePeriode.h"

#include <QColor>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

namespace vdv {

class RetrogradeTijdlijnCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::RetrogradePerioden perioden READ Perioden WRITE SetPerioden NOTIFY gewijzigd)
    Q_PROPERTY(int jaar READ Jaar WRITE SetJaar NOTIFY gewijzigd)
    // The window; the day grid counts days on the clock of the start's offset.
    Q_PROPERTY(vdv::TijdVenster venster READ Venster WRITE SetVensterWaarde NOTIFY gewijzigd)
    // Its ends in universal time; invalid: not set.
    Q_PROPERTY(QDateTime vensterVan READ VensterVanQt WRITE SetVensterVanQt NOTIFY gewijzigd)
    Q_PROPERTY(QDateTime vensterTot READ VensterTotQt WRITE SetVensterTotQt NOTIFY gewijzigd)
    // The moment of the now line; invalid: the clock.
    Q_PROPERTY(QDateTime nu READ NuQt WRITE SetNuQt NOTIFY gewijzigd)
    Q_PROPERTY(QColor voorgrond READ Voorgrond WRITE SetVoorgrond NOTIFY gewijzigd)
    // The colour of the now line, for a legend; the height of the scale band, for labels beside the lanes.
    Q_PROPERTY(QColor nuKleur READ NuKleur CONSTANT)
    Q_PROPERTY(qreal kopHoogte READ KopHoogteQt CONSTANT)

public:
    static constexpr float KopHoogte = 22.0f;
    static constexpr std::uint32_t NuArgb = 0xC8C80000u;

    explicit RetrogradeTijdlijnCanvas(QQuickItem* ouder = nullptr);

    RetrogradePerioden Perioden() const { return perioden_; }
    void SetPerioden(RetrogradePerioden perioden);
    int Jaar() const noexcept { return jaar_; }
    void SetJaar(int jaar);
    TijdVenster Venster() const { return {van_, tot_}; }
    void SetVensterWaarde(const TijdVenster& venster) { SetVenster(venster.Van, venster.Tot); }
    QDateTime VensterVanQt() const;
    void SetVensterVanQt(const QDateTime& moment);
    QDateTime VensterTotQt() const;
    void SetVensterTotQt(const QDateTime& moment);
    QDateTime NuQt() const;
    void SetNuQt(const QDateTime& moment);
    QColor Voorgrond() const { return voorgrond_; }
    void SetVoorgrond(const QColor& kleur);
    static QColor NuKleur() { return QColor::fromRgba(NuArgb); }
    static qreal KopHoogteQt() { return KopHoogte; }

    void SetVenster(std::optional<DateTimeOffset> van, std::optional<DateTimeOffset> tot);
    void SetNu(std::optional<DateTimeOffset> nu);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    void Gewijzigd();

    RetrogradePerioden perioden_;
    int jaar_;
    std::optional<DateTimeOffset> van_;
    std::optional<DateTimeOffset> tot_;
    std::optional<DateTimeOffset> nu_;
    QColor voorgrond_ = QColor(0, 0, 0);
};

} // namespace vdv
