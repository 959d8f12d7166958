/*
 * Divides the chart's points over quadrants, east and west, and above and below the horizon.
 * Herbereken selects the points by the switches, pairs them with their houses and stores the
 * calculation in resultaat_; MaakSectoren turns that into labelled lists. A changed switch runs
 * both steps, a language change just the second, because the labels are the part that depends on
 * language.
 */
#include "desktop/planeten/PlaneetverdelingViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/PlaneetverdelingBerekenaar.h"
#include "core/calculation/PlaneetverdelingPunten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/planeten/PlaneetverdelingEducatieContent.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <string>
#include <string_view>
#include <vector>

namespace vdv {

void PlaneetverdelingViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    // Houses are required besides positions, since the division is calculated from points paired
    // with their house.
    if (!o.Cache.ActieveHuizen()) throw ArgumentNullFout("huizen");
    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Huizen = *o.Cache.ActieveHuizen();
    // Copies the wheel's planet visibility for the switch that takes in all visible points.
    // Without a wheel or its settings, Zichtbaarheid keeps its default value.
    if (const auto chart = o.Cache.ActieveWiel())
        if (const auto& weergave = chart->DisplaySettings) a.Zichtbaarheid = weergave->PlanetVisible;
    a.Terug = o.Terug;
    auto vm = MaakScherm<PlaneetverdelingViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before vm is moved into the result, after which it no longer points to the screen.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

PlaneetverdelingViewModel::PlaneetverdelingViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)), huizen_(std::move(a.Huizen)),
      zichtbaarheid_(std::move(a.Zichtbaarheid)), terug_(std::move(a.Terug)), educatie_(new EducatieNiveaus(this))
{
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    // Needs the positions, houses and visibility set in the initialiser list above. The screen is
    // thus filled as soon as it is constructed, and Open has no calculation to start.
    Herbereken();
    const auto taal = Teksten().TaalCode();
    educatie_->Vul(PlaneetverdelingEducatieContent::Astroloog(taal), PlaneetverdelingEducatieContent::Beginner(taal));
}

PlaneetverdelingViewModel::~PlaneetverdelingViewModel() = default;

QString PlaneetverdelingViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuPlaneetverdeling()) + QStringLiteral(" \u2014 ") + naam_;
}

// Takes the switch field by reference so that the four setters share one path. An unchanged value
// stops here. After a real change the sectors are renewed first, and puntensetChanged follows.
void PlaneetverdelingViewModel::ZetSchakelaar(bool& veld, bool aan)
{
    if (veld == aan) return;
    veld = aan;
    Herbereken();
    emit puntensetChanged();
}

void PlaneetverdelingViewModel::SetIncChiron(bool aan)
{
    ZetSchakelaar(chiron_, aan);
}

void PlaneetverdelingViewModel::SetIncHoeken(bool aan)
{
    ZetSchakelaar(hoeken_, aan);
}

void PlaneetverdelingViewModel::SetIncAsteroiden(bool aan)
{
    ZetSchakelaar(asteroiden_, aan);
}

void PlaneetverdelingViewModel::SetIncAlleZichtbaar(bool aan)
{
    ZetSchakelaar(alleZichtbaar_, aan);
}

void PlaneetverdelingViewModel::Herbereken()
{
    // Emptied first, because each of the conditions below can end without a new result: no
    // positions, no houses, or no point paired with a house. The old division must not survive
    // that.
    resultaat_.reset();
    if (!posities_.empty() && !huizen_.empty()) {
        // The positions of the set, in the set's order, each point once.
        std::vector<PuntPositie> gekozen;
        // A selected point for which the chart has no position is skipped without an error.
        for (AstroPoint p :
             PlaneetverdelingPunten::Selecteer(chiron_, hoeken_, asteroiden_, alleZichtbaar_, &zichtbaarheid_))
            if (const auto pos = PuntPositieExtensions::FindByPunt(posities_.Vector(), p)) gekozen.push_back(*pos);
        // The function passed last accepts each point, since the selection has already been made
        // above.
        const auto paren = HuisHeerschappij::PuntenMetHuis(gekozen, huizen_.Vector(), [](AstroPoint) { return true; });
        if (!paren.empty()) resultaat_ = PlaneetverdelingBerekenaar::Bereken(paren);
    }
    // Also runs without a result, so that the lists on the screen become empty.
    MaakSectoren();
}

// Builds the lists from resultaat_ without calculating again. Without a result they stay entirely
// empty, so there are no labelled sectors with zero points.
void PlaneetverdelingViewModel::MaakSectoren()
{
    const IAppStrings& t = Teksten();
    VerdelingsSectorLijst kwadranten;
    VerdelingsSectorLijst linksRechts;
    VerdelingsSectorLijst bovenOnder;
    if (resultaat_) {
        // Copies the label into a string of its own, so the sector does not depend on the text
        // behind the view.
        const auto sector = [](std::string_view label, const Lijst<AstroPoint>& punten) {
            VerdelingsSector s;
            s.Label = std::string(label);
            s.Punten = punten;
            return s;
        };
        const auto& k = resultaat_->Kwadranten;
        kwadranten = VerdelingsSectorLijst(std::vector<VerdelingsSector>{
            sector(t.PlaneetverdelingKwadrantI(), k.Eerste), sector(t.PlaneetverdelingKwadrantII(), k.Tweede),
            sector(t.PlaneetverdelingKwadrantIII(), k.Derde), sector(t.PlaneetverdelingKwadrantIV(), k.Vierde)});
        // The three lists are separate divisions of one set of points, so their counts must not be
        // added together: a point can stand in a quadrant, in a half and above or below the
        // horizon.
        linksRechts = VerdelingsSectorLijst(
            std::vector<VerdelingsSector>{sector(t.PlaneetverdelingOost(), resultaat_->Hemisferen.Oost),
                                          sector(t.PlaneetverdelingWest(), resultaat_->Hemisferen.West)});
        bovenOnder = VerdelingsSectorLijst(
            std::vector<VerdelingsSector>{sector(t.PlaneetverdelingBoven(), resultaat_->Hoogtes.Boven),
                                          sector(t.PlaneetverdelingOnder(), resultaat_->Hoogtes.Onder)});
    }
    // The members are replaced together, right before the single signal, so a listener does not
    // see new quadrants beside old halves.
    kwadranten_ = std::move(kwadranten);
    linksRechts_ = std::move(linksRechts);
    bovenOnder_ = std::move(bovenOnder);
    emit sectorenChanged();
}

void PlaneetverdelingViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    // The sectors hold their labels as finished text and have to be rebuilt; the division itself
    // stays as it is.
    MaakSectoren();
    const auto taal = Teksten().TaalCode();
    educatie_->Vul(PlaneetverdelingEducatieContent::Astroloog(taal), PlaneetverdelingEducatieContent::Beginner(taal));
}

} // namespace vdv
