#pragma once

// The new person screen: a person with the natal chart in one step. The name (first name,
// optional prefixes, surname), the birth date and time or the mark that the time is not
// known, the birth place found by the place search (it brings the zone), and the folder,
// chosen from the existing ones or made here. A locked folder asks its PIN when chosen; a
// folder below a locked one is not offered until that one is opened.
//
// Saving stores the person and the chart in one transaction (a failure leaves neither) and
// hands the chart to `opgeslagen`. A birth time that falls in a gap of the clocks (or on a
// day the zone skipped) or in a fold is not stored silently: the status line says which
// instant is taken. A time text that does not read blocks saving.
//
// Everything is called on the user-interface thread; the database is read and written on
// the worker pool, and the PIN dialog is asked from there.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/invoer/MapPincodeKeuze.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class PlaatsZoeker;

class NieuweKaartViewModel : public LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The new person screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ schermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString persoonVoornaam READ persoonVoornaam WRITE setPersoonVoornaam NOTIFY persoonVoornaamChanged)
    Q_PROPERTY(QString persoonTussenvoegsels READ persoonTussenvoegsels WRITE setPersoonTussenvoegsels NOTIFY
                   persoonTussenvoegselsChanged)
    Q_PROPERTY(
        QString persoonAchternaam READ persoonAchternaam WRITE setPersoonAchternaam NOTIFY persoonAchternaamChanged)
    Q_PROPERTY(QDate geboorteDatum READ geboorteDatum WRITE setGeboorteDatum NOTIFY geboorteDatumChanged)
    // "HH:mm" (seconds allowed). A text that is no time of day is kept but makes tijdGeldig false.
    Q_PROPERTY(QString geboorteTijd READ geboorteTijd WRITE setGeboorteTijd NOTIFY geboorteTijdChanged)
    // False while the time field holds a text that is no time; saving waits for it.
    Q_PROPERTY(bool tijdGeldig READ tijdGeldig WRITE setTijdGeldig NOTIFY tijdGeldigChanged)
    Q_PROPERTY(bool isTijdOnbekend READ isTijdOnbekend WRITE setIsTijdOnbekend NOTIFY isTijdOnbekendChanged)
    Q_PROPERTY(QString tijdzoneId READ tijdzoneId NOTIFY tijdzoneIdChanged)
    // The instant a skipped or repeated wall time becomes; empty for an ordinary time.
    Q_PROPERTY(QString tijdMelding READ tijdMelding NOTIFY tijdMeldingChanged)
    Q_PROPERTY(QString plaatsZoekterm READ plaatsZoekterm WRITE setPlaatsZoekterm NOTIFY plaatsZoektermChanged)
    Q_PROPERTY(PlaatsSuggesties* plaatsSuggesties READ plaatsSuggesties CONSTANT)
    Q_PROPERTY(bool toonPlaatsSuggesties READ toonPlaatsSuggesties NOTIFY toonPlaatsSuggestiesChanged)
    Q_PROPERTY(bool plaatsGekozen READ plaatsGekozen NOTIFY geselecteerdePlaatsChanged)
    // "Utrecht, Nederland"; "52.0908°, 5.1222°  ·  Europe/Amsterdam".
    Q_PROPERTY(QString plaatsTekst READ plaatsTekst NOTIFY geselecteerdePlaatsChanged)
    Q_PROPERTY(QString plaatsDetail READ plaatsDetail NOTIFY geselecteerdePlaatsChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    // The folders offered, in tree order: maps with "naam" and "ingesprongen" (a sub-folder).
    Q_PROPERTY(QVariantList mappen READ mappen NOTIFY mappenChanged)
    Q_PROPERTY(int geselecteerdeMapIndex READ geselecteerdeMapIndex WRITE setGeselecteerdeMapIndex NOTIFY
                   geselecteerdeMapChanged)
    Q_PROPERTY(bool geenMappen READ geenMappen NOTIFY mappenChanged)
    Q_PROPERTY(QString nieuweMapNaam READ nieuweMapNaam WRITE setNieuweMapNaam NOTIFY nieuweMapNaamChanged)
    Q_PROPERTY(bool toonNieuweMap READ toonNieuweMap WRITE setToonNieuweMap NOTIFY toonNieuweMapChanged)
    Q_PROPERTY(bool wordtOpgeslagen READ wordtOpgeslagen NOTIFY wordtOpgeslagenChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(bool kanOpslaan READ kanOpslaan NOTIFY kanOpslaanChanged)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* toggleNieuweMapCommand READ toggleNieuweMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* maakNieuweMapCommand READ maakNieuweMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoekPlaatsCommand READ zoekPlaatsCommand CONSTANT)
    Q_PROPERTY(vdv::Command* slaOpCommand READ slaOpCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IMapRepository> Mappen;
        std::shared_ptr<IGeoService> Geo;            // null: no places database
        std::shared_ptr<ITimezoneService> Tijdzones; // null: the built-in zone database
        std::shared_ptr<IPincodeDialogService> Pincode;
        std::shared_ptr<IBeveiligingSessie> Sessie; // null: no folder is locked
        std::shared_ptr<ISternwaldLogger> Logger;   // null: the null logger
        ITaakUitvoerder* Uitvoerder = nullptr;      // null: the program's pool
        // The new natal chart after it was stored.
        std::function<void(std::shared_ptr<Radix>)> Opgeslagen;
        // Leaves the screen; may be absent.
        std::function<void()> Terug;
        // Today's local date; the system clock when absent.
        std::function<QDate()> Vandaag;
    };

    explicit NieuweKaartViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~NieuweKaartViewModel() override;

    // Reads the folders and preselects the first one that may be used; `klaar` runs on the
    // user-interface thread with the error when the folders could not be read.
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    QString schermTitel() const { return SchermTitel(); }
    QString persoonVoornaam() const { return voornaam_; }
    void setPersoonVoornaam(const QString& v);
    QString persoonTussenvoegsels() const { return tussenvoegsels_; }
    void setPersoonTussenvoegsels(const QString& v);
    QString persoonAchternaam() const { return achternaam_; }
    void setPersoonAchternaam(const QString& v);
    QDate geboorteDatum() const { return datum_; }
    void setGeboorteDatum(const QDate& d);
    QString geboorteTijd() const { return tijdTekst_; }
    void setGeboorteTijd(const QString& t);
    bool tijdGeldig() const { return tijdGeldig_; }
    void setTijdGeldig(bool g);
    bool isTijdOnbekend() const { return tijdOnbekend_; }
    void setIsTijdOnbekend(bool b);
    QString tijdzoneId() const { return tijdzoneId_; }
    QString tijdMelding() const { return tijdMelding_; }
    QString plaatsZoekterm() const { return zoekterm_; }
    void setPlaatsZoekterm(const QString& t);
    PlaatsSuggesties* plaatsSuggesties() { return &suggesties_; }
    bool toonPlaatsSuggesties() const { return suggesties_.count() > 0; }
    bool plaatsGekozen() const { return plaats_.has_value(); }
    QString plaatsTekst() const;
    QString plaatsDetail() const;
    bool isBezig() const { return bezig_; }
    QVariantList mappen() const;
    int geselecteerdeMapIndex() const;
    void setGeselecteerdeMapIndex(int index);
    bool geenMappen() const { return getoondeMappen_.empty(); }
    QString nieuweMapNaam() const { return nieuweMapNaam_; }
    void setNieuweMapNaam(const QString& n);
    bool toonNieuweMap() const { return toonNieuweMap_; }
    void setToonNieuweMap(bool b);
    bool wordtOpgeslagen() const { return opslaan_.IsBezig(); }
    QString foutmelding() const { return foutmelding_.value_or(QString()); }
    bool kanOpslaan() const;

    Command* terugCommand() const { return terug_; }
    Command* toggleNieuweMapCommand() const { return toggleNieuweMap_; }
    Command* maakNieuweMapCommand() const { return maakNieuweMap_; }
    Command* zoekPlaatsCommand() const { return zoekPlaats_; }
    Command* slaOpCommand() const { return slaOp_; }

    // A row of the suggestions becomes the birth place.
    Q_INVOKABLE void kiesPlaats(int index);
    void KiesPlaats(const GeoResultaat& plaats);

    // For tests and the main window.
    const std::shared_ptr<PersoonMap>& GeselecteerdeMap() const noexcept { return geselecteerdeMap_; }
    const std::vector<std::shared_ptr<PersoonMap>>& GetoondeMappen() const noexcept { return getoondeMappen_; }
    void KiesMap(std::shared_ptr<PersoonMap> map);
    bool IsBezigMetPincodeCheck() const noexcept { return mapKeuze_.IsBezig(); }

signals:
    void schermTitelChanged();
    void persoonVoornaamChanged();
    void persoonTussenvoegselsChanged();
    void persoonAchternaamChanged();
    void geboorteDatumChanged();
    void geboorteTijdChanged();
    void tijdGeldigChanged();
    void isTijdOnbekendChanged();
    void tijdzoneIdChanged();
    void tijdMeldingChanged();
    void plaatsZoektermChanged();
    void toonPlaatsSuggestiesChanged();
    void geselecteerdePlaatsChanged();
    void isBezigChanged();
    void mappenChanged();
    void geselecteerdeMapChanged();
    void nieuweMapNaamChanged();
    void toonNieuweMapChanged();
    void wordtOpgeslagenChanged();
    void foutmeldingChanged();
    void kanOpslaanChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    using Mappen = std::vector<std::shared_ptr<PersoonMap>>;

    void ToonMappen();
    void ZetMapStil(std::shared_ptr<PersoonMap> map);
    void MaakNieuweMap();
    void SlaOp();
    void ZetFoutmelding(std::optional<QString> tekst);
    void ZetBezig(bool bezig);
    void HerzieTijdMelding();
    void HerzieKanOpslaan();
    std::optional<DateTime> Wandklok() const;

    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    MapToegankelijkheid toegang_;
    PlaatsSuggesties suggesties_;
    std::unique_ptr<PlaatsZoeker> zoeker_;
    MapPincodeKeuze mapKeuze_;
    AchtergrondTaak laden_;
    AchtergrondTaak mapMaken_;
    AchtergrondTaak opslaan_;

    QString voornaam_;
    QString tussenvoegsels_;
    QString achternaam_;
    QDate datum_;
    QString tijdTekst_ = QStringLiteral("12:00");
    bool tijdGeldig_ = true;
    bool tijdOnbekend_ = false;
    QString tijdzoneId_ = QStringLiteral("Europe/Amsterdam");
    QString tijdMelding_;
    QString zoekterm_;
    std::optional<GeoResultaat> plaats_;
    bool bezig_ = false;
    Mappen alleMappen_;
    Mappen getoondeMappen_;
    std::shared_ptr<PersoonMap> geselecteerdeMap_;
    QString nieuweMapNaam_;
    bool toonNieuweMap_ = false;
    std::optional<QString> foutmelding_;
    bool kanOpslaan_ = false;
    bool disposed_ = false;

    Command* terug_;
    Command* toggleNieuweMap_;
    Command* maakNieuweMap_;
    Command* zoekPlaats_;
    Command* slaOp_;
};

} // namespace vdv
