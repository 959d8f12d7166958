#pragma once

// The life-line screen of the active chart: the great milestones of the life up to a chosen
// age (20 to 120 years in steps of 5, 90 at first), sorted by date, one row each (date, age,
// kind in its colour, theme, label), the legend of the date marks, the table as plain text
// for the clipboard, and twelve explanations.
//
// What is computed is kept in five blocks (the core cycles, the nodal cycle, the progressed
// lunation, the solar and lunar returns, the firdaria), each for the zodiac of the settings,
// its own options and the horizon it was computed for. A run asks the engine, in one call,
// only for the blocks whose kept result does not cover the inputs: lowering the age or
// switching the language computes nothing, switching one option recomputes only its block.
// The rows show the kept blocks at once and the milestones of the running call as each of
// its families ends, so the first rows are there before the search is done.
//
// Every change of an option starts a new run, which stops the one under way; a stopped or
// superseded run publishes nothing (its milestones do not stay in the rows, nothing is kept).
// A failure is logged with "[Levenslijn]" at error level and shown in the error line as a
// text of the catalogue ("the life line could not be computed"; for a composite chart the
// two reasons it cannot carry one); the rows of the failed run go. Natal points the
// ephemeris could not give are named in `ontbrekendMelding`: their milestones are left out.
//
// The node preference (mean or true node) is the one option kept in the settings.

#include "core/enums/Ayanamsa.h"
#include "core/enums/ChartType.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/technieken/LevenslijnMijlpaal.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/levenslijn/LevenslijnRij.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class AppSettingsService;
class AstrologischeLevenslijn;
class Command;
class IKlembord;
class ObjectLijst;
class ServiceContainer;
class WaardeLijst;

class LevenslijnViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The life-line screen is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_MOC_INCLUDE("desktop/kit/WaardeLijst.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString horoscooptypeRegel READ HoroscooptypeRegel NOTIFY tekstenChanged)
    Q_PROPERTY(QString geboorteDatum READ GeboorteDatum NOTIFY tekstenChanged)
    Q_PROPERTY(int aantalJaren READ AantalJaren WRITE SetAantalJaren NOTIFY optiesChanged)
    Q_PROPERTY(int minJaren READ MinJaren CONSTANT)
    Q_PROPERTY(int maxJaren READ MaxJaren CONSTANT)
    Q_PROPERTY(int stapJaren READ StapJaren CONSTANT)
    Q_PROPERTY(bool toonProgNieuweEMaan READ ToonProgNieuweEMaan WRITE SetToonProgNieuweEMaan NOTIFY optiesChanged)
    Q_PROPERTY(bool toonProgVierkanten READ ToonProgVierkanten WRITE SetToonProgVierkanten NOTIFY optiesChanged)
    Q_PROPERTY(bool toonZonneReturns READ ToonZonneReturns WRITE SetToonZonneReturns NOTIFY optiesChanged)
    Q_PROPERTY(bool toonMaanReturns READ ToonMaanReturns WRITE SetToonMaanReturns NOTIFY optiesChanged)
    Q_PROPERTY(bool toonFirdaria READ ToonFirdaria WRITE SetToonFirdaria NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikWareKnoop READ GebruikWareKnoop WRITE SetGebruikWareKnoop NOTIFY optiesChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(QString ontbrekendMelding READ OntbrekendMelding NOTIFY statusTekstChanged)
    // LevenslijnRij rows in date order.
    Q_PROPERTY(vdv::WaardeLijst* mijlpalen READ Mijlpalen CONSTANT)
    Q_PROPERTY(bool heeftGeschatteRijen READ HeeftGeschatteRijen NOTIFY rijenChanged)
    Q_PROPERTY(bool heeftMeerdereDoorgangenRijen READ HeeftMeerdereDoorgangenRijen NOTIFY rijenChanged)
    Q_PROPERTY(bool heeftOngeteldeTypen READ HeeftOngeteldeTypen NOTIFY rijenChanged)
    // The distinct type names and themes of the rows, for the widths of their columns.
    Q_PROPERTY(QStringList typeTeksten READ TypeTeksten NOTIFY kolomTekstenChanged)
    Q_PROPERTY(QStringList themaTeksten READ ThemaTeksten NOTIFY kolomTekstenChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieItems CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* berekenCommand READ BerekenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    static constexpr int StandaardJaren = 90;
    static constexpr int MinimumJaren = 20;
    static constexpr int MaximumJaren = 120;
    static constexpr int JarenStap = 5;
    // The milestones a run reports on its way are shown together at most this often, so that
    // a family ending right after another does not rebuild the list twice.
    static constexpr int TussenstandMs = 120;

    // The five blocks of kept results.
    enum class Blok { Kern, Nodaal, ProgMaan, ZonneMaan, Firdaria };
    static constexpr std::size_t AantalBlokken = 5;
    static Blok BlokVan(MijlpaalType type) noexcept;

    // What the screen shows in its status line or error line, kept as a kind and rendered
    // in the language of the moment.
    enum class StatusSoort {
        Geen,
        Berekenen,
        Gekopieerd,
        KlembordNietBeschikbaar,
        Klaar,
        NietBeschikbaarComposiet,
        NietBeschikbaarOudComposiet,
        Mislukt
    };

    struct Argumenten {
        Bewijs Kaart;                                              // required, with its chart
        std::shared_ptr<const AstrologischeLevenslijn> Levenslijn; // required
        std::function<void()> Sluiten;
        std::optional<std::string> Naam;                  // none: the chart's label
        std::shared_ptr<ISternwaldLogger> Logger;         // null: none
        std::shared_ptr<AppSettingsService> Instellingen; // null: tropical, mean node, nothing saved
        std::shared_ptr<ITimezoneService> Tijdzones;      // null: the program's
        int MaxParallelisme = -1;                         // of the engine's searches
        IKlembord* Klembord = nullptr;                    // null: the system clipboard
    };

    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<ISternwaldLogger> Logger;
        std::shared_ptr<AppSettingsService> Instellingen;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // The screen of the opening's chart; its first run starts once it is shown (Laden), and
    // Laden ends without an error when the run failed (the screen shows the failure itself).
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    static void Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // No chart fails with ArgumentNullFout "kaart", no engine with "levenslijn". Nothing is
    // computed until Bereken.
    LevenslijnViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~LevenslijnViewModel() override;

    using LocalizedViewModel::Dispose;

    // One run for the present inputs; `klaar` once the screen is at rest (with the error of
    // a failed run).
    void Bereken(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    void VulRapportSectie(RapportSectieRijen& rijen) const override;
    QString Naam() const { return naam_; }
    // "Chart type: Natal", the kind of chart (not its label) with the colon of the language.
    QString HoroscooptypeRegel() const;
    QString GeboorteDatum() const;
    // The moment the ages count from.
    const DateTimeOffset& Geboorte() const noexcept { return geboorte_; }

    int AantalJaren() const noexcept { return aantalJaren_; }
    void SetAantalJaren(int jaren);
    int MinJaren() const noexcept { return MinimumJaren; }
    int MaxJaren() const noexcept { return MaximumJaren; }
    int StapJaren() const noexcept { return JarenStap; }
    bool ToonProgNieuweEMaan() const noexcept { return progNieuweMaan_; }
    void SetToonProgNieuweEMaan(bool aan);
    bool ToonProgVierkanten() const noexcept { return progVierkanten_; }
    void SetToonProgVierkanten(bool aan);
    bool ToonZonneReturns() const noexcept { return zonneReturns_; }
    void SetToonZonneReturns(bool aan);
    bool ToonMaanReturns() const noexcept { return maanReturns_; }
    void SetToonMaanReturns(bool aan);
    bool ToonFirdaria() const noexcept { return firdaria_; }
    void SetToonFirdaria(bool aan);
    bool GebruikWareKnoop() const noexcept { return wareKnoop_; }
    void SetGebruikWareKnoop(bool aan);

    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    QString StatusTekst() const;
    StatusSoort Status() const noexcept { return status_; }
    QString OntbrekendMelding() const;

    WaardeLijst* Mijlpalen() const noexcept { return mijlpalen_; }
    std::vector<LevenslijnRij> Rijen() const;
    // The milestones the rows were made from, in their order.
    const std::vector<LevenslijnMijlpaal>& Laatste() const noexcept { return laatste_; }
    bool HeeftGeschatteRijen() const noexcept { return heeftGeschat_; }
    bool HeeftMeerdereDoorgangenRijen() const noexcept { return heeftMeerdere_; }
    bool HeeftOngeteldeTypen() const noexcept { return heeftOngeteld_; }
    const QStringList& TypeTeksten() const noexcept { return typeTeksten_; }
    const QStringList& ThemaTeksten() const noexcept { return themaTeksten_; }
    ObjectLijst* EducatieItems() const noexcept { return educatie_; }
    // The engine calls made so far (one per run that needed a block), for tests.
    int AantalBerekeningen() const noexcept { return berekeningen_; }

    Command* TerugCommand() const noexcept { return terug_; }
    Command* BerekenCommand() const noexcept { return bereken_; }
    Command* KopieerCommand() const noexcept { return kopieer_; }

    // The table as fixed-width text: the header, a line per row, and after an empty line the
    // legend lines of the marks that occur.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void tekstenChanged();
    void optiesChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void rijenChanged();
    void kolomTekstenChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // The inputs of one block's kept result: the zodiac and the block's two switches.
    struct Sleutel {
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        vdv::Ayanamsa Ayanamsa = vdv::Ayanamsa::Lahiri;
        double ZodiacOffset = 0.0;
        bool A = false;
        bool B = false;
        bool operator==(const Sleutel& ander) const noexcept;
    };
    struct BlokCache {
        std::optional<Sleutel> SleutelWaarde;
        int HoogsteHorizon = 0;
        std::optional<std::vector<LevenslijnMijlpaal>> Resultaat;
        bool IsGeldigVoor(const Sleutel& sleutel, int horizon) const;
    };
    struct Uitslag {
        std::vector<LevenslijnMijlpaal> Mijlpalen;
        std::vector<AstroPoint> Ontbrekend;
    };

    std::array<Sleutel, AantalBlokken> Sleutels() const;
    void StartRun();
    // The rows from the kept blocks (those not being computed when `lopend` is set) and the
    // milestones the run has reported so far.
    void ToonRijen(const std::array<bool, AantalBlokken>* nodig);
    void ZetRijen(std::vector<LevenslijnMijlpaal> mijlpalen);
    void Mislukt(std::exception_ptr fout);
    void ZetStatus(StatusSoort soort, int aantal = 0);
    static bool IsFoutSoort(StatusSoort soort) noexcept;
    QString Tekst(StatusSoort soort) const;
    void VulEducatie();
    void BewaarKnoopVoorkeur(bool ware);
    DateTimeOffset Grens() const;

    Bewijs kaart_;
    std::shared_ptr<const Radix> radix_;
    std::shared_ptr<const AstrologischeLevenslijn> levenslijn_;
    std::function<void()> sluiten_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::shared_ptr<AppSettingsService> instellingen_;
    KaartTijdzone zone_;
    int maxParallelisme_;
    IKlembord* klembord_;
    QString naam_;
    ChartType kaartType_ = ChartType::Geboortekaart;
    DateTimeOffset geboorte_;

    int aantalJaren_ = StandaardJaren;
    bool progNieuweMaan_ = true;
    bool progVierkanten_ = false;
    bool zonneReturns_ = false;
    bool maanReturns_ = false;
    bool firdaria_ = false;
    bool wareKnoop_ = false;

    std::array<BlokCache, AantalBlokken> caches_;
    std::vector<LevenslijnMijlpaal> lopend_;        // reported by the running call so far
    std::array<bool, AantalBlokken> lopendNodig_{}; // the blocks it computes
    std::vector<LevenslijnMijlpaal> laatste_;
    std::vector<AstroPoint> ontbrekend_;
    StatusSoort status_ = StatusSoort::Geen;
    // The text of a failed run of a kind the user can meet, shown in place of the general one.
    std::optional<FoutTekst> statusFout_;
    int statusAantal_ = 0;
    bool heeftGeschat_ = false;
    bool heeftMeerdere_ = false;
    bool heeftOngeteld_ = false;
    int berekeningen_ = 0;
    QStringList typeTeksten_;
    QStringList themaTeksten_;

    WaardeLijst* mijlpalen_ = nullptr;
    ObjectLijst* educatie_ = nullptr;
    Command* terug_ = nullptr;
    Command* bereken_ = nullptr;
    Command* kopieer_ = nullptr;
    QTimer* tussenstand_ = nullptr;
    AchtergrondTaak taak_;
    AchtergrondStappen opslaan_;
};

} // namespace vdv
