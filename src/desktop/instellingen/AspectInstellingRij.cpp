/*
 * Keeps the edits to one aspect apart from the setting they came from: the constructor copies the
 * setting into origineel_ and takes the editable values from it, the setters change those values
 * alone, and NaarInstelling lays them over a fresh copy. A setter given the value it already holds
 * returns without a signal, so a binding that writes back what it just read stops there.
 */
#include "desktop/instellingen/AspectInstellingRij.h"

#include "core/calculation/AspectHoeken.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>

namespace vdv {

namespace {

// NaN is unequal to itself, so with a plain == a NaN orb would signal a change at every write and
// make NaarInstelling replace the stored orbs.
bool GelijkOfBeideNaN(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

AspectInstellingRij::AspectInstellingRij(AspectInstelling instelling, bool mineur, QObject* ouder)
    : QObject(ouder), origineel_(std::move(instelling)), symbool_(QTekst(AspectHoeken::AspectSymbool(origineel_.Type))),
      gebruik_(origineel_.GebruikAspect), tonen_(origineel_.TonenInTekening), orb_(origineel_.GlobaleOrb()),
      orbTot_(mineur ? 10.0 : 20.0)
{
    VerversTeksten();
}

void AspectInstellingRij::VerversTeksten()
{
    naam_ = QTekst(AstroTeksten::AspectNaam(origineel_.Type, LocalizedViewModel::Teksten()));
    // The seventh of the circle is named by its exact angle, 360/7 = 51°25'42.86", whatever
    // rounded value the settings hold for it.
    hoek_ = origineel_.Type == AspectType::Septiel ? QStringLiteral("51°25'43\"")
                                                   : QTekst(FormatteerGetal(origineel_.Hoek, "F0") + "°");
    emit tekstenChanged();
}

void AspectInstellingRij::SetGebruikAspect(bool waarde)
{
    if (waarde == gebruik_) return;
    gebruik_ = waarde;
    emit gebruikAspectChanged();
}

void AspectInstellingRij::SetTonenInTekening(bool waarde)
{
    if (waarde == tonen_) return;
    tonen_ = waarde;
    emit tonenInTekeningChanged();
}

void AspectInstellingRij::SetOrb(double waarde)
{
    if (GelijkOfBeideNaN(waarde, orb_)) return;
    orb_ = waarde;
    emit orbChanged();
}

// The orb counts as changed by comparison, not by having been edited: with a global orb of 6, a
// row set to 7 gets Standaard(7), while one set to 7 and back to 6 keeps its stored orbs.
AspectInstelling AspectInstellingRij::NaarInstelling() const
{
    AspectInstelling uit = origineel_;
    uit.GebruikAspect = gebruik_;
    uit.TonenInTekening = tonen_;
    // Per-planet orbs the user did not touch here stay as the file has them.
    if (!GelijkOfBeideNaN(orb_, origineel_.GlobaleOrb())) uit.Orbs = PlaneetOrbs::Standaard(orb_);
    return uit;
}

} // namespace vdv
