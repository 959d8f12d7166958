#pragma once

// The base of the small drawing controls beside the wheel (aspect grid, bars, positions,
// distribution, pies, glyphs): a painted item that draws through the wheel's drawing
// surface, with the wheel context for its fonts (`omgeving`, as the wheel has it), the
// display settings of the controls that follow the colour scheme, and a redraw after every
// language switch (titles and labels are read from the current texts when drawn). A
// control with a tooltip sets `tooltipTekst`, `tooltipOpen` and `tooltipPositie`, which
// DiagramTooltip.qml shows.
//
// The picture is drawn on the user-interface thread, in the polish step before each frame,
// and paint() on the render thread only copies it (PolijstTekening).

#include "core/settings/ToegankelijkheidsInstellingen.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/controls/PolijstTekening.h"
#include "desktop/controls/WielOmgeving.h"
#include "localization/LocalizationService.h"
#include "rendering/WielContext.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace vdv {

class IWielTekenVlak;

class DiagramControl : public vdv::PolijstTekening {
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

    // Draws the picture at the control's size with `painter` now, on the calling thread (the
    // polish step; tests and benchmarks that draw into an image of their own).
    void TekenOp(QPainter& painter) override;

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
    QString tooltipTekst_;
    bool tooltipOpen_ = false;
    QPointF tooltipPositie_;
};

} // namespace vdv
