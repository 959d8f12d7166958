#pragma once

// The chart wheel on screen: draws a ChartRenderData with the display settings through
// the wheel renderer, zooms with the mouse wheel (0.5 to 3.0 in steps of 0.1), pans by
// dragging, resets on a double-click, and shows a tooltip for the planet, fixed star,
// mirror point or zodiac sign under the pointer. Fonts, logger, texts, number format and
// the Ophiuchus mode come from the wheel context the control is given (SetContext, or
// from QML the `omgeving` property); a control that was given none uses a default context
// of its own, never one shared with other controls.
//
// The wheel is drawn on the user-interface thread, in the polish step before each frame,
// and paint() on the render thread only copies it (PolijstTekening); a test or benchmark
// draws with TekenOp. The three hit lists cross only as whole read-only lists, published
// with a release store and read once per event with an acquire load.
//
// A new chart that would draw the picture on screen again (a chart that follows the clock,
// from one second to the next) keeps that picture: every line, ring and glyph would move by
// less than a quarter of a device pixel at the wheel's rim (ZelfdeBeeldMarge), every text
// (the degree and minute of a point where the wheel shows them, a caption) and every mark
// (retrograde, stationary, an aspect, a highlight) would be the same; the aspects may come in
// another order. The hit lists then carry the new positions at the places drawn, so a tooltip
// or a click reports the chart shown in the tables; the picture is drawn anew once the chart
// has moved further from the one drawn. The same value given again is drawn again.
//
// From QML: `chartData` and `settings` take the values a view model hands out (see
// ControlWaarden.h). `hoveredPlanet` is the point under the pointer: the control sets it
// as the pointer moves, and a layout may set it too. `selectedPlanet` is only set from
// outside; a click that did not drag reports the planet under the pointer (or none) with
// `puntAangeklikt`, and the layout decides what becomes selected. Both points are ringed
// where the last drawing pass put their glyphs, the selected one more strongly. The tooltip is
// shown by the layout (Horoscoopwiel.qml) from `tooltipTekst`, `tooltipOpen`, its colours
// and `tooltipPositie`: a mirror point's tooltip has a background colour, the others none.

#include "core/rendering/ChartRenderData.h"
#include "core/rendering/PlaneetHit.h"
#include "core/rendering/SpiegelHit.h"
#include "core/rendering/SterHit.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/controls/PolijstTekening.h"
#include "desktop/controls/WielOmgeving.h"
#include "rendering/WielContext.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vdv {

class ChartWheelControl : public vdv::PolijstTekening {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double zoom READ Zoom NOTIFY weergaveGewijzigd)
    Q_PROPERTY(QPointF panOffset READ PanOffset NOTIFY weergaveGewijzigd)
    Q_PROPERTY(QString tooltipTekst READ TooltipTekst NOTIFY tooltipGewijzigd)
    Q_PROPERTY(bool tooltipOpen READ TooltipOpen NOTIFY tooltipGewijzigd)
    Q_PROPERTY(QColor tooltipAchtergrond READ TooltipAchtergrond NOTIFY tooltipGewijzigd)
    Q_PROPERTY(QColor tooltipTekstKleur READ TooltipTekstKleur NOTIFY tooltipGewijzigd)
    Q_PROPERTY(vdv::ChartRenderDataPtr chartData READ ChartData WRITE SetChartData NOTIFY chartDataGewijzigd)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr settings READ Settings WRITE SetSettings NOTIFY settingsGewijzigd)
    Q_PROPERTY(vdv::OptionelePuntPositie selectedPlanet READ SelectedPlanet WRITE SetSelectedPlanet NOTIFY
                   selectedPlanetGewijzigd)
    Q_PROPERTY(
        vdv::OptionelePuntPositie hoveredPlanet READ HoveredPlanet WRITE SetHoveredPlanet NOTIFY hoveredPlanetGewijzigd)
    Q_PROPERTY(QString hoveredPlanetNaam READ HoveredPlanetNaam NOTIFY hoveredPlanetGewijzigd)
    Q_PROPERTY(QPointF tooltipPositie READ TooltipPositie NOTIFY tooltipGewijzigd)
    Q_PROPERTY(vdv::WielOmgeving* omgeving READ Omgeving WRITE SetOmgeving NOTIFY omgevingGewijzigd)

public:
    static constexpr double ZoomMin = 0.5;
    static constexpr double ZoomMax = 3.0;
    static constexpr double ZoomStep = 0.1;
    static constexpr double HoverStraal = 24.0;
    // A press that moves further than this before its release is a drag, not a click.
    static constexpr double KlikSpeling = 4.0;

    // The bordered mirror-point tooltip: its text and its two colours.
    struct SpiegelTooltip {
        QString Tekst;
        QColor Achtergrond;
        QColor TekstKleur;
    };

    explicit ChartWheelControl(QQuickItem* ouder = nullptr);

    // Draws the wheel at the control's size with `painter` now, on the calling thread (the
    // polish step; tests and benchmarks that draw into an image of their own).
    void TekenOp(QPainter& painter) override;

    // ---- Properties --------------------------------------------------------------------
    std::shared_ptr<const ChartRenderData> ChartData() const { return data_; }
    void SetChartData(std::shared_ptr<const ChartRenderData> data);
    std::shared_ptr<const ChartDisplaySettings> Settings() const { return settings_; }
    void SetSettings(std::shared_ptr<const ChartDisplaySettings> settings);
    // Never null; a null argument gives the control a fresh default context.
    const std::shared_ptr<const WielContext>& Context() const { return context_; }
    void SetContext(std::shared_ptr<const WielContext> context);
    WielOmgeving* Omgeving() const { return omgeving_; }
    void SetOmgeving(WielOmgeving* omgeving);
    const OptionelePuntPositie& HoveredPlanet() const { return hoveredPlanet_; }
    void SetHoveredPlanet(OptionelePuntPositie positie);
    // Set from outside only; the control rings it and never changes it.
    const OptionelePuntPositie& SelectedPlanet() const { return selectedPlanet_; }
    void SetSelectedPlanet(OptionelePuntPositie positie);

    double Zoom() const { return zoom_; }
    QPointF PanOffset() const { return panOffset_; }
    QString TooltipTekst() const { return tooltipTekst_; }
    bool TooltipOpen() const { return tooltipOpen_; }
    QColor TooltipAchtergrond() const { return tooltipAchtergrond_; }
    QColor TooltipTekstKleur() const { return tooltipTekstKleur_; }
    // Where the pointer was when the tooltip was last set, in control pixels.
    QPointF TooltipPositie() const { return tooltipPositie_; }
    QString HoveredPlanetNaam() const;
    // The cached mirror-point tooltip (identity shows reuse).
    std::shared_ptr<const SpiegelTooltip> HuidigeSpiegelTooltip() const { return spiegelTooltip_; }

    // The hit lists of the last drawing pass, in control pixels.
    std::shared_ptr<const std::vector<PlaneetHit>> PlaneetHits() const
    {
        return planeetHits_.load(std::memory_order_acquire);
    }
    std::shared_ptr<const std::vector<SterHit>> SterHits() const { return sterHits_.load(std::memory_order_acquire); }
    std::shared_ptr<const std::vector<SpiegelHit>> SpiegelHits() const
    {
        return spiegelHits_.load(std::memory_order_acquire);
    }

    // ---- Pointer handling (the event handlers call these) -----------------------------
    void VerwerkWiel(double verticaleNotches);
    void VerwerkDrukken(QPointF positie, bool linkerKnop, int klikAantal);
    void VerwerkLoslaten(QPointF positie);
    void VerwerkBeweging(QPointF positie);
    void VerwerkVerlaten();

    // The localized sign name under a point of the control, or none. The point is taken
    // through the current zoom and pan, as the glyph hits are.
    std::optional<QString> ZodiacSignAt(QPointF positie) const;
    QString FormatTooltip(const PuntPositie& positie) const;
    QString FormatSterTooltip(const VasteSterPositie& ster) const;
    std::shared_ptr<const SpiegelTooltip> MaakAntisciaTooltip(const SpiegelHit& hit) const;

    // The desired side: the smaller available dimension, 400 when unbounded.
    static double GewensteZijde(double beschikbaarBreedte, double beschikbaarHoogte);
    // The background colour of a scheme text; opaque black when it does not parse.
    static QColor ParseColor(const std::string& hex);
    // How far, in device pixels at the rim, the wheel may lag behind its chart before it is
    // drawn anew.
    static constexpr double ZelfdeBeeldMarge = 0.25;
    // Whether `nieuw` draws the picture of `getekend` on a wheel whose rim is `randPixels`
    // device pixels from its centre, `metGraden` when it shows the points' degrees (see above).
    static bool TekentHetzelfde(const ChartRenderData& getekend, const ChartRenderData& nieuw, double randPixels,
                                bool metGraden);
    // The drawing passes so far (tests).
    long AantalTekeningen() const noexcept { return tekeningen_; }

    // A wheel in a new square bitmap without a control (white, zoom 1, no pan).
    static QImage RenderToBitmap(const WielContext& context, const ChartRenderData& data,
                                 const ChartDisplaySettings& settings, int grootte);

signals:
    void chartDataGewijzigd();
    void settingsGewijzigd();
    void selectedPlanetGewijzigd();
    void weergaveGewijzigd();
    void tooltipGewijzigd();
    void hoveredPlanetGewijzigd();
    // A click without dragging: the planet under the pointer, or none beside every planet.
    void puntAangeklikt(vdv::OptionelePuntPositie punt);
    void omgevingGewijzigd();

protected:
    // The painter as Qt's painted item sets it up: every smoothing as the item's antialiasing.
    void ZetTekenwijze(QPainter& painter) const override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    // One drawing pass: the wheel and the new hit lists.
    void Teken(QPainter& schilder, const ChartRenderData& data, const ChartDisplaySettings& settings,
               const WielContext& context, double w, double h);
    // Without colours (a planet, star or sign) the background is transparent, which the
    // layout reads as "the theme's tooltip"; an invalid QColor would read as opaque black.
    void ZetTooltip(std::optional<QString> tekst, QColor achtergrond = QColor(Qt::transparent),
                    QColor tekstKleur = QColor(Qt::transparent));
    // Rings the hovered and the selected point at their glyphs, in control pixels.
    void TekenMarkeringen(QPainter& schilder, const std::vector<PlaneetHit>& hits, const ChartDisplaySettings& settings,
                          double zoom) const;
    // The hit lists at the places drawn, with the positions of `nieuw` in place of those of
    // hitsData_, which must have the same points in the same order.
    void VernieuwHits(const ChartRenderData& nieuw);

    std::shared_ptr<const ChartRenderData> data_;
    // The chart of the picture on screen, and the chart whose positions the hit lists carry;
    // none before the first drawing pass (or after one that drew nothing).
    std::shared_ptr<const ChartRenderData> getekend_;
    std::shared_ptr<const ChartRenderData> hitsData_;
    long tekeningen_ = 0;
    std::shared_ptr<const ChartDisplaySettings> settings_;
    std::shared_ptr<const WielContext> context_;
    QPointer<WielOmgeving> omgeving_;
    OptionelePuntPositie hoveredPlanet_;
    OptionelePuntPositie selectedPlanet_;

    std::atomic<std::shared_ptr<const std::vector<PlaneetHit>>> planeetHits_;
    std::atomic<std::shared_ptr<const std::vector<SterHit>>> sterHits_;
    std::atomic<std::shared_ptr<const std::vector<SpiegelHit>>> spiegelHits_;
    std::optional<std::pair<AstroPoint, bool>> spiegelTooltipSleutel_;
    std::shared_ptr<const SpiegelTooltip> spiegelTooltip_;
    double zoom_ = 1.0;
    QPointF panOffset_{0, 0};
    QPointF panStart_{0, 0};
    QPointF panOffsetStart_{0, 0};
    bool isPanning_ = false;
    // The left button went down and the pointer has not yet moved far enough to drag.
    bool klikKandidaat_ = false;

    QString tooltipTekst_;
    bool tooltipOpen_ = false;
    QColor tooltipAchtergrond_;
    QColor tooltipTekstKleur_;
    QPointF tooltipPositie_{0, 0};
};

} // namespace vdv
