#pragma once

// The progressions and directions screen of one birth chart: where the chart's points stand
// at a chosen age by one of five methods (secondary, solar arc, primary directions, tertiary,
// minor), beside their natal positions with the sign-change and house-change marks, the
// aspects of the progressed to the natal points, a mark on the natal wheel for the selected
// row, and the copy of the list. With primary directions a second half (the directions table,
// ProgressiesDirectieTabel.cpp) lists every direction of the chosen method from 0 to 120
// years, with its filters, its copy and CSV export.
//
// The age input recomputes 300 ms after its last change; the method, the converse box and
// the primary method recompute at once. The age of a date is the age at this moment when the
// date is today in the chart's zone, else at noon of that date there.
//
// The positions and the table each run on the worker pool through a newest-wins runner of
// their own; only the current run writes rows, status and busy flag. A failed run is logged
// with "[Progressies]" (the table's with "[Progressies][Directietabel]") at error level and
// shown (the positions' in the screen's error line, the table's in its own status), never as
// an empty list that looks like a result; a point that cannot be computed fails the run.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/technieken/PrimaireDirectieRij.h"
#include "core/settings/AppSettings.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/CsvUitkomst.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/chart/ProgressieBerekening.h"

#include <QDate>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class IKlembord;
class EducatieNiveaus;
class IPersonRepository;
class IRadixRepository;
class IPlatformService;
class ISecurityOrchestrator;
struct BeveiligingsDiensten;

class ProgressiesViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The progressions screen is opened by the main window.")
    // The frame and the chart's facts.
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString datumLokaal READ DatumLokaal NOTIFY kopTekstenChanged)
    Q_PROPERTY(QString huissysteem READ Huissysteem NOTIFY kopTekstenChanged)
    // The method by member name ("Secundair", "SolaireArc", "Primair", "Tertiair", "MinEen");
    // a name that is no member changes nothing.
    Q_PROPERTY(QString progressieType READ ProgressieTypeNaam WRITE SetProgressieTypeNaam NOTIFY progressieTypeChanged)
    Q_PROPERTY(bool toonPrimaireMethode READ ToonPrimaireMethode NOTIFY progressieTypeChanged)
    Q_PROPERTY(bool toonDirectieTabblad READ ToonDirectieTabblad NOTIFY progressieTypeChanged)
    // The age the positions are worked for, within leeftijdVan and leeftijdTot; a date
    // outside them gives the bound.
    Q_PROPERTY(double leeftijdJaren READ LeeftijdJaren WRITE SetLeeftijdJaren NOTIFY leeftijdJarenChanged)
    Q_PROPERTY(double leeftijdVan READ LeeftijdVanWaarde CONSTANT)
    Q_PROPERTY(double leeftijdTot READ LeeftijdTotWaarde CONSTANT)
    Q_PROPERTY(QDate progressieDatum READ ProgressieDatumQt WRITE SetProgressieDatumQt NOTIFY progressieDatumChanged)
    Q_PROPERTY(bool isConversief READ IsConversief WRITE SetIsConversief NOTIFY isConversiefChanged)
    // 0 RA arc, 1 Placidus, 2 Regiomontanus; other values change nothing.
    Q_PROPERTY(
        int primaireMethodeIndex READ PrimaireMethodeIndex WRITE SetPrimaireMethodeIndex NOTIFY primaireMethodeChanged)
    Q_PROPERTY(QString methodeBeschrijving READ MethodeBeschrijving NOTIFY primaireMethodeChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    // ProgressieRij rows, sorted by point; AspectRij rows in the engine's order.
    Q_PROPERTY(vdv::WaardeLijst* posities READ PositiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* aspecten READ AspectenLijst CONSTANT)
    Q_PROPERTY(int geselecteerdeProgressieIndex READ GeselecteerdeProgressieIndex WRITE SetGeselecteerdeProgressieIndex
                   NOTIFY selectieChanged)
    Q_PROPERTY(int geselecteerdAspectIndex READ GeselecteerdAspectIndex WRITE SetGeselecteerdAspectIndex NOTIFY
                   selectieChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    // 0 positions, 1 aspects, 2 directions table, 3 education.
    Q_PROPERTY(int geselecteerdTabIndex READ GeselecteerdTabIndex WRITE SetGeselecteerdTabIndex NOTIFY
                   geselecteerdTabIndexChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    // The directions table.
    Q_PROPERTY(vdv::WaardeLijst* directieRijen READ DirectieRijenLijst CONSTANT)
    Q_PROPERTY(int geselecteerdeDirectieIndex READ GeselecteerdeDirectieIndex WRITE SetGeselecteerdeDirectieIndex NOTIFY
                   geselecteerdeDirectieChanged)
    Q_PROPERTY(QString directieStatus READ DirectieStatus NOTIFY directieStatusChanged)
    Q_PROPERTY(bool directieStatusIsFout READ DirectieStatusIsFout NOTIFY directieStatusChanged)
    Q_PROPERTY(bool heeftGeenDirectieRijen READ HeeftGeenDirectieRijen NOTIFY directieRijenChanged)
    Q_PROPERTY(bool toonDirectieStatusBoven READ ToonDirectieStatusBoven NOTIFY directieRijenChanged)
    Q_PROPERTY(QString directieNotitie READ DirectieNotitie NOTIFY directieTekstenChanged)
    Q_PROPERTY(QString directieMethodeTekst READ DirectieMethodeTekst NOTIFY directieTekstenChanged)
    Q_PROPERTY(QString directiePlacidusConversTekst READ DirectiePlacidusConversTekst NOTIFY directieTekstenChanged)
    Q_PROPERTY(bool toonDirectiePlacidusConvers READ ToonDirectiePlacidusConvers NOTIFY directieTekstenChanged)
    Q_PROPERTY(bool toonGeboortetijdOnbekend READ ToonGeboortetijdOnbekend CONSTANT)
    Q_PROPERTY(QString directieWaarschuwing READ DirectieWaarschuwing NOTIFY directieTekstenChanged)
    Q_PROPERTY(bool kanDirectieExporteren READ KanDirectieExporteren CONSTANT)
    Q_PROPERTY(QString directieNaamAscendant READ DirectieNaamAscendant NOTIFY directieTekstenChanged)
    Q_PROPERTY(QString directieNaamMidhemel READ DirectieNaamMidhemel NOTIFY directieTekstenChanged)
    Q_PROPERTY(QString directieNaamZon READ DirectieNaamZon NOTIFY directieTekstenChanged)
    Q_PROPERTY(QString directieNaamMaan READ DirectieNaamMaan NOTIFY directieTekstenChanged)
    Q_PROPERTY(QString directieNaamGelukspunt READ DirectieNaamGelukspunt NOTIFY directieTekstenChanged)
    Q_PROPERTY(
        double directieLeeftijdVan READ DirectieLeeftijdVan WRITE SetDirectieLeeftijdVan NOTIFY directieFilterChanged)
    Q_PROPERTY(
        double directieLeeftijdTot READ DirectieLeeftijdTot WRITE SetDirectieLeeftijdTot NOTIFY directieFilterChanged)
    Q_PROPERTY(
        bool directieSigAscendant READ DirectieSigAscendant WRITE SetDirectieSigAscendant NOTIFY directieFilterChanged)
    Q_PROPERTY(
        bool directieSigMidhemel READ DirectieSigMidhemel WRITE SetDirectieSigMidhemel NOTIFY directieFilterChanged)
    Q_PROPERTY(bool directieSigZon READ DirectieSigZon WRITE SetDirectieSigZon NOTIFY directieFilterChanged)
    Q_PROPERTY(bool directieSigMaan READ DirectieSigMaan WRITE SetDirectieSigMaan NOTIFY directieFilterChanged)
    Q_PROPERTY(bool directieSigGelukspunt READ DirectieSigGelukspunt WRITE SetDirectieSigGelukspunt NOTIFY
                   directieFilterChanged)
    Q_PROPERTY(
        bool directieOokPlaneten READ DirectieOokPlaneten WRITE SetDirectieOokPlaneten NOTIFY directieFilterChanged)
    Q_PROPERTY(bool directieAlleenKlassiekePlaneten READ DirectieAlleenKlassiekePlaneten WRITE
                   SetDirectieAlleenKlassiekePlaneten NOTIFY directieFilterChanged)
    Q_PROPERTY(bool directieAlleenHoofdaspecten READ DirectieAlleenHoofdaspecten WRITE SetDirectieAlleenHoofdaspecten
                   NOTIFY directieFilterChanged)
    // 0 both, 1 direct only, 2 converse only.
    Q_PROPERTY(int directieRichtingIndex READ DirectieRichtingIndex WRITE SetDirectieRichtingIndex NOTIFY
                   directieFilterChanged)
    // Raised by one whenever the layout should bring the selected direction into view.
    Q_PROPERTY(int directieScrollTeller READ DirectieScrollTeller NOTIFY directieScrollTellerChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* berekenProgressiesCommand READ BerekenProgressiesCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* toonDirectieOpWielCommand READ ToonDirectieOpWielCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerDirectieTabelCommand READ KopieerDirectieTabelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* exporteerDirectieTabelCsvCommand READ ExporteerDirectieTabelCsvCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    // Writes a CSV file: the suggested file name and its text; the caller asks for the path
    // and calls `klaar` on the user-interface thread, false when the file could not be written.
    using CsvExport = std::function<void(QString naam, QString tekst, std::function<void(CsvUitkomst)> klaar)>;

    static constexpr int HerberekenWachtMs = 300;
    static constexpr int DirectieTabIndex = 2;
    static constexpr double DirectieTabelMaxLeeftijd = 120.0;
    static constexpr double DirectieJaarlengteDagen = 365.2422;
    // The bounds of the age (years after the birth): the chart of a country or of a
    // historical figure is progressed for centuries.
    static constexpr double LeeftijdVan = 0.0;
    static constexpr double LeeftijdTot = 1000.0;

    struct Argumenten {
        Bewijs Kaart;                                 // the birth chart; required
        Lijst<PuntPositie> RadixPosities;             // its positions as the chart screen shows them
        std::shared_ptr<IEphemerisService> Ephemeris; // required
        std::shared_ptr<IAspectEngine> Aspects;       // required
        std::function<void()> OnClose;
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults
        std::optional<std::string> PersoonNaam;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::optional<Lijst<HuisCusp>> HuisCusps; // none: no house marks
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        CsvExport ExporteerCsv;                   // none: the table cannot be exported
        bool GeboortetijdOnbekend = false;
        std::function<DateTimeOffset()> Nu; // null: the clock
        IKlembord* Klembord = nullptr;      // null: the system clipboard
    };

    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<IAspectEngine> Aspects;
        std::shared_ptr<ISternwaldLogger> Logger;
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IRadixRepository> Kaarten;           // the person's birth chart
        std::shared_ptr<ISecurityOrchestrator> Orchestrator; // its access proof
        std::shared_ptr<IPlatformService> Platform;

        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };

    // The screen of the opening's chart, or, for a chart that is not a birth chart, of the
    // person's birth chart (after its PINs; the opening's chart when there is none or access
    // was refused); its load runs once it is shown (Laad).
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    static void NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // A proof without a chart fails with ArgumentNullFout "kaart", no ephemeris "ephemeris",
    // no aspect engine "aspects". Nothing is computed until Laad.
    ProgressiesViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~ProgressiesViewModel() override;

    // The first computation (and the table, with primary directions); `klaar` runs once the
    // positions are there, with the error of a failed run.
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;
    // The method's name as the status line and the copy show it.
    static QString TypeTekst(ProgressieType type);
    QString Naam() const { return naam_; }
    QString DatumLokaal() const;
    QString Huissysteem() const;

    ProgressieType Type() const noexcept { return type_; }
    void SetType(ProgressieType type);
    QString ProgressieTypeNaam() const;
    void SetProgressieTypeNaam(const QString& naam);
    bool ToonPrimaireMethode() const noexcept { return type_ == ProgressieType::Primair; }
    bool ToonDirectieTabblad() const noexcept { return type_ == ProgressieType::Primair; }
    double LeeftijdJaren() const noexcept { return leeftijd_; }
    static double LeeftijdVanWaarde() noexcept { return LeeftijdVan; }
    static double LeeftijdTotWaarde() noexcept { return LeeftijdTot; }
    void SetLeeftijdJaren(double jaren);
    // Midnight of the chosen date, wall clock of the chart's zone.
    DateTime ProgressieDatum() const noexcept { return datum_; }
    void SetProgressieDatum(const DateTime& datum);
    QDate ProgressieDatumQt() const;
    void SetProgressieDatumQt(const QDate& datum);
    bool IsConversief() const noexcept { return conversief_; }
    void SetIsConversief(bool ja);
    PrimaireDirectieMethode PrimaireMethode() const noexcept { return methode_; }
    void SetPrimaireMethode(PrimaireDirectieMethode methode);
    int PrimaireMethodeIndex() const noexcept { return static_cast<int>(methode_); }
    void SetPrimaireMethodeIndex(int index);
    QString MethodeBeschrijving() const;

    bool IsBezig() const noexcept { return berekening_.IsBezig(); }
    QString StatusTekst() const;

    WaardeLijst* PositiesLijst() const noexcept { return posities_; }
    WaardeLijst* AspectenLijst() const noexcept { return aspecten_; }
    int GeselecteerdeProgressieIndex() const noexcept { return geselecteerdePositie_; }
    void SetGeselecteerdeProgressieIndex(int index);
    int GeselecteerdAspectIndex() const noexcept { return geselecteerdAspect_; }
    void SetGeselecteerdAspectIndex(int index);
    ChartRenderDataPtr WielData() const { return wielData_; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    int GeselecteerdTabIndex() const noexcept { return tab_; }
    void SetGeselecteerdTabIndex(int index);
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }
    // The points the wheel marks now.
    std::vector<AstroPoint> Markering() const;
    // The last result's progressed positions, sorted as shown, and its aspects.
    const std::vector<PuntPositie>& LaatstePosities() const noexcept { return laatstePosities_; }
    const std::vector<Aspect>& LaatsteAspecten() const noexcept { return laatsteAspecten_; }

    WaardeLijst* DirectieRijenLijst() const noexcept { return directieRijen_; }
    int GeselecteerdeDirectieIndex() const noexcept { return geselecteerdeDirectie_; }
    void SetGeselecteerdeDirectieIndex(int index);
    QString DirectieStatus() const;
    bool DirectieStatusIsFout() const noexcept { return directieStatus_ == DirectieStatusSoort::Fout; }
    bool HeeftGeenDirectieRijen() const noexcept { return directieRijen_->IsLeeg(); }
    bool ToonDirectieStatusBoven() const noexcept { return !directieRijen_->IsLeeg(); }
    QString DirectieNotitie() const;
    QString DirectieMethodeTekst() const;
    QString DirectiePlacidusConversTekst() const;
    bool ToonDirectiePlacidusConvers() const noexcept { return methode_ == PrimaireDirectieMethode::Placidus; }
    bool ToonGeboortetijdOnbekend() const noexcept { return geboortetijdOnbekend_; }
    QString DirectieWaarschuwing() const;
    bool KanDirectieExporteren() const noexcept { return exporteerCsv_ != nullptr; }
    QString DirectieNaamAscendant() const;
    QString DirectieNaamMidhemel() const;
    QString DirectieNaamZon() const;
    QString DirectieNaamMaan() const;
    QString DirectieNaamGelukspunt() const;
    double DirectieLeeftijdVan() const noexcept { return filter_.Van; }
    void SetDirectieLeeftijdVan(double jaren);
    double DirectieLeeftijdTot() const noexcept { return filter_.Tot; }
    void SetDirectieLeeftijdTot(double jaren);
    bool DirectieSigAscendant() const noexcept { return filter_.Ascendant; }
    void SetDirectieSigAscendant(bool ja);
    bool DirectieSigMidhemel() const noexcept { return filter_.Midhemel; }
    void SetDirectieSigMidhemel(bool ja);
    bool DirectieSigZon() const noexcept { return filter_.Zon; }
    void SetDirectieSigZon(bool ja);
    bool DirectieSigMaan() const noexcept { return filter_.Maan; }
    void SetDirectieSigMaan(bool ja);
    bool DirectieSigGelukspunt() const noexcept { return filter_.Gelukspunt; }
    void SetDirectieSigGelukspunt(bool ja);
    bool DirectieOokPlaneten() const noexcept { return filter_.OokPlaneten; }
    void SetDirectieOokPlaneten(bool ja);
    bool DirectieAlleenKlassiekePlaneten() const noexcept { return filter_.Klassiek; }
    void SetDirectieAlleenKlassiekePlaneten(bool ja);
    bool DirectieAlleenHoofdaspecten() const noexcept { return filter_.Hoofdaspecten; }
    void SetDirectieAlleenHoofdaspecten(bool ja);
    int DirectieRichtingIndex() const noexcept { return filter_.Richting; }
    void SetDirectieRichtingIndex(int index);
    int DirectieScrollTeller() const noexcept { return scrollTeller_; }
    // The computed table before the filters, and the rows the filters let through.
    const std::vector<std::shared_ptr<const PrimaireDirectieRij>>& DirectieRuw() const noexcept { return directieRuw_; }
    const std::vector<std::shared_ptr<const PrimaireDirectieRij>>& DirectieGefilterd() const noexcept
    {
        return directieGefilterd_;
    }
    bool IsDirectieTabelBezig() const noexcept { return tabel_.IsBezig(); }
    // The date of a direction (the language's date, DatumOpmaak): birth plus the age in years of 365.2422 days,
    // on the chart zone's wall clock.
    QString DirectieDatumTekst(double leeftijd) const;
    // The table as text, cells made safe for the separator; the file name of its export.
    QString DirectieTabelTekst(char scheiding) const;
    QString DirectieExportNaam() const;

    Command* TerugCommand() const { return terug_; }
    Command* BerekenProgressiesCommand() const { return bereken_; }
    Command* KopieerCommand() const { return kopieer_; }
    Command* ToonDirectieOpWielCommand() const { return toonOpWiel_; }
    Command* KopieerDirectieTabelCommand() const { return kopieerTabel_; }
    Command* ExporteerDirectieTabelCsvCommand() const { return exporteerTabel_; }

    // Computes the positions and aspects for the current inputs.
    void Bereken();
    // Computes the directions table (primary directions only).
    void BerekenDirectieTabel();
    // The plain text of the positions as it is copied.
    QString KopieerTekst() const;
    void Kopieer();
    void ToonDirectieOpWiel();
    void KopieerDirectieTabel();
    void ExporteerDirectieTabelCsv();

    // The age input's debounce: a change restarts the timer, its tick computes. A test calls
    // the tick itself instead of waiting.
    bool HerberekeningWacht() const { return herberekenTimer_.isActive(); }
    void HerberekenTik();

signals:
    void kopTekstenChanged();
    void progressieTypeChanged();
    void leeftijdJarenChanged();
    void progressieDatumChanged();
    void isConversiefChanged();
    void primaireMethodeChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void selectieChanged();
    void wielDataChanged();
    void geselecteerdTabIndexChanged();
    void geselecteerdeDirectieChanged();
    void directieStatusChanged();
    void directieRijenChanged();
    void directieTekstenChanged();
    void directieFilterChanged();
    void directieScrollTellerChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    enum class StatusSoort { Geen, Gekopieerd, Mislukt, Berekenen, Klaar };
    struct Status {
        StatusSoort Soort = StatusSoort::Geen;
        ProgressieType Type = ProgressieType::Secundair;
        bool Conversief = false;
        double Leeftijd = 0.0;
        int Aantal = 0;
        std::string Bericht;
    };
    // Opgeslagen and OpslaanMislukt tell the last CSV export (directieCsv_).
    enum class DirectieStatusSoort {
        Leeg,
        Bezig,
        Klaar,
        Fout,
        GeenRijenInFilter,
        WielWijktAf,
        Opgeslagen,
        OpslaanMislukt
    };
    struct DirectieFilter {
        double Van = 0.0;
        double Tot = 100.0;
        bool Ascendant = true;
        bool Midhemel = true;
        bool Zon = true;
        bool Maan = true;
        bool Gelukspunt = true;
        bool OokPlaneten = false;
        bool Klassiek = false;
        bool Hoofdaspecten = false;
        int Richting = 0;
    };
    using Uitslag = ProgressieUitslag;

    void ZetStatus(Status status);
    void VulRijen();
    void VerversWielMarkering();
    void VulEducatieIn();
    void StartHerberekening();
    void NaWisselType(ProgressieType oud);

    bool PastInDirectieFilter(const PrimaireDirectieRij& rij) const;
    void PasDirectieFilterToe(bool kiesNabije);
    void BouwDirectieRijen(bool kiesNabije, bool zelfSelecteren);
    void SelecteerNabijeDirectie();
    void ZetDirectieStatus(DirectieStatusSoort soort);
    void HerstelDirectieStatus();
    void WisDirectieTabel();
    bool IsDirectieTabActief() const noexcept { return ToonDirectieTabblad() && tab_ == DirectieTabIndex; }
    std::shared_ptr<const PrimaireDirectieRij> GeselecteerdeDirectieRij() const;
    bool WielToontHetContactExact(const PrimaireDirectieRij& rij) const;
    template <class T> void ZetFilter(T& veld, T waarde);
    QString MethodeNaam() const;

    std::shared_ptr<const Radix> radix_;
    Lijst<PuntPositie> radixPosities_;
    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<IAspectEngine> aspects_;
    std::function<void()> onClose_;
    std::shared_ptr<const AppSettings> instellingen_;
    std::optional<std::string> persoonNaam_;
    QString naam_;
    HouseSystem huisSysteem_;
    std::optional<Lijst<HuisCusp>> huisCusps_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::shared_ptr<ISternwaldLogger> logger_;
    CsvExport exporteerCsv_;
    bool geboortetijdOnbekend_ = false;
    std::function<DateTimeOffset()> nu_;
    IKlembord* klembord_;
    KaartTijdzone zone_;

    ProgressieType type_ = ProgressieType::Secundair;
    double leeftijd_ = 0.0;
    DateTime datum_;
    bool conversief_ = false;
    PrimaireDirectieMethode methode_ = PrimaireDirectieMethode::Ptolemaeisch;
    int tab_ = 0;
    int geselecteerdePositie_ = -1;
    int geselecteerdAspect_ = -1;
    Status status_;
    std::vector<PuntPositie> laatstePosities_;
    std::vector<double> laatsteRadixLengtes_;
    std::vector<Aspect> laatsteAspecten_;
    bool heeftUitslag_ = false;

    std::vector<std::shared_ptr<const PrimaireDirectieRij>> directieRuw_;
    bool heeftDirectieRuw_ = false;
    std::vector<std::shared_ptr<const PrimaireDirectieRij>> directieGefilterd_;
    int directieCircumpolair_ = 0;
    DirectieStatusSoort directieStatus_ = DirectieStatusSoort::Leeg;
    CsvUitkomst directieCsv_;
    std::exception_ptr directieFout_;
    std::shared_ptr<const PrimaireDirectieRij> wielToelichtingRij_;
    bool selectieAchterLeeftijd_ = false;
    int geselecteerdeDirectie_ = -1;
    int scrollTeller_ = 0;
    DirectieFilter filter_;

    WaardeLijst* posities_ = nullptr;
    WaardeLijst* aspecten_ = nullptr;
    WaardeLijst* directieRijen_ = nullptr;
    EducatieNiveaus* educatie_ = nullptr;

    Command* terug_ = nullptr;
    Command* bereken_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* toonOpWiel_ = nullptr;
    Command* kopieerTabel_ = nullptr;
    Command* exporteerTabel_ = nullptr;

    QTimer herberekenTimer_;
    // Last, so they go first: nothing they still deliver reaches the members above.
    AchtergrondTaak berekening_;
    AchtergrondTaak tabel_;
};

} // namespace vdv
