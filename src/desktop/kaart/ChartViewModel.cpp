/*
 * Holds the state behind the chart screen: the calculated chart, its rows and counts, the display
 * settings, the layouts, the titles and an optional outer ring. Bereken and LaadBerekendData do
 * their work in tasks and hand the outcome to PasBerekendDataToe, which stores it, builds new
 * render data and statistics, rebuilds the rows and publishes the settings. werk_ is the working
 * copy of the settings, and Publiceer turns it into the snapshot that readers see. The settings
 * panel has its own settings, so layout and visibility changes are written to both. The outer ring
 * is kept apart and copied into each new set of render data.
 */
#include "desktop/kaart/ChartViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/ComposietNietBeschikbaarException.h"
#include "core/calculation/ElementAnalyse.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/PlaneetverdelingBerekenaar.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/rendering/StandaardLayoutRecept.h"
#include "desktop/diensten/KaartSubTitel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <utility>

namespace vdv {

namespace {

// A point without an entry in the map counts as hidden, the same as one whose entry is false.
bool Waar(const GeordendeMap<AstroPoint, bool>& vis, AstroPoint p)
{
    const bool* w = vis.Zoek(p);
    return w != nullptr && *w;
}

// Bereken uses this to recognise charts that cannot be recalculated from their own data alone:
// with a direction value set they also need the birth moment.
bool IsGerichteKaart(ChartType t)
{
    return t == ChartType::SecundaireProgressie || t == ChartType::SolaireArc || t == ChartType::PrimaireDirectie ||
           t == ChartType::Harmonisch || t == ChartType::TertiaireProgressie || t == ChartType::MinEenProgressie;
}

// Wraps each row in a QVariant so QML can read it; the row type therefore has to be known to Qt's
// meta-type system.
template <class Rij> QVariantList AlsLijst(const std::vector<Rij>& rijen)
{
    QVariantList uit;
    uit.reserve(static_cast<qsizetype>(rijen.size()));
    for (const Rij& r : rijen) uit.push_back(QVariant::fromValue(r));
    return uit;
}

// What a recalculation hands back to the user-interface thread.
struct Herberekening {
    // Both parts travel together, so the positions and the zodiac context they are shown with come
    // from the same settings.
    ChartBerekeningResultaat Resultaat;
    ChartViewModel::LaadContext Context;
};

} // namespace

const std::vector<AstroPoint>& ChartViewModel::StandaardPunten()
{
    return PointCatalog::StandaardPunten();
}

// Runs inside the tasks and takes what it needs as arguments, without touching the view model's
// fields. The result is kept as context_ for the position rows and copied in part into the
// settings for the wheel.
ChartViewModel::LaadContext ChartViewModel::BerekenLaadContext(IEphemerisService& ephemeris, const Radix& kaart,
                                                               const AppSettings& s, std::stop_token ct)
{
    LaadContext c;
    const DateTimeOffset moment = kaart.GeboorteTijdUtc.ToUniversalTime();
    c.WareObliquiteit = ephemeris.BerekenWareObliquiteit(moment, ct);
    c.Zodiac = s.ZodiacSysteem;
    c.ZodiacOffset = s.ZodiacOffset;
    // The ephemeris is asked for an ayanamsa only under the sidereal zodiac; another zodiac gets
    // 0.0, while its own offset travels separately in ZodiacOffset.
    c.AyanamsaGraden =
        s.ZodiacSysteem == ZodiacSystem::Siderisch ? ephemeris.BerekenAyanamsaGraden(moment, s.Ayanamsa) : 0.0;
    return c;
}

// The order of the body matters. The chart is checked first because the titles, commands and tasks
// dereference chart_ without a test; the panel comes before the objects that read from it;
// publishing the settings comes last. The assembler is built from the member ephemeris_, since the
// parameter has been moved from by then, so ephemeris_ has to be declared before it.
ChartViewModel::ChartViewModel(
    Bewijs kaart, std::shared_ptr<IEphemerisService> ephemeris, std::shared_ptr<IAspectEngine> aspectEngine,
    std::shared_ptr<AppSettingsService> settingsService, ChartDisplaySettings initialSettings,
    std::function<void(Bewijs)> onBewerktGegevens, std::function<void()> onOpenColorEditor,
    std::optional<DateTimeOffset> geboorteMomentVoorDirectie, std::shared_ptr<ISternwaldLogger> logger,
    std::optional<GeoLocation> geboorteLocatieVoorDirectie, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), kaartBewijs_(std::move(kaart)), ephemeris_(std::move(ephemeris)),
      settingsService_(std::move(settingsService)), onBewerktGegevens_(std::move(onBewerktGegevens)),
      geboorteMomentVoorDirectie_(geboorteMomentVoorDirectie),
      geboorteLocatieVoorDirectie_(geboorteLocatieVoorDirectie),
      logger_(NullSternwaldLogger::OfNull(std::move(logger))), chartAssembler_(ephemeris_, std::move(aspectEngine)),
      berekening_(uitvoerder), stappen_(uitvoerder), wielSchrijven_(uitvoerder, [this](std::exception_ptr fout) {
          // The baselines stay where they were: the next save offers these changes again.
          logger_->Waarschuwing("Wiel-instellingen opslaan mislukt: " + FoutBericht(fout));
      })
{
    // The callback uses berekenOpnieuwCommand_, which is created further down, so no calculation
    // may start before the constructor has reached that point. Refreshing the command here is what
    // disables it during a calculation.
    berekening_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        berekenOpnieuwCommand_->VerversKanUitvoeren();
    });
    // A missing proof and a proof that no longer yields a chart are separate errors; either one
    // stops the construction.
    if (!kaartBewijs_) throw ArgumentNullFout("kaart");
    chart_ = kaartBewijs_->Kaart();
    if (!chart_) throw ArgumentFout("Het toegangsbewijs van de kaart is verlopen.", "kaart");
    dispositor_ = new DispositorViewModel(this);
    // BouwChartTitle falls back on titelBasis_, so the base has to be filled before the title is
    // built.
    titelBasis_ = QTekst(chart_->Label);
    chartTitle_ = BouwChartTitle();
    subTitle_ = QTekst(KaartSubTitel::Bouw(*chart_));

    const auto s = settingsService_->Huidig();
    // The panel and werk_ are handed this same object at the start. Loading a chart, reloading the
    // visibility or saving the wheel replaces werk_ by a copy, and from then on a change meant for
    // both has to be written to both.
    auto paneelInstellingen = std::make_shared<ChartDisplaySettings>(std::move(initialSettings));
    panel_ = new ChartSettingsPanelViewModel(
        paneelInstellingen, s->GebruikWareNode, s->GebruikWareZwarteMaan,
        [this](std::function<void()> daarna) { SlaWielOp(std::move(daarna)); }, [this] { Bereken(); },
        std::move(onOpenColorEditor), logger_, s->KleurenSchemas, s->VasteSterren, this);
    // The baselines for later saves are taken from the starting settings and the panel's star
    // pairs, which is why the panel has to exist already.
    wielOpslag_ = std::make_unique<WielPaneelOpslag>(*paneelInstellingen, panel_->SterParen());
    panel_->ActiveerVrijLayout = [this] { WisselNaarVrijLayout(); };
    panel_->HerstellenVastLayout = [this] { HerstellenNaarVastLayout(); };

    wisselPaneelCommand_ = new Command([this](const QVariant&) { WisselPaneel(); }, this);
    bewerktGeboortegegevensCommand_ = new Command([this](const QVariant&) { BewerktGeboortegegevens(); }, this);
    berekenOpnieuwCommand_ = new Command([this](const QVariant&) { Bereken(); }, [this] { return !isBezig(); }, this);
    opslaanBijPersoon1Command_ =
        new Command([this](const QVariant&) { OpslaanBijPersoon1(); }, [this] { return KanNuOpslaan(); }, this);
    verwijderBuitenRingCommand_ = new Command([this](const QVariant&) { VerwijderBuitenRing(); }, this);

    ZetDisplaySettings(paneelInstellingen);
}

ChartViewModel::~ChartViewModel() = default;

// ---- Display settings and layouts -------------------------------------------------------

void ChartViewModel::ZetDisplaySettings(std::shared_ptr<ChartDisplaySettings> werk)
{
    // Replaces the working settings and publishes at once, so werk_ and the snapshot do not drift
    // apart through this route.
    werk_ = std::move(werk);
    Publiceer();
}

// Readers get a const copy under a new pointer. An edit to werk_ therefore stays invisible to them
// until the next call, and a reader that still holds the old pointer keeps the old object. The
// layouts follow because some recipes depend on the settings.
void ChartViewModel::Publiceer()
{
    displaySettings_ = std::make_shared<const ChartDisplaySettings>(werk_->ShallowCopy());
    emit displaySettingsChanged();
    HerberekeLayoutEffectief();
}

// Only ever raises the flag and never lowers it, so a row of calls can share one flag and end in a
// single signal.
void ChartViewModel::ZetLayout(LosseObjectLayout& veld, const LosseObjectLayout& waarde, bool& gewijzigd)
{
    if (veld == waarde) return;
    veld = waarde;
    gewijzigd = true;
}

// Derives the layout in force for each part of the drawing from the canvas size and werk_. It can
// be called as often as needed: when nothing differs, no signal goes out.
void ChartViewModel::HerberekeLayoutEffectief()
{
    const double W = canvas_.width(), H = canvas_.height();
    const ChartDisplaySettings& d = *werk_;
    // A stored layout wins only when its mode is Vrij. An absent one, or one in another mode,
    // yields to the recipe, so fixed parts keep following the canvas size.
    const auto kies = [](const std::optional<LosseObjectLayout>& opgeslagen, const LosseObjectLayout& vast) {
        return opgeslagen && opgeslagen->Modus == LayoutModus::Vrij ? *opgeslagen : vast;
    };
    bool gewijzigd = false;
    ZetLayout(wielLayout_, kies(d.WielLayout, StandaardLayoutRecept::WielVast(W, H)), gewijzigd);
    ZetLayout(gridLayout_, kies(d.GridLayout, StandaardLayoutRecept::GridVast(W, H, d.MiniAspectGridGrootte)),
              gewijzigd);
    ZetLayout(elementenLayout_,
              kies(d.ElementenLayout, StandaardLayoutRecept::ElementenVast(W, H, d.ToonModaliteitenStaaf)), gewijzigd);
    ZetLayout(modaliteitenLayout_, kies(d.ModaliteitenLayout, StandaardLayoutRecept::ModaliteitenVast(W, H)),
              gewijzigd);
    ZetLayout(polariteitenLayout_,
              kies(d.PolariteitenLayout,
                   StandaardLayoutRecept::PolariteitenVast(W, H, d.ToonElementenStaaf, d.ToonModaliteitenStaaf)),
              gewijzigd);
    ZetLayout(verdelingLayout_,
              kies(d.PlaneetverdelingMiniLayout,
                   StandaardLayoutRecept::PlaneetverdelingMiniVast(W, H, d.PlaneetverdelingMiniVerticaal)),
              gewijzigd);
    if (gewijzigd) emit layoutsChanged();
}

// An unchanged size stops here, so repeated reports from the view cost nothing. Fixed parts move
// with a new size, while free parts keep their stored layout.
void ChartViewModel::StelCanvasBoundsIn(double breedte, double hoogte)
{
    if (breedte == canvas_.width() && hoogte == canvas_.height()) return;
    canvas_ = QSizeF(breedte, hoogte);
    HerberekeLayoutEffectief();
}

// A layout in another mode is not stored, because the next HerberekeLayoutEffectief derives it
// again from the recipe anyway.
void ChartViewModel::SchrijfVrijLayoutTerug(const LosseObjectLayout& waarde,
                                            const std::function<void(const LosseObjectLayout&)>& schrijf)
{
    if (waarde.Modus == LayoutModus::Vrij && schrijf) schrijf(waarde);
}

// The member pointer names the settings field that belongs to eigen, so one routine serves the
// five layout setters below. A free layout goes into werk_, or the next HerberekeLayoutEffectief
// would undo it, and into the panel's settings, or the next SlaWielOp would, as that replaces
// werk_ by a copy of the panel's.
void ChartViewModel::SchrijfLayoutTerug(std::optional<LosseObjectLayout> ChartDisplaySettings::*veld,
                                        LosseObjectLayout& eigen, const LosseObjectLayout& waarde)
{
    if (eigen == waarde) return;
    eigen = waarde;
    SchrijfVrijLayoutTerug(waarde, [&](const LosseObjectLayout& l) {
        (*werk_).*veld = l;
        (*panel_->HuidigeInstellingen()).*veld = l;
    });
    emit layoutsChanged();
}

void ChartViewModel::ZetGridLayoutEffectief(const LosseObjectLayout& l)
{
    SchrijfLayoutTerug(&ChartDisplaySettings::GridLayout, gridLayout_, l);
}
void ChartViewModel::ZetElementenLayoutEffectief(const LosseObjectLayout& l)
{
    SchrijfLayoutTerug(&ChartDisplaySettings::ElementenLayout, elementenLayout_, l);
}
void ChartViewModel::ZetModaliteitenLayoutEffectief(const LosseObjectLayout& l)
{
    SchrijfLayoutTerug(&ChartDisplaySettings::ModaliteitenLayout, modaliteitenLayout_, l);
}
void ChartViewModel::ZetPolariteitenLayoutEffectief(const LosseObjectLayout& l)
{
    SchrijfLayoutTerug(&ChartDisplaySettings::PolariteitenLayout, polariteitenLayout_, l);
}
void ChartViewModel::ZetPlaneetverdelingMiniLayoutEffectief(const LosseObjectLayout& l)
{
    SchrijfLayoutTerug(&ChartDisplaySettings::PlaneetverdelingMiniLayout, verdelingLayout_, l);
}

// Freezes the layouts now in force as free ones, so the parts stay where they are when the mode
// changes. A grid placed by the recipe keeps that same place, but no longer moves when the canvas
// is resized. The layout of the wheel itself is not among the five.
void ChartViewModel::WisselNaarVrijLayout()
{
    const auto zet = [&](std::optional<LosseObjectLayout> ChartDisplaySettings::*veld, const LosseObjectLayout& l) {
        LosseObjectLayout vrij = l;
        // The mode has to be set on the copy, since a layout stored in another mode is passed over
        // by HerberekeLayoutEffectief.
        vrij.Modus = LayoutModus::Vrij;
        (*panel_->HuidigeInstellingen()).*veld = vrij;
        (*werk_).*veld = vrij;
    };
    zet(&ChartDisplaySettings::GridLayout, gridLayout_);
    zet(&ChartDisplaySettings::ElementenLayout, elementenLayout_);
    zet(&ChartDisplaySettings::ModaliteitenLayout, modaliteitenLayout_);
    zet(&ChartDisplaySettings::PolariteitenLayout, polariteitenLayout_);
    zet(&ChartDisplaySettings::PlaneetverdelingMiniLayout, verdelingLayout_);
    HerberekeLayoutEffectief();
}

// Overwrites the five stored layouts with blank ones in the panel's settings and in werk_. The
// places the user had chosen are discarded, so a later switch to free layout starts from the
// layouts in force at that time.
void ChartViewModel::HerstellenNaarVastLayout()
{
    for (auto veld : {&ChartDisplaySettings::GridLayout, &ChartDisplaySettings::ElementenLayout,
                      &ChartDisplaySettings::ModaliteitenLayout, &ChartDisplaySettings::PolariteitenLayout,
                      &ChartDisplaySettings::PlaneetverdelingMiniLayout}) {
        (*panel_->HuidigeInstellingen()).*veld = LosseObjectLayout{};
        (*werk_).*veld = LosseObjectLayout{};
    }
    HerberekeLayoutEffectief();
}

// ---- Loading ------------------------------------------------------------------------------

void ChartViewModel::PasBerekendDataToe(const BerekendeKaart& data, const LaadContext& context)
{
    // The ascendant and midheaven have signals of their own, sent only when the value differs, so
    // a recalculation with the same outcome does not disturb what is bound to them.
    if (asc_ != data.Asc) {
        asc_ = data.Asc;
        emit ascChanged();
    }
    if (mc_ != data.Mc) {
        mc_ = data.Mc;
        emit mcChanged();
    }
    // A result without fixed stars leaves the earlier ones in place, and these also go into the
    // render data below.
    if (data.VasteSterren) lastVasteSterPosities_ = *data.VasteSterren;
    context_ = context;
    // These edits to werk_ reach the readers only through the ZetDisplaySettings at the end of
    // this method.
    werk_->ActiefZodiacSysteem = context.Zodiac;
    werk_->ActieveAyanamsaGraden = context.AyanamsaGraden;
    werk_->ActieveZodiacOffset = context.ZodiacOffset;
    // The old positions are kept aside because VolgWielPunten needs them to tell whether a hovered
    // or selected point belonged to this ring.
    const auto vorigePosities = std::exchange(lastPosities_, data.Posities);
    lastHuizen_ = data.Huizen;
    huizenTeruggevallen_ = data.HuizenTeruggevallen;
    lastAspecten_ = data.Aspecten;
    lastSpiegelpunten_ = data.Spiegelpunten;

    // Fresh render data is made for each result instead of changing the shared object, so whoever
    // still draws from the old pointer sees one consistent chart.
    auto render = std::make_shared<ChartRenderData>();
    render->Posities = data.Posities;
    render->Huizen = data.Huizen;
    render->Aspecten = data.Aspecten;
    render->Label = chart_->Label;
    // The outer ring is carried over as it stands; without this a recalculation of the inner chart
    // would make it vanish from the wheel.
    render->BuitenRingPosities = buitenRingPosities_;
    render->BuitenRingLabel = buitenRingLabel_;
    render->VasteSterren = lastVasteSterPosities_;
    render->Asc = data.Asc;
    render->Mc = data.Mc;
    renderData_ = std::move(render);
    emit renderDataChanged();
    VolgWielPunten(vorigePosities, lastPosities_);

    dispositor_->Bereken(data.Posities.Vector(), data.Huizen.Vector(), data.Asc, data.Mc);

    // The three counts take in only points whose entry is switched on, so a hidden planet does not
    // weigh in the elements, modalities or polarities.
    std::set<AstroPoint> zichtbaar;
    for (const auto& [punt, tonen] : werk_->PlanetVisible)
        if (tonen) zichtbaar.insert(punt);
    elementen_ = ElementAnalyse::TelElementen(data.Posities.Vector(), zichtbaar);
    modaliteiten_ = ElementAnalyse::TelModaliteiten(data.Posities.Vector(), zichtbaar);
    polariteiten_ = ElementAnalyse::TelPolariteiten(data.Posities.Vector(), zichtbaar);

    const auto paren = HuisHeerschappij::PuntenMetHuis(data.Posities.Vector(), data.Huizen.Vector(),
                                                       [this](AstroPoint p) { return Waar(werk_->PlanetVisible, p); });
    // With no visible point in any house there is nothing to distribute, and the result is empty
    // rather than a distribution over zero points.
    verdeling_ = paren.empty() ? std::nullopt : std::optional(PlaneetverdelingBerekenaar::Bereken(paren));
    emit statistiekChanged();

    // Has to follow the assignments above, as the rows are built from context_ and the last
    // positions, houses and aspects.
    HerbouwWeergaveRijen();
    ZetDisplaySettings(std::make_shared<ChartDisplaySettings>(werk_->ShallowCopy()));
}

void ChartViewModel::LaadBerekendData(BerekendeKaart data, Afgerond klaar)
{
    // For data that is already calculated: only the zodiac context still has to be fetched. The
    // task works on copies of the chart and the settings pointer, so it does not depend on fields
    // that change meanwhile. The data is applied only once the context is there; on failure the
    // screen stays as it was and klaar receives the error.
    stappen_.Voer<LaadContext>([ephemeris = ephemeris_, kaart = *chart_, s = settingsService_->Huidig()](
                                   std::stop_token ct) { return BerekenLaadContext(*ephemeris, kaart, *s, ct); },
                               [this, data = std::move(data), klaar](LaadContext context) {
                                   PasBerekendDataToe(data, context);
                                   if (klaar) klaar(nullptr);
                               },
                               [klaar](std::exception_ptr fout) {
                                   if (klaar) klaar(fout);
                               });
}

// Builds the rows again from the stored results without calculating anything, so it also serves a
// change of language or of visibility. Names, symbols and texts are looked up anew each time.
void ChartViewModel::HerbouwWeergaveRijen()
{
    // Before the first result there is nothing to show, and a language change at that stage ends
    // here without a signal.
    if (!lastPosities_) return;
    const auto toon = [w = werk_.get()](AstroPoint p) { return w == nullptr || w->IsPuntZichtbaar(p); };
    const GeordendeMap<AspectType, bool>* aspectVis = werk_ ? &werk_->AspectVisible : nullptr;
    const IAppStrings& t = Teksten();
    const auto naam = [&t](AstroPoint p) { return AstroTeksten::PuntNaam(p, t); };
    const auto glyph = [](AstroPoint p) { return AstroTeksten::PuntSymbool(p); };

    positieRijen_.clear();
    std::vector<PuntPositie> zichtbaar;
    for (const PuntPositie& p : *lastPosities_)
        if (toon(p.Punt)) zichtbaar.push_back(p);
    // The order follows the number of the point in the enumeration, whatever order the calculation
    // returned. Only the local copy is sorted; lastPosities_ keeps its own order.
    std::stable_sort(zichtbaar.begin(), zichtbaar.end(), [](const PuntPositie& a, const PuntPositie& b) {
        return static_cast<int>(a.Punt) < static_cast<int>(b.Punt);
    });
    for (const PuntPositie& p : zichtbaar)
        positieRijen_.emplace_back(p, naam, glyph, context_.Zodiac, context_.WareObliquiteit, context_.AyanamsaGraden,
                                   context_.ZodiacOffset);

    huisRijen_.clear();
    const bool modern = werk_ && werk_->ToonModerneHuisheersers;
    const bool klassiek = werk_ && werk_->ToonKlassiekeHuisheersers;
    for (const HuisCusp& c : lastHuizen_) {
        // The sign is the number of whole 30-degree steps: a cusp at 275.0 gives 9, and one at
        // 365.0 gives 12, which wraps round to 0. The double modulo keeps the index between 0 and
        // 11, as the cast to Zodiac requires.
        const int teken = ((static_cast<int>(c.Longitude / 30.0) % 12) + 12) % 12;
        // A sign for which no ruler is returned gives an empty text.
        const auto heerser = [&](std::optional<AstroPoint> p) { return p ? QTekst(naam(*p)) : QString(); };
        huisRijen_.emplace_back(c.Huis, QTekst(t.LabelHuisRij()) + QStringLiteral(" ") + QString::number(c.Huis),
                                heerser(EssentieleDigniteiten::ModerneHeerser(static_cast<Zodiac>(teken))),
                                heerser(EssentieleDigniteiten::TraditioneleHeerser(static_cast<Zodiac>(teken))), modern,
                                klassiek, c.Longitude);
    }

    aspectRijen_.clear();
    const auto aspectTekst = [&t](AspectType a) {
        return AstroTeksten::AspectSymbool(a) + " " + AstroTeksten::AspectNaam(a, t);
    };
    // An aspect gets a row when its type is switched on and both its points are visible; hiding
    // one planet therefore removes its aspects from the list as well.
    for (const Aspect& a : lastAspecten_) {
        if (aspectVis != nullptr) {
            const bool* w = aspectVis->Zoek(a.Type);
            if (w == nullptr || !*w) continue; // a type without an entry is hidden
        }
        if (!toon(a.PuntA) || !toon(a.PuntB)) continue;
        aspectRijen_.emplace_back(a, glyph, aspectTekst);
    }

    spiegelRijen_.clear();
    const auto aspectNaam = [&t](AspectType a) { return AstroTeksten::AspectNaam(a, t); };
    // Mirror points are tested on their two points alone; the switches for aspect types do not
    // apply to them.
    for (const Aspect& a : lastSpiegelpunten_)
        if (toon(a.PuntA) && toon(a.PuntB)) spiegelRijen_.emplace_back(a, naam, aspectNaam);
    // The list models are replaced after all four sets of rows are complete, so the signal that
    // follows finds them in step with each other.
    positieLijst_.Vervang(positions());
    huisLijst_.Vervang(houses());
    aspectLijst_.Vervang(aspects());
    spiegelLijst_.Vervang(spiegelpunten());
    emit rijenChanged();
}

QVariantList ChartViewModel::positions() const
{
    return AlsLijst(positieRijen_);
}
QVariantList ChartViewModel::houses() const
{
    return AlsLijst(huisRijen_);
}
QString ChartViewModel::huizenMelding() const
{
    // Empty text means the houses were calculated without falling back, so the view has nothing to
    // report.
    return huizenTeruggevallen_ ? QTekst(Teksten().HuizenPorphyryTerugval()) : QString();
}
QVariantList ChartViewModel::aspects() const
{
    return AlsLijst(aspectRijen_);
}
QVariantList ChartViewModel::spiegelpunten() const
{
    return AlsLijst(spiegelRijen_);
}

// ---- Recalculation --------------------------------------------------------------------------

void ChartViewModel::Bereken()
{
    const auto begin = std::chrono::steady_clock::now();
    const auto instellingen = settingsService_->Huidig();
    // A directed chart with a direction value cannot be rebuilt without the birth moment. A
    // calculation still running is cancelled, the screen keeps what it shows, and
    // berekeningAfgerond is still sent so that whoever waits for it can go on.
    if (IsGerichteKaart(chart_->Type) && chart_->DirectieWaarde != 0.0 && !geboorteMomentVoorDirectie_) {
        berekening_.Annuleer();
        logger_->Info("Herberekening directie: geboortekaart niet beschikbaar, overgeslagen");
        emit berekeningAfgerond();
        return;
    }
    // The task captures copies and shared pointers but not this object; the view model is touched
    // only in the two callbacks. One settings object is used throughout, so a change made during
    // the calculation cannot mix into the result.
    berekening_.Start<Herberekening>(
        [ephemeris = ephemeris_, assembler = chartAssembler_, kaart = *chart_, s = instellingen,
         moment = geboorteMomentVoorDirectie_, plaats = geboorteLocatieVoorDirectie_](std::stop_token ct) {
            Herberekening h{assembler.Build(kaart, *s, AspectConfiguratieBouwer::Bouw(*s), moment, ct, plaats), {}};
            // A stop requested while the assembler was busy is turned into an error here, so a
            // result nobody wants any more does not go on to the context step.
            if (ct.stop_requested()) throw GeannuleerdFout();
            h.Context = BerekenLaadContext(*ephemeris, kaart, *s, ct);
            return h;
        },
        [this, begin, instellingen](Herberekening h) {
            const ChartBerekeningResultaat& r = h.Resultaat;
            // The node and Black Moon switches have to be moved before the data is applied,
            // because the counts and rows read PlanetVisible. They follow the settings the
            // calculation started with, so the visible variant matches the one that was
            // calculated.
            WisselKnoopZichtbaarheid(*werk_, instellingen->GebruikWareNode);
            WisselZwarteMaanZichtbaarheid(*werk_, instellingen->GebruikWareZwarteMaan);
            PasBerekendDataToe(BerekendeKaart{r.ActievePosities, r.Huizen, r.Aspecten, r.Spiegelpunten, r.Asc, r.Mc,
                                              r.VasteSterren, r.HuizenTeruggevallen},
                               h.Context);
            // Measured from the call to Bereken, so time spent waiting for the task to start and
            // finish is included.
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
            logger_->Info("[SE] Herberekend: " + std::to_string(r.ActievePosities.size()) + " posities, " +
                          std::to_string(r.Huizen.size()) + " huizen, " + std::to_string(r.Aspecten.size()) +
                          " aspecten, ASC=" + FormatteerGetal(r.Asc, "F1") + " (" + std::to_string(ms) + " ms)");
            emit berekeningAfgerond();
        },
        [this](std::exception_ptr fout) {
            // The error is thrown again to sort it by type; cancellation comes before the general
            // handler, which would otherwise show it as a failure in the title.
            try {
                std::rethrow_exception(fout);
            } catch (const GeannuleerdFout&) {
                // Stopped: the screen keeps what it shows.
            } catch (const ComposietNietBeschikbaarException& e) {
                logger_->Waarschuwing("[Chart] Composietkaart niet vertrouwd (" + NaamOfGetal(e.Reden()) +
                                      ") \u2014 herberekening afgebroken.");
                // The reason decides which of two messages takes the place of the title: one for a
                // missing context, one for the other cases. Rows and wheel keep the last applied
                // result.
                ZetChartTitle(e.Reden() == ComposietVertrouwenReden::GeenContext
                                  ? ChartTitelKind::NietBeschikbaarComposietOngeverifieerd
                                  : ChartTitelKind::NietBeschikbaarComposiet);
            } catch (...) {
                // The original error goes to the log, and the title keeps it as a FoutTekst, which
                // can be put into words again after a change of language.
                logger_->Fout("[Chart] Berekening mislukt", fout);
                ZetChartTitle(ChartTitelKind::Fout, FoutTekst::Van(fout));
            }
            emit berekeningAfgerond();
        });
}

// Moves the switched-on state from one variant of a point to the other. With naarWaar set and the
// mean node visible, the true node becomes visible and the mean one hidden. If the source is
// hidden nothing changes, so a point the user switched off does not return and a second call has
// no effect.
void ChartViewModel::Wissel(GeordendeMap<AstroPoint, bool>& vis, AstroPoint gemiddeld, AstroPoint waar, bool naarWaar)
{
    const AstroPoint bron = naarWaar ? gemiddeld : waar;
    const AstroPoint doel = naarWaar ? waar : gemiddeld;
    if (!Waar(vis, bron)) return;
    vis.Zet(doel, true);
    vis.Zet(bron, false);
}

// North and south are moved separately, so a chart that shows only one of the two still shows only
// that one afterwards.
void ChartViewModel::WisselKnoopZichtbaarheid(ChartDisplaySettings& s, bool gebruikWareKnoop)
{
    Wissel(s.PlanetVisible, AstroPoint::Knoop, AstroPoint::NoordknoopWaar, gebruikWareKnoop);
    Wissel(s.PlanetVisible, AstroPoint::Zuidknoop, AstroPoint::ZuidknoopWaar, gebruikWareKnoop);
}

void ChartViewModel::WisselZwarteMaanZichtbaarheid(ChartDisplaySettings& s, bool gebruikWareZwarteMaan)
{
    Wissel(s.PlanetVisible, AstroPoint::ZwarteMaanGemiddeld, AstroPoint::ZwarteMaanWaar, gebruikWareZwarteMaan);
}

// Takes over visibility from the application settings. A list may be absent, and points or aspect
// types that are not mentioned keep their present state.
void ChartViewModel::HerlaadZichtbaarheid(const AppSettings& s)
{
    for (const auto* lijst : {&s.Planeten, &s.Objecten})
        if (*lijst)
            for (const PlaneetInstelling& p : **lijst) werk_->PlanetVisible.Zet(p.Punt, p.TonenInTekening);
    for (const auto* lijst : {&s.MajeureAspecten, &s.MineureAspecten})
        if (*lijst)
            for (const AspectInstelling& a : **lijst) werk_->AspectVisible.Zet(a.Type, a.TonenInTekening);
    panel_->HerlaadZichtbaarheidVanInstellingen(s);
    // Has to come after the panel has been reloaded, since the baselines are read from the panel's
    // settings and star pairs.
    wielOpslag_->HerijkZichtbaarheid(*panel_->HuidigeInstellingen(), panel_->SterParen());
    ZetDisplaySettings(std::make_shared<ChartDisplaySettings>(werk_->ShallowCopy()));
}

// ---- The wheel-settings save ------------------------------------------------------------------

void ChartViewModel::SlaWielOp(std::function<void()> daarna)
{
    // The panel's settings are put to use at once, before anything is written, so the wheel does
    // not wait for the save. The rows come next because they read werk_. A failed write does not
    // turn this back.
    ZetDisplaySettings(std::make_shared<ChartDisplaySettings>(panel_->HuidigeInstellingen()->ShallowCopy()));
    HerbouwWeergaveRijen();
    wielSchrijven_.Schrijf(
        [this] {
            // The differences are taken when the write begins, so a write that waited carries
            // every change made until then.
            auto wijziging = std::make_shared<WielPaneelOpslag::Wijziging>(
                wielOpslag_->LegWijzigingVast(*panel_->HuidigeInstellingen(), panel_->SterParen(), true));
            // The task gets its own copy of the change, and the baselines move only in the
            // follow-up after the write. Confirming earlier would make a failed save look stored,
            // and its changes would not be offered again.
            return achtergrond::ZonderUitslag(
                [service = settingsService_, pas = wijziging->Pas](std::stop_token) { service->WerkBij(pas); },
                [this, wijziging] { wielOpslag_->Bevestig(*wijziging); });
        },
        [daarna = std::move(daarna)](std::exception_ptr) {
            // The follow-up runs after a failure too: the error is not looked at here, as the
            // handler set in the constructor logs it.
            if (daarna) daarna();
        });
}

// ---- Outer ring and synastry -----------------------------------------------------------------

void ChartViewModel::LaadBuitenRing(Bewijs buiten, std::optional<std::string> displayNaam, SlaOpSynastrie slaOp,
                                    Afgerond klaar)
{
    // A missing or expired proof throws straight to the caller, whereas a failure in the
    // calculation later arrives through klaar. Nothing of the present ring is changed until the
    // new positions are ready.
    if (!buiten) throw ArgumentNullFout("buiten");
    auto radix2 = buiten->Kaart();
    if (!radix2) throw ArgumentFout("Het toegangsbewijs van de tweede kaart is verlopen.", "buiten");
    if (!displayNaam) displayNaam = buiten->DragerNaam();
    const auto instellingen = settingsService_->Huidig();
    // The ring's positions are calculated from the birth moment under the current zodiac settings;
    // the positions stored with the second chart are not used.
    stappen_.Voer<std::vector<PuntPositie>>(
        [ephemeris = ephemeris_, moment = radix2->GeboorteTijdUtc, s = instellingen](std::stop_token ct) {
            return ephemeris->CalculatePositions(moment, StandaardPunten(), s->ZodiacSysteem, s->Ayanamsa,
                                                 s->ZodiacOffset, ct);
        },
        [this, radix2, displayNaam, slaOp = std::move(slaOp), klaar, instellingen](std::vector<PuntPositie> posities) {
            // The south node is derived by adding half a circle to the north node: 250.0 becomes
            // 430.0 and then 70.0. It takes the same speed, and without a north node in the list
            // there is no south node either.
            const auto zuid = [&](AstroPoint noord, AstroPoint zuidPunt) {
                if (const auto n = PuntPositieExtensions::FindByPunt(posities, noord))
                    return std::optional(
                        PuntPositie{zuidPunt, std::fmod(n->Longitude + 180.0, 360.0), 0.0, 0.0, n->Speed});
                return std::optional<PuntPositie>();
            };
            // Both variants are derived before the list grows, so each search runs over the
            // positions as the ephemeris gave them.
            const auto gemiddeld = zuid(AstroPoint::Knoop, AstroPoint::Zuidknoop);
            const auto waar = zuid(AstroPoint::NoordknoopWaar, AstroPoint::ZuidknoopWaar);
            if (gemiddeld) posities.push_back(*gemiddeld);
            if (waar) posities.push_back(*waar);
            // Comes after the south nodes are added, so one pass drops the unused variants among
            // the added points too; otherwise a node could stand in the ring twice, as mean and as
            // true.
            std::erase_if(posities, [&](const PuntPositie& p) {
                return PointCatalog::IsInactieveKnoopVariant(p.Punt, instellingen->GebruikWareNode,
                                                             instellingen->GebruikWareZwarteMaan);
            });
            // The previous ring is set aside for VolgWielPunten at the end, which needs both the
            // old and the new one.
            const auto vorigeRing = std::exchange(buitenRingPosities_, Lijst<PuntPositie>(std::move(posities)));
            // The name is chosen in three steps: the one passed in, else the holder named by the
            // proof, else the label of the chart.
            buitenRingLabel_ = displayNaam ? *displayNaam : radix2->Label;
            buitenRingLabelTonen_ = QTekst(buitenRingLabel_);
            buitenRingSubTitle_ = QTekst(KaartSubTitel::Bouw(*radix2));
            synastrieRadix2_ = radix2;
            onSlaOpSynastrie_ = slaOp;
            emit buitenRingChanged();
            // When one ring replaces another the flag is already up and this signal is skipped;
            // buitenRingChanged has announced the new content.
            if (!heeftBuitenRing_) {
                heeftBuitenRing_ = true;
                emit heeftBuitenRingChanged();
            }
            emit kanSynastrieOpslaanChanged();
            emit opslaanBijLabel1Changed();
            emit schermTitelChanged();
            // Comes after the ring, the save function and the flag are all set, since KanNuOpslaan
            // reads each of them.
            opslaanBijPersoon1Command_->VerversKanUitvoeren();
            // If the inner chart has not been loaded yet there is nothing to extend;
            // PasBerekendDataToe will pick up the ring from the fields. Otherwise the render data
            // is copied and replaced, because the published object is shared.
            if (renderData_) {
                auto r = std::make_shared<ChartRenderData>(*renderData_);
                r->BuitenRingPosities = buitenRingPosities_;
                r->BuitenRingLabel = buitenRingLabel_;
                renderData_ = std::move(r);
                emit renderDataChanged();
            }
            VolgWielPunten(vorigeRing, buitenRingPosities_);
            if (klaar) klaar(nullptr);
        },
        [klaar](std::exception_ptr fout) {
            if (klaar) klaar(fout);
        });
}

void ChartViewModel::VerwijderBuitenRing()
{
    // Undoes what LaadBuitenRing stored, with the old ring kept aside until the end. Clearing the
    // save function and the second chart is what disables the synastry save.
    const auto vorigeRing = std::exchange(buitenRingPosities_, std::nullopt);
    onSlaOpSynastrie_ = nullptr;
    synastrieRadix2_.reset();
    buitenRingLabel_.clear();
    buitenRingLabelTonen_.clear();
    buitenRingSubTitle_.clear();
    emit buitenRingChanged();
    if (heeftBuitenRing_) {
        heeftBuitenRing_ = false;
        emit heeftBuitenRingChanged();
    }
    emit kanSynastrieOpslaanChanged();
    emit schermTitelChanged();
    opslaanBijPersoon1Command_->VerversKanUitvoeren();
    if (renderData_) {
        auto r = std::make_shared<ChartRenderData>(*renderData_);
        r->BuitenRingPosities.reset();
        r->BuitenRingLabel.clear();
        renderData_ = std::move(r);
        emit renderDataChanged();
    }
    // With no new ring, a hovered or selected point that lay on the removed ring is cleared, while
    // one on the inner chart stays.
    VolgWielPunten(vorigeRing, std::nullopt);
}

// An equal value sends no signal, so moving the pointer within the same point does not make the
// view update.
void ChartViewModel::ZetHoveredPlanet(OptionelePuntPositie punt)
{
    if (hoveredPlanet_ == punt) return;
    hoveredPlanet_ = std::move(punt);
    emit hoveredPlanetChanged();
}

void ChartViewModel::ZetSelectedPosition(OptionelePuntPositie punt)
{
    if (selectedPosition_ == punt) return;
    selectedPosition_ = std::move(punt);
    emit selectedPositionChanged();
}

// The hovered and selected points are copies, which would go on showing old degrees after a ring
// is replaced. If the selected Moon stood at 100.0 and the new ring has it at 101.5, the selection
// becomes the new position.
void ChartViewModel::VolgWielPunten(const std::optional<Lijst<PuntPositie>>& oud,
                                    const std::optional<Lijst<PuntPositie>>& nieuw)
{
    // Only a point of the replaced ring moves; one of the other ring stays as it is.
    const auto volg = [&](const OptionelePuntPositie& punt) -> OptionelePuntPositie {
        // Membership is decided by comparing the whole position, not just the point, because the
        // same planet can occur in both rings.
        if (!punt || !oud || std::find(oud->begin(), oud->end(), *punt) == oud->end()) return punt;
        if (!nieuw) return std::nullopt;
        const auto zelfde =
            std::find_if(nieuw->begin(), nieuw->end(), [&](const PuntPositie& p) { return p.Punt == punt->Punt; });
        // A point that the new ring no longer holds, such as a node variant that has been
        // switched, leaves the selection empty.
        return zelfde == nieuw->end() ? std::nullopt : OptionelePuntPositie(*zelfde);
    };
    ZetHoveredPlanet(volg(hoveredPlanet_));
    ZetSelectedPosition(volg(selectedPosition_));
}

// The save command asks this before it runs. Code that changes one of these four conditions has to
// call VerversKanUitvoeren afterwards, or the button keeps its old state.
bool ChartViewModel::KanNuOpslaan() const
{
    return onSlaOpSynastrie_ && !opslaanBezig_ && heeftBuitenRing_ && synastrieRadix2_ != nullptr;
}

// The busy flag disables the save command while a save is under way, so a second click does not
// store the same synastry twice.
void ChartViewModel::ZetOpslaanBezig(bool w)
{
    if (opslaanBezig_ == w) return;
    opslaanBezig_ = w;
    emit opslaanBezigChanged();
    opslaanBijPersoon1Command_->VerversKanUitvoeren();
}

void ChartViewModel::OpslaanBijPersoon1()
{
    OpslaanSynastrieMetPersoonId(chart_->PersoonId);
}

void ChartViewModel::OpslaanSynastrieMetPersoonId(int persoonId)
{
    // Checked here again because this method takes any person's id and can be called without
    // passing through the command.
    if (!synastrieRadix2_ || !buitenRingPosities_) return;
    ZetOpslaanBezig(true);
    try {
        // The new chart takes its moment, time zone and coordinates from the second chart, and its
        // zodiac and ayanamsa from the first. The place name joins both.
        const Radix& r2 = *synastrieRadix2_;
        auto nieuw = std::make_shared<Radix>();
        nieuw->PersoonId = persoonId;
        nieuw->Type = ChartType::Synastrie;
        // A chart titled A with a ring labelled B gives "A + B", followed by the name of the chart
        // type in brackets.
        nieuw->Label = StdTekst(chartTitle_) + " + " + buitenRingLabel_ + " (" +
                       AstroTeksten::ChartTypeNaam(ChartType::Synastrie) + ")";
        nieuw->GeboorteTijdUtc = r2.GeboorteTijdUtc;
        nieuw->TijdzoneId = r2.TijdzoneId;
        nieuw->Latitude = r2.Latitude;
        nieuw->Longitude = r2.Longitude;
        nieuw->Hoogte = r2.Hoogte;
        nieuw->Plaatsnaam = chart_->Plaatsnaam + " + " + r2.Plaatsnaam;
        nieuw->ZodiacSysteem = chart_->ZodiacSysteem;
        nieuw->Ayanamsa = chart_->Ayanamsa;
        // Only the ring's positions are stored; the houses stay empty and the ascendant and
        // midheaven unset, as the ring was calculated without them.
        nieuw->Posities = Lijst<PuntPositie>::Nieuw(buitenRingPosities_->Vector());
        nieuw->Huizen = Lijst<HuisCusp>::Nieuw({});
        nieuw->Asc.reset();
        nieuw->Mc.reset();
        // An id of 0 belongs to a chart that has not been stored, and then the link to that parent
        // is left empty.
        if (chart_->Id > 0) nieuw->OuderRadix1Id = chart_->Id;
        if (r2.Id > 0) nieuw->OuderRadix2Id = r2.Id;
        nieuw->BerekendOp = DateTime::UtcNow();
        // The busy flag is released in the callback, on success and on failure alike, so the save
        // function has to call it once it is done.
        onSlaOpSynastrie_(nieuw, [this](std::exception_ptr fout) {
            if (fout) logger_->Fout("[Synastrie] Opslaan faalde", fout);
            ZetOpslaanBezig(false);
        });
    } catch (...) {
        // Catches what is thrown while the chart is built or handed over, where the callback may
        // not come; without the release here the button would stay disabled.
        logger_->Fout("[Synastrie] Opslaan faalde", std::current_exception());
        ZetOpslaanBezig(false);
    }
}

// ---- Titles ----------------------------------------------------------------------------------------

QString ChartViewModel::BouwChartTitle() const
{
    // The text is made from the stored kind each time, not kept per language, so a message in the
    // title can follow a change of language.
    switch (titelKind_) {
    case ChartTitelKind::NietBeschikbaarComposiet:
        return QTekst(Teksten().ComposietWielAndereInstellingMelding());
    case ChartTitelKind::NietBeschikbaarComposietOngeverifieerd:
        return QTekst(Teksten().ComposietWielContextOntbreektMelding());
    case ChartTitelKind::Fout:
        // Without a stored error text the title refers to the log in general terms.
        return titelFoutmelding_ ? QTekst(titelFoutmelding_->In(Teksten())) : QTekst(Teksten().FoutZieLogboek());
    default:
        return titelBasis_;
    }
}

// The window title and the label of the save button both contain this title, so their signals go
// along with it.
void ChartViewModel::ZetChartTitleTekst()
{
    const QString nieuw = BouwChartTitle();
    if (nieuw == chartTitle_) return;
    chartTitle_ = nieuw;
    emit chartTitleChanged();
    emit schermTitelChanged();
    emit opslaanBijLabel1Changed();
}

// The message is replaced together with the kind, so an error text does not linger beside a kind
// it does not belong to.
void ChartViewModel::ZetChartTitle(ChartTitelKind kind, std::optional<FoutTekst> foutmelding)
{
    titelKind_ = kind;
    titelFoutmelding_ = std::move(foutmelding);
    ZetChartTitleTekst();
}

// While a message stands in the title the new base is stored but not shown, because BouwChartTitle
// gives the message priority.
void ChartViewModel::ZetTitelBasis(QString titelBasis)
{
    titelBasis_ = std::move(titelBasis);
    ZetChartTitleTekst();
}

void ChartViewModel::ZetTijdOnbekend(bool onbekend)
{
    if (onbekend == tijdOnbekend_) return;
    tijdOnbekend_ = onbekend;
    emit tijdOnbekendChanged();
}

// Composed on each call from the current title and the ring's label, so SchermTitel has no stored
// text that can grow stale.
QString ChartViewModel::SchermTitel() const
{
    QString titel = VensterTitel(BouwChartTitle());
    if (!buitenRingLabel_.empty()) titel += QStringLiteral(" + ") + QTekst(buitenRingLabel_);
    return titel;
}

QString ChartViewModel::opslaanBijLabel1() const
{
    return QTekst(FormatteerTekst(Teksten().OpslaanBijFormaat(), chartTitle_.toStdString()));
}

// Offered only for a natal chart, and only when the creator of the screen supplied a handler for
// it.
bool ChartViewModel::kanGeboortegegevensBewerken() const
{
    return onBewerktGegevens_ && chart_->Type == ChartType::Geboortekaart;
}

void ChartViewModel::BewerktGeboortegegevens()
{
    // The handler receives the proof of access and not the bare chart, so the next screen can work
    // from the same proof.
    if (onBewerktGegevens_) onBewerktGegevens_(kaartBewijs_);
}

void ChartViewModel::setPaneelZichtbaar(bool w)
{
    if (paneelZichtbaar_ == w) return;
    paneelZichtbaar_ = w;
    emit paneelZichtbaarChanged();
}

QStringList ChartViewModel::tabNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.TabPosities()), QTekst(t.TabAspecten()),     QTekst(t.TabDeclinatie()),
            QTekst(t.TabHuizen()),   QTekst(t.TabStatistieken()), QTekst(t.TabInstellingen())};
}

void ChartViewModel::setActieveTab(int w)
{
    if (actieveTab_ == w) return;
    actieveTab_ = w;
    emit actieveTabChanged();
}

void ChartViewModel::OnLanguageChanged()
{
    // Row texts are stored ready-made, so they have to be built again for the new language; the
    // calculated values stay as they are.
    HerbouwWeergaveRijen();
    ZetChartTitleTekst();
    // Sent even when the title is unchanged, because the format text around it comes from the
    // language as well.
    emit opslaanBijLabel1Changed();
    const QString sub = QTekst(KaartSubTitel::Bouw(*chart_));
    if (sub != subTitle_) {
        subTitle_ = sub;
        emit subTitleChanged();
    }
    // The second chart is kept for as long as the ring is shown, which makes it possible to
    // rebuild the ring's subtitle here.
    if (synastrieRadix2_) {
        buitenRingSubTitle_ = QTekst(KaartSubTitel::Bouw(*synastrieRadix2_));
        emit buitenRingChanged();
    }
}

void ChartViewModel::OnTijdWeergaveChanged()
{
    // The subtitles show the chart times, which the language work rebuilds too.
    OnLanguageChanged();
}

void ChartViewModel::Dispose(bool disposing)
{
    // The calculation and the loading steps are cancelled before the panel is disposed of, since
    // their callbacks work on this object and its panel; the base class comes last.
    if (disposing) {
        berekening_.Annuleer();
        stappen_.AnnuleerAlles();
        panel_->Dispose();
    }
    WielViewModel::Dispose(disposing);
}

} // namespace vdv
