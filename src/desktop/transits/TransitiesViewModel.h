#pragma once

// The transits screen of one birth chart: for a period from a reference moment it lists the
// aspects of the chosen transiting bodies to the natal points, the stations of the slow
// bodies, the sign ingresses and the house ingresses, draws the transit of a selected aspect
// around the natal wheel, offers a day-by-day summary of everything that happens in the
// period, copies each list as plain text, and explains the technique.
//
// Inputs and what they start: the period choice and the two switches recompute at once; the
// reference date and time, the custom end date and the ticks of the bodies 300 ms after the
// last change; the chosen bodies are stored 500 ms after the last change. The house system
// recomputes only the house ingresses, for the bodies and period of the last run.
//
// The reference moment is the chosen date and time as a wall clock in the chart's zone. A
// custom period ends at the end of its end date (midnight after it, in the chart's zone), and
// it is valid exactly when that end does not lie before the reference moment: the check and
// the searches use the same two instants.
//
// Every search runs on the worker pool through the kit's newest-wins runners; only the
// current run writes rows and status. A failed run is logged with "[Transits]" at error level
// and shown in the status line and in the lists, never as an empty result.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PeriodeKeuze.h"
#include "core/enums/TransitFilterKeuze.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/analyse/TransitSamenvattingRij.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/HuisIngresGebeurtenis.h"
#include "core/models/technieken/IngresGebeurtenis.h"
#include "core/models/technieken/StatieGebeurtenis.h"
#include "core/models/technieken/TransitGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/settings/AppSettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/rapport/TransitsExportVerzoek.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "desktop/weergave/PuntSelectieCatalogus.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/chart/HuisIngresZoektocht.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

namespace vdv {

class IKlembord;
class ITaakUitvoerder;
class EducatieRij;
class IRadixRepository;
class IPersonRepository;
class ISecurityOrchestrator;
class IAspectEngine;
class AppSettingsService;

class TransitiesViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transits screen is opened by the main window.")
    // The frame and the chart's facts.
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString horoscooptype READ Horoscooptype NOTIFY kopTekstenChanged)
    // "Horoscooptype: Geboortekaart", with the colon as the language writes it.
    Q_PROPERTY(QString horoscooptypeRegel READ HoroscooptypeRegel NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString plaats READ Plaats NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString datumLokaal READ DatumLokaal NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString tijdenInZoneTekst READ TijdenInZoneTekst NOTIFY tijdenInZoneTekstChanged)
    // The reference moment: a date and a time of day "HH:mm", wall clock of the chart's zone.
    Q_PROPERTY(QDate peilDatum READ PeilDatumQt WRITE SetPeilDatumQt NOTIFY peilMomentChanged)
    Q_PROPERTY(QString peilTijd READ PeilTijdTekst WRITE SetPeilTijdTekst NOTIFY peilMomentChanged)
    // The member name of the period choice ("Week", "Maand", "Kwartaal", "Jaar", "Aangepast");
    // a name that is no member changes nothing.
    Q_PROPERTY(QString periode READ PeriodeNaam WRITE SetPeriodeNaam NOTIFY periodeChanged)
    Q_PROPERTY(bool toonCustomDatums READ ToonCustomDatums NOTIFY periodeChanged)
    Q_PROPERTY(QDate totDatum READ TotDatumQt WRITE SetTotDatumQt NOTIFY totDatumChanged)
    Q_PROPERTY(bool isPeriodeGeldig READ IsPeriodeGeldig NOTIFY periodeGeldigChanged)
    Q_PROPERTY(bool toonCuspTransits READ ToonCuspTransits WRITE SetToonCuspTransits NOTIFY toonCuspTransitsChanged)
    Q_PROPERTY(
        bool toonVertexTransits READ ToonVertexTransits WRITE SetToonVertexTransits NOTIFY toonVertexTransitsChanged)
    // Each a PuntGroep.
    Q_PROPERTY(vdv::ObjectLijst* transitPuntGroepen READ TransitPuntGroepenLijst CONSTANT)
    Q_PROPERTY(QString transitLichamenSamenvatting READ TransitLichamenSamenvatting NOTIFY lichamenChanged)
    // Status.
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(bool statusIsFout READ StatusIsFout NOTIFY statusTekstChanged)
    Q_PROPERTY(QString voortgangTekst READ VoortgangTekst NOTIFY voortgangTekstChanged)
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
    // The lists: TransitRij, StatieRij, IngresRij and HuisIngresRij rows.
    Q_PROPERTY(vdv::WaardeLijst* transities READ TransitiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* staties READ StatiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* ingressen READ IngressenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* huisovergangen READ HuisovergangenLijst CONSTANT)
    Q_PROPERTY(bool heeftStaties READ HeeftStaties NOTIFY rijenChanged)
    // What an empty list says instead of rows: nothing while a run is busy, the failure when
    // the run failed, else that the period holds none.
    Q_PROPERTY(QString transitiesLeegTekst READ TransitiesLeegTekst NOTIFY leegTekstenChanged)
    Q_PROPERTY(QString ingressenLeegTekst READ IngressenLeegTekst NOTIFY leegTekstenChanged)
    Q_PROPERTY(QString huisovergangenLeegTekst READ HuisovergangenLeegTekst NOTIFY leegTekstenChanged)
    // The selected aspect row; -1 for none.
    Q_PROPERTY(int geselecteerdeTransitIndex READ GeselecteerdeTransitIndex WRITE SetGeselecteerdeTransitIndex NOTIFY
                   geselecteerdeTransitChanged)
    // The house systems by name, in the order of the enumeration, and the chosen one's place.
    Q_PROPERTY(QStringList huissysteemNamen READ HuissysteemNamen NOTIFY kopTekstenChanged)
    Q_PROPERTY(int gekozenHuissysteemIndex READ GekozenHuissysteemIndex WRITE SetGekozenHuissysteemIndex NOTIFY
                   gekozenHuissysteemChanged)
    // The summary: SamenvattingItem lines; the filter by member name ("Alles", "Persoon",
    // "Planeten", "Maan").
    Q_PROPERTY(vdv::WaardeLijst* samenvattingItems READ SamenvattingItemsLijst CONSTANT)
    Q_PROPERTY(QString samenvattingFilter READ SamenvattingFilterNaam WRITE SetSamenvattingFilterNaam NOTIFY
                   samenvattingFilterChanged)
    Q_PROPERTY(bool samenvattingIsLeeg READ SamenvattingIsLeeg NOTIFY samenvattingChanged)
    Q_PROPERTY(bool samenvattingBezig READ SamenvattingBezig NOTIFY samenvattingChanged)
    Q_PROPERTY(QString samenvattingFoutmelding READ SamenvattingFoutmelding NOTIFY samenvattingChanged)
    Q_PROPERTY(bool toonSamenvattingBezigIndicator READ ToonSamenvattingBezigIndicator NOTIFY samenvattingChanged)
    // What the empty summary says: nothing while it loads or failed (the error line does),
    // that the period holds no events, or why nothing was searched (an invalid period, no
    // body, a failed run).
    Q_PROPERTY(QString samenvattingLeegTekst READ SamenvattingLeegTekst NOTIFY samenvattingChanged)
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
    using Opslaan = std::function<void(std::vector<AstroPoint>, std::stop_token)>;

    static constexpr int HerberekenWachtMs = 300;
    static constexpr int OpslaanWachtMs = 500;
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

    QDate PeilDatumQt() const;
    void SetPeilDatumQt(const QDate& datum);
    QString PeilTijdTekst() const;
    // "HH:mm" or "HH:mm:ss"; a text that is no time changes nothing.
    void SetPeilTijdTekst(const QString& tijd);
    // The wall clock of the reference moment in the chart's zone.
    DateTime PeilWandklok() const { return peilDatum_.Add(peilTijd_); }
    void SetPeilWandklok(const DateTime& wandklok);
    PeriodeKeuze Periode() const noexcept { return periode_; }
    void SetPeriode(PeriodeKeuze periode);
    QString PeriodeNaam() const;
    void SetPeriodeNaam(const QString& naam);
    bool ToonCustomDatums() const noexcept { return periode_ == PeriodeKeuze::Aangepast; }
    // The custom end date (midnight, wall clock of the chart's zone).
    const std::optional<DateTime>& TotDatum() const noexcept { return totDatum_; }
    void SetTotDatum(std::optional<DateTime> datum);
    QDate TotDatumQt() const;
    void SetTotDatumQt(const QDate& datum);
    bool ToonCuspTransits() const noexcept { return toonCusp_; }
    void SetToonCuspTransits(bool ja);
    bool ToonVertexTransits() const noexcept { return toonVertex_; }
    void SetToonVertexTransits(bool ja);

    // The instants of the period: its start (the reference moment) and, for a custom period,
    // the end of its end date. NaarUtc's error when the zone cannot give them.
    DateTimeOffset PeilMoment() const;
    std::optional<DateTimeOffset> TotMoment() const;
    bool IsPeriodeGeldig() const;
    // The searched range: start and end as the searches get them.
    std::pair<DateTimeOffset, DateTimeOffset> Bereik() const;

    const std::vector<PuntGroep*>& TransitPuntGroepen() const noexcept { return groepen_; }
    ObjectLijst* TransitPuntGroepenLijst() const noexcept { return groepenLijst_; }
    QString TransitLichamenSamenvatting() const;
    // The ticked bodies in the order of the groups.
    std::vector<AstroPoint> GeselecteerdeTransitPunten() const;
    std::vector<AstroPoint> HuidigeTransitLichamen() const { return GeselecteerdeTransitPunten(); }
    // What the export button hands to the export: the chart, its natal wheel, the list of the
    // tab that is open, the house system and the bodies.
    TransitsExportVerzoek ExportVerzoek() const;
    void TransitAllesTonen();
    void TransitStandaardHerstellen();

    bool IsBezig() const noexcept { return berekening_.IsBezig() || huizen_.IsBezig(); }
    QString StatusTekst() const;
    bool StatusIsFout() const noexcept { return status_.Soort == StatusSoort::Fout; }
    QString VoortgangTekst() const { return voortgang_; }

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

    WaardeLijst* TransitiesLijst() const noexcept { return transities_; }
    WaardeLijst* StatiesLijst() const noexcept { return staties_; }
    WaardeLijst* IngressenLijst() const noexcept { return ingressen_; }
    WaardeLijst* HuisovergangenLijst() const noexcept { return huisovergangen_; }
    std::vector<TransitRij> Transities() const { return transities_->Als<TransitRij>(); }
    std::vector<StatieRij> Staties() const { return staties_->Als<StatieRij>(); }
    std::vector<IngresRij> Ingressen() const { return ingressen_->Als<IngresRij>(); }
    std::vector<HuisIngresRij> Huisovergangen() const { return huisovergangen_->Als<HuisIngresRij>(); }
    bool HeeftStaties() const noexcept { return !staties_->IsLeeg(); }
    QString TransitiesLeegTekst() const;
    QString IngressenLeegTekst() const;
    QString HuisovergangenLeegTekst() const;

    int GeselecteerdeTransitIndex() const noexcept { return geselecteerd_; }
    void SetGeselecteerdeTransitIndex(int index);

    QStringList HuissysteemNamen() const;
    HouseSystem GekozenHuissysteem() const noexcept { return huisSysteem_; }
    void SetGekozenHuissysteem(HouseSystem systeem);
    int GekozenHuissysteemIndex() const;
    void SetGekozenHuissysteemIndex(int index);

    WaardeLijst* SamenvattingItemsLijst() const noexcept { return samenvattingItems_; }
    TransitFilterKeuze SamenvattingFilter() const noexcept { return filter_; }
    void SetSamenvattingFilter(TransitFilterKeuze filter);
    QString SamenvattingFilterNaam() const;
    void SetSamenvattingFilterNaam(const QString& naam);
    bool SamenvattingIsLeeg() const noexcept { return samenvattingItems_->IsLeeg(); }
    bool SamenvattingBezig() const noexcept { return samenvatting_.IsBezig(); }
    QString SamenvattingFoutmelding() const { return samenvattingFout_; }
    bool ToonSamenvattingBezigIndicator() const noexcept { return SamenvattingBezig() && !SamenvattingIsLeeg(); }
    QString SamenvattingLeegTekst() const;
    bool SamenvattingGeladen() const noexcept { return samenvattingGeladen_; }
    const std::vector<TransitSamenvattingRij>& AlleSamenvattingRijen() const noexcept { return samenvattingRijen_; }

    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }

    Command* TransitAllesTonenCommand() const { return allesTonen_; }
    Command* TransitStandaardHerstellenCommand() const { return standaard_; }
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
    bool OpslaanWacht() const { return opslaanTimer_.isActive(); }
    void OpslaanTik();

signals:
    void kopTekstenChanged();
    void tijdenInZoneTekstChanged();
    void peilMomentChanged();
    void periodeChanged();
    void totDatumChanged();
    void periodeGeldigChanged();
    void toonCuspTransitsChanged();
    void toonVertexTransitsChanged();
    void lichamenChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void voortgangTekstChanged();
    void wielDataChanged();
    void selectedTabIndexChanged();
    void rijenChanged();
    void leegTekstenChanged();
    void geselecteerdeTransitChanged();
    void gekozenHuissysteemChanged();
    void samenvattingFilterChanged();
    void samenvattingChanged();

protected:
    void OnLanguageChanged() override;
    // Off show (kept for the report) the summary's search stops; back on show the summary
    // tab loads what it misses.
    void OnGetoondChanged() override;
    void Dispose(bool disposing) override;

private:
    // The status line as a kind with its facts, written in the language of the moment.
    enum class StatusSoort { Geen, Berekenen, Gevonden, FoutPeriode, GeenLichaam, Fout, Gekopieerd, KlembordBezet };
    struct Status {
        StatusSoort Soort = StatusSoort::Geen;
        int Aantal = 0;
        std::exception_ptr Fout; // for StatusSoort::Fout: shown as its kind (FoutTekst)
    };
    // The results of one complete run.
    struct Uitslag {
        std::vector<TransitGebeurtenis> Transits;
        std::vector<StatieGebeurtenis> Staties;
        std::vector<IngresGebeurtenis> Ingressen;
        std::vector<HuisIngresGebeurtenis> HuisIngressen;
        std::exception_ptr HuisFout; // the house ingresses failed with this error
    };
    // The house ingress search of the chosen house system, its cusps in the settings' zodiac.
    HuisIngresZoektocht HuisZoektocht() const;
    struct HuisUitslag {
        std::vector<HuisIngresGebeurtenis> HuisIngressen;
    };
    using Gebeurtenissen = std::vector<std::shared_ptr<const TransitSamenvattingGebeurtenis>>;
    struct SamenvattingUitslag {
        Gebeurtenissen Alle;
        std::vector<std::string> Mislukt; // the phases that failed, each with its error
    };

    void BouwTransitPuntGroepen(const std::set<AstroPoint>& gekozen);
    void OpLichamenGewijzigd();
    void StartHerberekening();
    void StartOpslaan();
    std::vector<PuntPositie> EffectieveRadixPosities() const;
    void WisResultaten();
    void ZetStatus(Status status);
    void ZetVoortgang(QString tekst);
    void VulRijen();
    void VulHuisovergangen();
    void WerkTijdenInZoneBij();
    void BerekenHuisovergangen();
    void WerkWielBij();
    void InvalideerSamenvatting();
    void LaadSamenvatting();
    TransitSamenvattingRij BouwSamenvattingRij(const TransitSamenvattingGebeurtenis& g, const DateTime& vandaag) const;
    void VoegSamenvattingToe(const Gebeurtenissen& gebeurtenissen);
    void HerbouwSamenvattingLijst();
    void VulEducatieIn();
    void MeldPeriodeGeldig();
    // The summary failed (with this error; none when a phase failed and the list is incomplete).
    void ZetSamenvattingFout(const std::exception_ptr& fout);
    QString DatumTijdTekst(const DateTimeOffset& moment) const;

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
    Opslaan opslaanActie_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    KaartTijdzone zone_;

    DateTime peilDatum_; // midnight of the reference date, wall clock
    TimeSpan peilTijd_;
    PeriodeKeuze periode_ = PeriodeKeuze::Week;
    std::optional<DateTime> totDatum_;
    bool toonCusp_ = true;
    bool toonVertex_ = false;
    int tab_ = 0;
    int geselecteerd_ = -1;
    HouseSystem huisSysteem_;
    TransitFilterKeuze filter_ = TransitFilterKeuze::Alles;

    std::vector<PuntGroep*> groepen_; // children of this view model
    ObjectLijst* groepenLijst_ = nullptr;
    Status status_;
    QString voortgang_;
    // The raw results of the last complete run, kept to rebuild the rows in another language.
    std::optional<Uitslag> uitslag_;
    std::optional<std::vector<AstroPoint>> laatsteLichamen_;
    std::optional<std::pair<DateTimeOffset, DateTimeOffset>> laatstePeriode_;
    std::exception_ptr huisFout_;
    QString tijdenInZone_;

    WaardeLijst* transities_ = nullptr;
    WaardeLijst* staties_ = nullptr;
    WaardeLijst* ingressen_ = nullptr;
    WaardeLijst* huisovergangen_ = nullptr;
    WaardeLijst* samenvattingItems_ = nullptr;
    ObjectLijst* educatie_ = nullptr;

    std::vector<TransitSamenvattingRij> samenvattingRijen_;
    bool samenvattingGeladen_ = false;
    QString samenvattingFout_;

    Command* allesTonen_ = nullptr;
    Command* standaard_ = nullptr;
    Command* bereken_ = nullptr;
    Command* terug_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* export_ = nullptr;

    QTimer herberekenTimer_;
    QTimer opslaanTimer_;
    // Last, so they go first: nothing they still deliver reaches the members above.
    SchrijfWachtrij opslag_;
    AchtergrondTaak berekening_;
    AchtergrondTaak huizen_;
    AchtergrondTaak samenvatting_;
    AchtergrondTaak wiel_;
};

} // namespace vdv
