/*
 * Copies a star's names and tick out of its setting; setTonen changes only this copy and emits
 * tonenChanged when the value differs.
 */
#include "desktop/weergave/VasteSterToggleViewModel.h"

#include "desktop/kit/QtTekst.h"

namespace vdv {

VasteSterToggleViewModel::VasteSterToggleViewModel(const VasteSterInstelling& ster, QObject* ouder)
    : QObject(ouder), swissEphNaam_(ster.SwissEphNaam), naam_(QTekst(ster.Naam)), tonen_(ster.Tonen)
{
}

void VasteSterToggleViewModel::setTonen(bool waarde)
{
    if (tonen_ == waarde) return;
    tonen_ = waarde;
    emit tonenChanged();
}

} // namespace vdv
