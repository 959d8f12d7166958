#pragma once

// The new person screen: a person with the natal chart in one step. The name (first name,
// optional prefixes, surname), the birth date and time or the mark that the time is not
// known (read on the zone's rule, the place's local mean time or a typed offset), the birth
// place found by the place search (it brings the zone), and the folder, chosen from the
// existing ones or made here. A locked folder asks its PIN when chosen; a folder below a
// locked one is not offered until that one is opened.
//
// Saving stores the person and the chart in one transaction (a failure leaves neither) and
// hands the chart to `opgeslagen`. A birth time that falls in a gap of the clocks (or on a
// day the zone skipped) or in a fold is not stored silently: the moment's message says
// which instant is taken. A time text that does not read blocks saving.
//
// Everything is called on the user-interface thread; the database is read and written on
// the worker pool, and the PIN dialog is asked from there.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/PersoonMap.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/invoer/MapPincodeKeuze.h"
#include "desktop/invoer/MomentInvoer.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftInvoer.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/PlaatsInvoer.h"
#include "desktop/scherm/SchermOpening.h"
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

class NieuweKaartViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel, public IHeeftInvoer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The new person screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ schermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString persoonVoornaam READ persoonVoornaam WRITE setPersoonVoornaam NOTIFY persoonVoornaamChanged)
    Q_PROPERTY(QString persoonTussenvoegsels READ persoonTussenvoegsels WRITE setPersoonTussenvoegsels NOTIFY
                   persoonTussenvoegselsChanged)
    Q_PROPERTY(
        QString persoonAchternaam READ persoonAchternaam WRITE setPersoonAchternaam NOTIFY persoonAchternaamChanged)
    // Birth date and time (the time may be marked as not known: noon is then stored), the
    // zone the birth place brings.
    Q_PROPERTY(vdv::MomentInvoer* moment READ moment CONSTANT)
    // The birth place: "Utrecht, Nederland"; "52.0908°, 5.1222°  ·  Europe/Amsterdam".
    Q_PROPERTY(vdv::PlaatsInvoer* plaats READ plaats CONSTANT)
    // The person and chart are being saved.
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    // The folders offered, in tree order: maps with "naam" and "ingesprongen" (a sub-folder).
    Q_PROPERTY(QVariantList mappen READ mappen NOTIFY mappenChanged)
    Q_PROPERTY(int geselecteerdeMapIndex READ geselecteerdeMapIndex WRITE setGeselecteerdeMapIndex NOTIFY
                   geselecteerdeMapChanged)
    Q_PROPERTY(bool geenMappen READ geenMappen NOTIFY mappenChanged)
    Q_PROPERTY(QString nieuweMapNaam READ nieuweMapNaam WRITE setNieuweMapNaam NOTIFY nieuweMapNaamChanged)
    Q_PROPERTY(bool toonNieuweMap READ toonNieuweMap WRITE setToonNieuweMap NOTIFY toonNieuweMapChanged)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* toggleNieuweMapCommand READ toggleNieuweMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* maakNieuweMapCommand READ maakNieuweMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ opslaanCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IPersonRepository> Personen;
        std::shared_ptr<IMapRepository> Mappen;
        std::shared_ptr<IGeoService> Geo;               // null: no places database
        std::shared_ptr<ITimezoneService> Tijdzones;    // null: the built-in zone database
        std::shared_ptr<IPincodeDialogService> Pincode; // required
        std::shared_ptr<IBeveiligingSessie> Sessie;     // required
        std::shared_ptr<ISternwaldLogger> Logger;       // null: the null logger
        // Where the ephemeris files end: a birth past it is not saved. Null: no end checked.
        std::shared_ptr<IEphemerisService> Efemeride;
        ITaakUitvoerder* Uitvoerder = nullptr; // null: the program's pool
        // The new natal chart after it was stored.
        std::function<void(std::shared_ptr<Radix>)> Opgeslagen;
        // Leaves the screen; may be absent.
        std::function<void()> Terug;
        // Today's local date; the system clock when absent.
        std::function<QDate()> Vandaag;

        // The stores and place services of the program's, the window's PIN dialogs, session
        // and pool; the callbacks are the opener's.
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                            ITaakUitvoerder& uitvoerder);
    };

    // Opens the screen at once; it reads its folders while it is shown. A stored chart
    // reloads the side bar and opens.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // Without the PIN dialogs or the session: ArgumentNullFout.
    explicit NieuweKaartViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~NieuweKaartViewModel() override;

    // Reads the folders and preselects the first one that may be used, and asks where the
    // ephemeris files end (saving waits for the answer); `klaar` runs on the user-interface
    // thread once the folders are shown, with the error when they could not be read. Only the
    // newest read publishes: a folder made here while the folders are read has them read again.
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    QString schermTitel() const { return SchermTitel(); }
    QString persoonVoornaam() const { return voornaam_; }
    void setPersoonVoornaam(const QString& v);
    QString persoonTussenvoegsels() const { return tussenvoegsels_; }
    void setPersoonTussenvoegsels(const QString& v);
    QString persoonAchternaam() const { return achternaam_; }
    void setPersoonAchternaam(const QString& v);
    MomentInvoer* moment() const { return moment_; }
    PlaatsInvoer* plaats() const { return plaats_; }
    bool isBezig() const { return opslaan_.IsBezig(); }
    QVariantList mappen() const;
    int geselecteerdeMapIndex() const;
    void setGeselecteerdeMapIndex(int index);
    bool geenMappen() const { return getoondeMappen_.empty(); }
    QString nieuweMapNaam() const { return nieuweMapNaam_; }
    void setNieuweMapNaam(const QString& n);
    bool toonNieuweMap() const { return toonNieuweMap_; }
    void setToonNieuweMap(bool b);
    // The save command's predicate.
    bool kanOpslaan() const;

    Command* terugCommand() const { return terug_; }
    Command* toggleNieuweMapCommand() const { return toggleNieuweMap_; }
    Command* maakNieuweMapCommand() const { return maakNieuweMap_; }
    Command* opslaanCommand() const { return opslaan_c_; }

    // The birth place (as a row of the suggestions would).
    void KiesPlaats(const GeoResultaat& plaats) { plaats_->Kies(plaats); }

    // For tests and the main window.
    const std::shared_ptr<PersoonMap>& GeselecteerdeMap() const noexcept { return geselecteerdeMap_; }
    const std::vector<std::shared_ptr<PersoonMap>>& GetoondeMappen() const noexcept { return getoondeMappen_; }
    void KiesMap(std::shared_ptr<PersoonMap> map);
    bool IsBezigMetPincodeCheck() const noexcept { return mapKeuze_.IsBezig(); }

    // A name, a place searched or chosen, or a date or time other than the form's own.
    bool HeeftIngevoerdeGegevens() const override;

signals:
    void schermTitelChanged();
    void persoonVoornaamChanged();
    void persoonTussenvoegselsChanged();
    void persoonAchternaamChanged();
    void isBezigChanged();
    void mappenChanged();
    void geselecteerdeMapChanged();
    void nieuweMapNaamChanged();
    void toonNieuweMapChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    using Mappen = std::vector<std::shared_ptr<PersoonMap>>;

    double GekozenLengtegraad() const;
    void LaadMappen();
    void ToonMappen();
    // The folder offered with the same Id; null when it is not offered.
    std::shared_ptr<PersoonMap> Getoonde(const std::shared_ptr<PersoonMap>& map) const;
    void ZetMapStil(std::shared_ptr<PersoonMap> map);
    void MaakNieuweMap();
    void SlaOp();
    void HerzieKanOpslaan();

    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    MapToegankelijkheid toegang_;
    MapPincodeKeuze mapKeuze_;
    AchtergrondTaak laden_;
    AchtergrondTaak einde_;
    AchtergrondTaak mapMaken_;
    AchtergrondTaak opslaan_;

    QString voornaam_;
    QString tussenvoegsels_;
    QString achternaam_;
    MomentInvoer* moment_ = nullptr;
    PlaatsInvoer* plaats_ = nullptr;
    // The date and time the form starts with.
    QDate beginDatum_;
    QString beginTijd_;
    Mappen alleMappen_;
    Mappen getoondeMappen_;
    std::shared_ptr<PersoonMap> geselecteerdeMap_;
    QString nieuweMapNaam_;
    bool toonNieuweMap_ = false;
    bool disposed_ = false;

    Command* terug_;
    Command* toggleNieuweMap_;
    Command* maakNieuweMap_;
    Command* opslaan_c_;
};

} // namespace vdv
