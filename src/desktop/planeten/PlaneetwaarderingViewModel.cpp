/*
 * Rates the planets of the active chart and keeps the table, the selection and the marked wheel in
 * step. Open gathers the chart data from the cache into Argumenten, and the constructor runs
 * Bereken, which makes the rows through PlaneetwaarderingRij::Maak and replaces the list in one
 * go. A new selection, or a rebuild that drops one, leads to VerversWiel, which derives the drawn
 * wheel from the unmarked basisWiel_. The rows hold finished texts, so a language change runs
 * Bereken again.
 */
#include "desktop/planeten/PlaneetwaarderingViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/utilities/GraadDelen.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/planeten/PlaneetwaarderingEducatieContent.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "services/klassiek/DagNachtBepaling.h"

#include <QStringList>
#include <vector>

namespace vdv {

namespace {

using A = AstroPoint;

// The order here is the order of the rows in the table and in the copied text.
constexpr AstroPoint planeten[] = {A::Zon,     A::Maan,     A::Mercurius, A::Venus,    A::Mars,
                                   A::Jupiter, A::Saturnus, A::Uranus,    A::Neptunus, A::Pluto};

// The copy text's fields, in characters; a longer text pushes the rest of its line on.
constexpr int BreedtePlaneet = 20;
constexpr int BreedteStatus = 22;

QString Samen(const QStringList& delen)
{
    return delen.isEmpty() ? QStringLiteral("\u2014") : delen.join(QStringLiteral(" + "));
}

} // namespace

PlaneetwaarderingRij PlaneetwaarderingRij::Maak(AstroPoint punt, const DignityScore& d, const IAppStrings& t,
                                                double lengte)
{
    PlaneetwaarderingRij r;
    r.Punt = punt;
    r.Symbool = QTekst(AstroTeksten::PuntSymbool(punt));
    r.Planeet = QTekst(AstroTeksten::PuntNaam(punt, t));
    r.Positie = QTekst(GraadOpmaak::GraadMinSecEnTeken(lengte).Graad);
    // The glyph comes from the score's sign and the degrees from lengte, so the two agree only
    // when the score was calculated on that same rounded longitude, as Bereken does.
    r.Teken = QTekst(AstroTeksten::TekenSymbool(d.Teken));
    QStringList majeur;
    if (d.IsEigenTeken) majeur << QTekst(t.KolDomicilie());
    if (d.IsExaltatie) majeur << QTekst(t.KolVerhoging());
    if (d.IsDetriment) majeur << QTekst(t.KolVernietiging());
    if (d.IsVal) majeur << QTekst(t.KolVal());
    // Peregrine is named only when no major label applies; without it an empty list becomes the
    // dash of Samen.
    r.MajeureStatus = majeur.isEmpty() && d.IsPeregrine ? QTekst(t.LegendaPeregrien()) : Samen(majeur);
    QStringList mineur;
    if (d.IsTripliciteit) mineur << QTekst(t.KolTripliciteit());
    if (d.IsTerm) mineur << QTekst(t.KolTermen());
    if (d.IsGezicht) mineur << QTekst(t.KolGezicht());
    r.MineureStatus = Samen(mineur);
    r.Score = d.Score > 0 ? QStringLiteral("+") + QString::number(d.Score) : QString::number(d.Score);
    r.IsPositief = d.Score > 0;
    r.IsNegatief = d.Score < 0;
    // The major flags stand apart from the sign of the total. A planet in its fall that also holds
    // triplicity and term totals -4 + 3 + 2 = +1, so IsPositief and MajeurNegatief are both true.
    r.MajeurPositief = d.IsEigenTeken || d.IsExaltatie;
    r.MajeurNegatief = d.IsDetriment || d.IsVal;
    return r;
}

// Throws ArgumentNullFout when the cache or the opening gives no chart or no positions; the
// failure callback is not used. A missing wheel is accepted and leaves WielData null.
void PlaneetwaarderingViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    Argumenten a(o.Cache.ActieveHorizon());
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Terug = o.Terug;
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    a.Logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
    auto vm = MaakScherm<PlaneetwaarderingViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before vm is moved: the braces below evaluate from left to right, so asking vm for its
    // title there would come after the move.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// basisWiel_ takes the wheel out of the arguments and wielData_ then copies it from basisWiel_.
// This relies on basisWiel_ being declared first in the class, since members are initialised in
// that order.
PlaneetwaarderingViewModel::PlaneetwaarderingViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)), horizon_(a.Horizon),
      terug_(std::move(a.Terug)), basisWiel_(std::move(a.WielData)), wielData_(basisWiel_),
      displaySettings_(std::move(a.DisplaySettings)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      klembord_(a.Klembord), rijen_(new WaardeLijst(this)), educatie_(new ObjectLijst(this))
{
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    Bereken();
    EducatieRij::Vul(*educatie_, PlaneetwaarderingEducatieContent::Items(Teksten().TaalCode()));
}

PlaneetwaarderingViewModel::~PlaneetwaarderingViewModel() = default;

QString PlaneetwaarderingViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuPlaneetwaardering()) + QStringLiteral(" \u2014 ") + naam_;
}

void PlaneetwaarderingViewModel::Bereken()
{
    std::vector<PlaneetwaarderingRij> rijen;
    try {
        const IAppStrings& t = Teksten();
        const bool isDag = DagNachtBepaling::IsDagkaart(posities_.Vector(), horizon_).value_or(false);
        std::vector<AstroPoint> zonder;
        for (AstroPoint p : planeten) {
            const auto pos = PuntPositieExtensions::FindByPunt(posities_.Vector(), p);
            // A planet that is absent from the positions simply gets no row; only one that is
            // present without a usable longitude makes the rating fail.
            if (!pos) continue;
            const auto delen = GraadDelen::VanLengte(pos->Longitude);
            if (!delen) {
                zonder.push_back(p);
                continue;
            }
            // The rounded longitude goes to the score as well as to the row, so the position shown
            // is the one that was rated.
            const double lengte = delen->AlsLengte();
            rijen.push_back(PlaneetwaarderingRij::Maak(
                p, EssentieleDigniteiten::BerekenScore(p, isDag, false, false, false, false, lengte), t, lengte));
        }
        // Thrown after the loop, so that the error carries every planet without a longitude and
        // not just the first.
        if (!zonder.empty()) throw OntbrekendePuntenFout(std::move(zonder));
        ZetFoutmelding(std::nullopt);
    } catch (...) {
        // Rows made before the failure are dropped too, so a partial table is never shown beside
        // the error line.
        rijen.clear();
        MeldFout(*logger_, "[Planeetwaardering] Waardering mislukt", std::current_exception());
    }
    rijen_->Vervang(WaardeLijst::Van(rijen));
    // An index into the old rows means nothing for the new ones. The signal is sent only when
    // there was a selection, and the wheel is refreshed after the index is reset, so it loses its
    // marking.
    if (geselecteerd_ != -1) {
        geselecteerd_ = -1;
        emit selectieChanged();
        VerversWiel();
    }
}

void PlaneetwaarderingViewModel::SetGeselecteerdeIndex(int index)
{
    // Brought into range before the comparison: with ten rows index 10 becomes -1, and when
    // nothing was selected that ends here without a signal.
    if (index < -1 || index >= rijen_->count()) index = -1;
    if (index == geselecteerd_) return;
    geselecteerd_ = index;
    emit selectieChanged();
    VerversWiel();
}

void PlaneetwaarderingViewModel::SetToonMineure(bool aan)
{
    if (aan == toonMineure_) return;
    toonMineure_ = aan;
    emit toonMineureChanged();
}

// The selected row's planet alone is marked.
void PlaneetwaarderingViewModel::VerversWiel()
{
    // Each marking starts from basisWiel_ and not from wielData_, so an earlier marking does not
    // linger. Without a selection markering stays empty.
    if (!basisWiel_) return;
    std::optional<Lijst<AstroPoint>> markering;
    if (geselecteerd_ >= 0)
        markering =
            Lijst<AstroPoint>(std::vector<AstroPoint>{rijen_->at(geselecteerd_).value<PlaneetwaarderingRij>().Punt});
    wielData_ =
        std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetMarkering(*basisWiel_, markering));
    emit wielDataChanged();
}

void PlaneetwaarderingViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    Bereken();
    EducatieRij::Vul(*educatie_, PlaneetwaarderingEducatieContent::Items(Teksten().TaalCode()));
    statusRegel_.Wis();
}

QString PlaneetwaarderingViewModel::KopieerTekst() const
{
    QStringList regels;
    // The lines are built from the rows on screen, in their current language. After a failed
    // rating there are none and the text is empty.
    for (const PlaneetwaarderingRij& r : rijen_->Als<PlaneetwaarderingRij>()) {
        QString regel = r.Symbool + QLatin1Char(' ') + r.Planeet.leftJustified(BreedtePlaneet) + QLatin1Char(' ') +
                        r.MajeureStatus.leftJustified(BreedteStatus) + QLatin1Char(' ');
        if (toonMineure_) regel += r.MineureStatus.leftJustified(BreedteStatus) + QLatin1Char(' ');
        regels << regel + r.Score;
    }
    return regels.join(QLatin1Char('\n'));
}

void PlaneetwaarderingViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
