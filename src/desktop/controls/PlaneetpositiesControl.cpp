/*
 * Holds the positions and house cusps and hands both to the table renderer at each draw, together
 * with the title and house word read from the localization service at that moment.
 */
#include "desktop/controls/PlaneetpositiesControl.h"

#include "rendering/PlaneetpositiesRenderer.h"

namespace vdv {

PlaneetpositiesControl::PlaneetpositiesControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    setImplicitSize(197, 238);
}

void PlaneetpositiesControl::SetPosities(PuntPositieLijst posities)
{
    // There is no equality check: every assignment repaints and signals, even with the same list.
    posities_ = std::move(posities);
    update();
    emit positiesGewijzigd();
}

void PlaneetpositiesControl::SetHuizen(HuisCuspLijst huizen)
{
    huizen_ = std::move(huizen);
    update();
    emit huizenGewijzigd();
}

void PlaneetpositiesControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    const IAppStrings& t = LocalizationService::Instance().Strings();
    PlaneetpositiesRenderer::Teken(*Context(), vlak, breedte, hoogte, posities_.Vector(), huizen_.Vector(), *Settings(),
                                   t.KopPlaneetposities(), t.KolHuis());
}

} // namespace vdv
