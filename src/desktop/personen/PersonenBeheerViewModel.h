#pragma once

// The screen on which the user keeps the user database in order: folders (create, create a
// subfolder, rename, delete, set or remove a PIN), the persons of the selected folder
// (rename, delete, move to another folder) and the charts of the selected person (delete,
// open the birth data editor, repair a composite or Davison chart).
//
// Every question is asked inline: a flag shows a panel with the question, and only its
// confirm command acts. The only windows are the PIN dialogs of the dialog service.
//
// Folders with a PIN are guarded on every way in and out:
// - selecting a folder the session has not unlocked asks its PIN first; refused, the
//   selection returns to the previous folder;
// - deleting a folder takes every folder below it at any depth with their persons, so the
//   warning counts the persons of all of them, and the PIN of every folder involved that
//   has one is asked (also when unlocked in this run) before anything is deleted;
// - a new PIN replaces an old one only after the old one was entered, and then locks the
//   folder for every other screen;
// - removing a PIN and deleting a person in a PIN folder ask the PIN again;
// - moving a person out of or into a locked folder asks that folder's PIN.
//
// The main window makes a new instance each time the screen opens, calls Laad and shows it
// when that has finished. Reading and writing the database and asking PINs run on the
// worker pool; everything else on the user-interface thread.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/diensten/ComposietHerstelService.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/personen/KaartRij.h"
#include "desktop/personen/MapItem.h"
#include "desktop/personen/PersonenBronnen.h"
#include "desktop/personen/PersoonRij.h"
#include "services/beveiliging/MapToegankelijkheid.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class ITaakUitvoerder;

class PersonenBeheerViewModel : public LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The persons management screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ schermTitel CONSTANT)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)

    // Folders: MapItem rows in display order (each top folder followed by its subfolders;
    // folders below a locked folder are left out).
    Q_PROPERTY(vdv::ObjectLijst* mappen READ mappen CONSTANT)
    Q_PROPERTY(QObject* geselecteerdeMap READ geselecteerdeMap WRITE setGeselecteerdeMap NOTIFY geselecteerdeMapChanged)
    Q_PROPERTY(int geselecteerdeMapIndex READ geselecteerdeMapIndex NOTIFY geselecteerdeMapChanged)
    Q_PROPERTY(bool heeftGeselecteerdeMap READ heeftGeselecteerdeMap NOTIFY geselecteerdeMapChanged)
    Q_PROPERTY(bool mapHeeftPincode READ mapHeeftPincode NOTIFY geselecteerdeMapChanged)
    Q_PROPERTY(QString nieuwMapNaam READ nieuwMapNaam WRITE setNieuwMapNaam NOTIFY nieuwMapNaamChanged)
    Q_PROPERTY(bool bewerktMap READ bewerktMap NOTIFY bewerktMapChanged)
    Q_PROPERTY(QString bewerkNaam READ bewerkNaam WRITE setBewerkNaam NOTIFY bewerkNaamChanged)
    Q_PROPERTY(bool bevestigMapVerwijdering READ bevestigMapVerwijdering NOTIFY bevestigMapVerwijderingChanged)
    // Persons in the folder to delete and in every folder below it.
    Q_PROPERTY(int aantalPersonenInMap READ aantalPersonenInMap NOTIFY aantalPersonenInMapChanged)
    Q_PROPERTY(bool mapBevatPersonen READ mapBevatPersonen NOTIFY aantalPersonenInMapChanged)
    Q_PROPERTY(
        QString waarschuwingPersonenInMapTekst READ waarschuwingPersonenInMapTekst NOTIFY aantalPersonenInMapChanged)
    // Why a folder action did not go through (the last top folder, a failed write).
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(bool heeftFoutmelding READ heeftFoutmelding NOTIFY foutmeldingChanged)

    // Persons of the selected folder (PersoonRij), or without a folder those without one.
    Q_PROPERTY(vdv::ObjectLijst* personen READ personen CONSTANT)
    Q_PROPERTY(QObject* geselecteerdePersoon READ geselecteerdePersoon WRITE setGeselecteerdePersoon NOTIFY
                   geselecteerdePersoonChanged)
    Q_PROPERTY(int geselecteerdePersoonIndex READ geselecteerdePersoonIndex NOTIFY geselecteerdePersoonChanged)
    Q_PROPERTY(bool heeftGeselecteerdePersoon READ heeftGeselecteerdePersoon NOTIFY geselecteerdePersoonChanged)
    Q_PROPERTY(bool bewerktPersoon READ bewerktPersoon NOTIFY bewerktPersoonChanged)
    Q_PROPERTY(QString bewerkVoornaam READ bewerkVoornaam WRITE setBewerkVoornaam NOTIFY bewerkVoornaamChanged)
    Q_PROPERTY(QString bewerkTussenvoegsels READ bewerkTussenvoegsels WRITE setBewerkTussenvoegsels NOTIFY
                   bewerkTussenvoegselsChanged)
    Q_PROPERTY(QString bewerkAchternaam READ bewerkAchternaam WRITE setBewerkAchternaam NOTIFY bewerkAchternaamChanged)
    Q_PROPERTY(
        bool bevestigPersoonVerwijdering READ bevestigPersoonVerwijdering NOTIFY bevestigPersoonVerwijderingChanged)

    // Charts of the selected person (KaartRij).
    Q_PROPERTY(vdv::ObjectLijst* horoscopenVanPersoon READ horoscopenVanPersoon CONSTANT)
    Q_PROPERTY(QObject* geselecteerdeHoroscoop READ geselecteerdeHoroscoop WRITE setGeselecteerdeHoroscoop NOTIFY
                   geselecteerdeHoroscoopChanged)
    Q_PROPERTY(int geselecteerdeHoroscoopIndex READ geselecteerdeHoroscoopIndex NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool heeftGeselecteerdeHoroscoop READ heeftGeselecteerdeHoroscoop NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool bevestigVerwijdering READ bevestigVerwijdering NOTIFY bevestigVerwijderingChanged)
    Q_PROPERTY(bool bevestigComposietHerstel READ bevestigComposietHerstel NOTIFY bevestigComposietHerstelChanged)
    Q_PROPERTY(QString composietHerstelBevestigingsTekst READ composietHerstelBevestigingsTekst NOTIFY
                   composietHerstelBevestigingsTekstChanged)
    Q_PROPERTY(bool horoscoopActierijZichtbaar READ horoscoopActierijZichtbaar NOTIFY horoscoopActierijZichtbaarChanged)
    Q_PROPERTY(bool kanGeboortegegevensBewerken READ kanGeboortegegevensBewerken NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool kanHoroscoopVerwijderen READ kanHoroscoopVerwijderen NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool kanComposietHerstellen READ kanComposietHerstellen NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(
        bool composietHerstellenOnmogelijk READ composietHerstellenOnmogelijk NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(bool composietHerstelBezig READ composietHerstelBezig NOTIFY composietHerstelBezigChanged)
    Q_PROPERTY(QString composietHerstelMelding READ composietHerstelMelding NOTIFY composietHerstelMeldingChanged)
    Q_PROPERTY(
        bool heeftComposietHerstelMelding READ heeftComposietHerstelMelding NOTIFY composietHerstelMeldingChanged)

    Q_PROPERTY(vdv::Command* nieuweMapAanmakenCommand READ nieuweMapAanmakenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* nieuweSubmapAanmakenCommand READ nieuweSubmapAanmakenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* startMapBewerkenCommand READ startMapBewerkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanMapBewerkingCommand READ opslaanMapBewerkingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerMapBewerkingCommand READ annuleerMapBewerkingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vraagVerwijderMapCommand READ vraagVerwijderMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderMapBevestigdCommand READ verwijderMapBevestigdCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerMapVerwijderingCommand READ annuleerMapVerwijderingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* stelPincodeInCommand READ stelPincodeInCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderPincodeCommand READ verwijderPincodeCommand CONSTANT)
    Q_PROPERTY(vdv::Command* startPersoonBewerkenCommand READ startPersoonBewerkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanPersoonBewerkingCommand READ opslaanPersoonBewerkingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerPersoonBewerkingCommand READ annuleerPersoonBewerkingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vraagVerwijderPersoonCommand READ vraagVerwijderPersoonCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderPersoonBevestigdCommand READ verwijderPersoonBevestigdCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerPersoonVerwijderingCommand READ annuleerPersoonVerwijderingCommand CONSTANT)
    // Parameter: the MapItem of the target folder.
    Q_PROPERTY(vdv::Command* verplaatsPersoonNaarMapCommand READ verplaatsPersoonNaarMapCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vraagVerwijderHoroscoopCommand READ vraagVerwijderHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* bevestigVerwijderingHoroscoopCommand READ bevestigVerwijderingHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerVerwijderingCommand READ annuleerVerwijderingCommand CONSTANT)
    Q_PROPERTY(vdv::Command* bewerktHoroscoopCommand READ bewerktHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelComposietCommand READ herstelComposietCommand CONSTANT)
    Q_PROPERTY(
        vdv::Command* bevestigComposietHerstelDoorgaanCommand READ bevestigComposietHerstelDoorgaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerComposietHerstelCommand READ annuleerComposietHerstelCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    struct Diensten : PersonenBronnen {
        // The access proof of a chart by id, asking the PINs of the folders involved; null
        // after a refusal. Answers on the user-interface thread. Without it no repair runs.
        std::function<void(int radixId, std::function<void(Bewijs)> klaar)> KaartPoort;
        // Leaves the screen.
        std::function<void()> OnSluiten;
        // Opens the birth data editor of that chart; may be absent.
        std::function<void(int radixId)> OnBewerktRadix;
        // Folders, PINs, persons or charts changed (the side bar reloads); may be absent.
        std::function<void()> OnMapGewijzigd;
        std::shared_ptr<ISternwaldLogger> Logger;                   // none: nothing is logged
        std::shared_ptr<IComposietHerstelService> ComposietHerstel; // may be absent
    };

    explicit PersonenBeheerViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~PersonenBeheerViewModel() override;

    QString SchermTitel() const override { return schermTitel_; }
    QString schermTitel() const { return schermTitel_; }
    // A load of the folders or persons, or a new PIN, is under way.
    bool isBezig() const;

    ObjectLijst* mappen() { return &mappenLijst_; }
    QObject* geselecteerdeMap() const;
    void setGeselecteerdeMap(QObject* item);
    int geselecteerdeMapIndex() const;
    bool heeftGeselecteerdeMap() const { return geselecteerdeMap_ != nullptr; }
    bool mapHeeftPincode() const;
    QString nieuwMapNaam() const { return nieuwMapNaam_; }
    void setNieuwMapNaam(const QString& naam);
    bool bewerktMap() const { return bewerktMap_; }
    QString bewerkNaam() const { return bewerkNaam_; }
    void setBewerkNaam(const QString& naam);
    bool bevestigMapVerwijdering() const { return bevestigMapVerwijdering_; }
    int aantalPersonenInMap() const { return aantalPersonenInMap_; }
    bool mapBevatPersonen() const { return aantalPersonenInMap_ > 0; }
    QString waarschuwingPersonenInMapTekst() const;
    QString foutmelding() const { return foutmelding_.value_or(QString()); }
    bool heeftFoutmelding() const { return foutmelding_.has_value(); }

    ObjectLijst* personen() { return &personenLijst_; }
    QObject* geselecteerdePersoon() const;
    void setGeselecteerdePersoon(QObject* rij);
    int geselecteerdePersoonIndex() const;
    bool heeftGeselecteerdePersoon() const { return geselecteerdePersoon_ != nullptr; }
    bool bewerktPersoon() const { return bewerktPersoon_; }
    QString bewerkVoornaam() const { return bewerkVoornaam_; }
    void setBewerkVoornaam(const QString& tekst);
    QString bewerkTussenvoegsels() const { return bewerkTussenvoegsels_; }
    void setBewerkTussenvoegsels(const QString& tekst);
    QString bewerkAchternaam() const { return bewerkAchternaam_; }
    void setBewerkAchternaam(const QString& tekst);
    bool bevestigPersoonVerwijdering() const { return bevestigPersoonVerwijdering_; }

    ObjectLijst* horoscopenVanPersoon() { return &horoscopenLijst_; }
    QObject* geselecteerdeHoroscoop() const { return geselecteerdeHoroscoop_; }
    void setGeselecteerdeHoroscoop(QObject* rij);
    int geselecteerdeHoroscoopIndex() const;
    bool heeftGeselecteerdeHoroscoop() const { return geselecteerdeHoroscoop_ != nullptr; }
    bool bevestigVerwijdering() const { return bevestigVerwijdering_; }
    bool bevestigComposietHerstel() const { return bevestigComposietHerstel_; }
    QString composietHerstelBevestigingsTekst() const { return composietHerstelBevestigingsTekst_; }
    bool horoscoopActierijZichtbaar() const { return !bevestigVerwijdering_ && !bevestigComposietHerstel_; }
    bool kanGeboortegegevensBewerken() const;
    bool kanHoroscoopVerwijderen() const;
    bool kanComposietHerstellen() const;
    bool composietHerstellenOnmogelijk() const;
    bool composietHerstelBezig() const { return composietHerstelBezig_; }
    QString composietHerstelMelding() const { return composietHerstelMelding_.value_or(QString()); }
    bool heeftComposietHerstelMelding() const { return composietHerstelMelding_.has_value(); }

    Command* nieuweMapAanmakenCommand() const { return cNieuweMap_; }
    Command* nieuweSubmapAanmakenCommand() const { return cNieuweSubmap_; }
    Command* startMapBewerkenCommand() const { return cStartMapBewerken_; }
    Command* opslaanMapBewerkingCommand() const { return cOpslaanMapBewerking_; }
    Command* annuleerMapBewerkingCommand() const { return cAnnuleerMapBewerking_; }
    Command* vraagVerwijderMapCommand() const { return cVraagVerwijderMap_; }
    Command* verwijderMapBevestigdCommand() const { return cVerwijderMapBevestigd_; }
    Command* annuleerMapVerwijderingCommand() const { return cAnnuleerMapVerwijdering_; }
    Command* stelPincodeInCommand() const { return cStelPincodeIn_; }
    Command* verwijderPincodeCommand() const { return cVerwijderPincode_; }
    Command* startPersoonBewerkenCommand() const { return cStartPersoonBewerken_; }
    Command* opslaanPersoonBewerkingCommand() const { return cOpslaanPersoonBewerking_; }
    Command* annuleerPersoonBewerkingCommand() const { return cAnnuleerPersoonBewerking_; }
    Command* vraagVerwijderPersoonCommand() const { return cVraagVerwijderPersoon_; }
    Command* verwijderPersoonBevestigdCommand() const { return cVerwijderPersoonBevestigd_; }
    Command* annuleerPersoonVerwijderingCommand() const { return cAnnuleerPersoonVerwijdering_; }
    Command* verplaatsPersoonNaarMapCommand() const { return cVerplaatsPersoon_; }
    Command* vraagVerwijderHoroscoopCommand() const { return cVraagVerwijderHoroscoop_; }
    Command* bevestigVerwijderingHoroscoopCommand() const { return cBevestigVerwijderingHoroscoop_; }
    Command* annuleerVerwijderingCommand() const { return cAnnuleerVerwijdering_; }
    Command* bewerktHoroscoopCommand() const { return cBewerktHoroscoop_; }
    Command* herstelComposietCommand() const { return cHerstelComposiet_; }
    Command* bevestigComposietHerstelDoorgaanCommand() const { return cBevestigComposietHerstelDoorgaan_; }
    Command* annuleerComposietHerstelCommand() const { return cAnnuleerComposietHerstel_; }
    Command* terugCommand() const { return cTerug_; }

    const std::shared_ptr<PersoonMap>& GeselecteerdeMap() const noexcept { return geselecteerdeMap_; }
    const std::shared_ptr<Persoon>& GeselecteerdePersoon() const noexcept { return geselecteerdePersoon_; }
    KaartRij* GeselecteerdeHoroscoop() const noexcept { return geselecteerdeHoroscoop_; }
    std::vector<std::shared_ptr<PersoonMap>> Mappen() const;
    // The item of the listed folder with that id, null when it is not listed.
    MapItem* ZoekMapItem(int mapId) const;
    PersoonRij* ZoekPersoonRij(int persoonId) const;

    // Selecting runs the same hooks as a click in the lists.
    void ZetGeselecteerdeMap(std::shared_ptr<PersoonMap> map);
    void ZetGeselecteerdePersoon(std::shared_ptr<Persoon> persoon);
    void ZetGeselecteerdeHoroscoop(KaartRij* rij);

    // The operations behind the commands; `klaar` gets the error that ended one, if any.
    // Loads the folders, selects the first accessible one and loads its persons.
    void Laad(Afgerond klaar = {});
    // Reloads the persons of the selected folder.
    void Herlaad(Afgerond klaar = {});
    void LaadHoroscopen(Afgerond klaar = {});

    void NieuweMapAanmaken(Afgerond klaar = {});
    void NieuweSubmapAanmaken(Afgerond klaar = {});
    void StartMapBewerken();
    void AnnuleerMapBewerking();
    void OpslaanMapBewerking(Afgerond klaar = {});
    void VraagVerwijderMap(Afgerond klaar = {});
    void AnnuleerMapVerwijdering();
    void VerwijderMapBevestigd(Afgerond klaar = {});
    void StelPincodeIn(Afgerond klaar = {});
    void VerwijderPincode(Afgerond klaar = {});
    void Terug();

    void StartPersoonBewerken();
    void AnnuleerPersoonBewerking();
    void OpslaanPersoonBewerking(Afgerond klaar = {});
    void VraagVerwijderPersoon();
    void AnnuleerPersoonVerwijdering();
    void VerwijderPersoonBevestigd(Afgerond klaar = {});
    void VerplaatsPersoonNaarMap(std::shared_ptr<PersoonMap> doelMap, Afgerond klaar = {});

    void VraagVerwijderHoroscoop();
    void AnnuleerVerwijdering();
    void BevestigVerwijderingHoroscoop(Afgerond klaar = {});
    void BewerktHoroscoop();
    void HerstelComposiet(Afgerond klaar = {});
    void AnnuleerComposietHerstel();
    void BevestigComposietHerstelDoorgaan(Afgerond klaar = {});

signals:
    void isBezigChanged();
    void geselecteerdeMapChanged();
    void nieuwMapNaamChanged();
    void bewerktMapChanged();
    void bewerkNaamChanged();
    void bevestigMapVerwijderingChanged();
    void aantalPersonenInMapChanged();
    void foutmeldingChanged();
    void geselecteerdePersoonChanged();
    void bewerktPersoonChanged();
    void bewerkVoornaamChanged();
    void bewerkTussenvoegselsChanged();
    void bewerkAchternaamChanged();
    void bevestigPersoonVerwijderingChanged();
    void geselecteerdeHoroscoopChanged();
    void bevestigVerwijderingChanged();
    void bevestigComposietHerstelChanged();
    void composietHerstelBevestigingsTekstChanged();
    void horoscoopActierijZichtbaarChanged();
    void composietHerstelBezigChanged();
    void composietHerstelMeldingChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    using Klaar = std::function<void()>;
    // A command whose operation runs in steps; it refuses a new start until the operation
    // called its `gedaan`.
    Command* Stappen(const char* naam, std::function<void(const QVariant&, Afgerond gedaan)> operatie,
                     Command::Voorwaarde voorwaarde = {});
    // Logs the error of an operation and shows it in the folder area.
    void MeldFout(const char* operatie, std::exception_ptr fout);
    // What a reload after a write should do once it is over. Whether it is, an operation's
    // `gedaan` hears from the write alone: a failed reload is shown by the reload.
    static Afgerond ZonderHerlaadFout(Afgerond gedaan);

    // What a load of the folders does besides: the folder to select once they are listed,
    // and the folder that is open (its PIN taken as given) only while the list is filled.
    struct LaadWens {
        std::optional<int> Kies;
        std::optional<int> OpenBijVullen;
    };
    void LaadMappen(LaadWens wens, Afgerond klaar);
    // `klaar` once the folders and the persons they brought are listed (or the folders
    // could not be read: with that error).
    void NaLaden(Afgerond klaar);
    void VerversBezig();
    void ZetBewerktMap(bool waarde);
    void ZetBevestigMapVerwijdering(bool waarde);
    void ZetAantalPersonenInMap(int aantal);
    void ZetFoutmelding(std::optional<QString> tekst);
    void ZetBewerktPersoon(bool waarde);
    void ZetBevestigPersoonVerwijdering(bool waarde);
    void ZetBevestigVerwijdering(bool waarde);
    void ZetBevestigComposietHerstel(bool waarde);
    void ZetComposietHerstelBevestigingsTekst(QString tekst);
    void ZetComposietHerstelBezig(bool waarde);
    void ZetComposietHerstelMelding(std::optional<QString> tekst);

    // Rebuilds the folder list from the folders last loaded.
    void VulMappen();
    // Sets the selection without its hook (no PIN, no reload).
    void ZetMapStil(std::shared_ptr<PersoonMap> map);
    void VerifieerEnLaad(std::shared_ptr<PersoonMap> map);
    std::shared_ptr<PersoonMap> ZoekMap(int mapId) const;
    void NieuweMap(std::optional<int> ouderId, Afgerond klaar);
    void WisHoroscopen();
    void VoerComposietHerstelUit(KaartRij* composiet, Afgerond klaar);
    void MeldGewijzigd();

    Diensten d_;
    std::shared_ptr<ISternwaldLogger> log_;
    ITaakUitvoerder& uitvoerder_;
    // Writes, PIN questions and counts: each step hands back its own answer.
    AchtergrondStappen stappen_;
    // The three lists, each from the newest read only.
    AchtergrondTaak laden_;
    AchtergrondTaak personenLaden_;
    AchtergrondTaak horoscopenLaden_;
    MapToegankelijkheid toegang_;
    QString schermTitel_;

    std::vector<std::shared_ptr<PersoonMap>> alleMappen_;
    std::vector<MapItem*> mapItems_;
    std::vector<PersoonRij*> persoonRijen_;
    std::vector<KaartRij*> kaartRijen_;
    ObjectLijst mappenLijst_;
    ObjectLijst personenLijst_;
    ObjectLijst horoscopenLijst_;

    bool pincodeInstellen_ = false;
    bool laatstBezig_ = false;
    std::shared_ptr<PersoonMap> geselecteerdeMap_;
    std::shared_ptr<PersoonMap> vorigeMap_;
    bool bezigMetPincodeCheck_ = false;
    bool suppressMapCheck_ = false;
    QString nieuwMapNaam_;
    bool bewerktMap_ = false;
    QString bewerkNaam_;
    bool bevestigMapVerwijdering_ = false;
    int aantalPersonenInMap_ = 0;
    std::optional<QString> foutmelding_;

    std::shared_ptr<Persoon> geselecteerdePersoon_;
    bool bewerktPersoon_ = false;
    QString bewerkVoornaam_;
    QString bewerkTussenvoegsels_;
    QString bewerkAchternaam_;
    bool bevestigPersoonVerwijdering_ = false;

    KaartRij* geselecteerdeHoroscoop_ = nullptr;
    bool bevestigVerwijdering_ = false;
    bool bevestigComposietHerstel_ = false;
    QString composietHerstelBevestigingsTekst_;
    bool composietHerstelBezig_ = false;
    std::optional<QString> composietHerstelMelding_;

    Command* cNieuweMap_ = nullptr;
    Command* cNieuweSubmap_ = nullptr;
    Command* cStartMapBewerken_ = nullptr;
    Command* cOpslaanMapBewerking_ = nullptr;
    Command* cAnnuleerMapBewerking_ = nullptr;
    Command* cVraagVerwijderMap_ = nullptr;
    Command* cVerwijderMapBevestigd_ = nullptr;
    Command* cAnnuleerMapVerwijdering_ = nullptr;
    Command* cStelPincodeIn_ = nullptr;
    Command* cVerwijderPincode_ = nullptr;
    Command* cStartPersoonBewerken_ = nullptr;
    Command* cOpslaanPersoonBewerking_ = nullptr;
    Command* cAnnuleerPersoonBewerking_ = nullptr;
    Command* cVraagVerwijderPersoon_ = nullptr;
    Command* cVerwijderPersoonBevestigd_ = nullptr;
    Command* cAnnuleerPersoonVerwijdering_ = nullptr;
    Command* cVerplaatsPersoon_ = nullptr;
    Command* cVraagVerwijderHoroscoop_ = nullptr;
    Command* cBevestigVerwijderingHoroscoop_ = nullptr;
    Command* cAnnuleerVerwijdering_ = nullptr;
    Command* cBewerktHoroscoop_ = nullptr;
    Command* cHerstelComposiet_ = nullptr;
    Command* cBevestigComposietHerstelDoorgaan_ = nullptr;
    Command* cAnnuleerComposietHerstel_ = nullptr;
    Command* cTerug_ = nullptr;
};

} // namespace vdv
