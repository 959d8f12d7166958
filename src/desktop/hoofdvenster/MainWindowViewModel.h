#pragma once

// The main window's view model: what the window shows (the current screen and its title,
// the status line, the calculation-method warning, the side bar), the road from a chosen
// chart to the chart screen behind the access gate, the way back, the language, the daily
// backup, the session lock, and the commands of the menu and the tool bar (CommandoTabel:
// one row per command; the menu bar is built from MenuTabel). A command whose screen is not
// built yet is there and reports that it cannot run.
//
// Everything runs on the user-interface thread; blocking work (repositories, the chart
// computation, the settings and backup writes, the security dialogs) runs on the worker
// pool and comes back here. IsBusy is the one guard against a second chart run or section
// screen. A screen is held as a shared Scherm: the navigation service shows it, the chart
// state cache keeps the chart screen and the cached screens, and each disposes by its rule.

#include "composition/ServiceContainer.h"
#include "core/calculation/ComposietVertrouwenReden.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/settings/ComposietInstellingen.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/diensten/ChartFactory.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/NavigationService.h"
#include "desktop/hoofdvenster/IKaartPoort.h"
#include "desktop/hoofdvenster/SchermRegister.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/scherm/IHoofdvenster.h"
#include "desktop/scherm/IPersonenLijst.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/chart/ChartAssembler.h"
#include "services/settings/AppSettingsService.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace vdv {

class KaartToegangsPoort;

class MainWindowViewModel : public vdv::LocalizedViewModel, private IHoofdvenster {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main window's view model is made at start-up.")
    Q_PROPERTY(QObject* currentView READ currentView NOTIFY currentViewChanged)
    Q_PROPERTY(QString titel READ titel NOTIFY titelChanged)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString rekenwijzeWaarschuwing READ rekenwijzeWaarschuwing NOTIFY rekenwijzeWaarschuwingChanged)
    Q_PROPERTY(bool heeftRekenwijzeWaarschuwing READ heeftRekenwijzeWaarschuwing NOTIFY rekenwijzeWaarschuwingChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible NOTIFY sidebarVisibleChanged)
    Q_PROPERTY(QObject* sidebarVm READ sidebarVm NOTIFY sidebarVmChanged)
    Q_PROPERTY(bool heeftTerugkeer READ heeftTerugkeer NOTIFY heeftTerugkeerChanged)
    Q_PROPERTY(bool kanTerug READ kanTerug NOTIFY kanTerugChanged)
    Q_PROPERTY(bool hasActiveChart READ hasActiveChart NOTIFY hasActiveChartChanged)
    Q_PROPERTY(QString activeChartLabel READ activeChartLabel NOTIFY activeChartLabelChanged)
    Q_PROPERTY(bool hasActiveOpgeslagenChart READ hasActiveOpgeslagenChart NOTIFY hasActiveChartChanged)
    Q_PROPERTY(bool isUurhoekActief READ isUurhoekActief NOTIFY actieveKaartSoortChanged)
    Q_PROPERTY(bool isComposietOfCombine READ isComposietOfCombine NOTIFY actieveKaartSoortChanged)
    Q_PROPERTY(bool duidingBeschikbaar READ duidingBeschikbaar NOTIFY actieveKaartSoortChanged)
    Q_PROPERTY(bool heeftChartPaneel READ heeftChartPaneel NOTIFY currentViewChanged)
    Q_PROPERTY(bool isChartView READ isChartView NOTIFY currentViewChanged)
    Q_PROPERTY(bool isTransitView READ isTransitView NOTIFY currentViewChanged)
    Q_PROPERTY(bool isChartOfTransitView READ isChartOfTransitView NOTIFY currentViewChanged)
    Q_PROPERTY(bool kanGeboortegegevensBewerken READ kanGeboortegegevensBewerken NOTIFY currentViewChanged)
    // The screen shown takes the keyboard (the content host gives its first input the focus):
    // every screen but one a chart chosen in the side bar brings (the keyboard stays in the
    // side bar) and the first one of the start (nothing has the keyboard yet).
    Q_PROPERTY(bool schermNeemtToetsenbord READ schermNeemtToetsenbord NOTIFY currentViewChanged)
    // The languages of the language menu: {code, naam}.
    Q_PROPERTY(QVariantList talen READ talen CONSTANT)
    // The menu bar as rows (MenuTabel): per menu {soort: "menu", naam, tekst, aan, items}, per
    // entry {soort: "optie", tekst, letterlijk, commando, parameter} or {soort: "scheiding"}.
    Q_PROPERTY(QVariantList menu READ menu CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    using Afgerond = std::function<void(std::exception_ptr fout)>;
    using Uitkomst = std::function<void(bool getoond)>;

    // The live chart of the present moment, made by its own screen; until that screen is
    // there the main window shows nothing in its place.
    struct LiveHoroscoopVerzoek {
        std::string Plaatsnaam;
        std::string TijdzoneId;
        double Latitude = 0.0;
        double Longitude = 0.0;
        bool Composiet = false;
        // The wheel as the chart screen would draw it with the current settings.
        std::optional<ChartDisplaySettings> Weergave;
        // The colour scheme editor, as the Settings menu opens it.
        std::function<void()> KleurenEditor;
    };
    using SchermMetTitel = vdv::SchermMetTitel;
    using LiveHoroscoopFabriek =
        std::function<void(const LiveHoroscoopVerzoek&, std::function<void(SchermMetTitel)> getoond, Afgerond geladen)>;
    // The side bar's person list, given the way to open a chart by id.
    using PersonenLijstFabriek = std::function<std::shared_ptr<QObject>(std::function<void(int radixId)> openKaart)>;

    // What the window works with. The screens it opens take their own services from
    // `Programma` (each screen's Diensten::Uit); the window keeps only what it uses itself,
    // so a new screen adds nothing here.
    struct Diensten {
        std::shared_ptr<const ServiceContainer> Programma; // required
        BeveiligingsDiensten Beveiliging;                  // required, all three parts
        ITaakUitvoerder* Uitvoerder = nullptr;             // required
        IDialogHost* DialogHost = nullptr;                 // required
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IRadixRepository> Kaarten;
        std::shared_ptr<IMapRepository> Mappen;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<IBackupService> Backup; // none: no daily backup
        std::shared_ptr<IPlatformService> Platform;
        ChartFactory Fabriek;
        std::shared_ptr<ISternwaldLogger> Logger;     // the null logger when absent
        std::shared_ptr<ChartStateCache> Cache;       // made when absent
        std::shared_ptr<NavigationService> Navigatie; // made when absent
        LiveHoroscoopFabriek MaakLiveHoroscoop;
        PersonenLijstFabriek MaakPersonenLijst;
        // The local clock, for the daily backup; the system's when absent.
        std::function<DateTime()> NuLokaal;
        std::function<DateTime()> NuUtc;
        // Asks the desktop to end; QCoreApplication::exit(0) when absent.
        std::function<void()> Afsluiten;

        // The window's own services from the program's; the security parts, the dialogs
        // and the pool are the window's.
        static Diensten Uit(std::shared_ptr<const ServiceContainer> programma, BeveiligingsDiensten beveiliging,
                            IDialogHost& dialogen, ITaakUitvoerder& uitvoerder);
    };

    // The chart types the new-chart command's kind texts preselect (exact, case-sensitive).
    static std::optional<ChartType> NieuweKaartSoort(const QString& soort);

    // Missing required parts fail with ArgumentNullFout.
    explicit MainWindowViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~MainWindowViewModel() override;

    // ---- Initialisation, back navigation and maintenance --------------------------------
    // Language, daily backup in the background, side bar, live chart; `klaar` once the live
    // chart is shown (with the error when it failed). The side bar is there at once and
    // fills behind the window: nothing here waits for its persons.
    virtual void Initialiseer(std::function<void(std::exception_ptr)> klaar);
    // The daily backup rule, blocking (for a worker thread). A last-daily date after today
    // (the clock was moved back) and backups stamped in the future do not hold it off.
    static void MaakDagelijkseBackupAlsNodig(AppSettingsService& instellingen, IBackupService& backup,
                                             ISternwaldLogger& logger, DateTime lokaalNu, DateTime utcNu);
    void TerugNaarVorigeView();
    void HerlaadSidebar(Afgerond klaar = {});
    // A restore from the backup dialog replaced the database: the session locked, the side
    // bar and the live chart reloaded.
    void OnHerstelVoltooid(Afgerond klaar = {});
    void StelTaalIn(const QString& code, Afgerond opgeslagen = {});

    // ---- Chart selection ----------------------------------------------------------------
    void NavigateToChart(std::shared_ptr<Radix> kaart, bool behoudStaat, Uitkomst klaar = {});
    void OpenKaartOpId(int radixId, Uitkomst klaar = {});
    void NavigeerNaarVrijgegevenKaart(Bewijs bewijs, bool behoudStaat, Uitkomst klaar = {});
    void NavigateSynastrie(Bewijs bewijs, bool behoudStaat, Uitkomst klaar = {});
    void ToonChart(Uitkomst klaar = {});

    // ---- Screens ----------------------------------------------------------------------------
    // Opens a screen of the register by its row: its requirements, then its shape (at once,
    // after loading, or behind the busy mark and the proof check, SchermRegister). `kaart`
    // is the chart it is for (the active chart when null and the row needs one); `terug`
    // its way back (back to that chart when empty). `fout` receives the failure of the
    // opening, and of what a screen opened at once loads; a null error means nothing.
    void OpenScherm(const SchermRij& rij, Bewijs kaart, std::function<void()> terug, QVariant parameter, Afgerond fout);
    // Opens a dialog of the register over the window; `fout` receives a failed opening.
    void OpenDialoog(const DialoogRij& rij, QVariant parameter, Afgerond fout);
    // The error handler of an opening that no command started ("[Tag] Xxx openen mislukt").
    Afgerond FoutVanScherm(const SchermRij& rij);

    // ---- Section screens and display settings -------------------------------------------
    using TerugNaarKaart = std::function<void()>;
    using SchermFabriek =
        std::function<void(Bewijs, TerugNaarKaart, std::function<void(SchermMetTitel)> gebouwd, Afgerond fout)>;
    using NaTonen = std::function<void(const Scherm&, Afgerond klaar)>;
    // Builds a screen behind the busy mark and shows it when the proof still holds
    // afterwards; a lapsed proof discards it and shows the live chart. `klaar` with the
    // error of the factory or the after-show step (the busy mark cleared first).
    void VoerSectieSchermUit(Bewijs bewijs, SchermFabriek fabriek, NaTonen naTonen, Afgerond klaar = {});
    ChartDisplaySettings BouwDisplaySettings(const AppSettings& s) const;
    ChartDisplaySettings MaakComposietDisplaySettings() const;
    static void WisselNode(GeordendeMap<AstroPoint, bool>& kaart, AstroPoint gemiddeld, AstroPoint waar,
                           bool gebruikWaar);
    void HerberekenActieveAspecten();
    // The ayanamsa in degrees and the zodiac offset for the mirror points of a chart.
    std::pair<double, double> BerekenSpiegelpuntZodiacTriplet(const Radix& kaart) const;
    PrintExportGegevens MaakBasisGegevens() const;
    // The report's data once every section screen is kept: the basis and the cache's screens.
    PrintExportGegevens AlleSectiesGegevens();
    // The steps of BerekenAlleSecties: each section's screen built, loaded and kept in turn.
    struct AlleSectiesRun;
    bool AlleSectiesNogActief(const AlleSectiesRun& run) const;
    void AlleSectiesStap(std::shared_ptr<AlleSectiesRun> run, std::size_t i);
    void AlleSectiesGebouwd(std::shared_ptr<AlleSectiesRun> run, std::size_t i, SchermMetTitel gebouwd);
    void AlleSectiesGeladen(std::shared_ptr<AlleSectiesRun> run, std::size_t i, const Scherm& scherm,
                            std::exception_ptr fout);
    void AlleSectiesMislukt(const std::shared_ptr<AlleSectiesRun>& run, std::exception_ptr fout);
    void SlaComposietVeilig(std::function<void(ComposietInstellingen&)> wijziging, Afgerond klaar = {});

    // Leaves the screen shown for `verder`: a form that holds typed data (IHeeftInvoer) asks
    // first and goes on only after a yes; any other screen goes on at once. Every way from a
    // screen to another passes here (the commands of the menu, the tool bar and the
    // shortcuts, a chart chosen in the side bar, a screen's own way back); what `verder`
    // starts at once (a command that runs another) asks no second time.
    void VerlaatScherm(std::function<void()> verder);
    // The window is asked to close: true when it may; a form that holds typed data asks first
    // and ends the program after a yes.
    Q_INVOKABLE bool magSluiten();

    // ---- Person, chart and moment commands ------------------------------------------------
    // The new-chart command: a new person with a natal chart without a kind, else a chart of
    // that kind for an existing person. A stored chart reloads the side bar and opens.
    // A form with typed data on screen asks first.
    void OpenInvoerScherm(std::optional<ChartType> soort, Afgerond fout);
    void OpenNieuwInvoerScherm(std::optional<ChartType> soort, Afgerond fout);
    // The birth data of the active stored chart; after a save the chart is computed anew.
    void OpenRadixBewerken();
    // The birth data editor of the chart `bewijs` opened; its back action calls `terug`.
    void OpenRadixBewerken(Bewijs bewijs, std::function<void()> terug);
    void HuidigeMoment(Afgerond klaar = {});
    void NavigateToPersonList(Afgerond klaar = {});
    void VerwijderChart(Afgerond klaar = {});
    // Deleting a chart with its notes cannot be undone: asks first.
    void BevestigEnVerwijderChart(Afgerond klaar = {});
    void VergrendelSessie(Afgerond klaar = {});
    void VergrendelEnHerlaad(Afgerond klaar = {});
    void MasterWachtwoordBeheren(Afgerond klaar = {});
    // The about window, with the places database's credit read in the background.
    void ToonOver(Afgerond klaar = {});
    void EnsureSyzygy(Afgerond klaar = {});
    void BepaalActieveTijdOnbekend(std::function<void(bool)> klaar);
    bool IsComposietRadix() const;
    void OrbReductie();
    void DuidingMaken();
    // The chart-with-transits button: from the transit drawing back to the active chart,
    // from any other screen to the transit drawing.
    void KaartMetTransits(Afgerond fout);

    // ---- State ---------------------------------------------------------------------------
    void ZetStatus(QString tekst);
    // A failure's text in the status line, written out again after a language switch.
    void ZetStatus(const FoutTekst& tekst);
    // A text about `scherm` (the live chart loaded, or its failure): shown only while that
    // screen is the current view, and replaced by "ready" when another screen takes its place.
    void ZetStatusVan(const QObject* scherm, QString tekst);
    void ZetKaartHerkomst(PositieHerkomst herkomst);
    QString BouwRekenwijzeWaarschuwing() const;
    bool BlokkeerAfgeleidSchermVoorHarmonischeComposiet();
    static QString TitelVoorHerstel(const QObject* view, const QString& terugval);
    void ZetCurrentView(Scherm view);
    void WisselSidebar();
    void WisselChartPaneel();
    // Asks every command anew whether it may run; each reports only a real change. Called
    // on every change of the state the commands' rules read.
    void VerversCommandos();
    void MeldTijdWeergaveAlsGewijzigd();
    void Exit();
    IKaartPoort& Poort() const { return *poort_; }
    const std::shared_ptr<ChartStateCache>& Cache() const noexcept { return d_.Cache; }
    const std::shared_ptr<NavigationService>& Navigatie() const noexcept { return d_.Navigatie; }
    const std::optional<ComposietVertrouwenReden>& ComposietBlokkade() const noexcept { return composietBlokkade_; }
    bool HarmonischeComposiet() const noexcept { return harmonischeComposiet_; }
    // Runs blocking work on the pool for this window; the answer comes back here.
    AchtergrondStappen& Stappen() { return stappen_; }

    // ---- Properties ------------------------------------------------------------------------
    QObject* currentView() const { return d_.Navigatie->CurrentView().get(); }
    // The window's title: the program's name and the shown screen's title.
    QString titel() const { return AlsVensterTitel(d_.Navigatie->Title()); }
    QString statusTekst() const { return statusTekst_; }
    bool isBezig() const { return isBezig_; }
    void setIsBusy(bool w);
    QString rekenwijzeWaarschuwing() const { return rekenwijzeWaarschuwing_; }
    // Whether the warning shows: the active chart's, over a screen of that chart.
    bool heeftRekenwijzeWaarschuwing() const;
    bool sidebarVisible() const { return sidebarVisible_; }
    void setSidebarVisible(bool w);
    QObject* sidebarVm() const { return sidebarVm_.get(); }
    bool heeftTerugkeer() const { return d_.Navigatie->HeeftTerugkeer(); }
    // The window's back button: a way back is remembered and the screen shown is not one of
    // that way's own (the person picker and the screen it leads to go back with their own
    // Cancel, Close or Back, so the tool bar holds no second one).
    bool kanTerug() const;
    bool hasActiveChart() const { return d_.Cache->HasActiveChart(); }
    QString activeChartLabel() const;
    bool hasActiveOpgeslagenChart() const;
    bool isUurhoekActief() const;
    bool isComposietOfCombine() const;
    bool duidingBeschikbaar() const;
    bool heeftChartPaneel() const;
    bool isChartView() const;
    bool isTransitView() const;
    bool isChartOfTransitView() const { return isChartView() || isTransitView(); }
    bool kanGeboortegegevensBewerken() const;
    bool schermNeemtToetsenbord() const { return schermNeemtToetsenbord_; }
    QVariantList talen() const;
    QVariantList menu() const;
    // The command of that name (a row of the command table), for layouts; null for a name
    // the table does not have.
    Q_INVOKABLE vdv::Command* commando(const QString& id) const;
    // The same for C++; an unknown name is a programming error and throws.
    Command* Commando(std::string_view id) const;

    // The rules of the command table that read more than one property.
    bool kanHuidigeMoment() const;

signals:
    void currentViewChanged();
    void titelChanged();
    void statusTekstChanged();
    void isBezigChanged();
    void rekenwijzeWaarschuwingChanged();
    void sidebarVisibleChanged();
    void sidebarVmChanged();
    void heeftTerugkeerChanged();
    void kanTerugChanged();
    void hasActiveChartChanged();
    void activeChartLabelChanged();
    void actieveKaartSoortChanged();

public:
    using LocalizedViewModel::Dispose;

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;
    void ToonFout(const FoutTekst& tekst) override { ZetStatus(tekst); }

private:
    struct VorigeStaat {
        Bewijs Kaart;
        std::optional<std::string> PersoonNaam;
        Scherm ChartVm;
        std::optional<Lijst<PuntPositie>> Posities;
        std::optional<Lijst<HuisCusp>> Huizen;
        std::optional<Lijst<Aspect>> Aspecten;
        double Asc = 0.0;
        double Mc = 0.0;
        bool HarmonischeComposiet = false;
        PositieHerkomst Herkomst;
        std::optional<KaartHorizon> Horizon;
    };
    struct PijplijnUitslag;

    void MaakCommandos();
    bool VoldoetAan(Vereist vereisten, const Bewijs& kaart);
    std::function<void()> TerugNaar(const Bewijs& kaart);
    // Shows the live chart kept for the way back, as it was left; false without one.
    bool ToonLiveTerug();
    SchermOpening Opening(Bewijs kaart, std::function<void()> terug, QVariant parameter);

    // The window as the screens see it.
    void BerekenAlleSecties(std::function<void(PrintExportGegevens)> klaar, Afgerond fout) override;
    void ToonKaart(std::shared_ptr<Radix> kaart) override;
    void ToonActieveKaart() override;
    void ToonHuidigeMoment() override;
    void ToonPersonenLijst() override;
    void HerlaadZijbalk(Afgerond klaar) override;
    void Open(std::string_view commando, Bewijs kaart, std::function<void()> terug) override;
    void ToonScherm(Scherm scherm, QString titel) override;
    void OnthouTerugweg(const Scherm& volgend) override;
    void HoudTerugweg(const Scherm& volgend) override;
    bool GaTerug() override;
    void ToonKaartMetTerugweg(Scherm van, std::shared_ptr<Radix> kaart) override;
    void ZetStatusTekst(QString tekst) override;
    void ToonMetBuitenRing(Bewijs buiten, std::string naam) override;
    void VraagKaartToegangOpId(int radixId, std::function<void(Bewijs)> klaar) override;
    void WisActieveKaartAlsNietMeerToegankelijk() override;
    ChartDisplaySettings WielWeergave() const override;
    PrintExportGegevens BasisGegevens() const override;
    void NaHerstel() override;
    void VoorHerstel() override;
    void OpenTransitsExport(TransitsExportVerzoek verzoek) override;
    // Back from the transits export: the side bar as it was, then the cached transits screen.
    void SluitTransitsExport();
    // The error handler a command hands the operation it starts: the status line names the
    // failure, the log line carries the area tag and the operation ("[Notities] ToonNotities
    // mislukt", with the error).
    Afgerond MeldtFout(std::string_view tag, std::string_view operatie);
    static std::string Operatie(std::string_view commando);
    static Diensten Gecontroleerd(Diensten d);
    void OnNavigationChanged(const char* eigenschap);
    void OnStateChanged(const char* eigenschap);
    void OnInstellingenGewijzigd();
    void ZetRekenwijzeWaarschuwing(QString tekst);
    void ZetComposietBlokkade(ComposietVertrouwenReden reden);
    QString ComposietBlokkadeTekst(ComposietVertrouwenReden reden) const;
    void WisHerkomstEnHarmonisch();
    // The neutral start screen: no way back, no active chart (its screens disposed) and no
    // screen in the content area, under the title "Sternwald".
    void ToonStartscherm();
    void RolTerugNaarVorigeStaat(const VorigeStaat& vorige);
    void RondPijplijnAf(bool resultaat, bool herstelNodig, std::exception_ptr fout, Uitkomst klaar);
    void ToonPijplijnResultaat(Bewijs bewijs, bool behoud, const VorigeStaat& vorige, bool zelfdeKaart,
                               PijplijnUitslag uitslag, Uitkomst klaar);
    // A failed load: its message shown and logged, the previous chart back.
    void PijplijnMislukt(const VorigeStaat& vorige, Uitkomst klaar, std::exception_ptr fout);
    std::shared_ptr<ChartViewModel> MaakChartScherm(Bewijs bewijs, const AppSettings& s,
                                                    std::optional<DateTimeOffset> geboorteMoment,
                                                    std::optional<GeoLocation> geboortePlaats);
    void SlaSynastrieOp(std::shared_ptr<Radix> kaart, Afgerond klaar);
    // The outer ring loaded into the chart screen while the window is busy; a failure shows
    // in the status line and is logged with `logTekst`. `na` once it has ended either way.
    void LaadBuitenRingIn(const std::shared_ptr<ChartViewModel>& vm, Bewijs buiten, std::string label,
                          std::string logTekst, std::function<void()> na);
    void VraagBevestiging(const QString& vraag, std::function<void()> ja);
    IPersonenLijst* PersonenLijst() const;
    std::shared_ptr<Radix> ActieveRadix() const { return d_.Cache->ActieveRadix(); }
    // The name a chart is shown under (its header, the window title, the screens opened
    // from it): a composite or Davison chart its own label, as the composite screen heads
    // it; any other chart its person's name, or its label without one.
    static std::string WeergaveNaam(const Radix& kaart, const Persoon* drager);
    // The name of the chart's person as it is now, into the header and the window title.
    void VolgPersoonsnaam();
    // The active chart's chart screen, which this window made and keeps in the cache.
    std::shared_ptr<ChartViewModel> ChartScherm() const;
    // The current settings; the defaults when the window has no settings service.
    std::shared_ptr<const AppSettings> Huidig() const;
    // The screen shown is one the user opened while the window was busy: what the busy work
    // made is not shown over it.
    bool GeopendTijdensBezigGetoond() const;

    Diensten d_;
    std::unique_ptr<IKaartPoort> poort_;
    AchtergrondStappen stappen_;
    SchrijfWachtrij taalSchrijven_;
    std::shared_ptr<ChartAssembler> assembler_;

    QString statusTekst_;
    bool isBezig_ = false;
    QString rekenwijzeWaarschuwing_;
    bool sidebarVisible_ = true;
    // The side bar's visibility while the transits export is shown; none otherwise.
    std::optional<bool> zijbalkVoorTransitsExport_;
    std::shared_ptr<QObject> sidebarVm_;
    PositieHerkomst herkomst_;
    bool harmonischeComposiet_ = false;
    std::optional<ComposietVertrouwenReden> composietBlokkade_;
    std::optional<FoutTekst> statusFout_;
    // The screen the status text is about (ZetStatusVan); none for a text of the window.
    QPointer<const QObject> statusScherm_;
    bool behoudTerugkeer_ = false;
    // A way out was agreed to (or needs no question): what runs now leaves the form.
    bool verlatenToegestaan_ = false;
    // A chart chosen in the side bar, or the start, is on its way to the screen: the screen
    // it brings does not take the keyboard (schermNeemtToetsenbord).
    bool zijbalkOpent_ = false;
    bool opstartOpent_ = false;
    bool schermNeemtToetsenbord_ = false;
    // The last chart-like screen shown was the live chart (not a chart screen): a screen
    // opened now leads back there, also when a stored chart is still the active one. A
    // screen opened from another screen leads back where that one does.
    bool terugNaarLive_ = false;
    // The live chart screen shown last.
    QPointer<const QObject> liveScherm_;
    // A screen the user opened while the window was busy (the settings of the wheel or
    // its colours): the work that made the window busy does not replace it once done.
    QPointer<const QObject> geopendTijdensBezig_;
    // Its title as it was first shown, for a live chart that names none of its own.
    QString liveTitel_;
    bool laatsteToonUtcTijd_ = false;
    AppSettingsService::AbonnementId instellingenAbonnement_ = 0;
    std::shared_ptr<bool> levend_ = std::make_shared<bool>(true);
    QList<QMetaObject::Connection> verbindingen_;
    // The commands in the order of the command table.
    std::vector<std::pair<std::string_view, Command*>> commandos_;
};

} // namespace vdv
