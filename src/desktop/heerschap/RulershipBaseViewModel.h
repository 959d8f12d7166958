#pragma once

// The base of the rulership screens (rulership, dignities, time lords, archetypes): the
// chart's positions and cusps with their sect, the four rulership options every one of them
// shows (modern rulers, outer planets as rulers, Ptolemaic terms, decan system), the six
// built-in presets and the user's own presets with their dialogs, the hint about the house
// system a preset recommends, the ruler hierarchy with its Jones pattern and the house heat
// map, the legend, the remembered tab, recalculation through one newest-wins runner, the
// settings of the screen, and the back, copy and switch commands.
//
// A screen is named by its fixed key ("Heerschap", "Digniteiten", "Tijdsheren",
// "Archetypen"): the key picks its settings record, tags its log lines, picks its legend and
// keeps its tab in the chart state cache (a translated title would lose the tab at a
// language switch).
//
// Settings: the options are read once at construction without being written back; every
// later change writes its one field through the settings service, in the background, one
// write after the other and in the order of the changes (a preset load is four field writes
// and then the whole record, which must land last). A recalculation follows each change.
// A failed write is logged and shown in the error line.
//
// A personal preset is deleted only after the user said yes; saving and renaming ask for the
// name. User-interface thread only.

#include "core/enums/AstroPoint.h"
#include "core/enums/ChartType.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/enums/HeersersPresetNaam.h"
#include "core/enums/HierarchieLensModus.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/HuisHeatMapModus.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/KaartHorizon.h"
#include "core/models/chart/PuntPositie.h"
#include "core/settings/AangepastPreset.h"
#include "core/settings/HeersersInstellingen.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/controls/HeerschapWaarden.h"
#include "desktop/diensten/SnapshotService.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/scherm/WielViewModel.h"

#include <QDate>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class AppSettings;
class AppSettingsService;
class ChartStateCache;
class Command;
class IDialogHost;
class IKlembord;
class Radix;
class VrijgegevenKaart;
class WaardeLijst;

class RulershipBaseViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public ISnapshotKaartNaam {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A rulership screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY titelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    // The kind of chart, and the line "Chart type: Natal chart" with the colon as the language writes it.
    Q_PROPERTY(QString horoscooptype READ Horoscooptype NOTIFY tekstenChanged)
    Q_PROPERTY(QString horoscooptypeRegel READ HoroscooptypeRegel NOTIFY tekstenChanged)
    Q_PROPERTY(bool heeftKaartOverride READ HeeftKaartOverride CONSTANT)
    Q_PROPERTY(bool isTijdOnbekend READ IsTijdOnbekend CONSTANT)
    // The accessibility palette of the settings for the canvases (0 none, 1 deuteranopia,
    // 2 protanopia, 3 tritanopia); follows a change of the settings.
    Q_PROPERTY(int kleurenblindModus READ KleurenblindModusWaarde NOTIFY toegankelijkheidChanged)
    Q_PROPERTY(bool hoogContrast READ HoogContrast NOTIFY toegankelijkheidChanged)
    Q_PROPERTY(bool sectOnbekend READ SectOnbekend CONSTANT)
    Q_PROPERTY(bool isBuitenplanetenWaarschuwing READ IsBuitenplanetenWaarschuwing CONSTANT)
    Q_PROPERTY(bool toonAanbevolenHuisSysteemHint READ ToonAanbevolenHuisSysteemHint NOTIFY huisSysteemHintChanged)
    Q_PROPERTY(QString aanbevolenHuisSysteemHintTekst READ AanbevolenHuisSysteemHintTekst NOTIFY huisSysteemHintChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(int actieveTabIndex READ ActieveTabIndex WRITE SetActieveTabIndex NOTIFY actieveTabIndexChanged)

    // The four shared options.
    Q_PROPERTY(
        bool gebruikModerneHeersers READ GebruikModerneHeersers WRITE SetGebruikModerneHeersers NOTIFY optiesChanged)
    Q_PROPERTY(bool buitenplanetenAlsHeersers READ BuitenplanetenAlsHeersers WRITE SetBuitenplanetenAlsHeersers NOTIFY
                   optiesChanged)
    Q_PROPERTY(bool gebruikPtolemaeischeTermen READ GebruikPtolemaeischeTermen WRITE SetGebruikPtolemaeischeTermen
                   NOTIFY optiesChanged)
    // The index of the decan system in `decanatenSystemen` (classical, modern, Indian).
    Q_PROPERTY(int gekozenDecanatenIndex READ GekozenDecanatenIndex WRITE SetGekozenDecanatenIndex NOTIFY optiesChanged)
    Q_PROPERTY(QStringList decanatenSystemen READ DecanatenSystemen NOTIFY tekstenChanged)
    // The index of the heat-map mode in `heatMapModi` (none, essential, accidental, combined).
    Q_PROPERTY(int heatMapModusIndex READ HeatMapModusIndex WRITE SetHeatMapModusIndex NOTIFY heatMapChanged)
    Q_PROPERTY(QStringList heatMapModi READ HeatMapModi NOTIFY tekstenChanged)

    // Presets: 0 none matches, 1 classical … 6 evolutionary.
    Q_PROPERTY(int huidigePreset READ HuidigePreset NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isAangepastPreset READ IsAangepastPreset NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isPresetKlassiek READ IsPresetKlassiek NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isPresetVazud READ IsPresetVazud NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isPresetBrennan READ IsPresetBrennan NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isPresetModern READ IsPresetModern NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isPresetIndiaas READ IsPresetIndiaas NOTIFY huidigePresetChanged)
    Q_PROPERTY(bool isPresetEvolutionair READ IsPresetEvolutionair NOTIFY huidigePresetChanged)
    // The names of the personal presets (QString values), in stored order.
    Q_PROPERTY(vdv::WaardeLijst* persoonlijkePresets READ PersoonlijkePresetsLijst CONSTANT)

    // The screen key and the switches to the other rulership screens.
    Q_PROPERTY(QString schermSleutel READ SchermSleutelQt CONSTANT)
    Q_PROPERTY(bool isHeerschapScherm READ IsHeerschapScherm CONSTANT)
    Q_PROPERTY(bool isDigneiteitenScherm READ IsDigneiteitenScherm CONSTANT)
    Q_PROPERTY(bool isTijdsherenScherm READ IsTijdsherenScherm CONSTANT)
    Q_PROPERTY(bool isArchetypenScherm READ IsArchetypenScherm CONSTANT)

    // The legend (Weergaven.symboolRijen of it) and the hierarchy.
    Q_PROPERTY(vdv::SymboolRijLijst legenda READ Legenda NOTIFY tekstenChanged)
    Q_PROPERTY(bool heeftLegenda READ HeeftLegenda NOTIFY tekstenChanged)
    Q_PROPERTY(vdv::HierarchieDataPtr hierarchieData READ HierarchieData NOTIFY hierarchieChanged)
    Q_PROPERTY(vdv::HuisIntensiteitenPtr huisIntensiteiten READ HuisIntensiteiten NOTIFY hierarchieChanged)
    Q_PROPERTY(int lens READ Lens CONSTANT)
    Q_PROPERTY(QString jonesPatroonTekst READ JonesPatroonTekst NOTIFY hierarchieChanged)
    Q_PROPERTY(QString jonesPatroonOmschrijving READ JonesPatroonOmschrijving NOTIFY hierarchieChanged)

    // A date of the chart's zone (today there at first) for what a screen shows of a day;
    // a change recalculates 300 ms after the last one.
    Q_PROPERTY(QDate referentieDatum READ ReferentieDatum WRITE SetReferentieDatum NOTIFY referentieDatumChanged)
    Q_PROPERTY(bool heeftReferentieDatum READ HeeftReferentieDatum NOTIFY referentieDatumChanged)
    Q_PROPERTY(vdv::Command* resetReferentieDatumCommand READ ResetReferentieDatumCommand CONSTANT)
    // The history of the screen's tradition: korteIntroductie, oorsprongTekst, evolutieTekst
    // (texts), bronnen (kop: "titel — auteur (jaartal)", titel, auteur, jaartal,
    // korteOmschrijving), onderbouwingen
    // (toggleNaam, wanneerToegevoegd, doorWie, rationale, tegenargument), crossReferences
    // (tekst, doelScherm).
    Q_PROPERTY(QVariantMap stromingsgeschiedenis READ Stromingsgeschiedenis NOTIFY stromingsgeschiedenisChanged)
    Q_PROPERTY(bool heeftStromingsgeschiedenis READ HeeftStromingsgeschiedenis NOTIFY stromingsgeschiedenisChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    // Parameter: the screen key.
    Q_PROPERTY(vdv::Command* navigeerCommand READ NavigeerCommand CONSTANT)
    // Parameter: the preset number 1..6.
    Q_PROPERTY(vdv::Command* laadPresetCommand READ LaadPresetCommand CONSTANT)
    // Parameter: the personal preset's name.
    Q_PROPERTY(vdv::Command* laadPersoonlijkePresetCommand READ LaadPersoonlijkePresetCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderPersoonlijkePresetCommand READ VerwijderPersoonlijkePresetCommand CONSTANT)
    Q_PROPERTY(vdv::Command* hernoemPersoonlijkePresetCommand READ HernoemPersoonlijkePresetCommand CONSTANT)
    Q_PROPERTY(vdv::Command* slaPresetOpCommand READ SlaPresetOpCommand CONSTANT)
    Q_PROPERTY(vdv::Command* pasAanbevolenHuisSysteemToeCommand READ PasAanbevolenHuisSysteemToeCommand CONSTANT)

public:
    static constexpr int ReferentieWachtMs = 300;

    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    using Mutator = std::function<HeersersInstellingen(HeersersInstellingen)>;

    struct Argumenten {
        // The chart's sky (ChartStateCache::ActieveHorizon), asked for when the arguments are
        // made so that no opener forgets it: beyond the polar circles the sect needs it. None
        // only for a chart without a sky of its own, whose sect its angles tell.
        explicit Argumenten(std::optional<KaartHorizon> horizon) : Horizon(horizon) {}

        std::optional<KaartHorizon> Horizon;
        Bewijs Kaart; // required: the chart and its stored record
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        std::shared_ptr<IPlaneetPatroonAnalyzer> Analyzer;   // required
        ChartStateCache* Cache = nullptr;                    // required
        std::shared_ptr<AppSettingsService> Instellingen;    // required
        std::function<void()> Terug;                         // none: the back button does nothing
        std::optional<std::string> Naam;                     // none: the chart's label
        ChartRenderDataPtr WielData;                         // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;             // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger;            // null: none
        std::function<void(const QString& scherm)> Navigeer; // none: the switches do nothing
        bool TijdOnbekend = false;
        IDialogHost* Dialogen = nullptr;    // none: no preset is saved, renamed or deleted
        IKlembord* Klembord = nullptr;      // none: the system clipboard
        std::function<DateTimeOffset()> Nu; // none: the system clock (what "today" is)
    };

    RulershipBaseViewModel(Argumenten a, std::string schermSleutel, HierarchieLensModus defaultLens,
                           ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~RulershipBaseViewModel() override;

    using LocalizedViewModel::Dispose;

    // The screen record of that key in the settings; the defaults for another key.
    static HeersersInstellingen SchermInstellingen(const AppSettings& instellingen, std::string_view sleutel);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString Horoscooptype() const;
    QString HoroscooptypeRegel() const;
    bool HeeftKaartOverride() const noexcept { return heeftKaartOverride_; }
    bool IsTijdOnbekend() const noexcept { return tijdOnbekend_; }
    bool SectOnbekend() const noexcept { return sectOnbekend_; }
    // The chart's sect (a night chart when it is unknown), from its angles and its sky.
    bool IsDagKaart() const noexcept { return isDagKaart_; }
    bool IsBuitenplanetenWaarschuwing() const noexcept;
    bool KaartVerouderdDoorHuisSysteemWijziging() const;
    bool ToonAanbevolenHuisSysteemHint() const;
    QString AanbevolenHuisSysteemHintTekst() const;
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    int KleurenblindModusWaarde() const;
    bool HoogContrast() const;
    int ActieveTabIndex() const noexcept { return actieveTabIndex_; }
    void SetActieveTabIndex(int index);

    bool GebruikModerneHeersers() const noexcept { return moderneHeersers_; }
    void SetGebruikModerneHeersers(bool aan);
    bool BuitenplanetenAlsHeersers() const noexcept { return buitenplaneten_; }
    void SetBuitenplanetenAlsHeersers(bool aan);
    bool GebruikPtolemaeischeTermen() const noexcept { return ptolemaeischeTermen_; }
    void SetGebruikPtolemaeischeTermen(bool aan);
    DecanatenSysteem GekozenDecanaten() const noexcept { return decanaten_; }
    void SetGekozenDecanaten(DecanatenSysteem systeem);
    int GekozenDecanatenIndex() const noexcept { return static_cast<int>(decanaten_); }
    void SetGekozenDecanatenIndex(int index);
    QStringList DecanatenSystemen() const;
    HuisHeatMapModus HeatMapModus() const noexcept { return heatMap_; }
    void SetHeatMapModus(HuisHeatMapModus modus);
    int HeatMapModusIndex() const noexcept { return static_cast<int>(heatMap_); }
    void SetHeatMapModusIndex(int index);
    QStringList HeatMapModi() const;

    int HuidigePreset() const noexcept { return static_cast<int>(preset_); }
    bool IsAangepastPreset() const noexcept { return preset_ == HeersersPresetNaam::Aangepast; }
    bool IsPresetKlassiek() const noexcept { return preset_ == HeersersPresetNaam::KlassiekTraditioneel; }
    bool IsPresetVazud() const noexcept { return preset_ == HeersersPresetNaam::VazudStrikteHoraire; }
    bool IsPresetBrennan() const noexcept { return preset_ == HeersersPresetNaam::BrennanHellenistisch; }
    bool IsPresetModern() const noexcept { return preset_ == HeersersPresetNaam::ModernPsychologisch; }
    bool IsPresetIndiaas() const noexcept { return preset_ == HeersersPresetNaam::IndiaasDecanaat; }
    bool IsPresetEvolutionair() const noexcept { return preset_ == HeersersPresetNaam::EvolutionairPlutoCentrisch; }
    WaardeLijst* PersoonlijkePresetsLijst() const noexcept { return persoonlijkePresets_; }
    const std::vector<AangepastPreset>& PersoonlijkePresets() const noexcept { return presets_; }

    // The frame's snapshot button (`knop`): the screen's "HoofdTabs" saved as a PNG where
    // the user says, suggested as the chart's name and the screen's name
    // ("Vera - Rulership & Receptions.png"). Nothing without a dialog host.
    Q_INVOKABLE void maakSnapshot(QObject* knop);
    std::optional<QString> SnapshotKaartNaam() const override { return naam_; }

    const std::string& SchermSleutel() const noexcept { return sleutel_; }
    QString SchermSleutelQt() const;
    bool IsHeerschapScherm() const { return sleutel_ == "Heerschap"; }
    bool IsDigneiteitenScherm() const { return sleutel_ == "Digniteiten"; }
    bool IsTijdsherenScherm() const { return sleutel_ == "Tijdsheren"; }
    bool IsArchetypenScherm() const { return sleutel_ == "Archetypen"; }

    SymboolRijLijst Legenda() const;
    bool HeeftLegenda() const { return !Legenda().empty(); }
    const HierarchieDataPtr& HierarchieData() const noexcept { return hierarchie_; }
    const HuisIntensiteitenPtr& HuisIntensiteiten() const noexcept { return intensiteiten_; }
    int Lens() const noexcept { return static_cast<int>(lens_); }
    QString JonesPatroonTekst() const;
    QString JonesPatroonOmschrijving() const;

    QDate ReferentieDatum() const noexcept { return referentieDatum_; }
    void SetReferentieDatum(const QDate& datum);
    bool HeeftReferentieDatum() const;
    // Today's date in the chart's zone.
    QDate ZoneVandaag() const;
    void ResetReferentieDatum() { SetReferentieDatum(ZoneVandaag()); }
    Command* ResetReferentieDatumCommand() const noexcept { return resetCommand_; }
    QVariantMap Stromingsgeschiedenis() const { return stromingsgeschiedenis_; }
    bool HeeftStromingsgeschiedenis() const { return !stromingsgeschiedenis_.isEmpty(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }
    Command* NavigeerCommand() const noexcept { return navigeerCommand_; }
    Command* LaadPresetCommand() const noexcept { return laadPresetCommand_; }
    Command* LaadPersoonlijkePresetCommand() const noexcept { return laadPersoonlijkeCommand_; }
    Command* VerwijderPersoonlijkePresetCommand() const noexcept { return verwijderCommand_; }
    Command* HernoemPersoonlijkePresetCommand() const noexcept { return hernoemCommand_; }
    Command* SlaPresetOpCommand() const noexcept { return slaOpCommand_; }
    Command* PasAanbevolenHuisSysteemToeCommand() const noexcept { return pasHuisSysteemToeCommand_; }

    // The screen's settings as its options stand: the stored record with the changes still
    // being written and the four options written into a copy.
    HeersersInstellingen MaakResolver() const;
    // The screen's settings as stored now.
    HeersersInstellingen HuidigeSchermInstellingen() const;
    // The stored record with the changes that wait for their write or are being written.
    HeersersInstellingen VerwachteSchermInstellingen() const;

    void LaadPreset(HeersersPresetNaam preset);
    void LaadPersoonlijkePreset(const QString& naam);
    // Asks first; deletes only after a yes.
    void VerwijderPersoonlijkePreset(const QString& naam);
    void SlaHuidigeInstellingenOpAlsPreset();
    void HernoemPersoonlijkePreset(const QString& naam);
    // Stores the preset (in place of one with the same name) and shows it.
    void VoegPersoonlijkePresetToe(const QString& naam, HeersersInstellingen instellingen);
    void HernoemPersoonlijkePresetNaar(const QString& oud, const QString& nieuw);
    // Whether a preset name fits the name field (at most its number of characters); a
    // longer one is logged and refused.
    bool PastInNaamVeld(const QString& naam) const;
    void VerwijderPersoonlijkePresetZonderVragen(const QString& naam);
    void NavigeerNaar(const QString& scherm);
    QString BouwKopieerTekst() const;

    // Starts a recalculation; the one running is superseded.
    void TriggerHerberekening();

signals:
    void titelChanged();
    void huisSysteemHintChanged();
    void toegankelijkheidChanged();
    void isBezigChanged();
    void actieveTabIndexChanged();
    void optiesChanged();
    void heatMapChanged();
    void tekstenChanged();
    void huidigePresetChanged();
    void hierarchieChanged();
    void referentieDatumChanged();
    void stromingsgeschiedenisChanged();

protected:
    // The screen's title in the current language.
    virtual QString TitelPrefix() const = 0;
    // Starts the screen's computation (through StartBerekening).
    virtual void Herbereken() = 0;
    virtual void NaPresetGeladen(const HeersersInstellingen&) {}
    virtual void OnGeselecteerdePlaneetVeranderd(std::optional<AstroPoint>) {}

    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

    // The history of the screen's key in the current language.
    void VulStromingsgeschiedenisIn();
    // The chart's zone: its own, or universal time for a composite.
    KaartTijdzone Zone() const;
    // The present moment of the screen's clock.
    DateTimeOffset Nu() const;

    // Runs `werk` on the pool as the screen's current computation; `klaar` gets its result on
    // the user-interface thread, only when no newer run started. A failure is logged as
    // "[<key>] HerberekenAsync mislukt: <message>" and shown.
    template <class T> void StartBerekening(std::function<T(std::stop_token)> werk, std::function<void(T)> klaar)
    {
        taak_.Start<T>(std::move(werk), std::move(klaar), [this](std::exception_ptr fout) { MeldBerekenFout(fout); });
    }

    // The write of one change of the screen's settings, after the ones asked before it; and
    // the recalculation that follows. The preset shown follows the change at once. Nothing
    // before the base is initialised.
    void PersisteerSchermInstellingen(Mutator mutator);
    void PersisteerSchermInstellingenZonderHerberekening(Mutator mutator);
    void LogToggleChange(std::string_view naam, std::string_view waarde);
    void LogToggleChange(std::string_view naam, bool waarde)
    {
        LogToggleChange(naam, waarde ? std::string_view("True") : std::string_view("False"));
    }

    // What the hierarchy computation needs, taken on the user-interface thread.
    struct HierarchieInvoer {
        std::vector<PuntPositie> Zichtbaar;
        Lijst<PuntPositie> Alle;
        Lijst<HuisCusp> Huizen;
        std::shared_ptr<IPlaneetPatroonAnalyzer> Analyzer;
        std::shared_ptr<ISternwaldLogger> Logger;
        bool ModerneHeersers = false;
        bool Buitenplaneten = false;
        HuisHeatMapModus HeatMap = HuisHeatMapModus::Geen;
        std::optional<KaartHorizon> Horizon;
        bool IsDag = false;
        bool ModerneDecanaten = false;
        bool PtolemaeischeTripliciteit = false;
        bool PtolemaeischeTermen = false;
    };
    struct HierarchieUitkomst {
        HierarchieDataPtr Data;
        HuisIntensiteitenPtr Intensiteiten;
    };
    HierarchieInvoer MaakHierarchieInvoer() const;
    // On a worker: the ruler hierarchy, the Jones pattern and the house intensities.
    static HierarchieUitkomst BerekenHierarchie(const HierarchieInvoer& invoer);
    void ZetHierarchie(HierarchieUitkomst uitkomst);

    // The positions whose point the wheel shows (a point absent from the map counts as
    // shown); all of them when the map is empty.
    std::vector<PuntPositie> ZichtbarePosities() const;
    const Lijst<PuntPositie>& Posities() const noexcept { return posities_; }
    const Lijst<HuisCusp>& Huizen() const noexcept { return huizen_; }
    bool IsDagVoorLoten() const noexcept { return isDagVoorLoten_; }
    bool IsBaseInitialized() const noexcept { return geinitialiseerd_; }
    ChartStateCache& Cache() const noexcept { return *cache_; }
    const std::shared_ptr<AppSettingsService>& Instellingen() const noexcept { return instellingen_; }
    ISternwaldLogger& Log() const noexcept { return *logger_; }
    const std::shared_ptr<ISternwaldLogger>& Logger() const noexcept { return logger_; }
    const Bewijs& Kaart() const noexcept { return kaart_; }

private:
    // The construction's steps.
    void BepaalSekte(const Radix& radix);
    void MaakCommandos();
    void VolgWijzigingen();

    void MeldBerekenFout(std::exception_ptr fout);
    void PasInstellingenToe(const HeersersInstellingen& h);
    void LaadInstellingenVanAppSettings(const HeersersInstellingen& h);
    void HerberekenEnUpdatePreset(Mutator mutator);
    void ZetPreset(HeersersPresetNaam preset);
    void PasPresetToe(const HeersersInstellingen& h, HeersersPresetNaam preset);
    void ZetPresetNamen();
    void SchrijfWachtende();
    void OnInstellingenGewijzigd();

    std::string sleutel_;
    Bewijs kaart_;
    Lijst<PuntPositie> posities_;
    Lijst<HuisCusp> huizen_;
    std::optional<KaartHorizon> horizon_;
    std::shared_ptr<IPlaneetPatroonAnalyzer> analyzer_;
    ChartStateCache* cache_;
    std::shared_ptr<AppSettingsService> instellingen_;
    std::function<void()> terug_;
    std::function<void(const QString&)> navigeer_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IDialogHost* dialogen_;
    IKlembord* klembord_;
    ITaakUitvoerder& uitvoerder_;
    std::function<DateTimeOffset()> nu_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    QString naam_;
    ChartType kaartType_ = ChartType::Geboortekaart;
    bool heeftKaartOverride_ = false;
    bool tijdOnbekend_ = false;
    bool isDagKaart_ = false;
    bool sectOnbekend_ = true;
    bool isDagVoorLoten_ = false;
    HouseSystem huisSysteemBijOpenen_ = HouseSystem::Placidus;
    bool geinitialiseerd_ = false;

    int actieveTabIndex_ = 0;
    bool moderneHeersers_ = false;
    bool buitenplaneten_ = false;
    bool ptolemaeischeTermen_ = false;
    DecanatenSysteem decanaten_ = DecanatenSysteem::Klassiek;
    HuisHeatMapModus heatMap_ = HuisHeatMapModus::Geen;
    HierarchieLensModus lens_;
    std::optional<HouseSystem> aanbevolenHuisSysteem_;
    HeersersPresetNaam preset_ = HeersersPresetNaam::Aangepast;
    std::vector<AangepastPreset> presets_;
    WaardeLijst* persoonlijkePresets_;
    HierarchieDataPtr hierarchie_;
    HuisIntensiteitenPtr intensiteiten_;

    QDate referentieDatum_;
    QTimer referentieTimer_;
    QVariantMap stromingsgeschiedenis_;

    Command* terugCommand_;
    Command* resetCommand_;
    Command* kopieerCommand_;
    Command* navigeerCommand_;
    Command* laadPresetCommand_;
    Command* laadPersoonlijkeCommand_;
    Command* verwijderCommand_;
    Command* hernoemCommand_;
    Command* slaOpCommand_;
    Command* pasHuisSysteemToeCommand_;

    std::vector<Mutator> wachtend_;
    // The changes of the write under way, and which write that is.
    std::vector<Mutator> schrijvend_;
    std::uint64_t schrijfnummer_ = 0;
    std::shared_ptr<bool> levend_;
    std::int64_t instellingenAbonnement_ = 0;
    QMetaObject::Connection planeetVerbinding_;

    // Last, so they go first: nothing they still deliver reaches the members above.
    AchtergrondStappen stappen_;
    SchrijfWachtrij opslag_;
    AchtergrondTaak taak_;
};

} // namespace vdv
