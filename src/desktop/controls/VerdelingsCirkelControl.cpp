/*
 * Holds the sectors, layout and heading between frames and hands them to the renderer on each
 * Teken; every setter stores first, then asks for a repaint and signals.
 */
#include "desktop/controls/VerdelingsCirkelControl.h"

#include "rendering/VerdelingsCirkelRenderer.h"

namespace vdv {

VerdelingsCirkelControl::VerdelingsCirkelControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    setImplicitSize(300, 330);
}

void VerdelingsCirkelControl::SetSectoren(VerdelingsSectorLijst sectoren)
{
    // Not compared with the old list, unlike the other two setters: assigning an equal list still
    // repaints and signals.
    sectoren_ = std::move(sectoren);
    update();
    emit sectorenGewijzigd();
}

void VerdelingsCirkelControl::SetLayout(int layout)
{
    if (layout == layout_) return;
    layout_ = layout;
    update();
    emit layoutGewijzigd();
}

void VerdelingsCirkelControl::SetKop(const QString& kop)
{
    if (kop == kop_) return;
    kop_ = kop;
    update();
    emit kopGewijzigd();
}

void VerdelingsCirkelControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    VerdelingsCirkelRenderer::Teken(*Context(), vlak, breedte, hoogte, sectoren_.Vector(), layout_, kop_.toStdString());
}

} // namespace vdv
