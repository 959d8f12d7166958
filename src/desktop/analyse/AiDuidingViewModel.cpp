/*
 * Connects the prompt builder to the screen. Open collects the data of the active chart from the
 * cache, lets KaartVoorPrompt drop the points that are not shown, and hands the finished view
 * model to the callback. After that the chart stays as it is, and the setters change only the
 * question and the options. Each real change runs through HergenereerPrompt, which stores the text
 * that both the screen and the copy command use.
 */
#include "desktop/analyse/AiDuidingViewModel.h"

#include "core/base/Fouten.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/QtTekst.h"
#include "services/klassiek/DagNachtBepaling.h"

#include <algorithm>

namespace vdv {

// A missing chart, positions or houses ends in an exception, as the failure callback is not used
// here; missing aspects simply become an empty list.
void AiDuidingViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    if (!o.Cache.ActieveHuizen()) throw ArgumentNullFout("huizen");
    const auto chart = o.Cache.ActieveWiel();
    // Holding the shared pointer here keeps the settings alive while KaartVoorPrompt works with
    // the bare pointer.
    const ChartDisplaySettingsPtr wiel = chart ? chart->DisplaySettings : nullptr;
    const AppSettings standaard;
    const AppSettings& instellingen = o.Instellingen ? *o.Instellingen : standaard;

    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Kaart = KaartVoorPrompt(o.Cache.ActievePosities()->Vector(), o.Cache.ActieveHuizen()->Vector(),
                              o.Cache.ActieveAspecten() ? o.Cache.ActieveAspecten()->Vector() : std::vector<Aspect>{},
                              wiel.get(), instellingen, o.Cache.ActieveHorizon());
    a.Kaart.HuisSysteem = instellingen.HuisSysteem;
    a.Kaart.Type = kaart->Type;
    a.Terug = o.Terug;
    auto vm = MaakScherm<AiDuidingViewModel>(std::move(a));
    // The title must be read before the next line moves vm away.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

AiDuidingKaart AiDuidingViewModel::KaartVoorPrompt(const std::vector<PuntPositie>& posities,
                                                   const std::vector<HuisCusp>& huizen,
                                                   const std::vector<Aspect>& aspecten,
                                                   const ChartDisplaySettings* wiel, const AppSettings& instellingen,
                                                   const std::optional<KaartHorizon>& horizon)
{
    // Stays empty when there is a wheel, since the wheel then decides alone what is shown.
    std::set<AstroPoint> getekend;
    if (wiel == nullptr)
        for (const auto* lijst : {&instellingen.Planeten, &instellingen.Objecten})
            if (*lijst)
                for (const PlaneetInstelling& p : **lijst)
                    if (p.TonenInTekening) getekend.insert(p.Punt);
    const auto zichtbaar = [&](AstroPoint p) {
        return wiel != nullptr ? wiel->IsPuntZichtbaar(p) : getekend.contains(p);
    };

    AiDuidingKaart k;
    // Uses the full list of positions, so hiding a point in the wheel cannot change the sect.
    k.IsDag = DagNachtBepaling::IsDagkaart(posities, horizon);
    for (const PuntPositie& p : posities)
        if (zichtbaar(p.Punt)) k.Posities.push_back(p);
    k.Huizen = huizen;
    // An aspect stays only if both ends are shown, so the prompt never mentions a point that its
    // positions list leaves out.
    for (const Aspect& a : aspecten)
        if (zichtbaar(a.PuntA) && zichtbaar(a.PuntB)) k.Aspecten.push_back(a);
    return k;
}

AiDuidingViewModel::AiDuidingViewModel(Argumenten a, QObject* ouder)
    : LocalizedViewModel(ouder), naam_(QTekst(a.Naam)), kaart_(std::move(a.Kaart)), terug_(std::move(a.Terug)),
      klembord_(a.Klembord)
{
    terugCommand_ = new Command(
        [this](const QVariant&) {
            // Calling an empty std::function would throw, so a screen without a way back does
            // nothing.
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    HergenereerPrompt();
}

AiDuidingViewModel::~AiDuidingViewModel() = default;

QString AiDuidingViewModel::SchermTitel() const
{
    const QString titel = QTekst(Teksten().MenuAiDuiding());
    return naam_.isEmpty() ? titel : titel + QStringLiteral(" \u2014 ") + naam_;
}

// An equal text stops here without a signal and leaves the copy status standing. Switching
// MetToepassing while the major aspects are off is such a case.
void AiDuidingViewModel::HergenereerPrompt()
{
    QString tekst = QTekst(AiDuidingPrompt::Bouw(kaart_, opties_, Teksten()));
    if (tekst == prompt_) return;
    prompt_ = std::move(tekst);
    emit promptTekstChanged();
    // What was copied before is no longer what is shown.
    statusRegel_.Wis();
}

void AiDuidingViewModel::SetFocusvraag(const QString& vraag)
{
    if (vraag == focusvraag_) return;
    focusvraag_ = vraag;
    // The builder cleans this text for the prompt, while focusvraag_ keeps exactly what was typed,
    // so the input field does not change under the user's hands.
    opties_.Focusvraag = StdTekst(vraag);
    HergenereerPrompt();
    emit focusvraagChanged();
}

// One path for the four switches, with the member pointer choosing the field. The prompt is
// rebuilt before optiesChanged goes out, so a listener already reads the new text.
void AiDuidingViewModel::ZetOptie(bool AiDuidingOpties::*optie, bool aan)
{
    if (opties_.*optie == aan) return;
    opties_.*optie = aan;
    HergenereerPrompt();
    emit optiesChanged();
}

void AiDuidingViewModel::SetMetStructuuroverzicht(bool aan)
{
    ZetOptie(&AiDuidingOpties::MetStructuuroverzicht, aan);
}

void AiDuidingViewModel::SetMetMajeureAspecten(bool aan)
{
    ZetOptie(&AiDuidingOpties::MetMajeureAspecten, aan);
}

void AiDuidingViewModel::SetMetToepassing(bool aan)
{
    ZetOptie(&AiDuidingOpties::MetToepassing, aan);
}

void AiDuidingViewModel::SetMetHuiscuspen(bool aan)
{
    ZetOptie(&AiDuidingOpties::MetHuiscuspen, aan);
}

// The title is composed at each read and needs only the signal; the prompt is stored and has to be
// built again.
void AiDuidingViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    HergenereerPrompt();
}

void AiDuidingViewModel::Kopieer()
{
    statusRegel_.Kopieer(prompt_, klembord_);
}

} // namespace vdv
