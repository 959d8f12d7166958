/*
 * Opens and drives the screen that lists one chart's dispositor chains and mutual receptions. The
 * constructor wires the commands and the busy callback and then starts the first run; either
 * switch starts another. A run works on its own copies of the input, and its result lands in
 * uitkomst_, from which VulDisplayRijen makes both lists. A selection, whether set through the
 * property or moved by a refill, ends in VerversWielMarkering, which derives the shown wheel from
 * the unmarked one. The summary and the copy text read the listed rows, not the result.
 */
#include "desktop/dispositoren/DispositoriesViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/dispositoren/DispositoriesEducatieContent.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/HeerschapRijen.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <QStringList>

namespace vdv {

namespace {

// The copy text's fields, in characters; a longer text pushes the rest of its line on.
constexpr int BreedteNaam = 20;

} // namespace

DispositoriesViewModel::Diensten DispositoriesViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                       const BeveiligingsDiensten&)
{
    // The logger is optional here; the constructor passes it through OfNull, because the error
    // path dereferences logger_ without a test.
    return {diensten.GeefAlsEr<ISternwaldLogger>()};
}

void DispositoriesViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    // A missing chart, or missing positions or houses, leaves as an exception before a screen is
    // made; the failure callback is not used.
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities() || !o.Cache.ActieveHuizen()) throw ArgumentNullFout("posities");

    Argumenten a(o.Cache.ActieveHorizon());
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Huizen = *o.Cache.ActieveHuizen();
    a.Terug = o.Terug;
    // Without an active wheel both pointers stay null: HeeftWiel is then false, and the
    // constructor puts default display settings in place.
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    a.Logger = d.Logger;
    ChartStateCache& cache = o.Cache;
    // The callback holds the cache by reference, so the cache has to outlive the screen.
    a.SelecteerPlaneet = [&cache](AstroPoint p) { cache.SelecteerPlaneet(p); };
    auto vm = MaakScherm<DispositoriesViewModel>(std::move(a), o.Uitvoerder);
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before the hand-over: in the braces below vm is moved from first, so a call through it
    // there would come too late.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// wielData_ starts as a copy of basisWiel_, not of the argument that has just been moved from;
// this relies on the header declaring basisWiel_ before wielData_.
DispositoriesViewModel::DispositoriesViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)), huizen_(std::move(a.Huizen)),
      horizon_(a.Horizon), terug_(std::move(a.Terug)), basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(std::move(a.DisplaySettings)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      klembord_(a.Klembord), bereken_(a.Bereken ? std::move(a.Bereken) : Berekening(&Bereken)),
      selecteerPlaneet_(std::move(a.SelecteerPlaneet)), keten_(new WaardeLijst(this)),
      recepties_(new WaardeLijst(this)), educatie_(new ObjectLijst(this)), taak_(uitvoerder)
{
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    // Copying needs an idle task and at least one chain row. Both conditions change outside the
    // command, so the busy callback and VulDisplayRijen each ask it to look again.
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); },
                                  [this] { return !taak_.IsBezig() && !keten_->IsLeeg(); }, this);
    // Set before the first Herbereken, so that the busy state of that run is reported too; the
    // callback uses kopieerCommand_, which must exist by then.
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        kopieerCommand_->VerversKanUitvoeren();
    });
    VulEducatieIn();
    Herbereken();
}

DispositoriesViewModel::~DispositoriesViewModel() = default;

// ---- The computation -------------------------------------------------------------------------

DispositoriesViewModel::Uitkomst DispositoriesViewModel::Bereken(std::span<const PuntPositie> posities,
                                                                 const std::optional<KaartHorizon>& horizon,
                                                                 bool moderneHeersers, bool ptolemaeischeTermen)
{
    Uitkomst u;
    // Casting the counter back to AstroPoint relies on the enumerators from KetenBegin to
    // KetenEinde being consecutive.
    for (int p = static_cast<int>(KetenBegin); p <= static_cast<int>(KetenEinde); ++p) {
        auto keten = HuisHeerschappij::BerekenDispositorKeten(static_cast<AstroPoint>(p), posities, moderneHeersers);
        if (!keten.empty()) u.Ketens.push_back(std::move(keten));
    }
    const bool isDag = DagNachtBepaling::IsDagkaart(posities, horizon).value_or(false);
    u.Recepties = HuisHeerschappij::ZoekWederzijdseRecepties(posities, moderneHeersers, isDag, ptolemaeischeTermen);
    return u;
}

// The rows shown stay until the new ones come; a failed run leaves none beside its error.
void DispositoriesViewModel::Herbereken()
{
    // The lambda captures copies of the positions, horizon and switches, so a switch changed
    // during the run cannot alter what the worker reads.
    taak_.Start<Uitkomst>([bereken = bereken_, posities = posities_, horizon = horizon_, moderne = moderneHeersers_,
                           ptolemaeisch = ptolemaeischeTermen_](
                              std::stop_token) { return bereken(posities.Vector(), horizon, moderne, ptolemaeisch); },
                          [this](Uitkomst u) {
                              // The result is stored before the rows are made, since
                              // VulDisplayRijen reads uitkomst_ and takes no argument.
                              uitkomst_ = std::move(u);
                              ZetFoutmelding(std::nullopt);
                              VulDisplayRijen();
                          },
                          [this](std::exception_ptr fout) {
                              // Dropping the result first makes VulDisplayRijen produce two empty
                              // lists and keeps GeenRecepties false, so a failure does not read as
                              // "none found".
                              uitkomst_.reset();
                              VulDisplayRijen();
                              MeldFout(*logger_, "[Disposities] Berekenen mislukt", fout);
                          });
}

void DispositoriesViewModel::VulDisplayRijen()
{
    const IAppStrings& t = Teksten();
    std::vector<DispositorRij> keten;
    std::vector<MutueleReceptieRij> recepties;
    if (uitkomst_) {
        keten = DispositorRijen(uitkomst_->Ketens, t);
        for (const MutueleReceptie& r : uitkomst_->Recepties) recepties.emplace_back(r, t);
    }

    // The selection stays on its planet when that planet is still listed.
    std::optional<AstroPoint> gekozen;
    // The planet is read from the old list, before Vervang replaces it, because a row number means
    // nothing in the new one. If Mars was selected in row 2 and now stands in row 4, index becomes
    // 4; if Mars is gone, index stays -1 and the selection is cleared.
    if (geselecteerd_ >= 0 && geselecteerd_ < keten_->count())
        gekozen = keten_->at(geselecteerd_).value<DispositorRij>().Punt;
    int index = -1;
    for (std::size_t i = 0; gekozen && i < keten.size(); ++i)
        if (keten[i].Punt == *gekozen) index = static_cast<int>(i);

    keten_->Vervang(WaardeLijst::Van(keten));
    recepties_->Vervang(WaardeLijst::Van(recepties));
    emit rijenChanged();
    kopieerCommand_->VerversKanUitvoeren();
    // This comes after the lists are replaced: VerversWielMarkering looks up the row geselecteerd_
    // in the new keten_. The planet callback is not called here.
    if (index != geselecteerd_) {
        geselecteerd_ = index;
        emit geselecteerdeDispositorChanged();
        VerversWielMarkering();
    }
}

// ---- Read-only members ---------------------------------------------------------------------

QString DispositoriesViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuDisposities()) + QStringLiteral(" \u2014 ") + naam_;
}

bool DispositoriesViewModel::GeenRecepties() const
{
    return uitkomst_ && recepties_->IsLeeg();
}

// Final dispositors take precedence over loops: with the Sun final and Venus and Mars marked as in
// a loop, the line names the Sun alone.
QString DispositoriesViewModel::EindHeersersSamenvatting() const
{
    QStringList eind;
    QStringList lus;
    for (const DispositorRij& r : keten_->Als<DispositorRij>()) {
        if (r.IsEindHeerser) eind << r.Planeet;
        if (r.IsInLus) lus << r.Planeet;
    }
    if (!eind.isEmpty()) return QStringLiteral("\u2713 ") + eind.join(QStringLiteral(", "));
    if (!lus.isEmpty()) return QStringLiteral("\u21A9 ") + lus.join(QStringLiteral(", "));
    return {};
}

// ---- Options and selection -----------------------------------------------------------------

void DispositoriesViewModel::SetGebruikModerneHeersers(bool aan)
{
    // Setting the same value again starts no run. The new value must be stored before Herbereken,
    // which captures the member as it is at that moment.
    if (aan == moderneHeersers_) return;
    moderneHeersers_ = aan;
    Herbereken();
    emit optiesChanged();
}

void DispositoriesViewModel::SetGebruikPtolemaeischeTermen(bool aan)
{
    if (aan == ptolemaeischeTermen_) return;
    ptolemaeischeTermen_ = aan;
    Herbereken();
    emit optiesChanged();
}

void DispositoriesViewModel::SetGeselecteerdeDispositorIndex(int index)
{
    // An index outside the list counts as clearing the selection: with 5 rows, 5 becomes -1 just
    // as -2 does.
    if (index < -1 || index >= keten_->count()) index = -1;
    if (index == geselecteerd_) return;
    // Stored before the wheel is refreshed, since VerversWielMarkering reads the member.
    geselecteerd_ = index;
    emit geselecteerdeDispositorChanged();
    VerversWielMarkering();
    if (index >= 0 && selecteerPlaneet_) selecteerPlaneet_(keten_->at(index).value<DispositorRij>().Punt);
}

void DispositoriesViewModel::VerversWielMarkering()
{
    if (!basisWiel_) return;
    std::optional<Lijst<AstroPoint>> markering;
    if (geselecteerd_ >= 0)
        markering = Lijst<AstroPoint>(std::vector<AstroPoint>{keten_->at(geselecteerd_).value<DispositorRij>().Punt});
    // Each marking is made from basisWiel_, not from the wheel shown, so an earlier mark does not
    // linger; with no selection the marking passed is empty.
    wielData_ =
        std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetMarkering(*basisWiel_, markering));
    emit wielDataChanged();
}

// ---- Language ------------------------------------------------------------------------------

void DispositoriesViewModel::OnLanguageChanged()
{
    // The title is composed on each read, so announcing the change is enough.
    emit schermTitelChanged();
    VulDisplayRijen();
    VulEducatieIn();
    statusRegel_.Wis();
}

void DispositoriesViewModel::VulEducatieIn()
{
    EducatieRij::Vul(*educatie_, DispositoriesEducatieContent::Items(Teksten().TaalCode()));
}

// ---- Copy ----------------------------------------------------------------------------------

QString DispositoriesViewModel::KopieerTekst() const
{
    QString tekst;
    // The names come from the listed rows, so the text is in the language shown. A planet name of
    // 3 characters is padded with 17 spaces to reach the arrow.
    for (const DispositorRij& r : keten_->Als<DispositorRij>())
        tekst += r.Planeet.leftJustified(BreedteNaam) + QStringLiteral(" \u2192 ") +
                 r.Heerser.leftJustified(BreedteNaam) + QStringLiteral(" (") + r.InTeken + QStringLiteral(") ") +
                 r.EigenTeken + r.IsLus + QLatin1Char('\n');
    if (!recepties_->IsLeeg()) {
        tekst += QLatin1Char('\n');
        for (const MutueleReceptieRij& r : recepties_->Als<MutueleReceptieRij>())
            tekst += r.PuntA + QStringLiteral(" (") + r.TekenA + QStringLiteral(") \u2194 ") + r.PuntB +
                     QStringLiteral(" (") + r.TekenB + QStringLiteral(")  ") + r.Type + QLatin1Char('\n');
    }
    return tekst;
}

void DispositoriesViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
