/*
 * Finds the figures in a chart's aspects and keeps three things in step: the table rows, the
 * selection and the small wheel. Herbereken fills alle_ through a background task, Herfilter
 * derives the visible rows from it, and VerversWiel derives the drawn wheel from basisWiel_ and
 * the selected figure. The selection is held as a place in alle_, not as a row number, so it
 * outlives filtering but must be cleared when alle_ is replaced. A new point choice or new aspects
 * go through Herbereken; a school, check box or language change needs only Herfilter.
 */
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "desktop/aspectpatronen/AspectPatronenEducatieContent.h"
#include "desktop/aspectpatronen/AspectPatroonRij.h"
#include "desktop/aspectpatronen/PatroonFilter.h"
#include "desktop/aspectpatronen/PatroonSoorten.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/EducatieRij.h"

#include <QStringList>
#include <algorithm>

namespace vdv {

AspectPatronenViewModel::Diensten AspectPatronenViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                         const BeveiligingsDiensten&)
{
    return {diensten.GeefAlsEr<ISternwaldLogger>()};
}

// Builds the screen from the active chart in the cache. A missing chart, position list or aspect
// list leaves as an exception, not through the failure callback, which is unused here. A missing
// wheel is accepted: the screen then opens without one.
void AspectPatronenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    if (!o.Cache.ActieveAspecten()) throw ArgumentNullFout("aspecten");

    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Aspecten = *o.Cache.ActieveAspecten();
    a.Posities = *o.Cache.ActievePosities();
    a.Terug = o.Terug;
    if (const auto chart = o.Cache.ActieveWiel()) {
        // The wheel shows the aspects the figures are found from.
        if (const auto& wiel = chart->RenderData)
            a.WielData =
                std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetAspecten(*wiel, a.Aspecten));
        a.DisplaySettings = chart->DisplaySettings;
    }
    a.Logger = d.Logger;
    auto vm = MaakScherm<AspectPatronenViewModel>(std::move(a), o.Uitvoerder);
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before the model is moved into the result; afterwards vm is empty.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// The logger and the detection function get their fallbacks here, so the rest of the class calls
// them without a null check. wielData_ starts as the same pointer as basisWiel_, which is how
// VerversWiel recognises that the plain wheel is already showing.
AspectPatronenViewModel::AspectPatronenViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), aspecten_(std::move(a.Aspecten)), posities_(std::move(a.Posities)),
      terug_(std::move(a.Terug)), basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(std::move(a.DisplaySettings)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      klembord_(a.Klembord),
      detecteer_(a.Detecteer ? std::move(a.Detecteer) : Detectie(&AspectPatroonZoeker::Detecteer)),
      filters_(new ObjectLijst(this)), patronen_(new WaardeLijst(this)), educatie_(new ObjectLijst(this)),
      taak_(uitvoerder)
{
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    selecteerGeenCommand_ = new Command([this](const QVariant&) { SetGeselecteerdeIndex(-1); }, this);
    // One filter per entry of PatroonSoorten, in that order. Each calls Herfilter when its check
    // changes and has this screen as its QObject parent, so the raw pointers stay valid as long as
    // the screen does.
    for (const PatroonSoort& s : PatroonSoorten())
        filterItems_.push_back(new PatroonFilter(
            s.Type, [this] { Herfilter(); }, this));
    filters_->Vervang(filterItems_);
    // Set before the first Herbereken, so that run's busy state is reported too. patronenChanged
    // goes along because GeenPatronen also depends on whether the task is busy.
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        emit patronenChanged();
    });
    EducatieRij::Vul(*educatie_, AspectPatronenEducatieContent::Items(Teksten().TaalCode()));
    Herbereken();
}

AspectPatronenViewModel::~AspectPatronenViewModel() = default;

// ---- Detection and filtering ---------------------------------------------------------------

void AspectPatronenViewModel::Herbereken()
{
    // The work function captures copies of its inputs and not the screen, so a later change of
    // aspects or point choice cannot alter a detection that is under way.
    taak_.Start<std::vector<AspectPatroon>>(
        [detecteer = detecteer_, aspecten = aspecten_, posities = posities_, keuze = keuze_](std::stop_token) {
            return detecteer(aspecten.Vector(), posities.Vector(), keuze);
        },
        [this](std::vector<AspectPatroon> gevonden) {
            // The old selection is a place in the previous alle_, so it is reset before Herfilter
            // and VerversWiel use it; kept, it could point at another figure or past the end.
            alle_ = std::move(gevonden);
            gevonden_ = true;
            // The rows are new: nothing of the old selection stays.
            geselecteerd_ = -1;
            ZetDetectieMislukt(false);
            Herfilter();
            emit selectieChanged();
            VerversWiel();
        },
        [this](std::exception_ptr fout) {
            // alle_, the visible rows and the selection are left alone here. If the very first
            // detection fails, gevonden_ stays false and the screen does not claim that there are
            // no patterns.
            logger_->Fout("[Patronen] Herberekening mislukt: " + FoutBericht(fout), fout);
            ZetDetectieMislukt(true);
        });
}

// Rebuilds the visible figures, their places in alle_ and the table rows in one pass, so the same
// position means the same figure in all three. Example: alle_ holds a yod, a grand trine and a
// stellium; the Ptolemaic school drops the yod, zichtbaarIndex_ becomes {1, 2}, and row 0 stands
// for place 1 in alle_.
void AspectPatronenViewModel::Herfilter()
{
    std::vector<AspectPatroon> zichtbaar;
    std::vector<int> index;
    std::vector<AspectPatroonRij> rijen;
    const IAppStrings& t = Teksten();
    for (std::size_t i = 0; i < alle_.size(); ++i) {
        const AspectPatroon& p = alle_[i];
        if (ptolemaeisch_ && !IsPtolemaeischPatroon(p.Type)) continue;
        const auto filter = std::find_if(filterItems_.begin(), filterItems_.end(),
                                         [&p](const PatroonFilter* f) { return f->Type() == p.Type; });
        // A kind without a check box of its own is let through here; only an unchecked box hides a
        // figure.
        if (filter != filterItems_.end() && !(*filter)->IsAangevinkt()) continue;
        zichtbaar.push_back(p);
        index.push_back(static_cast<int>(i));
        rijen.push_back(AspectPatroonRij::Van(p, t));
    }
    // Stored before the table's rows are replaced, so code that reacts to the new rows and asks
    // for the selected row already gets the new numbering.
    zichtbaar_ = std::move(zichtbaar);
    zichtbaarIndex_ = std::move(index);
    patronen_->Vervang(WaardeLijst::Van(rijen));
    emit patronenChanged();
    // A selected figure that is filtered away is no longer selected.
    if (geselecteerd_ >= 0 &&
        std::find(zichtbaarIndex_.begin(), zichtbaarIndex_.end(), geselecteerd_) == zichtbaarIndex_.end()) {
        geselecteerd_ = -1;
        VerversWiel();
    }
    // Sent even when the same figure stays selected, because its row number can shift: place 2 in
    // alle_ is row 2 with everything visible and row 1 once an earlier figure is hidden.
    emit selectieChanged();
}

void AspectPatronenViewModel::HerlaadAspecten(Lijst<Aspect> aspecten)
{
    logger_->Info("[Patronen] HerlaadAspecten \u2014 " + std::to_string(aspecten.size()) + " aspecten");
    aspecten_ = std::move(aspecten);
    // The plain wheel is renewed at once, but a selected figure stays drawn until the detection
    // succeeds and clears the selection; VerversWiel then moves on to the new basisWiel_.
    if (basisWiel_) {
        basisWiel_ =
            std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetAspecten(*basisWiel_, aspecten_));
        if (geselecteerd_ < 0) {
            wielData_ = basisWiel_;
            emit wielDataChanged();
        }
    }
    Herbereken();
}

// ---- Options ---------------------------------------------------------------------------------

void AspectPatronenViewModel::ZetKeuze(bool PatroonPuntKeuze::*veld, bool aan)
{
    if (keuze_.*veld == aan) return;
    keuze_.*veld = aan;
    emit puntKeuzeChanged();
    Herbereken();
}

void AspectPatronenViewModel::SetGebruikChiron(bool aan)
{
    ZetKeuze(&PatroonPuntKeuze::Chiron, aan);
}

void AspectPatronenViewModel::SetGebruikAsteroiden(bool aan)
{
    ZetKeuze(&PatroonPuntKeuze::Asteroiden, aan);
}

void AspectPatronenViewModel::SetGebruikHoeken(bool aan)
{
    ZetKeuze(&PatroonPuntKeuze::Hoeken, aan);
}

void AspectPatronenViewModel::SetGebruikMaansknoop(bool aan)
{
    ZetKeuze(&PatroonPuntKeuze::Maansknoop, aan);
}

// Both school setters send the same signal, so the two radio buttons change together. The early
// return also covers a repeated true, which would otherwise filter again for nothing.
void AspectPatronenViewModel::SetIsPtolemaeisch(bool aan)
{
    if (!aan || ptolemaeisch_) return;
    ptolemaeisch_ = true;
    emit aspectSchoolChanged();
    Herfilter();
}

void AspectPatronenViewModel::SetIsHarmonisch(bool aan)
{
    if (!aan || !ptolemaeisch_) return;
    ptolemaeisch_ = false;
    emit aspectSchoolChanged();
    Herfilter();
}

void AspectPatronenViewModel::ZetDetectieMislukt(bool mislukt)
{
    if (mislukt == detectieMislukt_) return;
    detectieMislukt_ = mislukt;
    emit detectieMisluktChanged();
}

// False until a first result has arrived and while a detection runs, so an empty table is not
// reported as an outcome too early.
bool AspectPatronenViewModel::GeenPatronen() const
{
    return gevonden_ && !taak_.IsBezig() && zichtbaar_.empty();
}

// ---- Selection and the wheel -------------------------------------------------------------------

int AspectPatronenViewModel::GeselecteerdeIndex() const noexcept
{
    const auto it = std::find(zichtbaarIndex_.begin(), zichtbaarIndex_.end(), geselecteerd_);
    return geselecteerd_ < 0 || it == zichtbaarIndex_.end() ? -1 : static_cast<int>(it - zichtbaarIndex_.begin());
}

// Translates a row number into a place in alle_; a number outside the visible rows counts as no
// selection. With zichtbaarIndex_ {1, 2}, row 1 selects place 2, and row 2 or -1 selects nothing.
void AspectPatronenViewModel::SetGeselecteerdeIndex(int index)
{
    const int nieuw = index < 0 || index >= static_cast<int>(zichtbaarIndex_.size())
                          ? -1
                          : zichtbaarIndex_[static_cast<std::size_t>(index)];
    if (nieuw == geselecteerd_) return;
    geselecteerd_ = nieuw;
    emit selectieChanged();
    VerversWiel();
}

ChartRenderData AspectPatronenViewModel::WielVoorPatroon(const ChartRenderData& basis, std::span<const Aspect> aspecten,
                                                         const AspectPatroon& patroon)
{
    // Works on a copy; the basis wheel must stay whole, since every later selection starts from
    // it.
    ChartRenderData wiel = basis;
    if (!patroon.Lijnen.empty()) {
        std::vector<Aspect> lijnen;
        for (const Aspect& a : aspecten) {
            if (a.IsSpiegelpunt()) continue;
            // An aspect belongs to the figure when its type's number equals the line's Hoek and it
            // joins the same two points. Either order of the points counts, so a line from A to B
            // also matches an aspect stored from B to A.
            const bool isLijn = std::any_of(patroon.Lijnen.begin(), patroon.Lijnen.end(), [&a](const PatroonLijn& l) {
                return static_cast<int>(a.Type) == l.Hoek &&
                       ((a.PuntA == l.A && a.PuntB == l.B) || (a.PuntA == l.B && a.PuntB == l.A));
            });
            if (isLijn) lijnen.push_back(a);
        }
        wiel.Aspecten = Lijst<Aspect>(std::move(lijnen));
    }
    // The markings, arcs and ringed point are overwritten even when the figure has none, so
    // nothing set on the basis wheel shows through as part of the figure.
    wiel.Markering = Lijst<AstroPoint>(std::vector<AstroPoint>(patroon.Punten.begin(), patroon.Punten.end()));
    wiel.PatroonBogen = patroon.RingBogen.empty()
                            ? std::nullopt
                            : std::optional<Lijst<PatroonBoog>>(Lijst<PatroonBoog>(
                                  std::vector<PatroonBoog>(patroon.RingBogen.begin(), patroon.RingBogen.end())));
    wiel.GeselecteerdPunt = patroon.Apex;
    // A figure of lines is drawn whatever aspect layers the user has switched off.
    wiel.ToonAlles = patroon.Type != AspecPatroonType::Stellium && !patroon.Lijnen.empty();
    return wiel;
}

// Going back to the plain wheel is skipped when that pointer is already showing, which saves a
// redraw. With a selection a new wheel is always made; geselecteerd_ must then be a valid place in
// alle_.
void AspectPatronenViewModel::VerversWiel()
{
    if (!basisWiel_) return;
    if (geselecteerd_ < 0) {
        if (wielData_ == basisWiel_) return;
        wielData_ = basisWiel_;
    } else {
        wielData_ = std::make_shared<const ChartRenderData>(
            WielVoorPatroon(*basisWiel_, aspecten_.Vector(), alle_[static_cast<std::size_t>(geselecteerd_)]));
    }
    emit wielDataChanged();
}

// ---- Texts -----------------------------------------------------------------------------------

QString AspectPatronenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuAspectpatronen()) + QStringLiteral(" \u2014 ") + naam_;
}

// The table rows hold finished text, so Herfilter makes them again in the new language and keeps
// the selection. The filters look their name up on each read and only need to announce the change.
void AspectPatronenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    for (PatroonFilter* f : filterItems_) f->MeldNaamGewijzigd();
    Herfilter();
    EducatieRij::Vul(*educatie_, AspectPatronenEducatieContent::Items(Teksten().TaalCode()));
    statusRegel_.Wis();
}

// Takes the text from the table's own rows, so the copy follows the school, check boxes and
// language on screen. Without rows it is empty.
QString AspectPatronenViewModel::KopieerTekst() const
{
    QStringList regels;
    for (const AspectPatroonRij& r : patronen_->Als<AspectPatroonRij>())
        regels << r.Naam + QLatin1Char('\t') + r.PuntenTekst;
    return regels.join(QLatin1Char('\n'));
}

void AspectPatronenViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
