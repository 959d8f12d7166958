#pragma once

// The ruler trees of a chart, drawn from the hierarchy service's data. In the planet mode
// (`modus` 0) every point hangs under the planet that rules its sign, with the final
// dispositors and the members of a loop on the top row (a loop's members joined by an arc);
// in the house mode (1) every house hangs under the house its ruler stands in, the houses
// filled by their intensity when a heat map is chosen. Leaves get equal slots across the
// width (at least 30 pixels for planets, 38 for houses); a tree that does not fit runs past
// the edge; `inhoudBreedte` and `inhoudHoogte` say how large the canvas must be for the whole
// tree, room for the outer discs' rings and labels included, so a layout can scroll it.
// Without data it draws nothing; with empty trees a dash.

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/HeerschapWaarden.h"

#include <QColor>
#include <QSizeF>

namespace vdv {

class HierarchieCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::HierarchieDataPtr data READ Data WRITE SetData NOTIFY gewijzigd)
    Q_PROPERTY(int modus READ Modus WRITE SetModus NOTIFY gewijzigd)
    // The lens: 5 (evolutionary) draws the outer planets and the nodes larger.
    Q_PROPERTY(int lens READ Lens WRITE SetLens NOTIFY gewijzigd)
    // 0 none; any other mode fills the houses from `huisIntensiteiten`.
    Q_PROPERTY(int heatMapModus READ HeatMapModus WRITE SetHeatMapModus NOTIFY gewijzigd)
    Q_PROPERTY(
        vdv::HuisIntensiteitenPtr huisIntensiteiten READ HuisIntensiteiten WRITE SetHuisIntensiteiten NOTIFY gewijzigd)

    // The colour of the lines, rings and labels (the theme's text colour, so the trees read
    // on a light and on a dark theme); black at first.
    Q_PROPERTY(QColor voorgrond READ Voorgrond WRITE SetVoorgrond NOTIFY gewijzigd)
    // The accessibility palette of the heat fill: 0 none, 1 deuteranopia, 2 protanopia,
    // 3 tritanopia (another value is none), and high contrast.
    Q_PROPERTY(int kleurenblindModus READ KleurenblindModusWaarde WRITE SetKleurenblindModus NOTIFY gewijzigd)
    Q_PROPERTY(bool hoogContrast READ HoogContrast WRITE SetHoogContrast NOTIFY gewijzigd)
    // The size the whole tree needs; 0 without data or trees.
    Q_PROPERTY(qreal inhoudBreedte READ InhoudBreedte NOTIFY gewijzigd)
    Q_PROPERTY(qreal inhoudHoogte READ InhoudHoogte NOTIFY gewijzigd)

public:
    static constexpr float Boven = 28.0f;
    static constexpr int Evolutionair = 5;

    explicit HierarchieCanvas(QQuickItem* ouder = nullptr);

    const HierarchieDataPtr& Data() const noexcept { return data_; }
    void SetData(HierarchieDataPtr data);
    int Modus() const noexcept { return modus_; }
    void SetModus(int modus);
    int Lens() const noexcept { return lens_; }
    void SetLens(int lens);
    int HeatMapModus() const noexcept { return heatMap_; }
    void SetHeatMapModus(int modus);
    const HuisIntensiteitenPtr& HuisIntensiteiten() const noexcept { return intensiteiten_; }
    void SetHuisIntensiteiten(HuisIntensiteitenPtr intensiteiten);
    QColor Voorgrond() const { return voorgrond_; }
    void SetVoorgrond(const QColor& kleur);
    int KleurenblindModusWaarde() const noexcept { return kleurenblind_; }
    void SetKleurenblindModus(int modus);
    bool HoogContrast() const noexcept { return hoogContrast_; }
    void SetHoogContrast(bool aan);

    QSizeF InhoudMaat() const;
    qreal InhoudBreedte() const { return InhoudMaat().width(); }
    qreal InhoudHoogte() const { return InhoudMaat().height(); }

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

    // "I" … "XII"; another number as digits.
    static std::string RomeinsCijfer(int n);
    // Degrees in the sign, the sign's glyph and the minutes, both two digits, rounded to the minute
    // first (29°59.7' of a sign reads 00 of the next).
    static std::string FormatLongitudeKort(double lengte);

signals:
    void gewijzigd();

private:
    void TekenPlaneten(IWielTekenVlak& vlak, float breedte, float hoogte);
    void TekenHuizen(IWielTekenVlak& vlak, float breedte, float hoogte);

    HierarchieDataPtr data_;
    int modus_ = 0;
    int lens_ = 0;
    int heatMap_ = 0;
    HuisIntensiteitenPtr intensiteiten_;
    QColor voorgrond_ = QColor(0, 0, 0);
    int kleurenblind_ = 0;
    bool hoogContrast_ = false;
};

} // namespace vdv
