/*
 * Turns a found figure into display text: the kind's name comes from PatroonNaam, the point names
 * from AstroTeksten.
 */
#include "desktop/aspectpatronen/AspectPatroonRij.h"

#include "desktop/aspectpatronen/PatroonSoorten.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"
#include "services/aspects/AspectPatroonZoeker.h"

#include <QStringList>

namespace vdv {

AspectPatroonRij AspectPatroonRij::Van(const AspectPatroon& patroon, const AppTekstLeden& teksten)
{
    // The cast is unchecked, so teksten must really be an IAppStrings, as the screen's Teksten()
    // is.
    const auto& t = static_cast<const IAppStrings&>(teksten);
    AspectPatroonRij r;
    r.Type = patroon.Type;
    r.Naam = QTekst(PatroonNaam(patroon.Type, teksten));
    if (patroon.Apex) r.ApexTekst = QTekst(AstroTeksten::PuntNaam(*patroon.Apex, t));
    QStringList namen;
    // Three points give two dashes, a single point none.
    for (AstroPoint p : patroon.Punten) namen << QTekst(AstroTeksten::PuntNaam(p, t));
    r.PuntenTekst = namen.join(QStringLiteral(" \u2013 "));
    return r;
}

} // namespace vdv
