/*
 * Wraps a shared person for a list view. The full name is read once at construction, while the two
 * name parts are read from the person at each request. Each setter returns early on an equal
 * value, so its signal means a real change.
 */
#include "desktop/weergave/PersoonRij.h"

#include "core/base/Fouten.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

PersoonRij::PersoonRij(std::shared_ptr<vdv::Persoon> persoon, QString mapLabel, QObject* ouder)
    : QObject(ouder), persoon_(std::move(persoon)), mapLabel_(std::move(mapLabel))
{
    // The getters dereference the person without a test, so a row without one must never come into
    // being.
    if (!persoon_) throw ArgumentNullFout("persoon");
    naam_ = QTekst(persoon_->Naam());
}

QString PersoonRij::voornaam() const
{
    return QTekst(persoon_->Voornaam).trimmed();
}

QString PersoonRij::achternaamVoluit() const
{
    return QTekst(persoon_->AchternaamVoluit()).trimmed();
}

void PersoonRij::ZetMapLabel(QString label)
{
    if (label == mapLabel_) return;
    mapLabel_ = std::move(label);
    emit mapLabelChanged();
}

void PersoonRij::ZetGeselecteerd(bool geselecteerd)
{
    if (geselecteerd == isGeselecteerd_) return;
    isGeselecteerd_ = geselecteerd;
    emit isGeselecteerdChanged();
}

void PersoonRij::ZetInSubgroep(bool sub)
{
    if (sub == inSubgroep_) return;
    inSubgroep_ = sub;
    emit inSubgroepChanged();
}

} // namespace vdv
