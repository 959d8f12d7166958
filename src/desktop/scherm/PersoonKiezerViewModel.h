#pragma once

// The person picker: the user narrows the persons by folder, picks a person and one of that
// person's charts, and confirms or cancels. The main window shows it in its work area when
// another person's chart has to be chosen (the second chart of a combination), the
// two-wheel screen over itself when one of its sides takes another chart.
//
// The folder entries are one entry for all persons, then the top folders by name, each
// followed by its subfolders while it is open. "All persons" lists every person whose
// folder is open, with those without a folder; a folder lists its own persons, sorted by
// last name and first name. Choosing a locked folder asks its PIN first; refused, the
// choice returns to the previous entry. A folder with a PIN counts as locked whenever no
// session says it was opened: without a session of the program's, the picker keeps one of
// its own, so a correct PIN opens the folder for this picker alone. Reading the database
// and asking PINs run on the worker pool.
//
// Ok hands the choice over in one of two ways: with a chart loader (LaadKaart) and
// OnBevestigd, the loader releases the chart (asking its PINs) and OnBevestigd gets the
// person with the released chart, nothing when the loader refuses; otherwise OnGekozen
// gets the stored chart.

#include "core/enums/ChartType.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/diensten/PersonenBronnen.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/KaartRij.h"
#include "desktop/weergave/MapItem.h"
#include "desktop/weergave/PersoonRij.h"
#include "services/beveiliging/MapToegankelijkheid.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class ITaakUitvoerder;
struct SchermOpening;

class PersoonKiezerViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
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
    // What the chart box asks while it shows no chart: a person first, then one of the
    // person's charts.
    Q_PROPERTY(QString horoscoopPlaatshouder READ horoscoopPlaatshouder NOTIFY horoscoopPlaatshouderChanged)
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    // Folders and persons are being read.
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::Command* okCommand READ okCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerCommand READ annuleerCommand CONSTANT)

public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    struct Diensten : PersonenBronnen {
        // The chart chosen with Ok (when no loader is given).
        std::function<void(std::shared_ptr<Radix> kaart)> OnGekozen;
        std::function<void()> OnAnnuleer;
        // The released chart of a chart id, after its PINs; `klaar` on the user-interface
        // thread, with null when it may not be opened. Given with OnBevestigd, Ok goes this way.
        std::function<void(int radixId, std::function<void(Bewijs)> klaar)> LaadKaart;
        std::function<void(std::shared_ptr<Persoon> persoon, Bewijs kaart)> OnBevestigd;
        // What the second chart is for, in the title: none is the outer ring.
        std::optional<ChartType> DoelType;
        // The title in the current language where the chart is for something else (a wheel
        // of the two-wheel screen); none: the title of DoelType.
        std::function<QString()> Titel;
        // Lists only the natal charts of the chosen person.
        bool AlleenGeboortekaarten = false;
        // The person chosen when the picker has loaded (with that person's charts listed),
        // where the list of all persons holds them; none: no one.
        std::optional<int> BeginPersoonId;
        // A person no list offers: the one whose chart the chosen chart is combined with.
        std::optional<int> ZonderPersoonId;
        // Null: the program's log.
        std::shared_ptr<ISternwaldLogger> Logger;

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

    // The picker of a second person's natal chart for the active chart (`doel` as in
    // Diensten), loading: the active chart's own person is not offered; Ok releases the
    // chosen chart through the window (asking its PINs) and hands it to `gekozen`. The
    // screen shown when it opens is the way back: Cancel returns there (the opening's way
    // when none is remembered).
    static std::shared_ptr<PersoonKiezerViewModel>
    VoorTweedeKaart(const SchermOpening& opening, std::optional<ChartType> doel,
                    std::function<void(std::shared_ptr<Persoon> persoon, Bewijs kaart)> gekozen);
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
    QString horoscoopPlaatshouder() const;
    Command* okCommand() const { return ok_; }
    Command* annuleerCommand() const { return annuleer_; }
    QString SchermTitel() const override;
    bool isBezig() const { return isBezig_; }

    // Loads folders and persons and chooses the entry without folder.
    void Laad(Afgerond klaar = {});
    MapItem* ZoekMapItem(int mapId) const;
    PersoonRij* ZoekPersoonRij(int persoonId) const;

signals:
    void geselecteerdMapItemChanged();
    void geselecteerdePersoonChanged();
    void geselecteerdeHoroscoopChanged();
    void horoscoopPlaatshouderChanged();
    void schermTitelChanged();
    void isBezigChanged();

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
    void Bevestig();
    void ZetBezig(bool bezig);
    void LogFout(std::string_view tekst, std::exception_ptr fout) const;

    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    AchtergrondStappen stappen_;
    // The charts of the chosen person: a later choice stops the earlier read.
    AchtergrondTaak horoscopenLaden_;
    // The program's session, or the picker's own when none was given.
    std::shared_ptr<IBeveiligingSessie> sessie_;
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
    bool isBezig_ = true;
    // The loader is releasing the chosen chart: Ok waits for it.
    bool bevestigen_ = false;
    PersoonRij* geselecteerdePersoon_ = nullptr;
    KaartRij* geselecteerdeHoroscoop_ = nullptr;

    Command* ok_ = nullptr;
    Command* annuleer_ = nullptr;
};

} // namespace vdv
