/*
 * Ties a control's picture to what it depends on: a new context, new settings or a language switch
 * each end in update(), and the polish step then calls TekenOp, which hands the subclass a surface
 * at the current size. The constructor subscribes to the language service and the destructor ends
 * that subscription. Subclasses supply Teken and may override Hermeet and OnTaalGewijzigd.
 */
#include "desktop/controls/DiagramControl.h"

#include "rendering/QPainterWielTekenVlak.h"

#include <QMetaObject>
#include <QPainter>
#include <exception>

namespace vdv {

DiagramControl::DiagramControl(QQuickItem* ouder)
    : PolijstTekening(ouder), context_(std::make_shared<const WielContext>()),
      settings_(std::make_shared<const ChartDisplaySettings>())
{
    setAntialiasing(true);
    QPointer<DiagramControl> zelf(this);
    abonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (eigenschap != "Strings" || !zelf) return;
        // Runs at once on the control's own thread and is queued to it from another, so item state
        // is touched on that thread alone.
        QMetaObject::invokeMethod(
            zelf.data(),
            [zelf] {
                if (!zelf) return;
                zelf->OnTaalGewijzigd();
                zelf->Hermeet();
                zelf->update();
            },
            Qt::AutoConnection);
    });
}

DiagramControl::~DiagramControl()
{
    LocalizationService::Instance().ZegGewijzigdOp(abonnement_);
}

void DiagramControl::SetOmgeving(WielOmgeving* omgeving)
{
    if (omgeving_ == omgeving) return;
    omgeving_ = omgeving;
    // Replaces a context set earlier through SetContext; a null surrounding brings back a default
    // one.
    SetContext(omgeving ? omgeving->Context() : nullptr);
    emit omgevingGewijzigd();
}

void DiagramControl::SetContext(std::shared_ptr<const WielContext> context)
{
    context_ = context ? std::move(context) : std::make_shared<const WielContext>();
    update();
}

void DiagramControl::SetSettings(ChartDisplaySettingsPtr settings)
{
    // Also the same object again: settings changed in place are announced this way.
    settings_ = settings ? std::move(settings) : std::make_shared<const ChartDisplaySettings>();
    Hermeet();
    update();
    emit settingsGewijzigd();
}

void DiagramControl::ZetTooltip(std::optional<QString> tekst, QPointF positie)
{
    const bool open = tekst.has_value();
    const QString nieuw = tekst.value_or(QString());
    // While the tooltip stays closed, a different position alone is no change and emits nothing.
    if (open == tooltipOpen_ && nieuw == tooltipTekst_ && (!open || positie == tooltipPositie_)) return;
    tooltipOpen_ = open;
    tooltipTekst_ = nieuw;
    if (open) tooltipPositie_ = positie;
    emit tooltipGewijzigd();
}

void DiagramControl::TekenOp(QPainter& painter)
{
    if (!painter.isActive()) return;
    try {
        QPainterWielTekenVlak vlak(painter);
        Teken(vlak, static_cast<float>(width()), static_cast<float>(height()));
    } catch (...) {
        // An exception from a drawing is logged here rather than unwinding into the polish step;
        // what was painted before it stays.
        context_->Logger->Fout("Diagram tekenen mislukt", std::current_exception());
    }
}

} // namespace vdv
