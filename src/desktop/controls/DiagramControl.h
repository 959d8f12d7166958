#pragma once

// The base of the small drawing controls beside the wheel (aspect grid, bars, positions,
// distribution, pies, glyphs): a painted item that draws through the wheel's drawing
// surface, with the wheel context for its fonts (`omgeving`, as the wheel has it), the
// display settings of the controls that follow the colour scheme, and a redraw after every
// language switch (titles and labels are read from the current texts when drawn). A
// control with a tooltip sets `tooltipTekst`, `tooltipOpen` and `tooltipPositie`, which
// DiagramTooltip.qml shows.
//
// The picture is drawn on the user-interface thread, in the polish step before each frame
// (updatePolish), into an image of the control's size at the window's pixel ratio; paint(),
// which the threaded render loop runs on its render thread, only copies that image. So no
// font, glyph cache or property of the control is ever used on the render thread (a font
// engine used by two threads at once crashed the bar charts). Every redraw goes through
// update(), which asks for a new polish.

#include "core/settings/ToegankelijkheidsInstellingen.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/controls/WielOmgeving.h"
#include "localization/LocalizationService.h"
#include "rendering/WielContext.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace vdv {

class IWielTekenVlak;

class DiagramControl : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vdv::WielOmgeving* omgeving READ Omgeving WRITE SetOmgeving NOTIFY omgevingGewijzigd)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr settings READ Settings WRITE SetSettings NOTIFY settingsGewijzigd)
    Q_PROPERTY(QString tooltipTekst READ TooltipTekst NOTIFY tooltipGewijzigd)
    Q_PROPERTY(bool tooltipOpen READ TooltipOpen NOTIFY tooltipGewijzigd)
    Q_PROPERTY(QPointF tooltipPositie READ TooltipPositie NOTIFY tooltipGewijzigd)

public:
    explicit DiagramControl(QQuickItem* ouder = nullptr);
    ~DiagramControl() override;

    // Copies the picture drawn in the last polish step; nothing else (render thread).
    void paint(QPainter* painter) override;
    // Draws the picture at the control's size with `painter` now, on the calling thread (the
    // polish step; tests and benchmarks that draw into an image of their own).
    void TekenOp(QPainter& painter);
    // Asks for the picture to be drawn anew before the next frame. It hides the painted
    // item's update() so that every redraw of a control is drawn on this thread.
    void update();

    WielOmgeving* Omgeving() const { return omgeving_; }
    void SetOmgeving(WielOmgeving* omgeving);
    // Never null; a null argument gives the control a default context of its own.
    const std::shared_ptr<const WielContext>& Context() const noexcept { return context_; }
    void SetContext(std::shared_ptr<const WielContext> context);
    // Never null; a null argument is the default settings.
    const ChartDisplaySettingsPtr& Settings() const noexcept { return settings_; }
    void SetSettings(ChartDisplaySettingsPtr settings);

    QString TooltipTekst() const { return tooltipTekst_; }
    bool TooltipOpen() const { return tooltipOpen_; }
    QPointF TooltipPositie() const { return tooltipPositie_; }

    // The picture at the control's size on the given surface (paint() uses a QPainter
    // surface; tests use a recording one).
    virtual void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) = 0;

signals:
    void omgevingGewijzigd();
    void settingsGewijzigd();
    void tooltipGewijzigd();

protected:
    // Draws the picture (user-interface thread) and hands it to the scene graph.
    void updatePolish() override;
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;
    void itemChange(ItemChange wijziging, const ItemChangeData& waarde) override;

    // A tooltip text, or none to close it; the position is where the pointer was.
    void ZetTooltip(std::optional<QString> tekst, QPointF positie = {});
    // After a language switch, before the redraw.
    virtual void OnTaalGewijzigd() { ZetTooltip(std::nullopt); }
    // A new measure: the implicit size for the current properties.
    virtual void Hermeet() {}
    // The accessibility palette of a control's `kleurenblindModus` (0 none, 1 deuteranopia,
    // 2 protanopia, 3 tritanopia; another value is none) and `hoogContrast`.
    static ToegankelijkheidsInstellingen Palet(int kleurenblindModus, bool hoogContrast)
    {
        return {.KleurenblindModus = kleurenblindModus >= 0 && kleurenblindModus <= 3
                                         ? static_cast<KleurenblindModus>(kleurenblindModus)
                                         : KleurenblindModus::Geen,
                .HoogContrast = hoogContrast};
    }

private:
    QPointer<WielOmgeving> omgeving_;
    std::shared_ptr<const WielContext> context_;
    ChartDisplaySettingsPtr settings_;
    LocalizationService::AbonnementId abonnement_ = 0;
    QImage beeld_; // the picture of the last polish step, drawn on the user-interface thread
    QString tooltipTekst_;
    bool tooltipOpen_ = false;
    QPointF tooltipPositie_;
};

} // namespace vdv
