/*
 * Turns a birth chart's positions into harmonic positions and aspects, and keeps the tables,
 * wheel, title and status in step. Open collects what is needed on the calling thread, looks up
 * the birth chart in a background step and then builds the view model. The constructor filters and
 * sorts the points once; each change of factor or language runs Herbereken over them, which
 * refills both tables and drops the selection. A selection redraws the wheel from the unmarked
 * base wheel.
 */
#include "desktop/getallen/HarmonicsViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/rendering/ChartRenderDataExtensions.h"
#include "core/utilities/Harmonischen.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/Geboortekaart.h"
#include "desktop/getallen/HarmonicsEducatieContent.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"
#include "services/chart/ChartAssembler.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

// The copy text's fields, in characters; a longer text pushes the rest of its line on.
constexpr int BreedteNaam = 22;
constexpr int BreedteRadix = 20;

QString Punt(AstroPoint p, const IAppStrings& t)
{
    return QTekst(AstroTeksten::PuntSymbool(p) + " " + AstroTeksten::PuntNaam(p, t));
}

} // namespace

// FactorIndex and SetFactorIndex count by this order. StandaardFactor must stay in the list, or
// the index at the start would point past its end.
const std::vector<int>& HarmonicsViewModel::BeschikbareFactoren()
{
    static const std::vector<int> factoren = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16};
    return factoren;
}

double HarmonicsViewModel::HarmonischeLengte(double lengte, int factor) noexcept
{
    // fmod keeps the sign of the longitude, so a negative result is lifted by a full turn: 100° at
    // factor 4 gives 400 and so 40, -10° gives -40 and so 320.
    const double h = std::fmod(lengte * factor, 360.0);
    return h < 0.0 ? h + 360.0 : h;
}

// The birth chart behind the active one (the active chart itself when it is one, or when
// there is none or its PIN is refused), read and computed on the pool.
void HarmonicsViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    // A missing chart or missing positions throws straight to the caller; mislukt is only handed
    // to the background step.
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    const auto instellingen = o.Instellingen ? o.Instellingen : std::make_shared<const AppSettings>();
    Argumenten a;
    a.ActievePunten = instellingen->ActievePunten();
    a.GebruikWareNode = instellingen->GebruikWareNode;
    a.GebruikWareZwarteMaan = instellingen->GebruikWareZwarteMaan;
    a.Terug = o.Terug;
    if (const auto chart = o.Cache.ActieveWiel()) {
        a.WielData = chart->RenderData;
        a.DisplaySettings = chart->DisplaySettings;
    }
    struct Gevonden {
        GeboortekaartMetPosities Geboorte;
        ChartRenderDataPtr Wiel; // of the followed birth chart; null: the chart screen's
    };
    // The background step captures copies of all it uses and never refers to o.
    const auto kaarten = o.Diensten.GeefAlsEr<IRadixRepository>();
    const auto ephemeris = o.Diensten.GeefAlsEr<IEphemerisService>();
    const auto aspecten = o.Diensten.GeefAlsEr<IAspectEngine>();
    const auto toegang = o.Beveiliging.Orchestrator;
    const Lijst<PuntPositie> posities = *o.Cache.ActievePosities();
    // The aspect engine is not required here: without it the birth chart is still looked up, only
    // no wheel is built for it.
    if (!kaarten || !ephemeris || !toegang) {
        // Without the stores the active chart is the one there is.
        a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
        a.Posities = posities;
        auto vm = MaakScherm<HarmonicsViewModel>(std::move(a));
        vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
        // Read before vm is moved: braces are evaluated left to right, so a call in the second
        // place could meet a pointer already moved from.
        const QString titel = vm->SchermTitel();
        gebouwd(SchermMetTitel{std::move(vm), titel});
        return;
    }
    o.Stappen.Voer<Gevonden>(
        [kaarten, ephemeris, aspecten, toegang, actief = o.Kaart, posities, instellingen](std::stop_token ct) {
            Gevonden g;
            g.Geboorte = ZoekGeboortekaart(actief, posities, *kaarten, *toegang, *ephemeris, *instellingen, ct);
            // A wheel is only built when the lookup led to another chart than the active one;
            // otherwise Wiel stays null and the wheel already in the arguments is kept.
            if (g.Geboorte.Kaart != actief && aspecten)
                g.Wiel = GeboorteWiel(ChartAssembler(ephemeris, aspecten)
                                          .Build(*g.Geboorte.Kaart->Kaart(), *instellingen,
                                                 AspectConfiguratieBouwer::Bouw(*instellingen), std::nullopt, ct));
            return g;
        },
        [a, actief = o.Kaart, cacheNaam = o.Cache.ActievePersoonNaam(), gebouwd,
         wielOmgeving = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Gevonden g) mutable {
            const auto& geboorte = *g.Geboorte.Kaart->Kaart();
            // The cached person name belongs to the active chart, so a birth chart that was
            // followed goes by its own label.
            a.Naam = g.Geboorte.Kaart == actief ? cacheNaam.value_or(geboorte.Label) : geboorte.Label;
            a.Posities = std::move(g.Geboorte.Posities);
            if (g.Wiel) a.WielData = std::move(g.Wiel);
            auto vm = MaakScherm<HarmonicsViewModel>(std::move(a));
            vm->VolgWielOmgeving(std::move(wielOmgeving));
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        mislukt);
}

// wielData_ copies basisWiel_, not the argument, which has been moved from by then; this relies on
// basisWiel_ being declared first. The lists and commands have this object as parent, which
// deletes them.
HarmonicsViewModel::HarmonicsViewModel(Argumenten a, QObject* ouder)
    : WielViewModel(ouder), naam_(QTekst(a.Naam)), terug_(std::move(a.Terug)), basisWiel_(std::move(a.WielData)),
      wielData_(basisWiel_), displaySettings_(std::move(a.DisplaySettings)), klembord_(a.Klembord),
      posities_(new WaardeLijst(this)), aspecten_(new WaardeLijst(this)), educatie_(new ObjectLijst(this))
{
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    // A longitude that is not finite would pass through the arithmetic into both tables, so such a
    // point is dropped here, together with the inactive ones and the unused node and Black Moon
    // variants.
    for (const PuntPositie& p : a.Posities)
        if (std::isfinite(p.Longitude) && a.ActievePunten.contains(p.Punt) &&
            !PointCatalog::IsInactieveKnoopVariant(p.Punt, a.GebruikWareNode, a.GebruikWareZwarteMaan))
            punten_.push_back(p);
    // This order carries through to the rows and to the aspect pairs, where the point with the
    // lower value comes first.
    std::stable_sort(punten_.begin(), punten_.end(), [](const PuntPositie& x, const PuntPositie& y) {
        return static_cast<int>(x.Punt) < static_cast<int>(y.Punt);
    });
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    kopieerCommand_ = new Command([this](const QVariant&) { Kopieer(); }, this);
    kopieMelding_.setSingleShot(true);
    kopieMelding_.setInterval(KopieMeldingMs);
    // The factor is read when the timer ends, so a change made while the copy message stood is
    // shown then.
    connect(&kopieMelding_, &QTimer::timeout, this,
            [this] { statusRegel_.Zet(QStringLiteral("H") + QString::number(factor_)); });
    statusRegel_.Zet(QStringLiteral("H") + QString::number(factor_));
    Herbereken();
    EducatieRij::Vul(*educatie_, HarmonicsEducatieContent::Items(Teksten().TaalCode()));
}

HarmonicsViewModel::~HarmonicsViewModel() = default;

void HarmonicsViewModel::Herbereken()
{
    const IAppStrings& t = Teksten();
    std::vector<HarmonicsRij> rijen;
    rijen.reserve(punten_.size());
    for (const PuntPositie& p : punten_) {
        HarmonicsRij r;
        r.Punt = p.Punt;
        r.PuntNaam = QTekst(AstroTeksten::PuntNaam(p.Punt, t));
        r.PuntSymbool = QTekst(AstroTeksten::PuntSymbool(p.Punt));
        // Worked from the unrounded longitude: 15°15' in Aries is 15.25, at factor 4 that is 61,
        // shown as 1° in Gemini.
        r.Longitude = HarmonischeLengte(p.Longitude, factor_);
        r.RadixLengte = QTekst(GraadOpmaak::GraadMinSecMetTeken(p.Longitude));
        r.HarmonicsLengte = QTekst(GraadOpmaak::GraadMinSecMetTeken(r.Longitude));
        rijen.push_back(std::move(r));
    }
    std::vector<HarmonicsAspectRij> aspecten;
    // Starting j after i takes each pair once and never a point with itself. Harmonic longitudes
    // of 10° and 188° lie 178° apart: an opposition with an orb of 2°.
    for (std::size_t i = 0; i < rijen.size(); ++i)
        for (std::size_t j = i + 1; j < rijen.size(); ++j) {
            const auto herkend =
                Harmonischen::HerkenAspect(Harmonischen::HoekAfstand(rijen[i].Longitude, rijen[j].Longitude));
            if (!herkend) continue;
            HarmonicsAspectRij r;
            r.PuntAPoint = rijen[i].Punt;
            r.PuntBPoint = rijen[j].Punt;
            r.PuntA = Punt(r.PuntAPoint, t);
            r.PuntB = Punt(r.PuntBPoint, t);
            r.Aspect = QTekst(AstroTeksten::AspectSymbool(herkend->Aspect) + " " +
                              AstroTeksten::AspectNaam(herkend->Aspect, t));
            r.Orb = QTekst(FormatteerGetal(std::fabs(herkend->Afwijking), "F1") + "\u00B0");
            aspecten.push_back(std::move(r));
        }
    // The contents are replaced and the list objects stay, because their properties are CONSTANT
    // and QML keeps the pointers.
    posities_->Vervang(WaardeLijst::Van(rijen));
    aspecten_->Vervang(WaardeLijst::Van(aspecten));
    // The selected indexes referred to the old rows. Without a selection there is nothing to
    // signal or redraw, as when the constructor calls this.
    if (positieKeuze_ != -1 || aspectKeuze_ != -1) {
        positieKeuze_ = aspectKeuze_ = -1;
        emit selectieChanged();
        VerversWiel();
    }
}

QString HarmonicsViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuHarmonics()) + QStringLiteral(" H") + QString::number(factor_) +
           QStringLiteral(" \u2014 ") + naam_;
}

QVariantList HarmonicsViewModel::BeschikbareFactorenVoorQml() const
{
    QVariantList uit;
    for (int f : BeschikbareFactoren()) uit << f;
    return uit;
}

// Choosing the current factor again returns at once and so keeps the selection. The new factor
// must be stored before Herbereken, which reads it, and the signals come last so that listeners
// find the new tables.
void HarmonicsViewModel::SetHarmonieFactor(int factor)
{
    if (factor == factor_) return;
    const auto& f = BeschikbareFactoren();
    if (std::find(f.begin(), f.end(), factor) == f.end()) return;
    factor_ = factor;
    Herbereken();
    // The copied message stays for its time; the status follows the factor after it.
    if (!kopieMelding_.isActive()) statusRegel_.Zet(QStringLiteral("H") + QString::number(factor_));
    emit harmonieFactorChanged();
    emit schermTitelChanged();
}

// The factor is found because SetHarmonieFactor refuses any other; the initial 4 gives index 2.
int HarmonicsViewModel::FactorIndex() const
{
    const auto& f = BeschikbareFactoren();
    return static_cast<int>(std::find(f.begin(), f.end(), factor_) - f.begin());
}

// An index out of range, such as -1 for no choice, leaves the factor as it is.
void HarmonicsViewModel::SetFactorIndex(int index)
{
    const auto& f = BeschikbareFactoren();
    if (index >= 0 && index < static_cast<int>(f.size())) SetHarmonieFactor(f[static_cast<std::size_t>(index)]);
}

// An index outside the table counts as -1. Choosing a row clears the aspect choice directly, so
// one signal covers both; passing -1 clears only this choice.
void HarmonicsViewModel::SetGeselecteerdePositie(int index)
{
    if (index < -1 || index >= posities_->count()) index = -1;
    if (index == positieKeuze_) return;
    positieKeuze_ = index;
    if (index >= 0) aspectKeuze_ = -1;
    emit selectieChanged();
    VerversWiel();
}

// The mirror of SetGeselecteerdePositie: at most one of the two tables has a selected row, which
// VerversWiel relies on.
void HarmonicsViewModel::SetGeselecteerdAspect(int index)
{
    if (index < -1 || index >= aspecten_->count()) index = -1;
    if (index == aspectKeuze_) return;
    aspectKeuze_ = index;
    if (index >= 0) positieKeuze_ = -1;
    emit selectieChanged();
    VerversWiel();
}

// Marks a copy of basisWiel_, so marks of earlier selections do not pile up. With nothing selected
// the marking is empty. Each call makes a new object, and holders of the previous one keep it
// unchanged.
void HarmonicsViewModel::VerversWiel()
{
    if (!basisWiel_) return;
    std::optional<Lijst<AstroPoint>> markering;
    if (positieKeuze_ >= 0)
        markering = Lijst<AstroPoint>(std::vector<AstroPoint>{posities_->at(positieKeuze_).value<HarmonicsRij>().Punt});
    else if (aspectKeuze_ >= 0) {
        const auto r = aspecten_->at(aspectKeuze_).value<HarmonicsAspectRij>();
        markering = Lijst<AstroPoint>(std::vector<AstroPoint>{r.PuntAPoint, r.PuntBPoint});
    }
    wielData_ =
        std::make_shared<const ChartRenderData>(ChartRenderDataExtensions::MetMarkering(*basisWiel_, markering));
    emit wielDataChanged();
}

// The rows hold finished texts, so they are made anew, which also clears the selection. The status
// "H" with the factor needs no translation.
void HarmonicsViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    Herbereken();
    EducatieRij::Vul(*educatie_, HarmonicsEducatieContent::Items(Teksten().TaalCode()));
}

// Built from the table's own rows, so the copy has the language and factor on screen; the aspects
// are not part of it.
QString HarmonicsViewModel::KopieerTekst() const
{
    QStringList regels;
    for (const HarmonicsRij& r : posities_->Als<HarmonicsRij>())
        regels << r.PuntNaam.leftJustified(BreedteNaam) + QLatin1Char(' ') + r.RadixLengte.leftJustified(BreedteRadix) +
                      QStringLiteral(" \u2192 H") + QString::number(factor_) + QStringLiteral(": ") + r.HarmonicsLengte;
    return regels.join(QLatin1Char('\n'));
}

void HarmonicsViewModel::Kopieer()
{
    ClipboardHelper::KopieerMetStatus(
        KopieerTekst(), this,
        [this](bool gelukt, QString status) {
            statusRegel_.Zet(std::move(status));
            // Starting a running timer begins its time again, so a second copy shows its message
            // for the full period. A failed copy does not start it.
            if (gelukt) kopieMelding_.start();
        },
        klembord_);
}

} // namespace vdv
