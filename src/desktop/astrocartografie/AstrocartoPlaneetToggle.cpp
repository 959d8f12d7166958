/*
 * Holds one planet's name and visibility. Both setters return early on an equal value, so writing
 * the same state back emits no signal and sets off no work in its listeners.
 */
#include "desktop/astrocartografie/AstrocartoPlaneetToggle.h"

#include <utility>

namespace vdv {

AstrocartoPlaneetToggle::AstrocartoPlaneetToggle(AstroPoint punt, QString naam, bool zichtbaar, QObject* ouder)
    : QObject(ouder), punt_(punt), naam_(std::move(naam)), zichtbaar_(zichtbaar)
{
}

void AstrocartoPlaneetToggle::SetNaam(QString naam)
{
    if (naam == naam_) return;
    naam_ = std::move(naam);
    emit naamChanged();
}

void AstrocartoPlaneetToggle::SetZichtbaar(bool zichtbaar)
{
    if (zichtbaar == zichtbaar_) return;
    zichtbaar_ = zichtbaar;
    emit zichtbaarChanged();
}

} // namespace vdv
