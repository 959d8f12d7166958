/*
 * Keeps one point's label and visibility and signals only real changes. The label is derived from
 * the point and the current texts, at construction and again when the language changes; the
 * visibility is whatever was last set.
 */
#include "desktop/weergave/PlanetToggleViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

PlanetToggleViewModel::PlanetToggleViewModel(vdv::AstroPoint punt, bool zichtbaar, QObject* ouder)
    : LocalizedViewModel(ouder), punt_(punt), label_(QTekst(AstroTeksten::PuntNaam(punt, Teksten()))),
      zichtbaar_(zichtbaar)
{
}

void PlanetToggleViewModel::setIsVisible(bool waarde)
{
    if (zichtbaar_ == waarde) return;
    zichtbaar_ = waarde;
    emit isVisibleChanged();
}

void PlanetToggleViewModel::OnLanguageChanged()
{
    const QString nieuw = QTekst(AstroTeksten::PuntNaam(punt_, Teksten()));
    if (nieuw == label_) return;
    label_ = nieuw;
    emit labelChanged();
}

} // namespace vdv
