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
// The options are the screen's record "heersersTijdsheren" of the settings: read once at
// construction, each change written back at once, the switches of the period lists too.

#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/technieken/LevensduurResultaat.h"
#include "core/models/technieken/PreNatalSyzygyResultaat.h"
#include "core/models/technieken/ZRPeriode.h"
#include "desktop/controls/ZRPerioden.h"
#include "desktop/heerschap/RulershipBaseViewModel.h"
#include "desktop/heerschap/TijdsherenRijen.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/tijdsheren/SectAggregaat.h"

#include <QDate>
#include <QDateTime>
#include <QTimer>

namespace vdv {

class EducatieNiveaus;
class IEphemerisService;

class TijdsherenViewModel : public vdv::RulershipBaseViewModel, public IRapportSectie {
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
    // The source choices (Lot of Spirit, Lot of Fortune) and the chosen one.
    Q_PROPERTY(QStringList zrBronnen READ ZrBronnen NOTIFY tekstenChanged)
    Q_PROPERTY(int zrBronIndex READ ZrBronIndex WRITE SetZrBronIndex NOTIFY optiesTijdsherenChanged)

    // The period lists.
    Q_PROPERTY(vdv::WaardeLijst* agesOfManRijen READ AgesOfManRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* firdariaRijen READ FirdariaRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* decennialsRijen READ DecennialsRijen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* kwartaalsRijen READ KwartaalsRijen CONSTANT)
    Q_PROPERTY(QString decennialsMelding READ DecennialsMelding NOTIFY rijenChanged)
    Q_PROPERTY(bool heeftDecennialsMelding READ HeeftDecennialsMelding NOTIFY rijenChanged)

    // The options.
    Q_PROPERTY(bool toonSekteTab READ ToonSekteTab WRITE SetToonSekteTab NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonAgesOfMan READ ToonAgesOfMan WRITE SetToonAgesOfMan NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonFirdaria READ ToonFirdaria WRITE SetToonFirdaria NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonDecennials READ ToonDecennials WRITE SetToonDecennials NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool toonMaanFases READ ToonMaanFases WRITE SetToonMaanFases NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool decennialsDavuviKlok READ DecennialsDavuviKlok WRITE SetDecennialsDavuviKlok NOTIFY
                   optiesTijdsherenChanged)
    Q_PROPERTY(double tripliciteitLevensduurJaren READ TripliciteitLevensduurJaren WRITE SetTripliciteitLevensduurJaren
                   NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int zrNiveauDiepte READ ZrNiveauDiepte WRITE SetZrNiveauDiepte NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool zrTonen READ ZrTonen WRITE SetZrTonen NOTIFY optiesTijdsherenChanged)
    // 0 whole signs (traditional), 1 quadrant houses (experimental).
    Q_PROPERTY(int profectiesSysteemIndex READ ProfectiesSysteemIndex WRITE SetProfectiesSysteemIndex NOTIFY
                   optiesTijdsherenChanged)
    Q_PROPERTY(bool toonSectAggregaatScore READ ToonSectAggregaatScore WRITE SetToonSectAggregaatScore NOTIFY
                   optiesTijdsherenChanged)

    // Circumambulation through the bounds: the main switch, the mode (0 themes, 1 length of
    // life), the maximum age, the six releasers (Ascendant, Midheaven, Sun, Moon, Lot of
    // Fortune, Lot of Spirit, in that order, with their names), the bounds (index of
    // `circumGrenzenNamen`), the time key, the coordinate, the rays, the zodiac in use (0
    // tropical, 1 sidereal; shown, not chosen here), the partners and nested rounds shown,
    // the hyleg's summary and the periods.
    Q_PROPERTY(
        bool toonCircumambulatie READ ToonCircumambulatie WRITE SetToonCircumambulatie NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int circumModus READ CircumModus WRITE SetCircumModus NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(
        double circumMaxLeeftijd READ CircumMaxLeeftijd WRITE SetCircumMaxLeeftijd NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QVariantList circumLoslaters READ CircumLoslaters NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumLoslaterNamen READ CircumLoslaterNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumGrenzen READ CircumGrenzen WRITE SetCircumGrenzen NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumGrenzenNamen READ CircumGrenzenNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumSleutel READ CircumSleutel WRITE SetCircumSleutel NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumSleutelNamen READ CircumSleutelNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumCoordinaat READ CircumCoordinaat WRITE SetCircumCoordinaat NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumCoordinaatNamen READ CircumCoordinaatNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int circumStralen READ CircumStralen WRITE SetCircumStralen NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList circumStralenNamen READ CircumStralenNamen NOTIFY tekstenChanged)
    Q_PROPERTY(bool toonMundaanHint READ ToonMundaanHint NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(int circumZodiak READ CircumZodiak CONSTANT)
    Q_PROPERTY(QStringList circumZodiakNamen READ CircumZodiakNamen NOTIFY tekstenChanged)
    Q_PROPERTY(
        bool circumToonPartners READ CircumToonPartners WRITE SetCircumToonPartners NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(bool circumToonGenesteRonden READ CircumToonGenesteRonden WRITE SetCircumToonGenesteRonden NOTIFY
                   optiesTijdsherenChanged)
    Q_PROPERTY(QString hylegSuggestie READ HylegSuggestie NOTIFY rijenChanged)
    Q_PROPERTY(vdv::WaardeLijst* circumambulatiePerioden READ CircumambulatiePerioden CONSTANT)

    // The choices of the settings tab: the releasing depths 2, 3 and 4 and the profection
    // systems.
    Q_PROPERTY(QVariantList zrNiveaus READ ZrNiveaus CONSTANT)
    // The place of zrNiveauDiepte in zrNiveaus, for the choice list.
    Q_PROPERTY(int zrNiveauIndex READ ZrNiveauIndex NOTIFY optiesTijdsherenChanged)
    Q_PROPERTY(QStringList profectiesSystemen READ ProfectiesSystemen NOTIFY tekstenChanged)

    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

public:
    static constexpr int SekteTab = 2;
    static constexpr int SimulatieWachtMs = 300;
    static constexpr int ZrRijenMax = 30;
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

    WaardeLijst* HuisHeersersHellenistisch() const noexcept { return huisHeersers_; }
    QString SectLightTekst() const { return sectLight_; }
    WaardeLijst* SectRijen() const noexcept { return sectRijen_; }
    WaardeLijst* BonificatieRijen() const noexcept { return bonificatieRijen_; }
    WaardeLijst* DoryphorieRijen() const noexcept { return doryphorieRijen_; }
    QString SectAggregaatTekst() const;

    QString ProfectieLeeftijdsjaar() const { return profectie_[0]; }
    QString ProfectieHuisJaar() const { return profectie_[1]; }
    QString ProfectieJaarHeerser() const { return profectie_[2]; }
    QString ProfectieHuisMaand() const { return profectie_[3]; }
    QString ProfectieMaandHeerser() const { return profectie_[4]; }
    QString ProfectieHuisDag() const { return profectie_[5]; }
    QString ProfectieDagHeerser() const { return profectie_[6]; }
    bool ProfectiesIsQuadrant() const noexcept { return profectiesIsQuadrant_; }
    QString ChronoGeboorteTekst() const { return chronoGeboorte_; }
    QString ChronoHuidigTekst() const { return chronoHuidig_; }
    QString TriplPrimairTekst() const { return tripl_[0]; }
    QString TriplSecundairTekst() const { return tripl_[1]; }
    QString TriplPartTekst() const { return tripl_[2]; }
    QString TriplActieveTekst() const { return tripl_[3]; }

    QString ZrActieveL1Tekst() const { return zrActief_[0]; }
    QString ZrActieveL2Tekst() const { return zrActief_[1]; }
    QString ZrActieveL3Tekst() const { return zrActief_[2]; }
    WaardeLijst* ZrPeriodeRijen() const noexcept { return zrL1_; }
    WaardeLijst* ZrL2Rijen() const noexcept { return zrL2_; }
    WaardeLijst* ZrL3Rijen() const noexcept { return zrL3_; }
    int GeselecteerdeL1Index() const noexcept { return selectieL1_; }
    void SetGeselecteerdeL1Index(int index);
    int GeselecteerdeL2Index() const noexcept { return selectieL2_; }
    void SetGeselecteerdeL2Index(int index);
    QString GeselecteerdeL1Interpretatie() const;
    bool HeeftZRL2() const;
    bool HeeftZRL3() const;
    QStringList ZrNiveauLabels() const;
    QStringList ZrBronnen() const;
    int ZrBronIndex() const noexcept;
    void SetZrBronIndex(int index);
    // Sign (ruler) start – end, and "[LB]" in a loosing of the bond; dates of the chart's zone.
    QString FormatZRPeriode(const ZRPeriode& periode) const;
    // The third of life the triplicity service names, with its bounds in the chosen span.
    QString TriplPeriodeNaam(const std::string& periode) const;
    // The whole releasing timeline of the last run (null before it and without the sect).
    const ZRPeriodenPtr& ZrPeriodenRaw() const noexcept { return zrRaw_; }

    WaardeLijst* AgesOfManRijen() const noexcept { return agesOfMan_; }
    WaardeLijst* FirdariaRijen() const noexcept { return firdaria_; }
    WaardeLijst* DecennialsRijen() const noexcept { return decennials_; }
    WaardeLijst* KwartaalsRijen() const noexcept { return kwartalen_; }
    QString DecennialsMelding() const { return decennialsMelding_; }
    bool HeeftDecennialsMelding() const { return !decennialsMelding_.isEmpty(); }

    bool ToonSekteTab() const noexcept { return opties_.ToonSekteTab; }
    void SetToonSekteTab(bool aan);
    bool ToonAgesOfMan() const noexcept { return toonAgesOfMan_; }
    void SetToonAgesOfMan(bool aan);
    bool ToonFirdaria() const noexcept { return toonFirdaria_; }
    void SetToonFirdaria(bool aan);
    bool ToonDecennials() const noexcept { return toonDecennials_; }
    void SetToonDecennials(bool aan);
    bool ToonMaanFases() const noexcept { return toonMaanFases_; }
    void SetToonMaanFases(bool aan);
    bool DecennialsDavuviKlok() const noexcept;
    void SetDecennialsDavuviKlok(bool aan);
    double TripliciteitLevensduurJaren() const noexcept { return levensduur_; }
    void SetTripliciteitLevensduurJaren(double jaren);
    int ZrNiveauDiepte() const noexcept { return opties_.ZRNiveauDiepte; }
    void SetZrNiveauDiepte(int diepte);
    bool ZrTonen() const noexcept { return opties_.ZRTonen; }
    void SetZrTonen(bool aan);
    int ProfectiesSysteemIndex() const noexcept { return static_cast<int>(opties_.ProfectiesHuisSysteem); }
    void SetProfectiesSysteemIndex(int index);
    bool ToonSectAggregaatScore() const noexcept { return opties_.ToonSectAggregaatScore; }
    void SetToonSectAggregaatScore(bool aan);

    bool ToonCircumambulatie() const noexcept { return opties_.CircumambulatieTonen; }
    void SetToonCircumambulatie(bool aan);
    int CircumModus() const noexcept { return static_cast<int>(opties_.CircumambulatieModus); }
    void SetCircumModus(int modus);
    // 0 or less is stored as 90 and kept as given.
    double CircumMaxLeeftijd() const noexcept { return circumMaxLeeftijd_; }
    void SetCircumMaxLeeftijd(double jaren);
    QVariantList CircumLoslaters() const;
    bool IsCircumLoslater(CircumambulatieLoslater loslater) const;
    // `index` 0 to 5: Ascendant to Lot of Spirit.
    Q_INVOKABLE void zetCircumLoslater(int index, bool aan);
    QStringList CircumLoslaterNamen() const;
    int CircumGrenzen() const noexcept { return static_cast<int>(opties_.CircumambulatieGrenzen); }
    void SetCircumGrenzen(int index);
    QStringList CircumGrenzenNamen() const;
    int CircumSleutel() const noexcept { return static_cast<int>(opties_.CircumambulatieSleutel); }
    void SetCircumSleutel(int index);
    QStringList CircumSleutelNamen() const;
    int CircumCoordinaat() const noexcept { return static_cast<int>(opties_.CircumambulatieCoordinaat); }
    void SetCircumCoordinaat(int index);
    QStringList CircumCoordinaatNamen() const;
    int CircumStralen() const noexcept { return static_cast<int>(opties_.CircumambulatieStralen); }
    void SetCircumStralen(int index);
    QStringList CircumStralenNamen() const;
    bool ToonMundaanHint() const noexcept { return opties_.CircumambulatieStralen == PartnerStralen::Mundaan; }
    int CircumZodiak() const noexcept { return static_cast<int>(circumZodiak_); }
    QStringList CircumZodiakNamen() const;
    bool CircumToonPartners() const noexcept { return opties_.CircumambulatieToonPartners; }
    void SetCircumToonPartners(bool aan);
    bool CircumToonGenesteRonden() const noexcept { return opties_.CircumambulatieToonGenesteRonden; }
    void SetCircumToonGenesteRonden(bool aan);
    QString HylegSuggestie() const { return hylegSuggestie_; }
    WaardeLijst* CircumambulatiePerioden() const noexcept { return circumPerioden_; }
    // "Levensduur (…): Hyleg {0} (loslater {1}) → ~{2} jaar; anareta: {3} via {4}." or the
    // line without an anareta.
    QString FormatteerLevensduur(const LevensduurResultaat& resultaat) const;

    QVariantList ZrNiveaus() const { return {2, 3, 4}; }
    int ZrNiveauIndex() const { return static_cast<int>(ZrNiveaus().indexOf(ZrNiveauDiepte())); }
    QStringList ProfectiesSystemen() const;

    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

signals:
    void simulatieDatumChanged();
    void rijenChanged();
    void zrSelectieChanged();
    void optiesTijdsherenChanged();
    void sectAggregaatChanged();

protected:
    QString TitelPrefix() const override;
    void Herbereken() override;
    void NaPresetGeladen(const HeersersInstellingen& h) override;
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    struct Uitkomst;
    void ToonUitkomst(Uitkomst u);
    void VulZrL2();
    void VulZrL3();
    void VulEducatieIn();
    void LeesOpties(const HeersersInstellingen& h);
    // Stores the changed options of the time lords and recalculates.
    void BewaarTijdsheren(std::function<void(TijdsherenInstellingen&)> pas);
    DateTimeOffset Nu() const;

    Eigen eigen_;
    KaartTijdzone zone_;
    QDate simulatieDatum_;
    QTimer simulatieTimer_;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> geboorteMomenten_;

    TijdsherenInstellingen opties_;
    double levensduur_ = 90.0;
    bool toonAgesOfMan_ = true;
    bool toonFirdaria_ = false;
    bool toonDecennials_ = false;
    bool toonMaanFases_ = false;
    double circumMaxLeeftijd_ = 90.0;
    GrensZodiak circumZodiak_ = GrensZodiak::Tropisch;
    std::optional<double> ayanamsa_;
    QString hylegSuggestie_;

    QString sectLight_;
    std::optional<SectAggregaat> sectAggregaat_;
    QString profectie_[7];
    bool profectiesIsQuadrant_ = false;
    QString chronoGeboorte_;
    QString chronoHuidig_;
    QString tripl_[4];
    QString zrActief_[3];
    QString decennialsMelding_;
    ZRPeriodenPtr zrRaw_;
    int selectieL1_ = -1;
    int selectieL2_ = -1;
    DateTime referentieUtc_;

    WaardeLijst* huisHeersers_;
    WaardeLijst* sectRijen_;
    WaardeLijst* bonificatieRijen_;
    WaardeLijst* doryphorieRijen_;
    WaardeLijst* zrL1_;
    WaardeLijst* zrL2_;
    WaardeLijst* zrL3_;
    WaardeLijst* agesOfMan_;
    WaardeLijst* firdaria_;
    WaardeLijst* decennials_;
    WaardeLijst* kwartalen_;
    WaardeLijst* circumPerioden_;
    EducatieNiveaus* educatie_;
    Command* resetCommand_;
};

} // namespace vdv
