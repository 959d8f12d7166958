/*
 * Classifies the active chart's planets into a whole-chart shape and turns the outcome into texts,
 * counts and a marked wheel. Herbereken is the centre: it sets or empties resultaat_, after which
 * VulVeldenIn derives the texts and counts from it, UpdateWiel derives the wheel, and the copy
 * command looks again at whether it may run. Open builds the screen and runs the first
 * classification; a changed switch runs it again through ZetOptie. A language change rebuilds the
 * texts from the stored result and leaves the analyzer alone.
 */
#include "desktop/planeten/PlaneetPatronenViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/calculation/ElementAnalyse.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/planeten/PlaneetPatronenEducatieContent.h"
#include "desktop/weergave/JonesTypeExtensions.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <QStringList>
#include <cmath>
#include <set>
#include <vector>

namespace vdv {

// A missing chart or missing positions ends in an exception; the failure callback has no name here
// and is not called.
void PlaneetPatronenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Analyzer = o.Diensten.Geef<IPlaneetPatroonAnalyzer>();
    a.Posities = *o.Cache.ActievePosities();
    a.Terug = o.Terug;
    // Without an active wheel both pointers stay null: the screen then has no wheel, and the
    // constructor fills in default display settings.
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    a.Logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
    auto vm = MaakScherm<PlaneetPatronenViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // The constructor does not classify, so this must come before the screen is handed over.
    // Herbereken catches a failed classification itself, so the screen still opens, with an error
    // line and empty figures.
    vm->Herbereken();
    // The title is read before the hand-over because the braces below evaluate from left to right:
    // once vm has been moved from, it no longer points to the screen.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// Members are initialised in the order of their declaration, so wielData_ can copy basisWiel_,
// which has just taken over a.WielData. Both start as the same pointer, and UpdateWiel relies on
// that to tell whether anything changed.
PlaneetPatronenViewModel::PlaneetPatronenViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), analyzer_(std::move(a.Analyzer)), posities_(std::move(a.Posities)),
      terug_(std::move(a.Terug)), basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(std::move(a.DisplaySettings)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      klembord_(a.Klembord), educatie_(new ObjectLijst(this))
{
    if (!analyzer_) throw ArgumentNullFout("analyzer");
    // From here on displaySettings_ is not null, so the wheel can read it without a check.
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    // The second function decides whether copying is allowed. It reads resultaat_, so whatever
    // changes resultaat_ must also call VerversKanUitvoeren, as Herbereken does.
    kopieerCommand_ =
        new Command([this](const QVariant&) { Kopieer(); }, [this] { return resultaat_.has_value(); }, this);
    EducatieRij::Vul(*educatie_, PlaneetPatronenEducatieContent::Items(Teksten().TaalCode()));
}

PlaneetPatronenViewModel::~PlaneetPatronenViewModel() = default;

QString PlaneetPatronenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuPlaneetpatronen()) + QStringLiteral(" \u2014 ") + naam_;
}

QString PlaneetPatronenViewModel::FormatLongitude(double lengte, const IAppStrings& teksten)
{
    return QTekst(GraadOpmaak::GradenInTeken(lengte, teksten));
}

// The member pointer lets the six setters share one path. An unchanged value returns early,
// without a new classification or a signal, so a check box writing back its own value does not
// start a round of updates. On a real change the figures are renewed before optiesChanged goes
// out.
void PlaneetPatronenViewModel::ZetOptie(bool PlaneetPatroonOpties::*veld, bool aan)
{
    if (opties_.*veld == aan) return;
    opties_.*veld = aan;
    Herbereken();
    emit optiesChanged();
}

void PlaneetPatronenViewModel::SetGebruikChiron(bool aan)
{
    ZetOptie(&PlaneetPatroonOpties::GebruikChiron, aan);
}

void PlaneetPatronenViewModel::SetGebruikAsteroiden(bool aan)
{
    ZetOptie(&PlaneetPatroonOpties::GebruikAsteroiden, aan);
}

void PlaneetPatronenViewModel::SetGebruikHoeken(bool aan)
{
    ZetOptie(&PlaneetPatroonOpties::GebruikHoeken, aan);
}

void PlaneetPatronenViewModel::SetGebruikMaansknoop(bool aan)
{
    ZetOptie(&PlaneetPatroonOpties::GebruikMaansknoop, aan);
}

void PlaneetPatronenViewModel::SetGebruikKlassiekeSet(bool aan)
{
    ZetOptie(&PlaneetPatroonOpties::GebruikKlassiekeSet, aan);
}

void PlaneetPatronenViewModel::SetGebruikStrengHengsel(bool aan)
{
    ZetOptie(&PlaneetPatroonOpties::GebruikStrengHengsel, aan);
}

void PlaneetPatronenViewModel::Herbereken()
{
    try {
        // The outcome stays in a local variable until the check below has passed, so resultaat_
        // does not receive a shape that is then rejected.
        JonesPatroon patroon = analyzer_->Analyseer(posities_.Vector(), opties_);
        // A planet of the set without a longitude would sit at no place in the circle: the
        // shape found around it is no shape of this chart.
        std::vector<AstroPoint> zonder;
        // Collects the points that have no position at all or whose longitude is NaN or infinite.
        // When the analyzer gives no list of points, there is nothing to check.
        if (patroon.AllePunten)
            for (AstroPoint p : *patroon.AllePunten)
                if (const auto pos = PuntPositieExtensions::FindByPunt(posities_.Vector(), p);
                    !pos || !std::isfinite(pos->Longitude))
                    zonder.push_back(p);
        // Thrown inside the try block on purpose: missing longitudes take the same route as a
        // failure of the analyzer, through the catch below.
        if (!zonder.empty()) throw OntbrekendePuntenFout(std::move(zonder));
        resultaat_ = std::move(patroon);
        // Clears the message of an earlier failed attempt.
        ZetFoutmelding(std::nullopt);
    } catch (...) {
        // Drops the result of the previous switches, which would otherwise stay on the screen next
        // to the error and could still be copied.
        resultaat_.reset();
        MeldFout(*logger_, "[Planeetpatronen] Patroon bepalen mislukt", std::current_exception());
    }
    // These three steps run after success and failure alike, and must follow the change of
    // resultaat_ because each of them depends on it.
    VulVeldenIn();
    UpdateWiel();
    kopieerCommand_->VerversKanUitvoeren();
}

// Sends no signal; VulVeldenIn does that once the fields are final. The empty focuspuntNaam_ also
// makes HeeftFocuspunt false, and the zero counts make HeeftVerdeling false.
void PlaneetPatronenViewModel::WisVelden()
{
    patroonNaam_.clear();
    omschrijving_.clear();
    betrokken_.clear();
    focuspuntLabel_.clear();
    focuspuntNaam_.clear();
    bezetteBoog_.clear();
    leegSegment_.clear();
    elementen_ = {};
    modaliteiten_ = {};
}

void PlaneetPatronenViewModel::VulVeldenIn()
{
    // Clearing first matters because the branches below do not fill each field. Going from a
    // bucket to a shape without a focal planet would otherwise leave the old handle on display.
    WisVelden();
    if (resultaat_) {
        const IAppStrings& t = Teksten();
        const JonesPatroon& r = *resultaat_;
        patroonNaam_ = JonesTypeExtensions::Naam(r.Type, t);
        omschrijving_ = JonesTypeExtensions::Omschrijving(r.Type, t);
        // Too few planets leave the arcs unmeasured: no arc and no empty segment to show.
        if (r.Type == JonesType::Onbepaald) {
            bezetteBoog_ = leegSegment_ = QString::fromStdString(std::string(GraadNotatie::Plaatshouder));
        } else {
            bezetteBoog_ = QTekst(GraadOpmaak::HeleGraden(r.BezetteBoog));
            // The empty segment is what the occupied arc leaves of the circle. An arc of 230 gives
            // 360 - 230 = 130 degrees; with a gap from longitude 100 to 230 the brackets read "10°
            // Kreeft – 20° Schorpioen" in Dutch.
            leegSegment_ = QTekst(GraadOpmaak::HeleGraden(360.0 - r.BezetteBoog)) + QStringLiteral(" (") +
                           FormatLongitude(r.GrootsteGatVan, t) + QStringLiteral(" \u2013 ") +
                           FormatLongitude(r.GrootsteGatTot, t) + QStringLiteral(")");
        }
        if (r.AllePunten) {
            QStringList namen;
            for (AstroPoint p : *r.AllePunten) namen << QTekst(AstroTeksten::PuntNaam(p, t));
            betrokken_ = namen.join(QStringLiteral(", "));
            // The names above keep the analyzer's order; the counts just need to know which points
            // take part, so they get a set.
            const std::set<AstroPoint> punten(r.AllePunten->begin(), r.AllePunten->end());
            elementen_ = ElementAnalyse::TelElementen(posities_.Vector(), punten);
            modaliteiten_ = ElementAnalyse::TelModaliteiten(posities_.Vector(), punten);
        }
        if (r.Focuspunt) {
            focuspuntNaam_ = QTekst(AstroTeksten::PuntNaam(*r.Focuspunt, t));
            // Emmer and Sling have labels of their own; a focal point of any other type is
            // labelled as the leading planet.
            focuspuntLabel_ = QTekst(r.Type == JonesType::Emmer   ? t.FocuspuntLabelHengsel()
                                     : r.Type == JonesType::Sling ? t.FocuspuntLabelApexpunt()
                                                                  : t.FocuspuntLabelLeidendePlaneet());
        }
    }
    emit patroonChanged();
}

void PlaneetPatronenViewModel::UpdateWiel()
{
    if (!basisWiel_) return;
    // Starts from the untouched base wheel and not from wielData_, so arcs and marks of an earlier
    // classification do not pile up. Without a result the base wheel itself is shown.
    ChartRenderDataPtr nieuw = basisWiel_;
    if (resultaat_) {
        std::optional<Lijst<PatroonBoog>> bogen;
        // The gap is drawn when it is wider than one degree: an occupied arc of 358.5 leaves 1.5
        // and gets an arc, 359.5 leaves 0.5 and gets none. An undetermined shape has no measured
        // gap to draw.
        if (resultaat_->Type != JonesType::Onbepaald && 360.0 - resultaat_->BezetteBoog > 1.0)
            bogen = Lijst<PatroonBoog>(std::vector<PatroonBoog>{
                {resultaat_->GrootsteGatVan, resultaat_->GrootsteGatTot, PatroonBoogStijl::Leegte}});
        std::optional<Lijst<AstroPoint>> markering;
        if (resultaat_->AllePunten && !resultaat_->AllePunten->empty()) markering = resultaat_->AllePunten;
        nieuw = std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetMarkering(
            ChartRenderDataExtensions::MetPatroonBogen(*basisWiel_, std::move(bogen)), std::move(markering)));
    }
    // Compares pointers, not contents. A second failure in a row keeps the base wheel and sends no
    // signal; a successful classification makes a new object and so does send one.
    if (nieuw == wielData_) return;
    wielData_ = std::move(nieuw);
    emit wielDataChanged();
}

void PlaneetPatronenViewModel::OnLanguageChanged()
{
    // SchermTitel is put together at each read, so a signal is enough to renew it.
    emit schermTitelChanged();
    // The figures are texts of the shape found: they follow the language without classifying again.
    VulVeldenIn();
    EducatieRij::Vul(*educatie_, PlaneetPatronenEducatieContent::Items(Teksten().TaalCode()));
    // The message about the last copy is dropped, not reworded in the new language.
    statusRegel_.Wis();
}

// Uses the fields already filled for the screen, so the copied text has the same wording and
// rounding. Without a result it is an empty string.
QString PlaneetPatronenViewModel::KopieerTekst() const
{
    if (!resultaat_) return {};
    const IAppStrings& t = Teksten();
    const QString dp = QTekst(AstroTeksten::DubbelePunt(t));
    QStringList regels;
    regels << naam_ << QTekst(t.LabelPlaneetpatroonTitel()) + dp + patroonNaam_ << QString() << omschrijving_;
    if (HeeftFocuspunt()) regels << focuspuntLabel_ + dp + focuspuntNaam_;
    regels << QTekst(t.LabelBezetteBoog()) + dp + bezetteBoog_;
    regels << QTekst(t.LabelBetrokkenPlaneten()) + dp + betrokken_;
    return regels.join(QLatin1Char('\n'));
}

void PlaneetPatronenViewModel::Kopieer()
{
    // Kopieer is public and can be called without the command, so it checks for a result itself.
    if (!resultaat_) return;
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
