/*
 * Keeps an optional result and passes it to the renderer when there is one; the implicit size
 * comes from the settings and not from the result.
 */
#include "desktop/controls/PlaneetverdelingMiniControl.h"

#include "rendering/PlaneetverdelingMiniRenderer.h"

namespace vdv {

PlaneetverdelingMiniControl::PlaneetverdelingMiniControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    // A virtual call in a constructor runs this class's own version; the base part that supplies
    // Settings() is already built.
    Hermeet();
}

void PlaneetverdelingMiniControl::SetResultaat(const PlaneetverdelingResultaat& resultaat)
{
    resultaat_ = resultaat;
    update();
    emit resultaatGewijzigd();
}

void PlaneetverdelingMiniControl::WisResultaat()
{
    resultaat_.reset();
    update();
    emit resultaatGewijzigd();
}

void PlaneetverdelingMiniControl::Hermeet()
{
    if (Settings()->PlaneetverdelingMiniVerticaal) {
        setImplicitSize(55, 165);
    } else {
        setImplicitSize(165, 55);
    }
}

void PlaneetverdelingMiniControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (resultaat_) PlaneetverdelingMiniRenderer::Teken(vlak, breedte, hoogte, *resultaat_, *Settings());
}

} // namespace vdv
