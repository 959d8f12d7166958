// The lot traditions of the horary screen: which tradition's formula each lot of the
// quesited house follows, chosen per lot, applied to the next analysis at once and kept in
// the settings ("uurhoekLoten") for every horary chart.

#include "core/base/FoutBericht.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "services/klassiek/LotFormules.h"
#include "services/settings/AppSettingsService.h"
#include "services/uurhoek/UurhoekTekstOpmaak.h"

namespace vdv {

namespace {

// The lots offered for a choice, in the order of the list; the Part of Fortune has the
// screen's own switch.
constexpr ArabischLotSoort KiesbareLoten[] = {ArabischLotSoort::Kinderen, ArabischLotSoort::Huwelijk,
                                              ArabischLotSoort::Reis, ArabischLotSoort::Vrienden,
                                              ArabischLotSoort::Vijanden};

// Puts one choice onto a copy of the traditions and returns it, so the caller's record stays as it
// was until it assigns the result. Both the screen's own value and the stored settings go through
// here, which keeps the two changed in the same way.
UurhoekLotTradities MetKeuze(UurhoekLotTradities basis, std::optional<ArabischLotSoort> lot, LotTraditie traditie)
{
    // No lot stands for the Part of Fortune, which has its own field in the record and no row in
    // the list.
    if (!lot) {
        basis.Gelukspunt = traditie;
        return basis;
    }
    return basis.Met(*lot, traditie);
}

} // namespace

// Takes the stored traditions, or the defaults when there are no settings or nothing was stored,
// and derives the Part of Fortune switch and the rows from them. Nothing is saved and no analysis
// is started here.
void UurhoekAnalyseViewModel::LaadLotTradities()
{
    lotTradities_ =
        instellingen_ ? instellingen_->Huidig()->UurhoekLoten.value_or(UurhoekLotTradities{}) : UurhoekLotTradities{};
    // The earlier value is put back afterwards instead of false, so a caller that already
    // suppresses reruns keeps them suppressed.
    const bool onderdrukt = onderdrukHerberekening_;
    onderdrukHerberekening_ = true;
    laadtLotTradities_ = true;
    // Every tradition but the Arabic-Latin one shows the switch as on. A stored Hermes thus reads
    // as on and stays Hermes until the user turns the switch; off and on again then gives Vazud.
    vazudParsFortunae_ = lotTradities_.Gelukspunt != LotTraditie::ArabischLatijns;
    laadtLotTradities_ = false;
    onderdrukHerberekening_ = onderdrukt;
    BouwLotTraditieRijen();
}

// Names and explanations are copied into the rows as finished text in the current language, so
// showing another language takes new rows.
void UurhoekAnalyseViewModel::BouwLotTraditieRijen()
{
    const IAppStrings& t = Teksten();
    const IUurhoekOordeelStrings& s = HuidigeOordeelStrings();
    std::vector<QObject*> oud;
    for (int i = 0; i < lotRijen_->count(); ++i) oud.push_back(lotRijen_->at(i));

    std::vector<QObject*> rijen;
    for (const ArabischLotSoort lot : KiesbareLoten) {
        std::vector<LotTraditieOptie> opties;
        for (const LotDefinitie& d : LotFormules::DefinitiesVoor(lot))
            opties.push_back({d.Traditie, TraditieNaam(d.Traditie, t), OptieUitleg(lot, d.Traditie, s, t)});
        // A stored tradition without a formula for this lot shows the lot's own default.
        const LotTraditie voorkeuze = LotFormules::ZoekDefinitie(lot, lotTradities_.Voor(lot)).Traditie;
        // The callback changes the tradition before it asks for the rerun, so that run already
        // uses the new choice. The screen is the parent of the rows, which lets them hold a plain
        // pointer to it.
        rijen.push_back(new LotTraditieRij(
            lot, QTekst(s.LotNaam(lot)), std::move(opties), voorkeuze,
            [this](ArabischLotSoort l, LotTraditie traditie) {
                WijzigLotTraditie(l, traditie);
                HerberekeningBijToggle();
            },
            this));
    }
    // The list gets its new rows before the old ones are given up, so it never holds a deleted
    // row; the deletion itself waits for the event loop.
    lotRijen_->Vervang(rijen);
    for (QObject* o : oud) o->deleteLater();
}

QString UurhoekAnalyseViewModel::TraditieNaam(LotTraditie traditie, const IAppStrings& t)
{
    switch (traditie) {
    case LotTraditie::Hellenistisch:
        return QTekst(t.LotTraditieHellenistisch());
    case LotTraditie::Vazud:
        return QTekst(t.LotTraditieVazud());
    case LotTraditie::Firmicus:
        return QTekst(t.LotTraditieFirmicus());
    case LotTraditie::Davuvi:
        return QTekst(t.LotTraditieDavuvi());
    case LotTraditie::Hermes:
        return QTekst(t.LotTraditieHermes());
    default:
        return QTekst(t.LotTraditieArabischLatijns());
    }
}

// Writes the formula as base + plus − minus, followed by whether it is reversed at night, and sets
// it in the explanation format between the tradition's name and its source.
QString UurhoekAnalyseViewModel::OptieUitleg(ArabischLotSoort lot, LotTraditie traditie,
                                             const IUurhoekOordeelStrings& s, const IAppStrings& t)
{
    const LotDefinitie& d = LotFormules::ZoekDefinitie(lot, traditie);
    const std::string formule =
        UurhoekTekstOpmaak::LotFormuleTekst(d.Basis, s) + " + " + UurhoekTekstOpmaak::LotFormuleTekst(d.Plus, s) +
        " \u2212 " + UurhoekTekstOpmaak::LotFormuleTekst(d.Min, s) + " (" +
        std::string(d.NachtOmkeren ? t.LotFormuleNachtOmgekeerd() : t.LotFormuleDagNachtGelijk()) + ")";
    return QTekst(FormatteerTekst(t.LotTraditieUitlegFormaat(), StdTekst(TraditieNaam(traditie, t)), formule,
                                  UurhoekTekstOpmaak::LotBronTekst(d.Bron, s)));
}

void UurhoekAnalyseViewModel::SetGebruikVazudParsFortunae(bool aan)
{
    if (aan == vazudParsFortunae_) return;
    vazudParsFortunae_ = aan;
    WijzigLotTraditie(std::nullopt, aan ? LotTraditie::Vazud : LotTraditie::ArabischLatijns);
    HerberekeningBijToggle();
}

void UurhoekAnalyseViewModel::WijzigLotTraditie(std::optional<ArabischLotSoort> lot, LotTraditie traditie)
{
    if (laadtLotTradities_) return;
    const UurhoekLotTradities nieuw = MetKeuze(lotTradities_, lot, traditie);
    // An unchanged record ends here, so choosing the same tradition again writes nothing to the
    // settings.
    if (nieuw == lotTradities_) return;
    lotTradities_ = nieuw;
    BewaarLotTradities(lot, traditie);
}

void UurhoekAnalyseViewModel::BewaarLotTradities(std::optional<ArabischLotSoort> lot, LotTraditie traditie)
{
    // Without settings the choice still holds for this screen, because the caller has already
    // applied it.
    if (!instellingen_) return;
    // The choice goes onto the stored value, so a choice made meanwhile in another window
    // for another lot stays.
    stappen_.Voer(
        [dienst = instellingen_, lot, traditie](std::stop_token ct) {
            // The step works on its own copies of the service pointer, the lot and the tradition,
            // so the worker touches no member of the screen.
            dienst->WerkBij(
                [lot, traditie](AppSettings& s) {
                    s.UurhoekLoten = MetKeuze(s.UurhoekLoten.value_or(UurhoekLotTradities{}), lot, traditie);
                },
                ct);
        },
        [] {},
        [this](std::exception_ptr fout) {
            logger_->Waarschuwing("[Uurhoek] Traditiekeuze loten niet bewaard: " + FoutBericht(fout));
        });
}

} // namespace vdv
