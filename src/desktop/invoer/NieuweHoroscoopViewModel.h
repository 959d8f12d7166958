#pragma once

// The chart entry screen: one more chart of a given kind for a person who exists already
// (a progression or direction, a solar arc, a solar or lunar return, a horary chart, a
// seasonal ingress, a harmonic chart or one of the three pre-natal charts). The user picks
// the person (narrowed by folder; a locked folder asks its PIN), the moment (date, wall
// time, the zone the place brings or a typed offset) and, where the kind needs one, the
// place. The screen proposes a moment, a status line and a label by the rules of the kind;
// saving stores the chart and hands it to `Opgeslagen`.
//
// A moment the rules computed is kept exactly (`berekendMoment`) until the user types a
// date or time. A typed wall time that the clocks skipped or repeated is named in
// `tijdMelding`; a time, offset or coordinate text that does not read blocks or refuses
// the save. Everything is called on the user-interface thread; the database, the
// ephemeris searches and the PIN dialog run on the worker pool.

#include "core/enums/ChartType.h"
#include "core/enums/IngresSeizoene.h"
#include "core/enums/PrenataleVariant.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/invoer/MapPincodeKeuze.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class PlaatsZoeker;

class NieuweHoroscoopViewModel : public LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chart entry screen is made by the main window.")
    Q_PROPERTY(QString titel READ titel NOTIFY titelChanged)
    // The kind's flags: which groups the form shows.
    Q_PROPERTY(bool isDirectie READ isDirectie CONSTANT)
    Q_PROPERTY(bool isPrimaireDirectie READ isPrimaireDirectie CONSTANT)
    Q_PROPERTY(bool isHarmonisch READ isHarmonisch CONSTANT)
    Q_PROPERTY(bool isReturn READ isReturn CONSTANT)
    Q_PROPERTY(bool isIngres READ isIngres CONSTANT)
    Q_PROPERTY(bool isUurhoek READ isUurhoek CONSTANT)
    Q_PROPERTY(bool isPrenataal READ isPrenataal CONSTANT)
    Q_PROPERTY(bool isLocatieNodig READ isLocatieNodig CONSTANT)
    Q_PROPERTY(bool isDatumInvoerNodig READ isDatumInvoerNodig CONSTANT)
    // Person and folder: "naam" (and "ingesprongen" for a sub-folder) per row.
    Q_PROPERTY(QVariantList mappen READ mappen NOTIFY mappenChanged)
    Q_PROPERTY(int geselecteerdeMapIndex READ geselecteerdeMapIndex WRITE setGeselecteerdeMapIndex NOTIFY
                   geselecteerdeMapChanged)
    Q_PROPERTY(QVariantList personen READ personen NOTIFY personenChanged)
    Q_PROPERTY(int geselecteerdePersoonIndex READ geselecteerdePersoonIndex WRITE setGeselecteerdePersoonIndex NOTIFY
                   geselecteerdePersoonChanged)
    // Moment and zone.
    Q_PROPERTY(QDate datum READ datum WRITE setDatum NOTIFY datumChanged)
    Q_PROPERTY(QString tijd READ tijd WRITE setTijd NOTIFY tijdChanged)
    Q_PROPERTY(bool tijdGeldig READ tijdGeldig WRITE setTijdGeldig NOTIFY tijdGeldigChanged)
    Q_PROPERTY(QString tijdzoneId READ tijdzoneId NOTIFY tijdzoneIdChanged)
    Q_PROPERTY(QString tijdzoneAfkorting READ tijdzoneAfkorting NOTIFY tijdzoneAfkortingChanged)
    Q_PROPERTY(QString utcOffsetTekst READ utcOffsetTekst WRITE setUtcOffsetTekst NOTIFY utcOffsetTekstChanged)
    Q_PROPERTY(bool bewerkOffsetHandmatig READ bewerkOffsetHandmatig WRITE setBewerkOffsetHandmatig NOTIFY
                   bewerkOffsetHandmatigChanged)
    Q_PROPERTY(QString tijdMelding READ tijdMelding NOTIFY tijdMeldingChanged)
    // Place.
    Q_PROPERTY(QString placeSearch READ placeSearch WRITE setPlaceSearch NOTIFY placeSearchChanged)
    Q_PROPERTY(PlaatsSuggesties* placeSuggestions READ placeSuggestions CONSTANT)
    Q_PROPERTY(bool toonPlaceSuggestions READ toonPlaceSuggestions NOTIFY toonPlaceSuggestionsChanged)
    Q_PROPERTY(bool plaatsGekozen READ plaatsGekozen NOTIFY selectedPlaceChanged)
    Q_PROPERTY(QString plaatsTekst READ plaatsTekst NOTIFY selectedPlaceChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(QString latitudeTekst READ latitudeTekst WRITE setLatitudeTekst NOTIFY latitudeTekstChanged)
    Q_PROPERTY(QString longitudeTekst READ longitudeTekst WRITE setLongitudeTekst NOTIFY longitudeTekstChanged)
    Q_PROPERTY(bool bewerkLocatieHandmatig READ bewerkLocatieHandmatig WRITE setBewerkLocatieHandmatig NOTIFY
                   bewerkLocatieHandmatigChanged)
    // Question, label, status.
    Q_PROPERTY(QString vraagTekst READ vraagTekst WRITE setVraagTekst NOTIFY vraagTekstChanged)
    Q_PROPERTY(QString labelTekst READ labelTekst WRITE setLabelTekst NOTIFY labelTekstChanged)
    Q_PROPERTY(QString returnStatus READ returnStatus NOTIFY returnStatusChanged)
    Q_PROPERTY(bool isBerekend READ isBerekend NOTIFY isBerekendChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    // The kinds' own inputs.
    Q_PROPERTY(int directieJaar READ directieJaar WRITE setDirectieJaar NOTIFY directieJaarChanged)
    Q_PROPERTY(bool isConversief READ isConversief WRITE setIsConversief NOTIFY isConversiefChanged)
    Q_PROPERTY(int harmonieFactor READ harmonieFactor WRITE setHarmonieFactor NOTIFY harmonieFactorChanged)
    Q_PROPERTY(
        int primaireMethodeIndex READ primaireMethodeIndex WRITE setPrimaireMethodeIndex NOTIFY primaireMethodeChanged)
    Q_PROPERTY(QString methodeBeschrijving READ methodeBeschrijving NOTIFY primaireMethodeChanged)
    Q_PROPERTY(QString primaireDirectiesTitelActief READ primaireDirectiesTitelActief NOTIFY primaireMethodeChanged)
    // The four seasons by name in the current language, in the order of the seasons.
    Q_PROPERTY(QStringList seizoenNamen READ seizoenNamen NOTIFY seizoenNamenChanged)
    Q_PROPERTY(int seizoenIndex READ seizoenIndex WRITE setSeizoenIndex NOTIFY seizoenChanged)
    Q_PROPERTY(int ingresJaar READ ingresJaar WRITE setIngresJaar NOTIFY ingresJaarChanged)
    Q_PROPERTY(bool toonBeginner READ toonBeginner WRITE setToonBeginner NOTIFY toonBeginnerChanged)
    Q_PROPERTY(bool toonAstroloog READ toonAstroloog NOTIFY toonBeginnerChanged)
    // The education panels of the pre-natal kinds (EducatieRij objects); empty for the others.
    Q_PROPERTY(QVariantList educatieAstroloogItems READ educatieAstroloogItems NOTIFY educatieChanged)
    Q_PROPERTY(QVariantList educatieBeginnerItems READ educatieBeginnerItems NOTIFY educatieChanged)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* searchPlaceCommand READ searchPlaceCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelLabelCommand READ herstelLabelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* saveCommand READ saveCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vorigDirectieJaarCommand READ vorigDirectieJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendDirectieJaarCommand READ volgendDirectieJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendeReturnCommand READ volgendeReturnCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vorigeReturnCommand READ vorigeReturnCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IRadixRepository> Kaarten;
        std::shared_ptr<IMapRepository> Mappen;            // null: no folder list
        std::shared_ptr<IGeoService> Geo;                  // null: no places database
        std::shared_ptr<ITimezoneService> Tijdzones;       // null: the built-in zone database
        std::shared_ptr<IEphemerisService> Ephemeris;      // null: approximate returns, no ingress
        std::shared_ptr<IPrenataleKaartService> Prenataal; // null: no pre-natal moment
        std::shared_ptr<IPincodeDialogService> Pincode;
        std::shared_ptr<IBeveiligingSessie> Sessie;      // null: no folder is locked
        std::shared_ptr<ISternwaldLogger> Logger;        // null: the null logger
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults
        ITaakUitvoerder* Uitvoerder = nullptr;           // null: the program's pool
        std::function<void(std::shared_ptr<Radix>)> Opgeslagen;
        std::function<void()> Terug;
        // The present moment; the system clock when absent.
        std::function<DateTimeOffset()> NuUtc;
    };

    NieuweHoroscoopViewModel(Diensten diensten, ChartType type, QObject* ouder = nullptr);
    ~NieuweHoroscoopViewModel() override;

    // Reads folders and persons; `klaar` with the error when they could not be read.
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    ChartType Type() const noexcept { return type_; }
    QString SchermTitel() const override { return titel(); }
    QString titel() const;

    bool isDirectie() const noexcept;
    bool isPrimaireDirectie() const noexcept { return type_ == ChartType::PrimaireDirectie; }
    bool isHarmonisch() const noexcept { return type_ == ChartType::Harmonisch; }
    bool isReturn() const noexcept { return type_ == ChartType::ZonneReturn || type_ == ChartType::MaanReturn; }
    bool isIngres() const noexcept { return type_ == ChartType::Ingres; }
    bool isUurhoek() const noexcept { return type_ == ChartType::Horary; }
    bool isPrenataal() const noexcept;
    bool isLocatieNodig() const noexcept { return !isDirectie() && !isHarmonisch() && !isPrenataal(); }
    bool isDatumInvoerNodig() const noexcept { return !isHarmonisch() && !isPrenataal(); }
    PrenataleVariant Variant() const noexcept;

    QVariantList mappen() const;
    int geselecteerdeMapIndex() const;
    void setGeselecteerdeMapIndex(int index);
    QVariantList personen() const;
    int geselecteerdePersoonIndex() const;
    void setGeselecteerdePersoonIndex(int index);

    QDate datum() const { return datum_; }
    void setDatum(const QDate& d);
    QString tijd() const { return tijd_; }
    void setTijd(const QString& t);
    bool tijdGeldig() const { return tijdGeldig_; }
    void setTijdGeldig(bool g);
    QString tijdzoneId() const { return tijdzoneId_; }
    QString tijdzoneAfkorting() const;
    QString utcOffsetTekst() const { return utcOffsetTekst_; }
    void setUtcOffsetTekst(const QString& t);
    bool bewerkOffsetHandmatig() const { return offsetHandmatig_; }
    void setBewerkOffsetHandmatig(bool b);
    QString tijdMelding() const { return tijdMelding_; }

    QString placeSearch() const { return placeSearch_; }
    void setPlaceSearch(const QString& t);
    PlaatsSuggesties* placeSuggestions() { return &suggesties_; }
    bool toonPlaceSuggestions() const { return suggesties_.count() > 0; }
    bool plaatsGekozen() const { return plaats_.has_value(); }
    QString plaatsTekst() const;
    bool isSearching() const { return searching_; }
    QString latitudeTekst() const { return latitudeTekst_; }
    void setLatitudeTekst(const QString& t);
    QString longitudeTekst() const { return longitudeTekst_; }
    void setLongitudeTekst(const QString& t);
    bool bewerkLocatieHandmatig() const { return locatieHandmatig_; }
    void setBewerkLocatieHandmatig(bool b);

    QString vraagTekst() const { return vraagTekst_; }
    void setVraagTekst(const QString& t);
    QString labelTekst() const { return labelTekst_; }
    void setLabelTekst(const QString& t);
    QString returnStatus() const { return returnStatus_; }
    bool isBerekend() const { return isBerekend_; }
    bool isSaving() const { return opslaan_.IsBezig(); }
    QString errorMessage() const { return errorMessage_.value_or(QString()); }
    bool canSave() const;

    int directieJaar() const { return directieJaar_; }
    void setDirectieJaar(int jaar);
    bool isConversief() const { return conversief_; }
    void setIsConversief(bool b);
    int harmonieFactor() const { return harmonieFactor_; }
    void setHarmonieFactor(int f);
    int primaireMethodeIndex() const { return static_cast<int>(primaireMethode_); }
    void setPrimaireMethodeIndex(int index);
    PrimaireDirectieMethode PrimaireMethode() const noexcept { return primaireMethode_; }
    QString methodeBeschrijving() const;
    QString primaireDirectiesTitelActief() const;
    QStringList seizoenNamen() const;
    int seizoenIndex() const;
    void setSeizoenIndex(int index);
    IngresSeizoene GeselecteerdSeizoen() const noexcept { return seizoen_; }
    int ingresJaar() const { return ingresJaar_; }
    void setIngresJaar(int jaar);
    bool toonBeginner() const { return toonBeginner_; }
    void setToonBeginner(bool b);
    bool toonAstroloog() const { return !toonBeginner_; }
    QVariantList educatieAstroloogItems() const { return educatieAstroloog_; }
    QVariantList educatieBeginnerItems() const { return educatieBeginner_; }

    Command* terugCommand() const { return terug_; }
    Command* searchPlaceCommand() const { return searchPlace_; }
    Command* herstelLabelCommand() const { return herstelLabel_; }
    Command* saveCommand() const { return save_; }
    Command* vorigDirectieJaarCommand() const { return vorigJaar_; }
    Command* volgendDirectieJaarCommand() const { return volgendJaar_; }
    Command* volgendeReturnCommand() const { return volgendeReturn_; }
    Command* vorigeReturnCommand() const { return vorigeReturn_; }

    Q_INVOKABLE void kiesPlaats(int index);
    void KiesPlaats(std::optional<GeoResultaat> plaats);

    // For tests and the main window.
    const std::vector<std::shared_ptr<PersoonMap>>& GetoondeMappen() const noexcept { return mappen_; }
    const std::vector<std::shared_ptr<Persoon>>& GetoondePersonen() const noexcept { return personen_; }
    const std::shared_ptr<PersoonMap>& GeselecteerdeMap() const noexcept { return map_; }
    const std::shared_ptr<Persoon>& GeselecteerdePersoon() const noexcept { return persoon_; }
    void KiesMap(std::shared_ptr<PersoonMap> map);
    void KiesPersoon(std::shared_ptr<Persoon> persoon);
    const std::optional<DateTimeOffset>& BerekendMoment() const noexcept { return berekendMoment_; }
    // "+01:00", "-03:30".
    static QString FormatOffset(TimeSpan offset);
    // A sign, then a time span read in the invariant culture ("5" is five days); at most 14 hours.
    static std::optional<TimeSpan> ParseUtcOffset(const QString& tekst);
    // 05°30' Leeuw for 125.5.
    static QString FormatGraden(double lon);

signals:
    void titelChanged();
    void mappenChanged();
    void geselecteerdeMapChanged();
    void personenChanged();
    void geselecteerdePersoonChanged();
    void datumChanged();
    void tijdChanged();
    void tijdGeldigChanged();
    void tijdzoneIdChanged();
    void tijdzoneAfkortingChanged();
    void utcOffsetTekstChanged();
    void bewerkOffsetHandmatigChanged();
    void tijdMeldingChanged();
    void placeSearchChanged();
    void toonPlaceSuggestionsChanged();
    void selectedPlaceChanged();
    void isSearchingChanged();
    void latitudeTekstChanged();
    void longitudeTekstChanged();
    void bewerkLocatieHandmatigChanged();
    void vraagTekstChanged();
    void labelTekstChanged();
    void returnStatusChanged();
    void isBerekendChanged();
    void isSavingChanged();
    void errorMessageChanged();
    void canSaveChanged();
    void directieJaarChanged();
    void isConversiefChanged();
    void harmonieFactorChanged();
    void primaireMethodeChanged();
    void seizoenNamenChanged();
    void seizoenChanged();
    void ingresJaarChanged();
    void toonBeginnerChanged();
    void educatieChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    using StatusBouwer = std::function<QString()>;

    // Folders and persons.
    void VulMappen();
    void HerbouwEnHerselecteer(const std::shared_ptr<PersoonMap>& teSelecteren);
    void ZetMapStil(std::shared_ptr<PersoonMap> map);
    void FilterPersonen();
    std::shared_ptr<Radix> Geboortekaart() const;

    // Zone, offset, moment.
    KaartTijdzone HuidigeZone() const;
    double OpgeslagenLengtegraad() const;
    DateTime Wandklok() const;
    DateTimeOffset Nu() const;
    void HerberekenOffsetEnAfkorting();
    void HerzieTijdMelding();
    void ToonBerekendMoment();
    void ZetWandklok(const DateTime& klok);
    void ZetMomentVanNu();
    void OpDatumGewijzigd();
    void OpTijdGewijzigd();

    // Rules of the kinds.
    void StelStandaardDatum(std::shared_ptr<Persoon> persoon);
    void NatalePlaats(const Radix& kaart);
    void StelBenaderingsDatumIn(const KaartTijd& lokaalGeboorte, const QDate& vandaag, bool lunaar);
    void BerekenDirectieDatum();
    double LeeftijdJaren(const Radix& kaart) const;
    void BerekenDirectieStatus(const Radix& kaart);
    void HerberekenPrimaireDirectieStatus(const Radix& kaart);
    void BerekenExacteReturn(std::shared_ptr<Radix> kaart, std::optional<DateTimeOffset> zoekVanaf, bool vorige);
    void BerekenIngresDatum();
    void BerekenPrenataalMoment(std::shared_ptr<Radix> kaart);
    QString MomentTekst(const DateTimeOffset& moment) const;
    QString SeizoenNaam() const;
    QString BerekenAutoLabel() const;
    void BerekenEnStelLabelIn();
    void VulEducatieIn();

    void ZetStatus(QString tekst, StatusBouwer bouwer = {});
    void ZetIsBerekend(bool b);
    void ZetErrorMessage(std::optional<QString> tekst);
    void HerzieCanSave();
    void Save();

    ChartType type_;
    Diensten d_;
    AppSettings instellingen_;
    ITaakUitvoerder& uitvoerder_;
    MapToegankelijkheid toegang_;
    PlaatsSuggesties suggesties_;
    std::unique_ptr<PlaatsZoeker> zoeker_;
    MapPincodeKeuze mapKeuze_;
    AchtergrondTaak laden_;
    AchtergrondTaak standaardDatum_;
    AchtergrondTaak berekening_;
    AchtergrondTaak ingres_;
    AchtergrondTaak opslaan_;

    std::vector<std::shared_ptr<Persoon>> allePersonen_;
    std::vector<std::shared_ptr<PersoonMap>> alleMappen_;
    std::shared_ptr<PersoonMap> allePersonenSentinel_;
    std::vector<std::shared_ptr<PersoonMap>> mappen_;
    std::shared_ptr<PersoonMap> map_;
    std::vector<std::shared_ptr<Persoon>> personen_;
    std::shared_ptr<Persoon> persoon_;
    std::shared_ptr<Radix> geboortekaart_; // of the selected person, as the chart store gave it

    QDate datum_;
    QString tijd_ = QStringLiteral("12:00");
    bool tijdGeldig_ = true;
    QString tijdzoneId_ = QStringLiteral("Europe/Amsterdam");
    QString utcOffsetTekst_;
    bool offsetHandmatig_ = false;
    QString tijdMelding_;
    QString placeSearch_;
    std::optional<GeoResultaat> plaats_;
    bool searching_ = false;
    QString latitudeTekst_;
    QString longitudeTekst_;
    bool locatieHandmatig_ = false;
    QString vraagTekst_;
    QString labelTekst_;
    QString returnStatus_;
    bool isBerekend_ = false;
    std::optional<QString> errorMessage_;
    bool canSave_ = false;

    QString autoLabel_;
    bool labelHandmatig_ = false;
    std::optional<DateTimeOffset> berekendMoment_;
    bool zetBerekendeWandklok_ = false;
    StatusBouwer statusHerbouw_;

    int directieJaar_ = 0;
    bool conversief_ = false;
    int harmonieFactor_ = 4;
    PrimaireDirectieMethode primaireMethode_ = PrimaireDirectieMethode::Ptolemaeisch;
    IngresSeizoene seizoen_ = IngresSeizoene::Lentepunt;
    int ingresJaar_ = 0;
    bool toonBeginner_ = false;
    QVariantList educatieAstroloog_;
    QVariantList educatieBeginner_;
    std::shared_ptr<Radix> actieveGeboortekaart_;
    std::optional<DateTimeOffset> laatsteReturnMoment_;
    bool primaireDatumHandmatig_ = false;
    bool updatingDirectieDatum_ = false;
    bool disposed_ = false;

    Command* terug_;
    Command* searchPlace_;
    Command* herstelLabel_;
    Command* save_;
    Command* vorigJaar_;
    Command* volgendJaar_;
    Command* volgendeReturn_;
    Command* vorigeReturn_;
};

} // namespace vdv
