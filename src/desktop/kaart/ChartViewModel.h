#pragma once

// The chart screen: one chart's wheel with its position, house, aspect and mirror-point
// tables, an optional outer ring of a second chart, the statistics panel, the wheel
// settings side panel and the small diagrams on the wheel canvas. The main window builds
// it for the chart the user opened, with that chart's access proof, and hands it the
// computed chart (PasBerekendDataToe, after BerekenLaadContext on a worker thread); the
// screen recalculates on request, follows changed settings, language and time display,
// saves the wheel settings the side panel changes (one write at a time, only the user's
// differences), and can store the chart with its outer ring as a new synastry chart.
//
// The display settings the wheel draws with are published as fresh snapshots, never
// changed after they were handed out. User-interface thread only; the calculations run
// on the worker pool.

#include "core/calculation/ElementTelling.h"
#include "core/calculation/ModaliteitTelling.h"
#include "core/calculation/PlaneetverdelingResultaat.h"
#include "core/calculation/PolariteitTelling.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/values/GeoLocation.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/KaartWiel.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/ChartSettingsPanelViewModel.h"
#include "desktop/weergave/DispositorViewModel.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "desktop/weergave/PuntPositieRij.h"
#include "desktop/weergave/WielPaneelOpslag.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/chart/ChartAssembler.h"
#include "services/chart/ChartBerekeningResultaat.h"
#include "services/settings/AppSettingsService.h"

#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

#define VDV_CHARTTITELKIND_LEDEN(X)                                                                                    \
    X(RadixLabel, 0) X(NietBeschikbaarComposiet, 1) X(NietBeschikbaarComposietOngeverifieerd, 2) X(Fout, 3)
VDV_ENUM(ChartTitelKind, VDV_CHARTTITELKIND_LEDEN)

class ChartViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IKaartWielBron {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Het kaartscherm wordt door het hoofdvenster gemaakt.")
    Q_PROPERTY(QString chartTitle READ chartTitle NOTIFY chartTitleChanged)
    Q_PROPERTY(QString subTitle READ subTitle NOTIFY subTitleChanged)
    // The person's birth time is not known: the chart is of a time assumed (noon), which the
    // header and the wheel say.
    Q_PROPERTY(bool isTijdOnbekend READ isTijdOnbekend NOTIFY tijdOnbekendChanged)
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool paneelZichtbaar READ paneelZichtbaar WRITE setPaneelZichtbaar NOTIFY paneelZichtbaarChanged)
    Q_PROPERTY(int actieveTab READ actieveTab WRITE setActieveTab NOTIFY actieveTabChanged)
    // The side panel's tabs by name, in the order of actieveTab.
    Q_PROPERTY(QStringList tabNamen READ tabNamen NOTIFY StringsChanged)
    Q_PROPERTY(double asc READ asc NOTIFY ascChanged)
    Q_PROPERTY(double mc READ mc NOTIFY mcChanged)
    Q_PROPERTY(bool heeftBuitenRing READ heeftBuitenRing NOTIFY heeftBuitenRingChanged)
    Q_PROPERTY(QString buitenRingLabelTonen READ buitenRingLabelTonen NOTIFY buitenRingChanged)
    Q_PROPERTY(QString buitenRingSubTitle READ buitenRingSubTitle NOTIFY buitenRingChanged)
    Q_PROPERTY(bool opslaanBezig READ opslaanBezig NOTIFY opslaanBezigChanged)
    Q_PROPERTY(bool toonHeersers READ toonHeersers NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonModerneHuisheersers READ toonModerneHuisheersers NOTIFY displaySettingsChanged)
    // Which dashboard panels the canvas shows beside the wheel.
    Q_PROPERTY(bool toonMiniAspectGrid READ toonMiniAspectGrid NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonElementenStaaf READ toonElementenStaaf NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonModaliteitenStaaf READ toonModaliteitenStaaf NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonPolariteitenStaaf READ toonPolariteitenStaaf NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonPlaneetverdelingMini READ toonPlaneetverdelingMini NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool toonKlassiekeHuisheersers READ toonKlassiekeHuisheersers NOTIFY displaySettingsChanged)
    Q_PROPERTY(bool kanGeboortegegevensBewerken READ kanGeboortegegevensBewerken CONSTANT)
    Q_PROPERTY(bool kanSynastrieOpslaan READ kanSynastrieOpslaan NOTIFY kanSynastrieOpslaanChanged)
    Q_PROPERTY(QString opslaanBijLabel1 READ opslaanBijLabel1 NOTIFY opslaanBijLabel1Changed)
    // The tables' rows (PuntPositieRij, HuisCuspRij, AspectRij), refilled in place.
    Q_PROPERTY(vdv::WaardeLijst* positions READ PositieLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* houses READ HuisLijst CONSTANT)
    // Above the houses when they fell back to Porphyry; empty otherwise.
    Q_PROPERTY(QString huizenMelding READ huizenMelding NOTIFY rijenChanged)
    Q_PROPERTY(vdv::WaardeLijst* aspects READ AspectLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* spiegelpunten READ SpiegelpuntLijst CONSTANT)
    // What the wheel and the small diagrams draw (values for their controls).
    Q_PROPERTY(vdv::ChartRenderDataPtr renderData READ RenderData NOTIFY renderDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings NOTIFY displaySettingsChanged)
    // The point under the pointer and the point chosen on the wheel, both written by the
    // view. A new computation of a ring carries them over to the same point's new position
    // in it, or drops them when that ring no longer has the point.
    Q_PROPERTY(
        vdv::OptionelePuntPositie hoveredPlanet READ HoveredPlanet WRITE ZetHoveredPlanet NOTIFY hoveredPlanetChanged)
    Q_PROPERTY(vdv::OptionelePuntPositie selectedPosition READ SelectedPosition WRITE ZetSelectedPosition NOTIFY
                   selectedPositionChanged)
    Q_PROPERTY(vdv::ElementTelling elementenData READ ElementenData NOTIFY statistiekChanged)
    Q_PROPERTY(vdv::ModaliteitTelling modaliteitenData READ ModaliteitenData NOTIFY statistiekChanged)
    Q_PROPERTY(vdv::PolariteitTelling polariteitenData READ PolariteitenData NOTIFY statistiekChanged)
    Q_PROPERTY(vdv::PlaneetverdelingResultaat planeetverdelingData READ planeetverdelingData NOTIFY statistiekChanged)
    Q_PROPERTY(bool heeftPlaneetverdeling READ heeftPlaneetverdeling NOTIFY statistiekChanged)
    // The effective places of the wheel and the five canvas objects, fractions of the
    // canvas; the view writes a free object back while the user drags it.
    Q_PROPERTY(vdv::LosseObjectLayout wielLayoutEffectief READ WielLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::LosseObjectLayout gridLayoutEffectief READ GridLayoutEffectief WRITE ZetGridLayoutEffectief NOTIFY
                   layoutsChanged)
    Q_PROPERTY(vdv::LosseObjectLayout elementenLayoutEffectief READ ElementenLayoutEffectief WRITE
                   ZetElementenLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::LosseObjectLayout modaliteitenLayoutEffectief READ ModaliteitenLayoutEffectief WRITE
                   ZetModaliteitenLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::LosseObjectLayout polariteitenLayoutEffectief READ PolariteitenLayoutEffectief WRITE
                   ZetPolariteitenLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::LosseObjectLayout planeetverdelingMiniLayoutEffectief READ PlaneetverdelingMiniLayoutEffectief WRITE
                   ZetPlaneetverdelingMiniLayoutEffectief NOTIFY layoutsChanged)
    Q_PROPERTY(vdv::DispositorViewModel* dispositor READ dispositor CONSTANT)
    Q_PROPERTY(vdv::ChartSettingsPanelViewModel* settingsPanelViewModel READ settingsPanelViewModel CONSTANT)
    Q_PROPERTY(vdv::Command* wisselPaneelCommand READ wisselPaneelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* bewerktGeboortegegevensCommand READ bewerktGeboortegegevensCommand CONSTANT)
    Q_PROPERTY(vdv::Command* berekenOpnieuwCommand READ berekenOpnieuwCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanBijPersoon1Command READ opslaanBijPersoon1Command CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderBuitenRingCommand READ verwijderBuitenRingCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    using Afgerond = std::function<void(std::exception_ptr fout)>;
    // Stores a new synastry chart; `klaar` with the error when it failed.
    using SlaOpSynastrie = std::function<void(std::shared_ptr<Radix> kaart, Afgerond klaar)>;

    static constexpr double ObliquiteitFallback = 23.4393;
    // The side panel's tabs: positions, aspects, declinations, houses, statistics, settings.
    static constexpr int InstellingenTab = 5;

    // What a load needs beyond the computed chart, from the settings and the ephemeris at
    // the chart's moment: blocking, for a worker thread.
    struct LaadContext {
        double WareObliquiteit = ObliquiteitFallback;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        double AyanamsaGraden = 0.0;
        double ZodiacOffset = 0.0;
    };
    static LaadContext BerekenLaadContext(IEphemerisService& ephemeris, const Radix& kaart, const AppSettings& s,
                                          std::stop_token ct = {});

    // One computed chart as the screen loads it.
    struct BerekendeKaart {
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        Lijst<Aspect> Aspecten;
        Lijst<Aspect> Spiegelpunten;
        double Asc = 0.0;
        double Mc = 0.0;
        std::optional<Lijst<VasteSterPositie>> VasteSterren;
        bool HuizenTeruggevallen = false; // Porphyry in place of the chosen house system
    };

    ChartViewModel(Bewijs kaart, std::shared_ptr<IEphemerisService> ephemeris,
                   std::shared_ptr<IAspectEngine> aspectEngine, std::shared_ptr<AppSettingsService> settingsService,
                   ChartDisplaySettings initialSettings, std::function<void(Bewijs)> onBewerktGegevens,
                   std::function<void()> onOpenColorEditor, std::optional<DateTimeOffset> geboorteMomentVoorDirectie,
                   std::shared_ptr<ISternwaldLogger> logger, std::optional<GeoLocation> geboorteLocatieVoorDirectie,
                   ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~ChartViewModel() override;

    const Bewijs& KaartBewijs() const noexcept { return kaartBewijs_; }
    const std::shared_ptr<Radix>& Kaart() const noexcept { return chart_; }

    // ---- Loading and recalculating ----------------------------------------------------
    // Loads one computation into the screen (the context from BerekenLaadContext).
    void PasBerekendDataToe(const BerekendeKaart& data, const LaadContext& context);
    // Both steps: the context on the worker pool, then the load; `klaar` with the error.
    void LaadBerekendData(BerekendeKaart data, Afgerond klaar = {});
    // Recalculates with the current settings; a newer call stops an older one. Errors are
    // shown in the title and logged; the screen keeps what it showed.
    void Bereken();
    // Point, aspect and fixed-star visibility from settings changed elsewhere.
    void HerlaadZichtbaarheid(const AppSettings& s);

    // ---- Outer ring and synastry ------------------------------------------------------
    // The second chart's positions on the worker pool, then shown as the outer ring.
    void LaadBuitenRing(Bewijs buiten, std::optional<std::string> displayNaam, SlaOpSynastrie slaOp,
                        Afgerond klaar = {});
    Q_INVOKABLE void VerwijderBuitenRing();
    bool KanNuOpslaan() const;
    void OpslaanBijPersoon1();
    void OpslaanSynastrieMetPersoonId(int persoonId);

    // ---- Title --------------------------------------------------------------------------
    void ZetChartTitle(ChartTitelKind kind, std::optional<FoutTekst> foutmelding = std::nullopt);
    void ZetTitelBasis(QString titelBasis);
    // Whether the chart's time is one assumed for a birth time that is not known.
    void ZetTijdOnbekend(bool onbekend);
    QString BouwChartTitle() const;
    QString SchermTitel() const override;
    ChartTitelKind TitelKind() const noexcept { return titelKind_; }

    // ---- Canvas -------------------------------------------------------------------------
    Q_INVOKABLE void StelCanvasBoundsIn(double breedte, double hoogte);
    QSizeF CanvasBounds() const noexcept { return canvas_; }
    void WisselNaarVrijLayout();
    void HerstellenNaarVastLayout();
    // Written back into the settings while the user drags a free object (not the wheel).
    void ZetGridLayoutEffectief(const LosseObjectLayout& l);
    void ZetElementenLayoutEffectief(const LosseObjectLayout& l);
    void ZetModaliteitenLayoutEffectief(const LosseObjectLayout& l);
    void ZetPolariteitenLayoutEffectief(const LosseObjectLayout& l);
    void ZetPlaneetverdelingMiniLayoutEffectief(const LosseObjectLayout& l);
    const LosseObjectLayout& WielLayoutEffectief() const noexcept { return wielLayout_; }
    const LosseObjectLayout& GridLayoutEffectief() const noexcept { return gridLayout_; }
    const LosseObjectLayout& ElementenLayoutEffectief() const noexcept { return elementenLayout_; }
    const LosseObjectLayout& ModaliteitenLayoutEffectief() const noexcept { return modaliteitenLayout_; }
    const LosseObjectLayout& PolariteitenLayoutEffectief() const noexcept { return polariteitenLayout_; }
    const LosseObjectLayout& PlaneetverdelingMiniLayoutEffectief() const noexcept { return verdelingLayout_; }

    Q_INVOKABLE void WisselPaneel() { setPaneelZichtbaar(!paneelZichtbaar_); }
    void BewerktGeboortegegevens();

    // ---- What the wheel and the exports read ---------------------------------------------
    std::shared_ptr<const ChartRenderData> RenderData() const { return renderData_; }
    std::shared_ptr<const ChartDisplaySettings> DisplaySettings() const { return displaySettings_; }
    // The houses are Porphyry's in place of the chosen system (inside the polar circles).
    bool HuizenTeruggevallen() const noexcept { return huizenTeruggevallen_; }
    // What the screens opened over this one take of it, through the chart state cache.
    KaartWiel Wiel() const override { return {renderData_, displaySettings_, huizenTeruggevallen_}; }
    const std::vector<PuntPositieRij>& PositieRijen() const noexcept { return positieRijen_; }
    const std::vector<HuisCuspRij>& HuisRijen() const noexcept { return huisRijen_; }
    const std::vector<AspectRij>& AspectRijen() const noexcept { return aspectRijen_; }
    const std::vector<AspectRij>& SpiegelpuntRijen() const noexcept { return spiegelRijen_; }
    const ElementTelling& ElementenData() const noexcept { return elementen_; }
    const ModaliteitTelling& ModaliteitenData() const noexcept { return modaliteiten_; }
    const PolariteitTelling& PolariteitenData() const noexcept { return polariteiten_; }
    const OptionelePuntPositie& HoveredPlanet() const noexcept { return hoveredPlanet_; }
    void ZetHoveredPlanet(OptionelePuntPositie punt);
    const OptionelePuntPositie& SelectedPosition() const noexcept { return selectedPosition_; }
    void ZetSelectedPosition(OptionelePuntPositie punt);
    const std::optional<PlaneetverdelingResultaat>& PlaneetverdelingData() const noexcept { return verdeling_; }

    // ---- Node and layout rules ------------------------------------------------------------
    static void Wissel(GeordendeMap<AstroPoint, bool>& vis, AstroPoint gemiddeld, AstroPoint waar, bool naarWaar);
    static void WisselKnoopZichtbaarheid(ChartDisplaySettings& s, bool gebruikWareKnoop);
    static void WisselZwarteMaanZichtbaarheid(ChartDisplaySettings& s, bool gebruikWareZwarteMaan);
    static void SchrijfVrijLayoutTerug(const LosseObjectLayout& waarde,
                                       const std::function<void(const LosseObjectLayout&)>& schrijf);
    // The 40 points an outer ring is computed for.
    static const std::vector<AstroPoint>& StandaardPunten();

    // ---- Properties -----------------------------------------------------------------------
    QString chartTitle() const { return chartTitle_; }
    QString subTitle() const { return subTitle_; }
    bool isTijdOnbekend() const { return tijdOnbekend_; }
    bool isBezig() const { return berekening_.IsBezig(); }
    bool paneelZichtbaar() const { return paneelZichtbaar_; }
    void setPaneelZichtbaar(bool w);
    int actieveTab() const { return actieveTab_; }
    QStringList tabNamen() const;
    void setActieveTab(int w);
    double asc() const { return asc_; }
    double mc() const { return mc_; }
    bool heeftBuitenRing() const { return heeftBuitenRing_; }
    QString buitenRingLabelTonen() const { return buitenRingLabelTonen_; }
    QString buitenRingSubTitle() const { return buitenRingSubTitle_; }
    bool opslaanBezig() const { return opslaanBezig_; }
    bool toonHeersers() const { return toonModerneHuisheersers() || toonKlassiekeHuisheersers(); }
    bool toonModerneHuisheersers() const { return displaySettings_ && displaySettings_->ToonModerneHuisheersers; }
    bool toonMiniAspectGrid() const { return displaySettings_ && displaySettings_->ToonMiniAspectGrid; }
    bool toonElementenStaaf() const { return displaySettings_ && displaySettings_->ToonElementenStaaf; }
    bool toonModaliteitenStaaf() const { return displaySettings_ && displaySettings_->ToonModaliteitenStaaf; }
    bool toonPolariteitenStaaf() const { return displaySettings_ && displaySettings_->ToonPolariteitenStaaf; }
    bool toonPlaneetverdelingMini() const { return displaySettings_ && displaySettings_->ToonPlaneetverdelingMini; }
    bool toonKlassiekeHuisheersers() const { return displaySettings_ && displaySettings_->ToonKlassiekeHuisheersers; }
    bool kanGeboortegegevensBewerken() const;
    bool kanSynastrieOpslaan() const { return onSlaOpSynastrie_ && heeftBuitenRing_; }
    QString opslaanBijLabel1() const;
    QVariantList positions() const;
    QVariantList houses() const;
    QString huizenMelding() const;
    QVariantList aspects() const;
    QVariantList spiegelpunten() const;
    WaardeLijst* PositieLijst() noexcept { return &positieLijst_; }
    WaardeLijst* HuisLijst() noexcept { return &huisLijst_; }
    WaardeLijst* AspectLijst() noexcept { return &aspectLijst_; }
    WaardeLijst* SpiegelpuntLijst() noexcept { return &spiegelLijst_; }
    PlaneetverdelingResultaat planeetverdelingData() const { return verdeling_.value_or(PlaneetverdelingResultaat{}); }
    bool heeftPlaneetverdeling() const { return verdeling_.has_value(); }
    DispositorViewModel* dispositor() const { return dispositor_; }
    ChartSettingsPanelViewModel* settingsPanelViewModel() const { return panel_; }
    Command* wisselPaneelCommand() const { return wisselPaneelCommand_; }
    Command* bewerktGeboortegegevensCommand() const { return bewerktGeboortegegevensCommand_; }
    Command* berekenOpnieuwCommand() const { return berekenOpnieuwCommand_; }
    Command* opslaanBijPersoon1Command() const { return opslaanBijPersoon1Command_; }
    Command* verwijderBuitenRingCommand() const { return verwijderBuitenRingCommand_; }

signals:
    void chartTitleChanged();
    void subTitleChanged();
    void tijdOnbekendChanged();
    void schermTitelChanged();
    void isBezigChanged();
    void paneelZichtbaarChanged();
    void actieveTabChanged();
    void ascChanged();
    void mcChanged();
    void heeftBuitenRingChanged();
    void buitenRingChanged();
    void opslaanBezigChanged();
    void displaySettingsChanged();
    void kanSynastrieOpslaanChanged();
    void opslaanBijLabel1Changed();
    void rijenChanged();
    void layoutsChanged();
    void renderDataChanged();
    void statistiekChanged();
    void hoveredPlanetChanged();
    void selectedPositionChanged();
    // A recalculation ended (whatever its outcome) and it was the newest.
    void berekeningAfgerond();

public:
    using LocalizedViewModel::Dispose;

protected:
    void OnLanguageChanged() override;
    void OnTijdWeergaveChanged() override;
    void Dispose(bool disposing) override;

private:
    void ZetDisplaySettings(std::shared_ptr<ChartDisplaySettings> werk);
    void Publiceer();
    void HerbouwWeergaveRijen();
    void HerberekeLayoutEffectief();
    void ZetLayout(LosseObjectLayout& veld, const LosseObjectLayout& waarde, bool& gewijzigd);
    void ZetChartTitleTekst();
    void SlaWielOp(std::function<void()> daarna);
    void ZetOpslaanBezig(bool w);
    // The hovered and selected point after one ring's positions were replaced by `nieuw`.
    void VolgWielPunten(const std::optional<Lijst<PuntPositie>>& oud, const std::optional<Lijst<PuntPositie>>& nieuw);
    void SchrijfLayoutTerug(std::optional<LosseObjectLayout> ChartDisplaySettings::*veld, LosseObjectLayout& eigen,
                            const LosseObjectLayout& waarde);

    Bewijs kaartBewijs_;
    std::shared_ptr<Radix> chart_;
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<AppSettingsService> settingsService_;
    std::function<void(Bewijs)> onBewerktGegevens_;
    std::optional<DateTimeOffset> geboorteMomentVoorDirectie_;
    std::optional<GeoLocation> geboorteLocatieVoorDirectie_;
    std::shared_ptr<ISternwaldLogger> logger_;
    ChartAssembler chartAssembler_;
    std::unique_ptr<WielPaneelOpslag> wielOpslag_;
    AchtergrondTaak berekening_;
    AchtergrondStappen stappen_;

    // The working display settings and the snapshot of them handed out.
    std::shared_ptr<ChartDisplaySettings> werk_;
    std::shared_ptr<const ChartDisplaySettings> displaySettings_;
    std::shared_ptr<const ChartRenderData> renderData_;

    std::optional<Lijst<PuntPositie>> buitenRingPosities_;
    std::string buitenRingLabel_;
    SlaOpSynastrie onSlaOpSynastrie_;
    std::shared_ptr<Radix> synastrieRadix2_;
    Lijst<VasteSterPositie> lastVasteSterPosities_;
    std::optional<Lijst<PuntPositie>> lastPosities_;
    Lijst<HuisCusp> lastHuizen_;
    Lijst<Aspect> lastAspecten_;
    Lijst<Aspect> lastSpiegelpunten_;
    LaadContext context_;

    ChartTitelKind titelKind_ = ChartTitelKind::RadixLabel;
    std::optional<FoutTekst> titelFoutmelding_;
    QString titelBasis_;
    QSizeF canvas_{800, 600};

    QString chartTitle_;
    QString subTitle_;
    bool tijdOnbekend_ = false;
    bool paneelZichtbaar_ = true;
    int actieveTab_ = 0;
    double asc_ = 0.0;
    double mc_ = 0.0;
    bool heeftBuitenRing_ = false;
    QString buitenRingLabelTonen_;
    QString buitenRingSubTitle_;
    bool opslaanBezig_ = false;
    std::vector<PuntPositieRij> positieRijen_;
    std::vector<HuisCuspRij> huisRijen_;
    bool huizenTeruggevallen_ = false;
    std::vector<AspectRij> aspectRijen_;
    std::vector<AspectRij> spiegelRijen_;
    WaardeLijst positieLijst_;
    WaardeLijst huisLijst_;
    WaardeLijst aspectLijst_;
    WaardeLijst spiegelLijst_;
    ElementTelling elementen_;
    ModaliteitTelling modaliteiten_;
    PolariteitTelling polariteiten_;
    std::optional<PlaneetverdelingResultaat> verdeling_;
    OptionelePuntPositie hoveredPlanet_;
    OptionelePuntPositie selectedPosition_;
    LosseObjectLayout wielLayout_, gridLayout_, elementenLayout_, modaliteitenLayout_, polariteitenLayout_,
        verdelingLayout_;

    // One wheel-settings write at a time; the changes made meanwhile go in one more write.
    SchrijfWachtrij wielSchrijven_;

    DispositorViewModel* dispositor_ = nullptr;
    ChartSettingsPanelViewModel* panel_ = nullptr;
    Command* wisselPaneelCommand_ = nullptr;
    Command* bewerktGeboortegegevensCommand_ = nullptr;
    Command* berekenOpnieuwCommand_ = nullptr;
    Command* opslaanBijPersoon1Command_ = nullptr;
    Command* verwijderBuitenRingCommand_ = nullptr;
};

} // namespace vdv
