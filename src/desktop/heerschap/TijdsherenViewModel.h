#pragma once

// The time-lords screen of the active chart, for one chosen day (the simulation date): the
// Hellenistic house rulers with the sect of each ruler, the sect of the chart and of each
// planet, bonification and maltreatment, the spear-bearers, the profections of year, month
// and day, the chronocrators at birth and on the day, the triplicity lords, zodiacal
// releasing on three levels with the drill-down from a chosen period, the ages of man, the
// firdaria, the decennials and the quarters of the Moon.
//
// Everything is computed on the worker pool by the base's newest-wins runner (the sunrises
// of the chronocrators included: the birth day's once per screen, the chosen day's at every
// run); the rows are made on the user-interface thread from the current texts and swapped
// in whole. Without the sect (no Sun or no Ascendant) the sect, bonification, triplicity,
// releasing, firdaria and decennials stay empty. A failed run is logged as
// "[Tijdsheren] HerberekenAsync mislukt" and shown in the error line.
//
// The options, with the switches of the period lists, are the base's
// (`TijdsherenOptiesViewModel`); one run is `TijdsherenBerekening` (services), the releasing
// drill-down `TijdsherenZrNiveaus`.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/technieken/LevensduurResultaat.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "core/models/technieken/ZRPeriode.h"
#include "desktop/controls/ZRPerioden.h"
#include "desktop/heerschap/TijdsherenOptiesViewModel.h"
#include "desktop/heerschap/TijdsherenRijen.h"
#include "desktop/heerschap/TijdsherenZrNiveaus.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/tijdsheren/SectAggregaat.h"
#include "services/tijdsheren/TijdsherenBerekening.h"

#include <QDate>
#include <QDateTime>
#include <QTimer>

namespace vdv {

class EducatieNiveaus;
class IEphemerisService;
class KlassiekeInterpretatieService;

class TijdsherenViewModel : public vdv::TijdsherenOptiesViewModel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The time-lords screen is opened by the main window.")

    // The chosen day, a date of the chart's zone; today there at first.
    Q_PROPERTY(QDate simulatieDatum READ SimulatieDatum WRITE SetSimulatieDatum NOTIFY simulatieDatumChanged)
    Q_PROPERTY(bool heeftSimulatieDatum READ HeeftSimulatieDatum NOTIFY simulatieDatumChanged)
    // The moment the techniques are worked for, in universal time (the releasing timeline marks it).
    Q_PROPERTY(QDateTime zrReferentieDatum READ ZrReferentieDatum NOTIFY simulatieDatumChanged)
    Q_PROPERTY(vdv::Command* resetSimulatieDatumCommand READ ResetSimulatieDatumCommand CONSTANT)

    // House rulers, sect, bonification, doryphory.
    Q_PROPERTY(vdv::WaardeLijst* huisHeersersHellenistisch READ HuisHeersersHellenistisch CONSTANT)
    Q_PROPERTY(QString sectLightTekst READ SectLightTekst NOTIFY rijenChanged)
    Q_PROPERTY(vdv::WaardeLijst* sectRijen READ SectRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* bonificatieRijen READ BonificatieRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* doryphorieRijen READ DoryphorieRijen CONSTANT)
    // The chart's sect in one number with its counts, while the settings ask for it; empty
    // otherwise and without the sect.
    Q_PROPERTY(QString sectAggregaatTekst READ SectAggregaatTekst NOTIFY sectAggregaatChanged)

    // Profections, chronocrators, triplicity lords.
    Q_PROPERTY(QString profectieLeeftijdsjaar READ ProfectieLeeftijdsjaar NOTIFY rijenChanged)
    Q_PROPERTY(QString profectieHuisJaar READ ProfectieHuisJaar NOTIFY rijenChanged)
    Q_PROPERTY(QString profectieJaarHeerser READ ProfectieJaarHeerser NOTIFY rijenChanged)
    Q_PROPERTY(QString profectieHuisMaand READ ProfectieHuisMaand NOTIFY rijenChanged)
    Q_PROPERTY(QString profectieMaandHeerser READ ProfectieMaandHeerser NOTIFY rijenChanged)
    Q_PROPERTY(QString profectieHuisDag READ ProfectieHuisDag NOTIFY rijenChanged)
    Q_PROPERTY(QString profectieDagHeerser READ ProfectieDagHeerser NOTIFY rijenChanged)
    Q_PROPERTY(bool profectiesIsQuadrant READ ProfectiesIsQuadrant NOTIFY rijenChanged)
    Q_PROPERTY(QString chronoGeboorteTekst READ ChronoGeboorteTekst NOTIFY rijenChanged)
    Q_PROPERTY(QString chronoHuidigTekst READ ChronoHuidigTekst NOTIFY rijenChanged)
    Q_PROPERTY(QString triplPrimairTekst READ TriplPrimairTekst NOTIFY rijenChanged)
    Q_PROPERTY(QString triplSecundairTekst READ TriplSecundairTekst NOTIFY rijenChanged)
    Q_PROPERTY(QString triplPartTekst READ TriplPartTekst NOTIFY rijenChanged)
    Q_PROPERTY(QString triplActieveTekst READ TriplActieveTekst NOTIFY rijenChanged)

    // Zodiacal releasing: the active periods, the first 30 level-1 periods, and the levels
    // below the chosen level-1 and level-2 period (-1: none chosen).
    // The whole releasing timeline for the timeline canvas (null before the first run and
    // without the sect).
    Q_PROPERTY(vdv::ZRPeriodenPtr zrPeriodenRaw READ ZrPeriodenRaw NOTIFY rijenChanged)
    Q_PROPERTY(QString zrActieveL1Tekst READ ZrActieveL1Tekst NOTIFY rijenChanged)
    Q_PROPERTY(QString zrActieveL2Tekst READ ZrActieveL2Tekst NOTIFY rijenChanged)
    Q_PROPERTY(QString zrActieveL3Tekst READ ZrActieveL3Tekst NOTIFY rijenChanged)
    Q_PROPERTY(vdv::WaardeLijst* zrPeriodeRijen READ ZrPeriodeRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* zrL2Rijen READ ZrL2Rijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* zrL3Rijen READ ZrL3Rijen CONSTANT)
    Q_PROPERTY(
        int geselecteerdeL1Index READ GeselecteerdeL1Index WRITE SetGeselecteerdeL1Index NOTIFY zrSelectieChanged)
    Q_PROPERTY(
        int geselecteerdeL2Index READ GeselecteerdeL2Index WRITE SetGeselecteerdeL2Index NOTIFY zrSelectieChanged)
    Q_PROPERTY(QString geselecteerdeL1Interpretatie READ GeselecteerdeL1Interpretatie NOTIFY zrSelectieChanged)
    Q_PROPERTY(bool heeftZRL2 READ HeeftZRL2 NOTIFY zrSelectieChanged)
    Q_PROPERTY(bool heeftZRL3 READ HeeftZRL3 NOTIFY zrSelectieChanged)
    // "L1", "L2", "L3".
    Q_PROPERTY(QStringList zrNiveauLabels READ ZrNiveauLabels NOTIFY tekstenChanged)

    // The period lists.
    Q_PROPERTY(vdv::WaardeLijst* agesOfManRijen READ AgesOfManRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* firdariaRijen READ FirdariaRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* decennialsRijen READ DecennialsRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* kwartaalsRijen READ KwartaalsRijen CONSTANT)
    Q_PROPERTY(QString decennialsMelding READ DecennialsMelding NOTIFY rijenChanged)
    Q_PROPERTY(bool heeftDecennialsMelding READ HeeftDecennialsMelding NOTIFY rijenChanged)

    // Circumambulation (its options are the base's): the hyleg's summary and the periods.
    Q_PROPERTY(QString hylegSuggestie READ HylegSuggestie NOTIFY rijenChanged)
    Q_PROPERTY(vdv::WaardeLijst* circumambulatiePerioden READ CircumambulatiePerioden CONSTANT)

    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

public:
    static constexpr int SimulatieWachtMs = 300;
    static constexpr int ZrRijenMax = TijdsherenZrNiveaus::RijenMax;
    static constexpr int DecennialsRijenMax = 20;

    // The screen's own arguments beside the base's.
    struct Eigen {
        // The current ayanamsa in degrees (none: 0).
        std::function<double()> Ayanamsa;
        // Arc to years of the true solar arc, handed to the circumambulation unchanged.
        std::function<double(double)> PlacidusSleutel;
        // For the sunrises of the chronocrators (none: the calendar day).
        std::shared_ptr<IEphemerisService> Ephemeris;
        // The current moment (none: the system clock).
        std::function<DateTimeOffset()> Nu;
        // The chart's pre-natal syzygy (none: the chart state cache's).
        std::optional<PreNatalSyzygyResultaat> Syzygy;
    };

    TijdsherenViewModel(Argumenten a, Eigen eigen, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~TijdsherenViewModel() override;

    using LocalizedViewModel::Dispose;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // ---- The chosen day (TijdsherenViewModel.cpp)
    QDate SimulatieDatum() const noexcept { return simulatieDatum_; }
    void SetSimulatieDatum(const QDate& datum);
    bool HeeftSimulatieDatum() const;
    QDateTime ZrReferentieDatum() const;
    Command* ResetSimulatieDatumCommand() const noexcept { return resetCommand_; }
    void ResetSimulatieDatum() { SetSimulatieDatum(ZoneVandaag()); }
    // Today's date in the chart's zone.
    QDate ZoneVandaag() const;
    // The moment the techniques use: now when the chosen day is today in the chart's zone,
    // else local noon of that day, in universal time.
    DateTimeOffset HuidigSimulatieMoment() const;

    // ---- House rulers, sect, bonification, doryphory (TijdsherenViewModelUitkomst.cpp)
    WaardeLijst* HuisHeersersHellenistisch() const noexcept { return huisHeersers_; }
    QString SectLightTekst() const { return teksten_.SectLight; }
    WaardeLijst* SectRijen() const noexcept { return sectRijen_; }
    WaardeLijst* BonificatieRijen() const noexcept { return bonificatieRijen_; }
    WaardeLijst* DoryphorieRijen() const noexcept { return doryphorieRijen_; }
    QString SectAggregaatTekst() const;

    // ---- Profections, chronocrators, triplicity lords
    QString ProfectieLeeftijdsjaar() const { return teksten_.Profectie[0]; }
    QString ProfectieHuisJaar() const { return teksten_.Profectie[1]; }
    QString ProfectieJaarHeerser() const { return teksten_.Profectie[2]; }
    QString ProfectieHuisMaand() const { return teksten_.Profectie[3]; }
    QString ProfectieMaandHeerser() const { return teksten_.Profectie[4]; }
    QString ProfectieHuisDag() const { return teksten_.Profectie[5]; }
    QString ProfectieDagHeerser() const { return teksten_.Profectie[6]; }
    bool ProfectiesIsQuadrant() const noexcept { return teksten_.ProfectiesIsQuadrant; }
    QString ChronoGeboorteTekst() const { return teksten_.ChronoGeboorte; }
    QString ChronoHuidigTekst() const { return teksten_.ChronoHuidig; }
    QString TriplPrimairTekst() const { return teksten_.Tripl[0]; }
    QString TriplSecundairTekst() const { return teksten_.Tripl[1]; }
    QString TriplPartTekst() const { return teksten_.Tripl[2]; }
    QString TriplActieveTekst() const { return teksten_.Tripl[3]; }
    // The third of life the triplicity service names, with its bounds in the chosen span.
    QString TriplPeriodeNaam(const std::string& periode) const;

    // ---- Zodiacal releasing (TijdsherenZrNiveaus)
    QString ZrActieveL1Tekst() const { return zr_.Actief(1); }
    QString ZrActieveL2Tekst() const { return zr_.Actief(2); }
    QString ZrActieveL3Tekst() const { return zr_.Actief(3); }
    WaardeLijst* ZrPeriodeRijen() const noexcept { return zr_.L1(); }
    WaardeLijst* ZrL2Rijen() const noexcept { return zr_.L2(); }
    WaardeLijst* ZrL3Rijen() const noexcept { return zr_.L3(); }
    int GeselecteerdeL1Index() const noexcept { return zr_.KeuzeL1(); }
    void SetGeselecteerdeL1Index(int index);
    int GeselecteerdeL2Index() const noexcept { return zr_.KeuzeL2(); }
    void SetGeselecteerdeL2Index(int index);
    QString GeselecteerdeL1Interpretatie() const { return zr_.L1Interpretatie(); }
    bool HeeftZRL2() const;
    bool HeeftZRL3() const;
    QStringList ZrNiveauLabels() const;
    // Sign (ruler) start – end, and "[LB]" in a loosing of the bond; dates of the chart's zone.
    QString FormatZRPeriode(const ZRPeriode& periode) const;
    const ZRPeriodenPtr& ZrPeriodenRaw() const noexcept { return zr_.Tijdlijn(); }

    // ---- The period lists
    WaardeLijst* AgesOfManRijen() const noexcept { return agesOfMan_; }
    WaardeLijst* FirdariaRijen() const noexcept { return firdaria_; }
    WaardeLijst* DecennialsRijen() const noexcept { return decennials_; }
    WaardeLijst* KwartaalsRijen() const noexcept { return kwartalen_; }
    QString DecennialsMelding() const { return teksten_.DecennialsMelding; }
    bool HeeftDecennialsMelding() const { return !teksten_.DecennialsMelding.isEmpty(); }

    // ---- Circumambulation
    QString HylegSuggestie() const { return teksten_.HylegSuggestie; }
    WaardeLijst* CircumambulatiePerioden() const noexcept { return circumPerioden_; }
    // "Levensduur (…): Hyleg {0} (loslater {1}) → ~{2} jaar; anareta: {3} via {4}." or the
    // line without an anareta.
    QString FormatteerLevensduur(const LevensduurResultaat& resultaat) const;

    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

signals:
    void simulatieDatumChanged();
    void rijenChanged();
    void zrSelectieChanged();
    void sectAggregaatChanged();

protected:
    QString TitelPrefix() const override;
    void Herbereken() override;
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // The texts a run leaves on the screen, made on the user-interface thread.
    struct UitkomstTeksten {
        QString SectLight;
        QString Profectie[7];
        bool ProfectiesIsQuadrant = false;
        QString ChronoGeboorte;
        QString ChronoHuidig;
        QString Tripl[4];
        QString DecennialsMelding;
        QString HylegSuggestie;
    };
    // What one run hands back; the texts are made on the user-interface thread.
    struct Uitkomst {
        TijdsherenUitkomst Tijdsheren;
        HierarchieUitkomst Hierarchie;
    };

    // What a run takes from the screen, gathered on the user-interface thread.
    TijdsherenInvoer MaakInvoer() const;
    void ToonUitkomst(Uitkomst u);
    void ToonHuizenEnSekte(const TijdsherenUitkomst& u, const KlassiekeInterpretatieService& duiding,
                           const std::string& taal);
    UitkomstTeksten MaakTeksten(const TijdsherenUitkomst& u) const;
    void ToonPeriodelijsten(const TijdsherenUitkomst& u);
    void ToonCircumPerioden(const TijdsherenUitkomst& u);

    void VulEducatieIn();
    DateTimeOffset Nu() const;

    Eigen eigen_;
    KaartTijdzone zone_;
    QDate simulatieDatum_;
    QTimer simulatieTimer_;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> geboorteMomenten_;

    // The ayanamsa a run asked for, kept for the next.
    std::optional<double> ayanamsa_;

    // What the last run shows.
    UitkomstTeksten teksten_;
    std::optional<SectAggregaat> sectAggregaat_;
    TijdsherenZrNiveaus zr_;
    WaardeLijst* huisHeersers_;
    WaardeLijst* sectRijen_;
    WaardeLijst* bonificatieRijen_;
    WaardeLijst* doryphorieRijen_;
    WaardeLijst* agesOfMan_;
    WaardeLijst* firdaria_;
    WaardeLijst* decennials_;
    WaardeLijst* kwartalen_;
    WaardeLijst* circumPerioden_;
    EducatieNiveaus* educatie_;
    Command* resetCommand_;
};

} // namespace vdv
