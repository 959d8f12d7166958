#pragma once

// The horary screen: the judgement of a horary chart for one chosen house of the quesited.
// Beside the wheel it shows the question, the radicality checks, the significators with
// their dignities, the aspects and lights of perfection, the receptions, the judgement
// (verdict, score, testimonies for and against, explanatory sections), the fixed stars on
// the significators and the Part of Fortune, with the options of the method, the tradition
// of each lot and an education panel.
//
// All judging is the horary service's; the screen chooses its inputs (the house, the
// options, the aspects of the orb strategy, the lot traditions), runs it on the worker pool
// through the kit's newest-wins runner, and turns its analysis and judgement into rows.
// Every result field is cleared when a run starts, so a failed run never leaves the
// previous verdict on screen; a failure (a point without a valid position among them) is
// logged at error level with "[Uurhoek]" and shown in the error line. Only the current run
// clears the busy flag.
//
// The moiety strategy's aspects are computed from the aspect settings of the moment and
// kept per orb column together with the configuration they came from: a change of the
// aspect settings computes them anew.
//
// The lot traditions are the settings' "uurhoekLoten": a choice applies at once, reruns the
// analysis and is saved in the background; a failed save is logged as a warning and the
// choice stays in effect on this screen.

#include "core/base/Lijst.h"
#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/enums/ArabischLotSoort.h"
#include "core/enums/LotTraditie.h"
#include "core/enums/VerdictSoort.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/AspectConfiguration.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/models/uurhoek/UurhoekAnalyse.h"
#include "core/models/uurhoek/UurhoekAnalyseOpties.h"
#include "core/models/uurhoek/UurhoekOordeel.h"
#include "core/settings/HeersersInstellingen.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "services/uurhoek/IUurhoekOordeelStrings.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class AppSettingsService;
class Command;
class IAspectEngine;
class ISternwaldLogger;
class ITaakUitvoerder;
class ITimezoneService;
class IUurhoekAnalyseService;
class ObjectLijst;
class ServiceContainer;
class WaardeLijst;
struct BeveiligingsDiensten;

// One switch of the horary method: its text and explanation in the current language and
// whether it is on. Turning it changes the options and reruns the analysis.
class UurhoekOptie : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An option belongs to the horary screen.")
    Q_PROPERTY(QString sleutel READ Sleutel CONSTANT)
    Q_PROPERTY(QString tekst READ Tekst NOTIFY tekstChanged)
    Q_PROPERTY(QString uitleg READ Uitleg NOTIFY tekstChanged)
    Q_PROPERTY(bool aan READ Aan WRITE SetAan NOTIFY aanChanged)

public:
    using TekstLid = std::string_view (AppTekstLeden::*)() const;

    UurhoekOptie(QString sleutel, TekstLid tekst, TekstLid uitleg, std::function<bool()> lees,
                 std::function<void(bool)> schrijf, QObject* ouder);

    QString Sleutel() const { return sleutel_; }
    QString Tekst() const;
    QString Uitleg() const;
    bool Aan() const { return lees_(); }
    void SetAan(bool aan);
    // Tells the layout that the value or the texts may have changed.
    void Ververs();

signals:
    void tekstChanged();
    void aanChanged();

private:
    QString sleutel_;
    TekstLid tekst_;
    TekstLid uitleg_;
    std::function<bool()> lees_;
    std::function<void(bool)> schrijf_;
};

// One formula tradition a lot may be computed after: its name and its formula with source.
struct LotTraditieOptie {
    LotTraditie Traditie = LotTraditie::ArabischLatijns;
    QString Label;
    QString Uitleg;
    bool operator==(const LotTraditieOptie&) const = default;
};

// The tradition choice of one lot. A choice the user makes calls back (lot, tradition);
// the preselection at construction does not.
class LotTraditieRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A lot row belongs to the horary screen.")
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QStringList opties READ OptieLabels CONSTANT)
    Q_PROPERTY(QStringList optieUitleg READ OptieUitleg CONSTANT)
    Q_PROPERTY(int gekozenIndex READ GekozenIndex WRITE SetGekozenIndex NOTIFY gekozenChanged)
    Q_PROPERTY(QString uitleg READ Uitleg NOTIFY gekozenChanged)

public:
    using Terugmelding = std::function<void(ArabischLotSoort lot, LotTraditie traditie)>;

    LotTraditieRij(ArabischLotSoort lot, QString naam, std::vector<LotTraditieOptie> opties, LotTraditie voorkeuze,
                   Terugmelding terug, QObject* ouder);

    ArabischLotSoort Lot() const noexcept { return lot_; }
    QString Naam() const { return naam_; }
    const std::vector<LotTraditieOptie>& Opties() const noexcept { return opties_; }
    QStringList OptieLabels() const;
    QStringList OptieUitleg() const;
    int GekozenIndex() const noexcept { return gekozen_; }
    // Another index within the options chooses it; anything else changes nothing.
    void SetGekozenIndex(int index);
    std::optional<LotTraditie> Gekozen() const;
    QString Uitleg() const;

signals:
    void gekozenChanged();

private:
    ArabischLotSoort lot_;
    QString naam_;
    std::vector<LotTraditieOptie> opties_;
    int gekozen_ = -1;
    Terugmelding terug_;
};

class UurhoekAnalyseViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The horary screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString vraag READ Vraag NOTIFY tekstenChanged)
    Q_PROPERTY(QString datumTijdPlaats READ DatumTijdPlaats NOTIFY tekstenChanged)
    Q_PROPERTY(bool toonAanbevolenHuisSysteemHint READ ToonAanbevolenHuisSysteemHint NOTIFY huisSysteemHintChanged)
    Q_PROPERTY(QString aanbevolenHuisSysteemHintTekst READ AanbevolenHuisSysteemHintTekst NOTIFY huisSysteemHintChanged)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)

    // The house of the quesited: the twelve labelled houses, the chosen one by index (0 is
    // the 1st house).
    Q_PROPERTY(QStringList huisOpties READ HuisOpties NOTIFY tekstenChanged)
    Q_PROPERTY(int geselecteerdHuisIndex READ GeselecteerdHuisIndex WRITE SetGeselecteerdHuisIndex NOTIFY
                   geselecteerdHuisChanged)
    // The house the quesited is counted from: "none (radical)", then houses 2 to 12.
    Q_PROPERTY(QStringList afgeleidVanafOpties READ AfgeleidVanafOpties NOTIFY tekstenChanged)
    Q_PROPERTY(int afgeleidVanafIndex READ AfgeleidVanafIndex WRITE SetAfgeleidVanafIndex NOTIFY afgeleidVanafChanged)

    // UurhoekOptie each: the nine modern extensions; the classical refinements before the
    // moiety switch and the three after the moiety columns.
    Q_PROPERTY(vdv::ObjectLijst* moderneOpties READ ModerneOpties CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* klassiekeOpties READ KlassiekeOpties CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* klassiekeOptiesNaMoiety READ KlassiekeOptiesNaMoiety CONSTANT)
    Q_PROPERTY(bool gebruikMoietyOrb READ GebruikMoietyOrb WRITE SetGebruikMoietyOrb NOTIFY orbStrategieChanged)
    Q_PROPERTY(
        bool gebruikVazudEigenKolom READ GebruikVazudEigenKolom WRITE SetGebruikVazudEigenKolom NOTIFY orbKolomChanged)
    Q_PROPERTY(bool gebruikAndereKolom READ GebruikAndereKolom WRITE SetGebruikAndereKolom NOTIFY orbKolomChanged)
    Q_PROPERTY(bool toonVasteSterren READ ToonVasteSterren WRITE SetToonVasteSterren NOTIFY toonVasteSterrenChanged)
    // LotTraditieRij each.
    Q_PROPERTY(vdv::ObjectLijst* lotTraditieRijen READ LotTraditieRijen CONSTANT)

    // The results; every one empty (the colour grey) while a run computes and after a failure.
    Q_PROPERTY(vdv::WaardeLijst* radicaliteitItems READ RadicaliteitItems CONSTANT)
    Q_PROPERTY(bool heeftResultaat READ HeeftResultaat NOTIFY resultaatChanged)
    Q_PROPERTY(bool isRadicaal READ IsRadicaal NOTIFY resultaatChanged)
    Q_PROPERTY(QString radicaalTekst READ RadicaalTekst NOTIFY resultaatChanged)
    Q_PROPERTY(vdv::WaardeLijst* significatorItems READ SignificatorItems CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* perfectieItems READ PerfectieItems CONSTANT)
    Q_PROPERTY(bool heeftPerfectie READ HeeftPerfectie NOTIFY resultaatChanged)
    // A result without any aspect between the significators (its other indications may be
    // listed all the same).
    Q_PROPERTY(bool geenSignificatorAspecten READ GeenSignificatorAspecten NOTIFY resultaatChanged)
    Q_PROPERTY(QString perfectieTekst READ PerfectieTekst NOTIFY resultaatChanged)
    Q_PROPERTY(QStringList uurhoekReceptieRijen READ UurhoekReceptieRijen NOTIFY resultaatChanged)
    Q_PROPERTY(bool heeftUurhoekRecepties READ HeeftUurhoekRecepties NOTIFY resultaatChanged)
    Q_PROPERTY(vdv::WaardeLijst* vasteSterItems READ VasteSterItems CONSTANT)
    Q_PROPERTY(QString timingTekst READ TimingTekst NOTIFY resultaatChanged)
    Q_PROPERTY(QString gevraagdeHuisTekenTekst READ GevraagdeHuisTekenTekst NOTIFY resultaatChanged)
    Q_PROPERTY(QString parsFortunaeInfo READ ParsFortunaeInfo NOTIFY resultaatChanged)
    Q_PROPERTY(QString oordeelVerdict READ OordeelVerdict NOTIFY resultaatChanged)
    // Why the verdict reads as it does where the weight does not tell it (no perfection).
    Q_PROPERTY(QString oordeelReden READ OordeelReden NOTIFY resultaatChanged)
    Q_PROPERTY(QString oordeelScoreTekst READ OordeelScoreTekst NOTIFY resultaatChanged)
    Q_PROPERTY(QString oordeelVerdictKleur READ OordeelVerdictKleur NOTIFY resultaatChanged)
    Q_PROPERTY(QString oordeelScoreKleur READ OordeelScoreKleur NOTIFY resultaatChanged)
    Q_PROPERTY(vdv::WaardeLijst* oordeelVoorItems READ OordeelVoorItems CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* oordeelTegenItems READ OordeelTegenItems CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* oordeelSecties READ OordeelSecties CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieItems CONSTANT)

    Q_PROPERTY(vdv::Command* herberekeningCommand READ HerberekeningCommand CONSTANT)
    Q_PROPERTY(vdv::Command* pasAanbevolenHuisSysteemToeCommand READ PasAanbevolenHuisSysteemToeCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    // The judgement of one run: the analysis and its written judgement.
    struct Uitslag {
        UurhoekAnalyse Analyse;
        UurhoekOordeel Oordeel;
    };

    struct Diensten {
        std::shared_ptr<IUurhoekAnalyseService> Uurhoek;
        std::shared_ptr<IAspectEngine> Aspecten;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };

    struct Argumenten {
        std::shared_ptr<const Radix> Kaart; // required
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        Lijst<Aspect> Aspecten; // the chart's own, with the user's orbs and the mirror points
        double Asc = 0.0;
        double Mc = 0.0;
        std::function<void()> Terug;
        std::shared_ptr<IUurhoekAnalyseService> Dienst; // required
        ChartRenderDataPtr WielData;                    // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;        // null: the defaults
        double ZodiacOffset = 0.0;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        std::optional<double> AyanamsaGraden; // none: 0
        std::optional<std::string> Naam;      // none: the chart's label
        std::shared_ptr<ISternwaldLogger> Logger;
        std::optional<HeersersInstellingen> Heerschap; // the initial options
        std::optional<double> SyzygyLengte;
        std::map<std::string, double> Sterren;
        std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> DagMomenten;
        std::optional<double> Obliquiteit;
        std::shared_ptr<AppSettingsService> Instellingen; // none: no hint, no moiety aspects, nothing saved
        std::shared_ptr<IAspectEngine> AspectEngine;      // none: no moiety aspects
        std::shared_ptr<ITimezoneService> Tijdzones;      // none: the program's
    };

    // Builds the screen, takes its initial options from the rulership settings and starts
    // the first analysis, of the 7th house.
    static std::shared_ptr<UurhoekAnalyseViewModel> Maak(Argumenten a, ITaakUitvoerder& uitvoerder);

    // Gathers the fixed stars, the planetary-day moments, the true obliquity, the ayanamsa
    // and the pre-natal syzygy of the chart in the background (each failure logged, the
    // screen opens without that input) and shows the screen.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    UurhoekAnalyseViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~UurhoekAnalyseViewModel() override;

    using LocalizedViewModel::Dispose;

    // One analysis of the house (1..12) with the options of the moment.
    void VoerAnalyseUit(int huis);
    // The result lists and texts emptied, the colour grey.
    void WisAnalyseResultaten();

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString Vraag() const;
    QString DatumTijdPlaats() const;
    bool ToonAanbevolenHuisSysteemHint() const;
    QString AanbevolenHuisSysteemHintTekst() const;
    std::optional<HouseSystem> AanbevolenHuisSysteem() const { return aanbevolenHuisSysteem_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    bool IsBezig() const noexcept { return taak_.IsBezig(); }

    QStringList HuisOpties() const;
    int GeselecteerdHuisIndex() const noexcept { return huis_ - 1; }
    void SetGeselecteerdHuisIndex(int index);
    int GeselecteerdHuis() const noexcept { return huis_; }
    QStringList AfgeleidVanafOpties() const;
    int AfgeleidVanafIndex() const noexcept { return afgeleidVanaf_ - 1; }
    void SetAfgeleidVanafIndex(int index);

    ObjectLijst* ModerneOpties() const noexcept { return moderneOpties_; }
    ObjectLijst* KlassiekeOpties() const noexcept { return klassiekeOpties_; }
    ObjectLijst* KlassiekeOptiesNaMoiety() const noexcept { return klassiekeOptiesNa_; }
    // The options of the next run (the derived-from house and the lot traditions included).
    UurhoekAnalyseOpties Opties() const;
    // A switch of the options record by its field; a change reruns the analysis.
    void ZetOptie(bool UurhoekAnalyseOpties::*veld, bool aan);
    bool GebruikMoietyOrb() const noexcept { return opties_.OrbStrategie == AspectOrbStrategie::MoietyVazud; }
    void SetGebruikMoietyOrb(bool aan);
    bool GebruikVazudEigenKolom() const noexcept { return opties_.VazudOrbKolom == VazudOrbKolom::VazudEigen; }
    void SetGebruikVazudEigenKolom(bool aan);
    bool GebruikAndereKolom() const noexcept { return opties_.VazudOrbKolom == VazudOrbKolom::VolgensAnderen; }
    void SetGebruikAndereKolom(bool aan);
    bool GebruikVazudParsFortunae() const noexcept { return vazudParsFortunae_; }
    void SetGebruikVazudParsFortunae(bool aan);
    bool ToonVasteSterren() const noexcept { return toonVasteSterren_; }
    void SetToonVasteSterren(bool aan);
    ObjectLijst* LotTraditieRijen() const noexcept { return lotRijen_; }
    const UurhoekLotTradities& LotTradities() const noexcept { return lotTradities_; }

    // The aspects the next run judges: the chart's own, or the moiety strategy's for the
    // chosen column (from the aspect settings of this moment).
    std::vector<Aspect> AspectenVoorHuidigeStrategie();
    // How often the moiety aspects were computed (each is one pass or two of the engine).
    int MoietyBerekeningen() const noexcept { return moietyBerekeningen_; }

    WaardeLijst* RadicaliteitItems() const noexcept { return radicaliteit_; }
    bool HeeftResultaat() const noexcept { return uitslag_.has_value(); }
    const std::optional<Uitslag>& HuidigeUitslag() const noexcept { return uitslag_; }
    bool IsRadicaal() const;
    QString RadicaalTekst() const;
    WaardeLijst* SignificatorItems() const noexcept { return significatoren_; }
    WaardeLijst* PerfectieItems() const noexcept { return perfectie_; }
    bool HeeftPerfectie() const;
    bool GeenSignificatorAspecten() const { return uitslag_ && uitslag_->Analyse.Aspecten.empty(); }
    QString PerfectieTekst() const { return perfectieTekst_; }
    QStringList UurhoekReceptieRijen() const { return recepties_; }
    bool HeeftUurhoekRecepties() const { return !recepties_.isEmpty(); }
    WaardeLijst* VasteSterItems() const noexcept { return vasteSterren_; }
    QString TimingTekst() const { return timingTekst_; }
    QString GevraagdeHuisTekenTekst() const { return huisTekenTekst_; }
    QString ParsFortunaeInfo() const { return fortuinTekst_; }
    QString OordeelVerdict() const;
    QString OordeelReden() const;
    QString OordeelScoreTekst() const;
    QString OordeelVerdictKleur() const;
    // The badge of the total weight: green above 0, red below, grey at 0, whatever the verdict.
    QString OordeelScoreKleur() const;
    WaardeLijst* OordeelVoorItems() const noexcept { return voor_; }
    WaardeLijst* OordeelTegenItems() const noexcept { return tegen_; }
    ObjectLijst* OordeelSecties() const noexcept { return secties_; }
    ObjectLijst* EducatieItems() const noexcept { return educatie_; }

    Command* HerberekeningCommand() const noexcept { return herbereken_; }
    Command* PasAanbevolenHuisSysteemToeCommand() const noexcept { return pasHuisSysteemToe_; }
    Command* TerugCommand() const noexcept { return terug_; }

    static QString VerdictKleur(VerdictSoort soort);
    // The label of a significator's role in the current language.
    static QString RolLabel(const SignificatorInfo& sig, const IAppStrings& t);
    static QString ReceptieTypeLabel(ReceptieType type, const IAppStrings& t);
    // The judgement wording of a language code: "en", "de", "fr", anything else Dutch.
    static std::shared_ptr<const IUurhoekOordeelStrings> OordeelStringsVoor(std::string_view taalCode);

signals:
    void tekstenChanged();
    void huisSysteemHintChanged();
    void isBezigChanged();
    void geselecteerdHuisChanged();
    void afgeleidVanafChanged();
    void orbStrategieChanged();
    void orbKolomChanged();
    void toonVasteSterrenChanged();
    void resultaatChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    void MaakOpties();
    void HerberekeningBijToggle();
    void ToonUitslag();
    void Mislukt(std::exception_ptr fout);
    void VulEducatieIn();
    std::vector<Aspect> BouwMoietyAspecten(VazudOrbKolom kolom, const AspectConfiguration& configuratie);
    // The lot traditions (UurhoekAnalyseViewModelLoten.cpp).
    void LaadLotTradities();
    void BouwLotTraditieRijen();
    void WijzigLotTraditie(std::optional<ArabischLotSoort> lot, LotTraditie traditie);
    void BewaarLotTradities(std::optional<ArabischLotSoort> lot, LotTraditie traditie);
    static QString TraditieNaam(LotTraditie traditie, const IAppStrings& t);
    static QString OptieUitleg(ArabischLotSoort lot, LotTraditie traditie, const IUurhoekOordeelStrings& s,
                               const IAppStrings& t);
    const IUurhoekOordeelStrings& HuidigeOordeelStrings();

    std::shared_ptr<const Radix> kaart_;
    Lijst<PuntPositie> posities_;
    Lijst<HuisCusp> huizen_;
    Lijst<Aspect> aspecten_;
    double asc_ = 0.0;
    double mc_ = 0.0;
    std::function<void()> terugActie_;
    std::shared_ptr<IUurhoekAnalyseService> dienst_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    double zodiacOffset_ = 0.0;
    ZodiacSystem zodiac_ = ZodiacSystem::Tropisch;
    double ayanamsa_ = 0.0;
    QString naam_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::optional<double> syzygy_;
    std::map<std::string, double> sterren_;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> dagMomenten_;
    std::optional<double> obliquiteit_;
    std::shared_ptr<AppSettingsService> instellingen_;
    std::shared_ptr<IAspectEngine> aspectEngine_;
    std::shared_ptr<ITimezoneService> tijdzones_;

    UurhoekAnalyseOpties opties_;
    bool vazudParsFortunae_ = true;
    bool toonVasteSterren_ = false;
    int huis_ = 7;
    int afgeleidVanaf_ = 1;
    bool onderdrukHerberekening_ = false;
    bool laadtLotTradities_ = false;
    UurhoekLotTradities lotTradities_;
    std::optional<HouseSystem> aanbevolenHuisSysteem_;
    std::optional<HouseSystem> huisSysteemBijOpenen_;
    std::int64_t instellingenAbonnement_ = 0;
    std::shared_ptr<bool> levend_ = std::make_shared<bool>(true);

    struct MoietyLijst {
        AspectConfiguration Configuratie;
        std::vector<Aspect> Aspecten;
    };
    std::map<VazudOrbKolom, MoietyLijst> moietyCache_;
    int moietyBerekeningen_ = 0;

    std::shared_ptr<const IUurhoekOordeelStrings> oordeelStrings_;
    std::string oordeelTaal_;

    std::optional<Uitslag> uitslag_;
    QString perfectieTekst_;
    QStringList recepties_;
    QString timingTekst_;
    QString huisTekenTekst_;
    QString fortuinTekst_;

    ObjectLijst* moderneOpties_;
    ObjectLijst* klassiekeOpties_;
    ObjectLijst* klassiekeOptiesNa_;
    ObjectLijst* lotRijen_;
    WaardeLijst* radicaliteit_;
    WaardeLijst* significatoren_;
    WaardeLijst* perfectie_;
    WaardeLijst* vasteSterren_;
    WaardeLijst* voor_;
    WaardeLijst* tegen_;
    ObjectLijst* secties_;
    ObjectLijst* educatie_;
    Command* herbereken_ = nullptr;
    Command* pasHuisSysteemToe_ = nullptr;
    Command* terug_ = nullptr;

    // Last, so they go first: nothing they still deliver reaches the members above.
    AchtergrondStappen stappen_;
    AchtergrondTaak taak_;
};

} // namespace vdv
