#pragma once

// The person picker: the user narrows the persons by folder, picks a person and one of that
// person's charts, and confirms or cancels. The main window shows it in its work area when
// another person's chart has to be chosen (the second chart of a combination).
//
// The folder entries are the folders in display order (folders below a locked folder left
// out) after one entry that stands for no folder, which lists the persons without one.
// Choosing a locked folder asks its PIN first; refused, the choice returns to the previous
// entry. Reading the database and asking PINs run on the worker pool.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/personen/KaartRij.h"
#include "desktop/personen/MapItem.h"
#include "desktop/personen/PersonenBronnen.h"
#include "desktop/personen/PersoonRij.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vdv {

class ITaakUitvoerder;

class PersoonKiezerViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The person picker is made by the main window.")
    Q_PROPERTY(vdv::ObjectLijst* mapItems READ mapItems CONSTANT)
    Q_PROPERTY(vdv::MapItem* geselecteerdMapItem READ geselecteerdMapItem WRITE setGeselecteerdMapItem NOTIFY
                   geselecteerdMapItemChanged)
    Q_PROPERTY(int geselecteerdMapItemIndex READ geselecteerdMapItemIndex NOTIFY geselecteerdMapItemChanged)
    // PersoonRij rows of the chosen folder.
    Q_PROPERTY(vdv::ObjectLijst* personen READ personen CONSTANT)
    Q_PROPERTY(vdv::PersoonRij* geselecteerdePersoon READ geselecteerdePersoon WRITE setGeselecteerdePersoon NOTIFY
                   geselecteerdePersoonChanged)
    Q_PROPERTY(int geselecteerdePersoonIndex READ geselecteerdePersoonIndex NOTIFY geselecteerdePersoonChanged)
    // KaartRij rows of the chosen person.
    Q_PROPERTY(vdv::ObjectLijst* horoscopenVanPersoon READ horoscopenVanPersoon CONSTANT)
    Q_PROPERTY(vdv::KaartRij* geselecteerdeHoroscoop READ geselecteerdeHoroscoop WRITE setGeselecteerdeHoroscoop NOTIFY
                   geselecteerdeHoroscoopChanged)
    Q_PROPERTY(int geselecteerdeHoroscoopIndex READ geselecteerdeHoroscoopIndex NOTIFY geselecteerdeHoroscoopChanged)
    Q_PROPERTY(vdv::Command* okCommand READ okCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerCommand READ annuleerCommand CONSTANT)

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    struct Diensten : PersonenBronnen {
        // The chart chosen with Ok.
        std::function<void(std::shared_ptr<Radix> kaart)> OnGekozen;
        std::function<void()> OnAnnuleer;

        // The stores of the program's services, the window's security parts and pool; the
        // callbacks are the opener's.
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                            ITaakUitvoerder& uitvoerder)
        {
            Diensten d;
            static_cast<PersonenBronnen&>(d) = PersonenBronnen::Uit(diensten, beveiliging, uitvoerder);
            return d;
        }
    };

    explicit PersoonKiezerViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~PersoonKiezerViewModel() override;

    ObjectLijst* mapItems() { return &mapLijst_; }
    MapItem* geselecteerdMapItem() const { return geselecteerdMapItem_; }
    void setGeselecteerdMapItem(QObject* item);
    int geselecteerdMapItemIndex() const { return mapLijst_.indexOf(geselecteerdMapItem_); }
    ObjectLijst* personen() { return &personenLijst_; }
    PersoonRij* geselecteerdePersoon() const { return geselecteerdePersoon_; }
    void setGeselecteerdePersoon(QObject* rij);
    int geselecteerdePersoonIndex() const { return personenLijst_.indexOf(geselecteerdePersoon_); }
    ObjectLijst* horoscopenVanPersoon() { return &horoscopenLijst_; }
    KaartRij* geselecteerdeHoroscoop() const { return geselecteerdeHoroscoop_; }
    void setGeselecteerdeHoroscoop(QObject* rij);
    int geselecteerdeHoroscoopIndex() const { return horoscopenLijst_.indexOf(geselecteerdeHoroscoop_); }
    Command* okCommand() const { return ok_; }
    Command* annuleerCommand() const { return annuleer_; }

    // Loads folders and persons and chooses the entry without folder.
    void Laad(Afgerond klaar = {});
    MapItem* ZoekMapItem(int mapId) const;
    PersoonRij* ZoekPersoonRij(int persoonId) const;

signals:
    void geselecteerdMapItemChanged();
    void geselecteerdePersoonChanged();
    void geselecteerdeHoroscoopChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // The id of the chosen folder; GeenMap for the entry without folder. Stored ids are
    // positive.
    static constexpr int GeenMap = 0;
    int GekozenMapId() const;
    void VulMappen();
    void ZetMapItem(MapItem* item);
    void ToonPersonen();
    void ZetPersoon(PersoonRij* rij);
    void ZetHoroscoop(KaartRij* rij);
    void LaadHoroscopen();

    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    AchtergrondStappen stappen_;
    // The charts of the chosen person: a later choice stops the earlier read.
    AchtergrondTaak horoscopenLaden_;
    MapToegankelijkheid toegang_;

    std::vector<std::shared_ptr<PersoonMap>> alleMappen_;
    std::vector<std::shared_ptr<Persoon>> allePersonen_;
    std::vector<MapItem*> mapItems_;
    std::vector<PersoonRij*> persoonRijen_;
    std::vector<KaartRij*> kaartRijen_;
    ObjectLijst mapLijst_;
    ObjectLijst personenLijst_;
    ObjectLijst horoscopenLijst_;

    MapItem* geselecteerdMapItem_ = nullptr;
    bool bezigMetPincode_ = false;
    PersoonRij* geselecteerdePersoon_ = nullptr;
    KaartRij* geselecteerdeHoroscoop_ = nullptr;

    Command* ok_ = nullptr;
    Command* annuleer_ = nullptr;
};

} // namespace vdv
