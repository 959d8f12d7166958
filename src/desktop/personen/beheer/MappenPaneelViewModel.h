#pragma once

// The folder panel of the persons management screen: the folders in display order (each
// top folder followed by its subfolders; folders below a locked folder left out), the
// selection (a locked folder asks its PIN first; refused, the selection returns to the
// folder before), a new folder or subfolder, renaming, deleting (after a question that
// counts the persons of every folder below at any depth, and with the PIN of every folder
// involved that has one) and setting or removing a PIN. Choosing a folder loads its persons
// in the persons panel. Part of PersonenBeheerViewModel, which it acts through.

#include "core/models/entiteiten/PersoonMap.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/MapItem.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class PersonenBeheerViewModel;

class MappenPaneelViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel belongs to the persons management screen.")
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

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    MappenPaneelViewModel(PersonenBeheerViewModel& scherm, QObject* ouder);
    ~MappenPaneelViewModel() override;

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

    const std::shared_ptr<PersoonMap>& GeselecteerdeMap() const noexcept { return geselecteerdeMap_; }
    // Every folder as last loaded, the hidden ones included.
    const std::vector<std::shared_ptr<PersoonMap>>& AlleMappen() const noexcept { return alleMappen_; }
    // The listed folders, in their order.
    std::vector<std::shared_ptr<PersoonMap>> Mappen() const;
    // The item of the listed folder with that id, null when it is not listed.
    MapItem* ZoekMapItem(int mapId) const;
    // Selecting runs the same hook as a click in the list.
    void ZetGeselecteerdeMap(std::shared_ptr<PersoonMap> map);

    // Loads the folders, selects the first accessible one and loads its persons; `klaar` once
    // they are listed (or the folders could not be read: with that error), also when a newer
    // load took this one's place.
    void Laad(Afgerond klaar = {});
    bool IsBezig() const;

    // The operations behind the commands; `klaar` gets the error that ended one, if any.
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

    void OpTaalGewijzigd();
    void Annuleer();

signals:
    void geselecteerdeMapChanged();
    void nieuwMapNaamChanged();
    void bewerktMapChanged();
    void bewerkNaamChanged();
    void bevestigMapVerwijderingChanged();
    void aantalPersonenInMapChanged();
    void bezigChanged();

private:
    // What a load of the folders does besides: the folder to select once they are listed.
    struct LaadWens {
        std::optional<int> Kies;
        // The folder to select is taken as it is, locked or not, without asking its PIN (a
        // PIN set on it a moment ago here).
        bool ZonderVraag = false;
    };
    void LaadMappen(LaadWens wens, Afgerond klaar);
    void NaLaden(Afgerond klaar);

    void ZetBewerktMap(bool waarde);
    void ZetBevestigMapVerwijdering(bool waarde);
    void ZetAantalPersonenInMap(int aantal);
    // Rebuilds the folder list from the folders last loaded.
    void VulMappen();
    // Sets the selection without its hook (no PIN, no reload).
    void ZetMapStil(std::shared_ptr<PersoonMap> map);
    void VerifieerEnLaad(std::shared_ptr<PersoonMap> map);
    std::shared_ptr<PersoonMap> ZoekMap(int mapId) const;
    void NieuweMap(std::optional<int> ouderId, Afgerond klaar);

    PersonenBeheerViewModel& s_;
    AchtergrondTaak laden_;

    std::vector<std::shared_ptr<PersoonMap>> alleMappen_;
    std::vector<MapItem*> mapItems_;
    ObjectLijst mappenLijst_;
    std::shared_ptr<PersoonMap> geselecteerdeMap_;
    std::shared_ptr<PersoonMap> vorigeMap_;
    bool bezigMetPincodeCheck_ = false;
    bool suppressMapCheck_ = false;
    bool pincodeInstellen_ = false;
    QString nieuwMapNaam_;
    bool bewerktMap_ = false;
    QString bewerkNaam_;
    bool bevestigMapVerwijdering_ = false;
    int aantalPersonenInMap_ = 0;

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
};

} // namespace vdv
