/*
 * Holds the state of one aspect check box. Glyph and angle are fixed at construction; the name is
 * renewed on a language switch.
 */
#include "desktop/weergave/AspectToggleViewModel.h"

#include "core/calculation/AspectHoeken.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

AspectToggleViewModel::AspectToggleViewModel(AspectType type, bool zichtbaar, QObject* ouder)
    : LocalizedViewModel(ouder), type_(type), label_(QTekst(AstroTeksten::AspectNaam(type, Teksten()))),
      symbool_(QTekst(AspectHoeken::AspectSymbool(type))), hoek_(QTekst(AspectHoeken::HoekLabel(type))),
      zichtbaar_(zichtbaar)
{
}

void AspectToggleViewModel::setIsVisible(bool waarde)
{
    // An unchanged value emits nothing, so the settings panel, which saves on this signal, does
    // not save again.
    if (zichtbaar_ == waarde) return;
    zichtbaar_ = waarde;
    emit isVisibleChanged();
}

void AspectToggleViewModel::OnLanguageChanged()
{
    const QString nieuw = QTekst(AstroTeksten::AspectNaam(type_, Teksten()));
    if (nieuw == label_) return;
    label_ = nieuw;
    emit labelChanged();
}

} // namespace vdv
