#pragma once

// The chart entry screen: one more chart of a given kind for a person who exists already
// (a progression or direction, a solar arc, a solar or lunar return, a horary chart, a
// seasonal ingress, a harmonic chart or one of the three pre-natal charts). The user picks
// the person (narrowed by folder; a locked folder asks its PIN), the moment (date, wall
// time, the zone the place brings or a typed offset) and, where the kind needs one, the
// place. The screen proposes a moment, a status line and a label by the rules of the kind
// (`soort`, one HoroscoopSoort per kind, which also holds the kind's own inputs); saving
// stores the chart and hands it to `Opgeslagen`.
//
// A moment the rules computed is kept exactly (`BerekendMoment`) until the user types a
// date or time. A typed wall time that the clocks skipped or repeated is named in the
// moment's `tijdMelding`; a time, offset or coordinate text that does not read blocks or
// refuses the save. Everything is called on the user-interface thread; the database, the
// ephemeris searches and the PIN dialog run on the worker pool.

#include "composition/ServiceContainer.h"
#include "core/enums/ChartType.h"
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
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/invoer/MapPincodeKeuze.h"
#include "desktop/invoer/MomentInvoer.h"
#include "desktop/invoer/soorten/HoroscoopSoort.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftInvoer.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/PlaatsInvoer.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class NieuweHoroscoopViewModel : public vdv::LocalizedViewModel,
                                 public IHeeftSchermTitel,
                                 public IHeeftInvoer,
                                 private HoroscoopSoort::Omgeving {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chart entry screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    // The rules and own inputs of the kind (a HoroscoopSoort of the kind's class).
    Q_PROPERTY(vdv::HoroscoopSoort* soort READ soort CONSTANT)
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
    // Date, time and zone.
    Q_PROPERTY(vdv::MomentInvoer* moment READ moment CONSTANT)
    // The place, and its coordinates (typed by hand when bewerkLocatieHandmatig is set).
    Q_PROPERTY(vdv::PlaatsInvoer* plaats READ plaats CONSTANT)
    Q_PROPERTY(QString latitudeTekst READ latitudeTekst WRITE setLatitudeTekst NOTIFY latitudeTekstChanged)
    Q_PROPERTY(QString longitudeTekst READ longitudeTekst WRITE setLongitudeTekst NOTIFY longitudeTekstChanged)
    Q_PROPERTY(bool bewerkLocatieHandmatig READ bewerkLocatieHandmatig WRITE setBewerkLocatieHandmatig NOTIFY
                   bewerkLocatieHandmatigChanged)
    // Label and status.
    Q_PROPERTY(QString labelTekst READ labelTekst WRITE setLabelTekst NOTIFY labelTekstChanged)
    // What the proposed label is made of (the date, the harmonic factor, the question); empty: none.
    Q_PROPERTY(QString labelUitleg READ labelUitleg NOTIFY schermTitelChanged)
    Q_PROPERTY(QString returnStatus READ returnStatus NOTIFY returnStatusChanged)
    Q_PROPERTY(bool isBerekend READ isBerekend NOTIFY isBerekendChanged)
    // The chart is being saved.
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelLabelCommand READ herstelLabelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ opslaanCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IRadixRepository> Kaarten;
        std::shared_ptr<IMapRepository> Mappen;            // null: no folder list
        std::shared_ptr<IGeoService> Geo;                  // null: no places database
        std::shared_ptr<ITimezoneService> Tijdzones;       // null: the built-in zone database
        std::shared_ptr<IEphemerisService> Ephemeris;      // null: approximate returns, no ingress
        std::shared_ptr<IPrenataleKaartService> Prenataal; // null: no pre-natal moment
        std::shared_ptr<IPincodeDialogService> Pincode;    // required
        std::shared_ptr<IBeveiligingSessie> Sessie;        // required
        std::shared_ptr<ISternwaldLogger> Logger;          // null: the null logger
        std::shared_ptr<const AppSettings> Instellingen;   // null: the defaults
        ITaakUitvoerder* Uitvoerder = nullptr;             // null: the program's pool
        std::function<void(std::shared_ptr<Radix>)> Opgeslagen;
        std::function<void()> Terug;
        // The present moment; the system clock when absent.
        std::function<DateTimeOffset()> NuUtc;
        // The chart shown when the screen opened (null: none): its person, and its place where
        // the kind asks for one, are chosen once the persons are read.
        std::shared_ptr<const Radix> ActieveKaart;

        // The stores and the services of the program's, the window's PIN dialogs, session
        // and pool, the settings of now; the callbacks are the opener's.
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                            ITaakUitvoerder& uitvoerder, std::shared_ptr<const AppSettings> instellingen);
    };

    // Opens the screen of the kind the opening's parameter names (a ChartType) at once; it
    // reads its folders and persons while it is shown. A stored chart reloads the side bar
    // and opens.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // Without the PIN dialogs or the session: ArgumentNullFout.
    NieuweHoroscoopViewModel(Diensten diensten, ChartType type, QObject* ouder = nullptr);
    ~NieuweHoroscoopViewModel() override;

    // Reads folders and persons; `klaar` with the error when they could not be read.
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    ChartType Type() const noexcept { return soort_->Type(); }
    QString SchermTitel() const override;
    HoroscoopSoort* soort() const { return soort_; }
    // The kind's rules as their own class; null for another kind.
    template <class T> T* Soort() const { return qobject_cast<T*>(soort_); }

    bool isDirectie() const { return soort_->IsDirectie(); }
    bool isPrimaireDirectie() const { return soort_->IsPrimaireDirectie(); }
    bool isHarmonisch() const { return soort_->IsHarmonisch(); }
    bool isReturn() const { return soort_->IsReturn(); }
    bool isIngres() const { return soort_->IsIngres(); }
    bool isUurhoek() const { return soort_->IsUurhoek(); }
    bool isPrenataal() const { return soort_->IsPrenataal(); }
    bool isLocatieNodig() const { return soort_->IsLocatieNodig(); }
    bool isDatumInvoerNodig() const { return soort_->IsDatumInvoerNodig(); }

    QVariantList mappen() const;
    int geselecteerdeMapIndex() const;
    void setGeselecteerdeMapIndex(int index);
    QVariantList personen() const;
    int geselecteerdePersoonIndex() const;
    void setGeselecteerdePersoonIndex(int index);

    MomentInvoer* moment() const { return moment_; }
    PlaatsInvoer* plaats() const { return plaats_; }
    QString latitudeTekst() const { return latitudeTekst_; }
    void setLatitudeTekst(const QString& t);
    QString longitudeTekst() const { return longitudeTekst_; }
    void setLongitudeTekst(const QString& t);
    bool bewerkLocatieHandmatig() const { return locatieHandmatig_; }
    void setBewerkLocatieHandmatig(bool b);

    QString labelTekst() const { return labelTekst_; }
    QString labelUitleg() const;
    void setLabelTekst(const QString& t);
    QString returnStatus() const { return returnStatus_; }
    bool isBerekend() const { return isBerekend_; }
    bool isBezig() const { return opslaan_.IsBezig(); }
    // The save command's predicate.
    bool kanOpslaan() const;

    Command* terugCommand() const { return terug_; }
    Command* herstelLabelCommand() const { return herstelLabel_; }
    Command* opslaanCommand() const { return opslaanCommand_; }

    void KiesPlaats(std::optional<GeoResultaat> plaats);

    // For tests and the main window.
    const std::vector<std::shared_ptr<PersoonMap>>& GetoondeMappen() const noexcept { return mappen_; }
    const std::vector<std::shared_ptr<Persoon>>& GetoondePersonen() const noexcept { return personen_; }
    const std::shared_ptr<PersoonMap>& GeselecteerdeMap() const noexcept { return map_; }
    const std::shared_ptr<Persoon>& GeselecteerdePersoon() const noexcept { return persoon_; }
    void KiesMap(std::shared_ptr<PersoonMap> map);
    void KiesPersoon(std::shared_ptr<Persoon> persoon);
    const std::optional<DateTimeOffset>& BerekendMoment() const noexcept override { return berekendMoment_; }
    // 05°30' Leeuw for 125.5.
    static QString FormatGraden(double lon);

    // A label of the user's own or a place search typed.
    bool HeeftIngevoerdeGegevens() const override;

signals:
    void schermTitelChanged();
    void mappenChanged();
    void geselecteerdeMapChanged();
    void personenChanged();
    void geselecteerdePersoonChanged();
    void latitudeTekstChanged();
    void longitudeTekstChanged();
    void bewerkLocatieHandmatigChanged();
    void labelTekstChanged();
    void returnStatusChanged();
    void isBerekendChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // Folders and persons.
    void VulMappen();
    void HerbouwEnHerselecteer(const std::shared_ptr<PersoonMap>& teSelecteren);
    void ZetMapStil(std::shared_ptr<PersoonMap> map);
    void FilterPersonen();
    void LeesGeboortekaart(std::shared_ptr<Persoon> persoon);

    // The moment and the place follow each other.
    double OpgeslagenLengtegraad() const;
    void OpDatumOfTijdGewijzigd(bool datum);
    void OpLengtegraadGewijzigd();
    void OpPlaatsGekozen();
    void KiesActieveKaart();
    void ZoekZoneVanPlaats();

    void HerzieKanOpslaan();
    void Opslaan();

    // HoroscoopSoort::Omgeving: what the kind's rules read and change.
    std::shared_ptr<ITimezoneService> Tijdzones() const override { return d_.Tijdzones; }
    std::shared_ptr<IEphemerisService> Ephemeris() const override { return d_.Ephemeris; }
    std::shared_ptr<IPrenataleKaartService> Prenataal() const override { return d_.Prenataal; }
    ISternwaldLogger& Logger() const override { return *d_.Logger; }
    const AppSettings& Instellingen() const override { return instellingen_; }
    ITaakUitvoerder& Uitvoerder() const override { return uitvoerder_; }
    DateTimeOffset Nu() const override;
    MomentInvoer& Moment() override { return *moment_; }
    const MomentInvoer& Moment() const override { return *moment_; }
    KaartTijdzone Zone() const override;
    std::shared_ptr<Radix> Geboortekaart() const override;
    void ZetBerekendMoment(std::optional<DateTimeOffset> moment) override { berekendMoment_ = std::move(moment); }
    void ToonBerekendMoment() override;
    void ZetWandklok(const DateTime& klok) override;
    void ZetStatus(QString tekst, HoroscoopSoort::StatusBouwer bouwer = {}) override;
    void ZetStatusBouwer(HoroscoopSoort::StatusBouwer bouwer) override { statusHerbouw_ = std::move(bouwer); }
    void ZetIsBerekend(bool b) override;
    void ZetFoutmelding(std::optional<QString> tekst) override;
    void ZetFoutTekst(FoutTekst tekst) override { LocalizedViewModel::ZetFoutmelding(std::move(tekst)); }
    void NeemGeboorteplaats(const Radix& kaart) override;
    void HerzieLabel() override;
    QString MomentTekst(const DateTimeOffset& moment) const override;

    Diensten d_;
    AppSettings instellingen_;
    ITaakUitvoerder& uitvoerder_;
    MapToegankelijkheid toegang_;
    MapPincodeKeuze mapKeuze_;
    AchtergrondTaak laden_;
    AchtergrondTaak geboortekaartLaden_;
    AchtergrondTaak zoneZoeken_;
    AchtergrondTaak opslaan_;
    MomentInvoer* moment_ = nullptr;
    PlaatsInvoer* plaats_ = nullptr;
    HoroscoopSoort* soort_ = nullptr;

    std::vector<std::shared_ptr<Persoon>> allePersonen_;
    std::vector<std::shared_ptr<PersoonMap>> alleMappen_;
    std::shared_ptr<PersoonMap> allePersonenSentinel_;
    std::vector<std::shared_ptr<PersoonMap>> mappen_;
    std::shared_ptr<PersoonMap> map_;
    std::vector<std::shared_ptr<Persoon>> personen_;
    std::shared_ptr<Persoon> persoon_;
    std::shared_ptr<Radix> geboortekaart_; // of the selected person, as the chart store gave it

    QString latitudeTekst_;
    QString longitudeTekst_;
    bool locatieHandmatig_ = false;
    QString labelTekst_;
    QString returnStatus_;
    bool isBerekend_ = false;

    QString autoLabel_;
    bool labelHandmatig_ = false;
    std::optional<DateTimeOffset> berekendMoment_;
    bool zetBerekendeWandklok_ = false;
    HoroscoopSoort::StatusBouwer statusHerbouw_;
    bool disposed_ = false;

    Command* terug_;
    Command* herstelLabel_;
    Command* opslaanCommand_;
};

} // namespace vdv
