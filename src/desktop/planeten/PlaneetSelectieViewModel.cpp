/*
 * Turns a list of offered points into check boxes and reports the ticked ones through callbacks.
 * The ticks live in the PlaneetToggle objects; Gekozen reads them back when OK is pressed, so no
 * separate list of choices has to be kept in step.
 */
#include "desktop/planeten/PlaneetSelectieViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <set>

namespace vdv {

PlaneetToggle::PlaneetToggle(AstroPoint punt, bool geselecteerd, QObject* ouder)
    : QObject(ouder), punt_(punt), geselecteerd_(geselecteerd)
{
}

QString PlaneetToggle::Naam() const
{
    return QTekst(AstroTeksten::PuntNaam(punt_, LocalizedViewModel::Teksten()));
}

void PlaneetToggle::SetIsGeselecteerd(bool aan)
{
    // Writing the same value again sends no signal.
    if (aan == geselecteerd_) return;
    geselecteerd_ = aan;
    emit isGeselecteerdChanged();
}

PlaneetSelectieViewModel::PlaneetSelectieViewModel(const std::vector<AstroPoint>& aangeboden,
                                                   const std::vector<AstroPoint>& gekozen, Bevestig bevestig,
                                                   Annuleer annuleer, QObject* ouder)
    : LocalizedViewModel(ouder), bevestig_(std::move(bevestig)), annuleer_(std::move(annuleer)),
      planeten_(new ObjectLijst(this))
{
    // Serves as a lookup while ticking; the order of the boxes comes from aangeboden.
    const std::set<AstroPoint> al(gekozen.begin(), gekozen.end());
    std::vector<QObject*> toggles;
    toggles.reserve(aangeboden.size());
    // The panel is the parent of each toggle, so Qt deletes them along with it.
    for (AstroPoint p : aangeboden) toggles.push_back(new PlaneetToggle(p, al.contains(p), this));
    planeten_->Vervang(toggles);
    okCommand_ = new Command(
        [this](const QVariant&) {
            // An empty callback is allowed: the button then does nothing.
            if (bevestig_) bevestig_(Gekozen());
        },
        this);
    annuleerCommand_ = new Command(
        [this](const QVariant&) {
            if (annuleer_) annuleer_();
        },
        this);
}

std::vector<AstroPoint> PlaneetSelectieViewModel::Gekozen() const
{
    std::vector<AstroPoint> uit;
    for (const PlaneetToggle* t : planeten_->Als<PlaneetToggle>())
        if (t->IsGeselecteerd()) uit.push_back(t->Punt());
    return uit;
}

// The names are read anew at every read; a notice makes the boxes read them again.
void PlaneetSelectieViewModel::OnLanguageChanged()
{
    for (PlaneetToggle* t : planeten_->Als<PlaneetToggle>()) emit t->naamChanged();
}

} // namespace vdv
