#pragma once

// The transits screen of one birth chart: for a period from a reference moment it lists the
// aspects of the chosen transiting bodies to the natal points, the stations of the slow
// bodies, the sign ingresses and the house ingresses, draws the transit of a selected aspect
// around the natal wheel, offers a day-by-day summary of everything that happens in the
// period, copies each list as plain text, and explains the technique.
//
// The screen owns four parts, each with its state and rows: the inputs band (TransitInvoer),
// the choice of transiting bodies (TransitLichamenKeuze), the lists of the first three tabs
// with the run that fills them and the status line (TransitLijsten), and the summary tab
// (TransitSamenvatting). It wires them: the period choice and the two switches recompute at
// once; the reference date and time, the custom end date and the ticks of the bodies 300 ms
// after the last change; the chosen bodies are stored 500 ms after the last change. The
// house system recomputes only the house ingresses, for the bodies and period of the last
// run. Every input change empties the summary, which the summary tab loads anew. The layout
// binds the members below; those that belong to a part are forwarded, the rest of a part is
// read through it (`vm.lijsten.transitiesLeegTekst`).

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PeriodeKeuze.h"
#include "core/enums/TransitFilterKeuze.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/rapport/TransitsExportVerzoek.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/transits/TransitInvoer.h"
#include "desktop/transits/TransitLichamenKeuze.h"
#include "desktop/transits/TransitLijsten.h"
#include "desktop/transits/TransitSamenvatting.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class IKlembord;
class ITaakUitvoerder;
class IRadixRepository;
class IPersonRepository;
class ISecurityOrchestrator;
class IAspectEngine;
class AppSettingsService;

class TransitiesViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transits screen is opened by the main window.")
    // The parts.
    Q_PROPERTY(vdv::TransitInvoer* invoer READ InvoerDeel CONSTANT)
    Q_PROPERTY(vdv::TransitLichamenKeuze* lichamen READ LichamenDeel CONSTANT)
    Q_PROPERTY(vdv::TransitLijsten* lijsten READ LijstenDeel CONSTANT)
    Q_PROPERTY(vdv::TransitSamenvatting* samenvatting READ SamenvattingDeel CONSTANT)
    // The frame and the chart's facts.
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString horoscooptype READ Horoscooptype NOTIFY kopTekstenChanged)
    // "Horoscooptype: Geboortekaart", with the colon as the language writes it.
    Q_PROPERTY(QString horoscooptypeRegel READ HoroscooptypeRegel NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString plaats READ Plaats NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString datumLokaal READ DatumLokaal NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString tijdenInZoneTekst READ TijdenInZoneTekst NOTIFY tijdenInZoneTekstChanged)
    // The inputs (TransitInvoer).
    Q_PROPERTY(QDate peilDatum READ PeilDatumQt WRITE SetPeilDatumQt NOTIFY peilMomentChanged)
    Q_PROPERTY(QString peilTijd READ PeilTijdTekst WRITE SetPeilTijdTekst NOTIFY peilMomentChanged)
    Q_PROPERTY(QString periode READ PeriodeNaam WRITE SetPeriodeNaam NOTIFY periodeChanged)
    Q_PROPERTY(bool toonCustomDatums READ ToonCustomDatums NOTIFY periodeChanged)
    Q_PROPERTY(QDate totDatum READ TotDatumQt WRITE SetTotDatumQt NOTIFY totDatumChanged)
    Q_PROPERTY(bool toonCuspTransits READ ToonCuspTransits WRITE SetToonCuspTransits NOTIFY toonCuspTransitsChanged)
    Q_PROPERTY(
        bool toonVertexTransits READ ToonVertexTransits WRITE SetToonVertexTransits NOTIFY toonVertexTransitsChanged)
    // The transiting bodies (TransitLichamenKeuze): each a PuntGroep.
    Q_PROPERTY(vdv::ObjectLijst* transitPuntGroepen READ TransitPuntGroepenLijst CONSTANT)
    Q_PROPERTY(QString transitLichamenSamenvatting READ TransitLichamenSamenvatting NOTIFY lichamenChanged)
    // The lists of the first three tabs and the status line (TransitLijsten).
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(bool statusIsFout READ StatusIsFout NOTIFY statusTekstChanged)
    Q_PROPERTY(QString voortgangTekst READ VoortgangTekst NOTIFY voortgangTekstChanged)
    Q_PROPERTY(vdv::WaardeLijst* transities READ TransitiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* staties READ StatiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* ingressen READ IngressenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* huisovergangen READ HuisovergangenLijst CONSTANT)
    Q_PROPERTY(bool heeftStaties READ HeeftStaties NOTIFY rijenChanged)
    Q_PROPERTY(int geselecteerdeTransitIndex READ GeselecteerdeTransitIndex WRITE SetGeselecteerdeTransitIndex NOTIFY
                   geselecteerdeTransitChanged)
    Q_PROPERTY(QStringList huissysteemNamen READ HuissysteemNamen NOTIFY kopTekstenChanged)
    Q_PROPERTY(int gekozenHuissysteemIndex READ GekozenHuissysteemIndex WRITE SetGekozenHuissysteemIndex NOTIFY
                   gekozenHuissysteemChanged)
    // The summary (TransitSamenvatting).
    Q_PROPERTY(vdv::WaardeLijst* samenvattingItems READ SamenvattingItemsLijst CONSTANT)
    Q_PROPERTY(QString samenvattingFilter READ SamenvattingFilterNaam WRITE SetSamenvattingFilterNaam NOTIFY
                   samenvattingFilterChanged)
    Q_PROPERTY(bool samenvattingIsLeeg READ SamenvattingIsLeeg NOTIFY samenvattingChanged)
    Q_PROPERTY(bool samenvattingBezig READ SamenvattingBezig NOTIFY samenvattingChanged)
    Q_PROPERTY(QString samenvattingFoutmelding READ SamenvattingFoutmelding NOTIFY samenvattingChanged)
    Q_PROPERTY(bool toonSamenvattingBezigIndicator READ ToonSamenvattingBezigIndicator NOTIFY samenvattingChanged)
    // The wheel.
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    // The selected transit's body where the wheel draws it (its position at the exact moment),
    // for the wheel to ring; none without a selection or before its position is there.
    Q_PROPERTY(
        vdv::OptionelePuntPositie geselecteerdeTransitPositie READ GeselecteerdeTransitPositie NOTIFY wielDataChanged)
    // Tabs: 0 sign ingresses, 1 house ingresses, 2 transit aspects, 3 summary, 4 education.
    Q_PROPERTY(int selectedTabIndex READ SelectedTabIndex WRITE SetSelectedTabIndex NOTIFY selectedTabIndexChanged)
    Q_PROPERTY(bool isTekenovergangenTab READ IsTekenovergangenTab NOTIFY selectedTabIndexChanged)
    Q_PROPERTY(bool isHuisovergangenTab READ IsHuisovergangenTab NOTIFY selectedTabIndexChanged)
    Q_PROPERTY(bool isAspectenTab READ IsAspectenTab NOTIFY selectedTabIndexChanged)
    Q_PROPERTY(bool isSamenvattingTab READ IsSamenvattingTab NOTIFY selectedTabIndexChanged)
    Q_PROPERTY(bool isKopieerbaar READ IsKopieerbaar NOTIFY selectedTabIndexChanged)
    // Each an EducatieRij.
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)

    Q_PROPERTY(vdv::Command* transitAllesTonenCommand READ TransitAllesTonenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* transitStandaardHerstellenCommand READ TransitStandaardHerstellenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* berekenCommand READ BerekenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* openExportSchermCommand READ OpenExportSchermCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    using Opslaan = TransitLichamenKeuze::Opslaan;

    static constexpr int HerberekenWachtMs = 300;
    static constexpr int OpslaanWachtMs = TransitLichamenKeuze::OpslaanWachtMs;
    // The summary starts this many days before the period, so the days just before the
    // reference day are listed too.
    static constexpr int SamenvattingDagenVooraf = 4;

    struct Argumenten {
        Bewijs Kaart;                                 // the birth chart; required
        Lijst<PuntPositie> RadixPosities;             // its positions
        std::shared_ptr<IEphemerisService> Ephemeris; // required
        std::function<void()> OnClose;
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults
        std::optional<std::string> PersoonNaam;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        ChartRenderDataPtr WielData;             // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings; // null: the defaults
        // Opens the export of this screen with what it shows now; none: the export buttons
        // are refused.
        std::function<void(TransitsExportVerzoek)> OnExportPdf;
        // Stores the chosen bodies; blocking, run on the worker pool. None: nothing is stored.
        Opslaan TransitPuntenOpslaan;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        std::function<DateTimeOffset()> Nu;       // null: the clock
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };

    // What the screen takes from the program's services when the main window opens it.
    struct Diensten {
        std::shared_ptr<IRadixRepository> Kaarten;
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<ISecurityOrchestrator> Orchestrator;
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;
        std::shared_ptr<IAspectEngine> Aspects; // the followed natal chart's wheel
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };
    // The screen of the natal chart behind the opening's chart (ZoekGeboortekaart), named after
    // that chart's person (the cache's person name when it has none), with the wheel of the
    // chart screen (of the followed natal chart when the active chart is another) and the
    // bodies stored in the settings. Nothing is computed yet: NaTonen
    // starts that once the screen is shown.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    static void NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);
    // Stores a choice of bodies as the settings' current transit bodies: the stored list keeps
    // its order, loses the bodies no longer chosen and gains the newly chosen ones at its end;
    // bodies this screen never offered stay. The last stored choice starts as the settings'
    // list of the moment it is made. Blocking, for the worker pool.
    static Opslaan MaakTransitPuntenOpslag(std::shared_ptr<AppSettingsService> instellingen);

    // A proof without a chart fails with ArgumentNullFout "kaart", no ephemeris "ephemeris".
    // Nothing is computed until Laad.
    TransitiesViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~TransitiesViewModel() override;

    // The first computation; `klaar` runs once its lists are there (with the error of a
    // failed run, null otherwise).
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    TransitInvoer& Invoer() const noexcept { return *invoer_; }
    TransitLichamenKeuze& Lichamen() const noexcept { return *lichamen_; }
    TransitLijsten& Lijsten() const noexcept { return *lijsten_; }
    TransitSamenvatting& Samenvatting() const noexcept { return *samenvatting_; }
    TransitInvoer* InvoerDeel() const noexcept { return invoer_.get(); }
    TransitLichamenKeuze* LichamenDeel() const noexcept { return lichamen_.get(); }
    TransitLijsten* LijstenDeel() const noexcept { return lijsten_.get(); }
    TransitSamenvatting* SamenvattingDeel() const noexcept { return samenvatting_.get(); }

    QString SchermTitel() const override;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;
    QString Naam() const { return naam_; }
    // What the transits export is opened with: the chart and its positions, the natal wheel
    // and the display settings of this screen.
    const Bewijs& Kaart() const noexcept { return kaart_; }
    const Lijst<PuntPositie>& RadixPosities() const noexcept { return radixPosities_; }
    const ChartRenderDataPtr& BasisWiel() const noexcept { return basisWiel_; }
    const std::optional<std::string>& PersoonNaam() const noexcept { return persoonNaam_; }
    QString Horoscooptype() const;
    QString HoroscooptypeRegel() const;
    QString Plaats() const;
    QString DatumLokaal() const;
    QString TijdenInZoneTekst() const { return tijdenInZone_; }

    QDate PeilDatumQt() const { return invoer_->PeilDatumQt(); }
    void SetPeilDatumQt(const QDate& datum) { invoer_->SetPeilDatumQt(datum); }
    QString PeilTijdTekst() const { return invoer_->PeilTijdTekst(); }
    void SetPeilTijdTekst(const QString& tijd) { invoer_->SetPeilTijdTekst(tijd); }
    PeriodeKeuze Periode() const noexcept { return invoer_->Periode(); }
    void SetPeriode(PeriodeKeuze periode) { invoer_->SetPeriode(periode); }
    QString PeriodeNaam() const { return invoer_->PeriodeNaam(); }
    void SetPeriodeNaam(const QString& naam) { invoer_->SetPeriodeNaam(naam); }
    bool ToonCustomDatums() const noexcept { return invoer_->ToonCustomDatums(); }
    const std::optional<DateTime>& TotDatum() const noexcept { return invoer_->TotDatum(); }
    void SetTotDatum(std::optional<DateTime> datum) { invoer_->SetTotDatum(std::move(datum)); }
    QDate TotDatumQt() const { return invoer_->TotDatumQt(); }
    void SetTotDatumQt(const QDate& datum) { invoer_->SetTotDatumQt(datum); }
    bool ToonCuspTransits() const noexcept { return invoer_->ToonCuspTransits(); }
    void SetToonCuspTransits(bool ja) { invoer_->SetToonCuspTransits(ja); }
    bool ToonVertexTransits() const noexcept { return invoer_->ToonVertexTransits(); }
    void SetToonVertexTransits(bool ja) { invoer_->SetToonVertexTransits(ja); }

    const std::vector<PuntGroep*>& TransitPuntGroepen() const noexcept { return lichamen_->Groepen(); }
    ObjectLijst* TransitPuntGroepenLijst() const noexcept { return lichamen_->GroepenLijst(); }
    QString TransitLichamenSamenvatting() const { return lichamen_->Samenvatting(); }
    std::vector<AstroPoint> HuidigeTransitLichamen() const { return lichamen_->Geselecteerd(); }
    void TransitAllesTonen() { lichamen_->AllesTonen(); }
    void TransitStandaardHerstellen() { lichamen_->StandaardHerstellen(); }
    // What the export button hands to the export: the chart, its natal wheel, the list of the
    // tab that is open, the house system and the bodies.
    TransitsExportVerzoek ExportVerzoek() const;

    bool IsBezig() const noexcept { return lijsten_->IsBezig(); }
    QString StatusTekst() const { return lijsten_->StatusTekst(); }
    bool StatusIsFout() const noexcept { return lijsten_->StatusIsFout(); }
    QString VoortgangTekst() const { return lijsten_->VoortgangTekst(); }
    WaardeLijst* TransitiesLijst() const noexcept { return lijsten_->TransitiesLijst(); }
    WaardeLijst* StatiesLijst() const noexcept { return lijsten_->StatiesLijst(); }
    WaardeLijst* IngressenLijst() const noexcept { return lijsten_->IngressenLijst(); }
    WaardeLijst* HuisovergangenLijst() const noexcept { return lijsten_->HuisovergangenLijst(); }
    std::vector<TransitRij> Transities() const { return lijsten_->Transities(); }
    std::vector<StatieRij> Staties() const { return lijsten_->Staties(); }
    std::vector<IngresRij> Ingressen() const { return lijsten_->Ingressen(); }
    std::vector<HuisIngresRij> Huisovergangen() const { return lijsten_->Huisovergangen(); }
    bool HeeftStaties() const noexcept { return lijsten_->HeeftStaties(); }
    int GeselecteerdeTransitIndex() const noexcept { return lijsten_->GeselecteerdeTransitIndex(); }
    void SetGeselecteerdeTransitIndex(int index) { lijsten_->SetGeselecteerdeTransitIndex(index); }
    QStringList HuissysteemNamen() const { return lijsten_->HuissysteemNamen(); }
    HouseSystem GekozenHuissysteem() const noexcept { return lijsten_->GekozenHuissysteem(); }
    void SetGekozenHuissysteem(HouseSystem systeem) { lijsten_->SetGekozenHuissysteem(systeem); }
    int GekozenHuissysteemIndex() const { return lijsten_->GekozenHuissysteemIndex(); }
    void SetGekozenHuissysteemIndex(int index) { lijsten_->SetGekozenHuissysteemIndex(index); }

    WaardeLijst* SamenvattingItemsLijst() const noexcept { return samenvatting_->ItemsLijst(); }
    TransitFilterKeuze SamenvattingFilter() const noexcept { return samenvatting_->Filter(); }
    void SetSamenvattingFilter(TransitFilterKeuze filter) { samenvatting_->SetFilter(filter); }
    QString SamenvattingFilterNaam() const { return samenvatting_->FilterNaam(); }
    void SetSamenvattingFilterNaam(const QString& naam) { samenvatting_->SetFilterNaam(naam); }
    bool SamenvattingIsLeeg() const noexcept { return samenvatting_->IsLeeg(); }
    bool SamenvattingBezig() const noexcept { return samenvatting_->Bezig(); }
    QString SamenvattingFoutmelding() const { return samenvatting_->Foutmelding(); }
    bool ToonSamenvattingBezigIndicator() const noexcept { return samenvatting_->ToonBezigIndicator(); }

    ChartRenderDataPtr WielData() const { return wielData_; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const OptionelePuntPositie& GeselecteerdeTransitPositie() const noexcept { return transitPositie_; }

    int SelectedTabIndex() const noexcept { return tab_; }
    void SetSelectedTabIndex(int index);
    bool IsTekenovergangenTab() const noexcept { return tab_ == 0; }
    bool IsHuisovergangenTab() const noexcept { return tab_ == 1; }
    bool IsAspectenTab() const noexcept { return tab_ == 2; }
    bool IsSamenvattingTab() const noexcept { return tab_ == 3; }
    bool IsKopieerbaar() const noexcept { return tab_ < 4; }

    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }

    Command* TransitAllesTonenCommand() const { return lichamen_->AllesTonenCommand(); }
    Command* TransitStandaardHerstellenCommand() const { return lichamen_->StandaardHerstellenCommand(); }
    Command* BerekenCommand() const { return bereken_; }
    Command* TerugCommand() const { return terug_; }
    Command* KopieerCommand() const { return kopieer_; }
    Command* OpenExportSchermCommand() const { return export_; }

    // Computes the four lists for the current inputs (after the summary is made stale).
    void BerekenTransities();
    // The plain text of the selected tab's list, as it is copied.
    QString KopieerTekst() const;
    void Kopieer();

    // The debounced steps: a change restarts its timer; its tick runs the step. A test calls
    // the tick itself instead of waiting.
    bool HerberekeningWacht() const { return herberekenTimer_.isActive(); }
    void HerberekenTik();
    bool OpslaanWacht() const { return lichamen_->OpslaanWacht(); }
    void OpslaanTik() { lichamen_->OpslaanTik(); }

signals:
    void kopTekstenChanged();
    void tijdenInZoneTekstChanged();
    void peilMomentChanged();
    void periodeChanged();
    void totDatumChanged();
    void toonCuspTransitsChanged();
    void toonVertexTransitsChanged();
    void lichamenChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void voortgangTekstChanged();
    void rijenChanged();
    void geselecteerdeTransitChanged();
    void gekozenHuissysteemChanged();
    void samenvattingFilterChanged();
    void samenvattingChanged();
    void wielDataChanged();
    void selectedTabIndexChanged();

protected:
    void OnLanguageChanged() override;
    // Off show (kept for the report) the summary's search stops; back on show the summary
    // tab loads what it misses.
    void OnGetoondChanged() override;
    void Dispose(bool disposing) override;

private:
    void MaakDelen(Argumenten& a, ITaakUitvoerder& uitvoerder);
    void VerbindDelen();
    void MaakCommandos();
    void StartHerberekening();
    void OpHuissysteemGewijzigd();
    void WerkTijdenInZoneBij();
    void WerkWielBij();
    void ToonWielZonderTransit(std::optional<Lijst<AstroPoint>> markering);
    void InvalideerSamenvatting();
    void LaadSamenvatting();
    void VulEducatieIn();

    Bewijs kaart_;
    std::shared_ptr<const Radix> radix_;
    Lijst<PuntPositie> radixPosities_;
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::function<void()> onClose_;
    std::shared_ptr<const AppSettings> instellingen_;
    std::optional<std::string> persoonNaam_;
    QString naam_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    OptionelePuntPositie transitPositie_;
    ChartDisplaySettingsPtr displaySettings_;
    std::function<void(TransitsExportVerzoek)> onExport_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    KaartTijdzone zone_;
    int tab_ = 0;
    QString tijdenInZone_;

    ObjectLijst* educatie_ = nullptr;
    Command* bereken_ = nullptr;
    Command* terug_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* export_ = nullptr;
    QTimer herberekenTimer_;

    // Last, so they go first: nothing they still deliver reaches the members above.
    std::unique_ptr<TransitInvoer> invoer_;
    std::unique_ptr<TransitLichamenKeuze> lichamen_;
    std::unique_ptr<TransitLijsten> lijsten_;
    std::unique_ptr<TransitSamenvatting> samenvatting_;
    AchtergrondTaak wiel_;
};

} // namespace vdv
