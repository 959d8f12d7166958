/*
 * Turns the chart's positions into decan rows, marks the chosen row's decan on the wheel and
 * writes the rows out as text. The positions stay as they were given; a change of system, view or
 * language runs them through Herbereken again, which has MaakRij make each row. New rows end the
 * selection, since its index belonged to the old list. VerversWiel starts from the unmarked
 * basisWiel_ each time, so wielData_ holds at most one decan mark.
 */
#include "desktop/getallen/DecanatenViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/utilities/GraadDelen.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/getallen/DecanatenEducatieContent.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vdv {

namespace {

using A = AstroPoint;

// The points of the default view, in this order.
constexpr AstroPoint standaardPunten[] = {A::Zon,      A::Maan,   A::Mercurius, A::Venus, A::Mars,      A::Jupiter,
                                          A::Saturnus, A::Uranus, A::Neptunus,  A::Pluto, A::Ascendant, A::Midhemel};

// The copy text's fields, in characters; a longer text pushes the rest of its line on.
constexpr int BreedtePunt = 20;
// A position such as 05°30'00" has 9 characters, so 6 spaces fill its field before the separating
// one.
constexpr int BreedtePositie = 15;
constexpr int BreedteTeken = 15;

} // namespace

// The failure callback is left unnamed: a missing chart or missing positions leaves here as an
// ArgumentNullFout, before any screen is made.
void DecanatenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    Argumenten a;
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    a.Terug = o.Terug;
    // Without an active wheel both pointers stay null; the constructor then takes default settings
    // and the screen has no wheel.
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    auto vm = MaakScherm<DecanatenViewModel>(std::move(a));
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before the move: a braced list is evaluated from left to right, so vm would already be
    // moved from if the title were asked for inside it.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// basisWiel_ is declared before wielData_ and so is filled first; wielData_ copies that pointer,
// and both show the same wheel until a row is selected.
DecanatenViewModel::DecanatenViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), posities_(std::move(a.Posities)), terug_(std::move(a.Terug)),
      basisWiel_(std::move(a.WielData)), wielData_(basisWiel_), displaySettings_(std::move(a.DisplaySettings)),
      klembord_(a.Klembord), rijen_(new WaardeLijst(this)), educatie_(new ObjectLijst(this))
{
    // Herbereken reads the settings without a null test in the all-points view, so they must be
    // set from here on.
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    Herbereken();
    EducatieRij::Vul(*educatie_, DecanatenEducatieContent::Items(Teksten().TaalCode()));
}

DecanatenViewModel::~DecanatenViewModel() = default;

// The rounded longitude feeds the decan, the texts and the stored Longitude alike, so they agree
// at a border: 9°59'59.7" of Aries is handled as 10°00'00" throughout. An empty result means the
// point gets no row.
std::optional<DecanaatRij> DecanatenViewModel::MaakRij(const PuntPositie& p, DecanatenSysteem systeem,
                                                       const IAppStrings& t)
{
    const auto delen = GraadDelen::VanLengte(p.Longitude);
    if (!delen) return std::nullopt;
    const double lengte = delen->AlsLengte();
    // Two flags carry three systems: Klassiek is the case in which both are false.
    const auto decanaat = EssentieleDigniteiten::BepaalDecanaat(systeem == DecanatenSysteem::Modern,
                                                                systeem == DecanatenSysteem::Indisch, lengte);
    if (!decanaat) return std::nullopt;
    const GraadEnTeken tekst = GraadOpmaak::GraadMinSecEnTeken(lengte);
    DecanaatRij r;
    r.Punt = p.Punt;
    r.Longitude = lengte;
    r.PlaneetSymbool = QTekst(AstroTeksten::PuntSymbool(p.Punt));
    r.Planeet = QTekst(AstroTeksten::PuntNaam(p.Punt, t));
    r.Positie = QTekst(tekst.Graad);
    r.Teken = QTekst(tekst.Teken);
    r.Decanaat = QString::number(decanaat->Decanaat);
    r.HeerserSymbool = QTekst(AstroTeksten::PuntSymbool(decanaat->Heerser));
    r.Heerser = QTekst(AstroTeksten::PuntNaam(decanaat->Heerser, t));
    return r;
}

// Fills rijen_ from posities_ for the current system and view. Points for which MaakRij gives
// nothing are skipped, so a row's index need not match its place in either source list.
void DecanatenViewModel::Herbereken()
{
    const IAppStrings& t = Teksten();
    std::vector<DecanaatRij> rijen;
    const auto voegToe = [&](const PuntPositie& p) {
        if (auto r = MaakRij(p, systeem_, t)) rijen.push_back(std::move(*r));
    };
    if (!alleZichtbaar_) {
        // The fixed list sets the order, and a point the chart lacks is passed over. Visibility on
        // the wheel is not asked here, so a point hidden there can still have a row.
        for (AstroPoint punt : standaardPunten)
            if (const auto it = std::find_if(posities_.begin(), posities_.end(),
                                             [punt](const PuntPositie& p) { return p.Punt == punt; });
                it != posities_.end())
                voegToe(*it);
    } else {
        // A copy is sorted, which leaves posities_ in its given order; points with equal
        // longitudes keep that order between them.
        std::vector<PuntPositie> gesorteerd(posities_.begin(), posities_.end());
        std::stable_sort(gesorteerd.begin(), gesorteerd.end(),
                         [](const PuntPositie& a, const PuntPositie& b) { return a.Longitude < b.Longitude; });
        for (const PuntPositie& p : gesorteerd)
            if (displaySettings_->IsPuntZichtbaar(p.Punt)) voegToe(p);
    }
    rijen_->Vervang(WaardeLijst::Van(rijen));
    // The index must be -1 before VerversWiel runs, or the mark would be taken from whichever new
    // row has the old number. With no selection nothing is emitted, as in the constructor's call.
    if (geselecteerd_ != -1) {
        geselecteerd_ = -1;
        emit selectieChanged();
        VerversWiel();
    }
}

QString DecanatenViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuDecanaten()) + QStringLiteral(" \u2014 ") + naam_;
}

void DecanatenViewModel::SetSysteem(DecanatenSysteem systeem)
{
    if (systeem == systeem_) return;
    systeem_ = systeem;
    // The rows are replaced before the signal, so a listener to systeemChanged finds those of the
    // new system. Choosing the current system returns earlier and keeps the selection.
    Herbereken();
    emit systeemChanged();
}

void DecanatenViewModel::SetIsKlassiek(bool aan)
{
    if (aan) SetSysteem(DecanatenSysteem::Klassiek);
}

void DecanatenViewModel::SetIsIndisch(bool aan)
{
    if (aan) SetSysteem(DecanatenSysteem::Indisch);
}

void DecanatenViewModel::SetIsModern(bool aan)
{
    if (aan) SetSysteem(DecanatenSysteem::Modern);
}

void DecanatenViewModel::SetToonAlleZichtbarePunten(bool aan)
{
    if (aan == alleZichtbaar_) return;
    alleZichtbaar_ = aan;
    Herbereken();
    emit toonAlleZichtbarePuntenChanged();
}

void DecanatenViewModel::SetGeselecteerdeIndex(int index)
{
    // Out of range counts as no selection: with 12 rows, index 12 becomes -1. Doing this before
    // the comparison keeps a bad index from emitting anything when nothing was selected.
    if (index < -1 || index >= rijen_->count()) index = -1;
    if (index == geselecteerd_) return;
    geselecteerd_ = index;
    emit selectieChanged();
    VerversWiel();
}

// The selected row's decan as one arc on the wheel, over the arcs the chart screen drew.
void DecanatenViewModel::VerversWiel()
{
    if (!basisWiel_) return;
    if (geselecteerd_ < 0) {
        wielData_ = std::make_shared<const ChartRenderData>(
            ChartRenderDataExtensions::MetPatroonBogen(*basisWiel_, std::nullopt));
    } else {
        const double lengte = rijen_->at(geselecteerd_).value<DecanaatRij>().Longitude;
        // Signs start at multiples of 30°, so decans start at multiples of 10°: 47.5° gives
        // floor(4.75) = 4 and an arc from 40° to 50°. The last decan runs from 350° to 360°, with
        // its end not brought back to 0°.
        const double van = std::floor(lengte / 10.0) * 10.0;
        std::vector<PatroonBoog> bogen;
        // The chart's own arcs, if it has any, go into the new list first, because the list handed
        // over below must hold them beside the decan's arc.
        if (basisWiel_->PatroonBogen) bogen.assign(basisWiel_->PatroonBogen->begin(), basisWiel_->PatroonBogen->end());
        bogen.push_back(PatroonBoog{van, van + 10.0, PatroonBoogStijl::Cluster});
        wielData_ = std::make_shared<const ChartRenderData>(
            ChartRenderDataExtensions::MetPatroonBogen(*basisWiel_, Lijst<PatroonBoog>(std::move(bogen))));
    }
    emit wielDataChanged();
}

// Rows store translated names, so they are made anew, which also clears the selection. The title
// needs only its signal, as SchermTitel reads the texts at each call.
void DecanatenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    Herbereken();
    EducatieRij::Vul(*educatie_, DecanatenEducatieContent::Items(Teksten().TaalCode()));
    statusRegel_.Wis();
}

// Works from the rows on screen, so system, view and order are those the user sees. With no field
// overrun, the position starts at offset 21 (20 + 1), the sign at 37 and the decan at 53, counted
// from 0.
QString DecanatenViewModel::KopieerTekst() const
{
    QStringList regels;
    for (const DecanaatRij& r : rijen_->Als<DecanaatRij>())
        regels << r.Planeet.leftJustified(BreedtePunt) + QLatin1Char(' ') + r.Positie.leftJustified(BreedtePositie) +
                      QLatin1Char(' ') + r.Teken.leftJustified(BreedteTeken) + QLatin1Char(' ') + r.Decanaat +
                      QStringLiteral(" \u2014 ") + r.Heerser;
    return regels.join(QLatin1Char('\n'));
}

void DecanatenViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

} // namespace vdv
