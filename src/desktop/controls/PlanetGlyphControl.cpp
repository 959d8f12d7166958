/*
 * Turns a point, given as a number or a member name, and an optional colour into one glyph drawn
 * by the renderer. Both property setters ignore an unchanged value, so repeated bindings cost no
 * repaint.
 */
#include "desktop/controls/PlanetGlyphControl.h"

#include "core/base/Enum.h"
#include "rendering/PlaneetGlyphRenderer.h"

#include <cmath>

namespace vdv {

PlanetGlyphControl::PlanetGlyphControl(QQuickItem* ouder) : DiagramControl(ouder)
{
    setImplicitSize(20, 20);
}

void PlanetGlyphControl::SetPunt(AstroPoint punt)
{
    if (punt == punt_) return;
    punt_ = punt;
    update();
    emit puntGewijzigd();
}

void PlanetGlyphControl::SetPuntWaarde(const QVariant& waarde)
{
    // A string is matched against the member names only and never read as a number, so "3" changes
    // nothing.
    if (waarde.typeId() == QMetaType::QString) {
        const std::string naam = waarde.toString().toStdString();
        for (const auto& lid : LedenVan<AstroPoint>()) {
            if (lid.Naam == naam) SetPunt(lid.Waarde);
        }
        return;
    }
    bool ok = false;
    const int getal = waarde.toInt(&ok);
    if (ok) SetPunt(static_cast<AstroPoint>(getal));
}

void PlanetGlyphControl::SetKleur(const QColor& kleur)
{
    if (kleur == kleur_) return;
    kleur_ = kleur;
    update();
    emit kleurGewijzigd();
}

void PlanetGlyphControl::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    // An unset QColor is invalid and selects the default colour; the cell size is cut to whole
    // pixels, so 20.9 becomes 20.
    const std::uint32_t argb = kleur_.isValid() ? kleur_.rgba() : StandaardKleur;
    PlaneetGlyphRenderer::Teken(*Context(), vlak, static_cast<int>(std::trunc(breedte)),
                                static_cast<int>(std::trunc(hoogte)), punt_, argb);
}

} // namespace vdv
