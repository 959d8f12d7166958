/*
 * Holds one star setting for a list row, where only the shown flag can be changed and tonenChanged
 * goes out just when that flag really differs.
 */
#include "desktop/instellingen/VasteSterInstellingRij.h"

#include "desktop/kit/QtTekst.h"

namespace vdv {

VasteSterInstellingRij::VasteSterInstellingRij(VasteSterInstelling instelling, QObject* ouder)
    : QObject(ouder), instelling_(std::move(instelling))
{
}

QString VasteSterInstellingRij::Naam() const
{
    return QTekst(instelling_.Naam);
}

void VasteSterInstellingRij::SetTonen(bool waarde)
{
    if (waarde == instelling_.Tonen) return;
    instelling_.Tonen = waarde;
    emit tonenChanged();
}

} // namespace vdv
