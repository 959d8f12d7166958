/*
 * Holds the editable values of one chart point: the constructor takes them from the setting, the
 * setters signal when a value really changes, and NaarInstelling makes a setting of them again.
 */
#include "desktop/instellingen/PlaneetInstellingRij.h"

#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>

namespace vdv {

PlaneetInstellingRij::PlaneetInstellingRij(const PlaneetInstelling& p, QObject* ouder)
    : QObject(ouder), punt_(p.Punt), gebruik_(p.GebruikPlaneet), tonen_(p.TonenInTekening), orbReductie_(p.OrbReductie),
      invloed_(p.Invloed)
{
    VerversNaam();
}

void PlaneetInstellingRij::VerversNaam()
{
    naam_ = QTekst(AstroTeksten::PuntNaam(punt_, LocalizedViewModel::Teksten()));
    emit naamChanged();
}

void PlaneetInstellingRij::SetGebruikPlaneet(bool waarde)
{
    if (waarde == gebruik_) return;
    gebruik_ = waarde;
    emit gebruikPlaneetChanged();
}

void PlaneetInstellingRij::SetTonenInTekening(bool waarde)
{
    if (waarde == tonen_) return;
    tonen_ = waarde;
    emit tonenInTekeningChanged();
}

void PlaneetInstellingRij::SetOrbReductie(int waarde)
{
    if (waarde == orbReductie_) return;
    orbReductie_ = waarde;
    emit orbReductieChanged();
}

void PlaneetInstellingRij::SetInvloed(double waarde)
{
    // The NaN test keeps a repeated NaN from signalling each time, since NaN is never equal to
    // itself.
    if (waarde == invloed_ || (std::isnan(waarde) && std::isnan(invloed_))) return;
    invloed_ = waarde;
    emit invloedChanged();
}

PlaneetInstelling PlaneetInstellingRij::NaarInstelling() const
{
    // No original is kept, so the setting consists of what the row holds. A field added to
    // PlaneetInstelling must be read in the constructor and written here, or a save would lose it.
    PlaneetInstelling p(punt_, gebruik_, orbReductie_, invloed_);
    p.TonenInTekening = tonen_;
    return p;
}

} // namespace vdv
