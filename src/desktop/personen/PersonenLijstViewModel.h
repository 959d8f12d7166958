#pragma once

// The side bar of the main window: every person of the user database grouped by folder,
// a search by name, the charts of the selected person and the way to open one.
//
// Folders with a PIN the session has not unlocked are locked: their group stays closed
// until the PIN is entered (WisselGroep asks it), the persons in and below them never show
// in the search results, and charts that involve such a person are masked. Two levels of
// folders are shown; persons deeper down are found by searching.
//
// `regels` is the folder tree as one flat list (each group header followed, while it is
// open, by its person rows and subgroups), so the layout's list view creates delegates only
// for what is on screen, also with a hundred thousand persons; a group makes its person rows
// only once they are asked for (an open group's for `regels`), so a closed group makes none.
// Rows and groups are kept across rebuilds where they stay the same, so a view keeps its
// delegates and its place.
//
// A search filters in place: the names are matched in one text of them all (NaamZoeker), a
// letter typed on looks only among what the key before it found, and the results are a filter
// over the one list of loaded persons (ZoekresultatenLijst) that takes the new finds in place,
// each person's row made once, when it is first shown. A group's persons while a search runs
// are picked out of the finds when its rows are first asked for; the folder tree is hidden
// then, and `regels` holds its group headers alone until the search is cleared.
//
// The main window fills it with Laad behind a window that is already shown, reloads it after
// changes in other screens with Laad and HerlaadHoroscopenVanGeselecteerde, and passes the
// way to open a chart by id. A fill comes in two steps: first the page the folder tree shows
// first (the groups, with the persons of the groups open on it), then every person. Until
// the second step has come a search waits for it, as does a group not on the first page
// that is opened meanwhile. A fill that a folder lock overtook (the database restored
// locks every folder) publishes nothing and fills anew. Reading the database, sorting the
// names and asking PINs runs on the worker pool; everything else on the user-interface
// thread.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "desktop/diensten/PersonenBronnen.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/personen/MapGroep.h"
#include "desktop/personen/NaamZoeker.h"
#include "desktop/personen/ZoekresultatenLijst.h"
#include "desktop/scherm/IPersonenLijst.h"
#include "desktop/weergave/KaartRij.h"
#include "desktop/weergave/PersoonRij.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vdv {

class IDialogHost;
class ITaakUitvoerder;

class PersonenLijstViewModel : public vdv::LocalizedViewModel, public IPersonenLijst {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The side bar is made by the main window.")
    Q_PROPERTY(vdv::ObjectLijst* groepen READ groepen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* regels READ regels CONSTANT)
    Q_PROPERTY(vdv::ZoekresultatenLijst* zoekresultaten READ zoekresultaten CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* horoscopenVanPersoon READ horoscopenVanPersoon CONSTANT)
    Q_PROPERTY(QString zoekterm READ zoekterm WRITE setZoekterm NOTIFY zoektermChanged)
    Q_PROPERTY(bool isZoekActief READ isZoekActief NOTIFY zoektermChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool heeftGeselecteerdePersoon READ heeftGeselecteerdePersoon NOTIFY geselecteerdePersoonChanged)
    Q_PROPERTY(QString geselecteerdePersoonNaam READ geselecteerdePersoonNaam NOTIFY geselecteerdePersoonChanged)
    Q_PROPERTY(bool toonHoroscopen READ toonHoroscopen NOTIFY toonHoroscopenChanged)
    Q_PROPERTY(int zoekDebounceMs READ zoekDebounceMs WRITE setZoekDebounceMs NOTIFY zoekDebounceMsChanged)
    Q_PROPERTY(bool zoekWachtend READ zoekWachtend NOTIFY zoekWachtendChanged)

    // Parameter: the MapGroep of a header.
    Q_PROPERTY(vdv::Command* wisselGroepCommand READ wisselGroepCommand CONSTANT)
    // Parameter: a PersoonRij.
    Q_PROPERTY(vdv::Command* kiesPersoonCommand READ kiesPersoonCommand CONSTANT)
    // Parameter: a KaartRij.
    Q_PROPERTY(vdv::Command* openHoroscoopCommand READ openHoroscoopCommand CONSTANT)
    Q_PROPERTY(vdv::Command* sluitHoroscopenCommand READ sluitHoroscopenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* refreshCommand READ refreshCommand CONSTANT)
    // Parameter: a PersoonRij. Always asks first; a folder with a PIN asks its PIN too.
    Q_PROPERTY(vdv::Command* verwijderPersoonCommand READ verwijderPersoonCommand CONSTANT)

public:
    struct Diensten : PersonenBronnen {
        // Opens the chart with that id (the main window's chart opener).
        std::function<void(int radixId)> OnOpenKaart;
        IDialogHost* DialogHost = nullptr; // without it no person is deleted

        // The stores of the program's services, the window's security parts, pool and
        // dialogs; the chart opener is the window's.
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                            ITaakUitvoerder& uitvoerder, IDialogHost& dialogen);
    };

    explicit PersonenLijstViewModel(Diensten diensten, QObject* ouder = nullptr);
    ~PersonenLijstViewModel() override;

    ObjectLijst* groepen() { return &groepen_; }
    ObjectLijst* regels() { return &regels_; }
    ZoekresultatenLijst* zoekresultaten() { return &zoekresultaten_; }
    ObjectLijst* horoscopenVanPersoon() { return &horoscopen_; }
    QString zoekterm() const { return zoekterm_; }
    void setZoekterm(const QString& term);
    bool isZoekActief() const { return !zoekterm_.trimmed().isEmpty(); }
    bool isBezig() const { return laden_.IsBezig(); }
    bool heeftGeselecteerdePersoon() const { return geselecteerde_ != nullptr; }
    QString geselecteerdePersoonNaam() const;
    bool toonHoroscopen() const { return toonHoroscopen_; }
    int zoekDebounceMs() const { return zoekDebounceMs_; }
    void setZoekDebounceMs(int ms);
    // A debounced search waits to run.
    bool zoekWachtend() const { return debounce_.isActive(); }

    Command* wisselGroepCommand() const { return wisselGroep_; }
    Command* kiesPersoonCommand() const { return kiesPersoon_; }
    Command* openHoroscoopCommand() const { return openHoroscoop_; }
    Command* sluitHoroscopenCommand() const { return sluitHoroscopen_; }
    Command* refreshCommand() const { return refresh_; }
    Command* verwijderPersoonCommand() const { return verwijderPersoon_; }

    const std::shared_ptr<Persoon>& GeselecteerdePersoon() const noexcept { return geselecteerde_; }

    // Loads folders and persons and rebuilds the groups, the first page first; `klaar` gets
    // the error, if any, once every person is there, and waits for a newer load that took
    // this one's place. A failed load is logged and shown in the error line.
    void Laad(Afgerond klaar) override;
    void Laad() { Laad(Afgerond()); }
    // The chart rows of the selected person again, whoever it is.
    void HerlaadHoroscopenVanGeselecteerde(Afgerond klaar) override
    {
        HerlaadHoroscopenVanGeselecteerde(std::nullopt, std::move(klaar));
    }
    // Rebuilds the chart rows of the selected person; with an id, only when that person is
    // the selected one. A person whose folder is no longer accessible is unselected. `klaar`
    // once the rows are there (also when a later choice's rows took their place).
    void HerlaadHoroscopenVanGeselecteerde(std::optional<int> persoonId = std::nullopt, Afgerond klaar = {});
    // Rebuilds the groups and search results from what was loaded, at once.
    void HerlaadGroepen();

    // The person of the chart just shown becomes the selected one, with its charts listed and
    // its group opened, so that the next click is about that person; nothing changes for a
    // person already selected, not loaded or in a folder that is not open. Opens no chart.
    void VolgPersoon(int persoonId, Afgerond klaar) override;

    // The rows of the folder tree that the first step of a fill covers.
    static constexpr std::size_t EerstePaginaRegels = 100;

    void WisselGroep(MapGroep* groep);
    void KiesPersoon(const std::shared_ptr<Persoon>& persoon);
    void OpenHoroscoop(const KaartRij* rij);
    void SluitHoroscopen();
    void VerwijderPersoon(const std::shared_ptr<Persoon>& persoon);

    // The group of that folder, or without an id the group of persons without folder;
    // subgroups are searched after their top group.
    MapGroep* ZoekGroep(std::optional<int> mapId) const;
    // "Ouder · Kind" for a subfolder, the name for a top folder, LabelGeenMap without one,
    // empty for a folder that was not loaded.
    QString GeefMapLabel(std::optional<int> mapId) const;

signals:
    void zoektermChanged();
    void isBezigChanged();
    void geselecteerdePersoonChanged();
    void toonHoroscopenChanged();
    void zoekDebounceMsChanged();
    void zoekWachtendChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    struct Geladen {
        std::shared_ptr<vdv::Persoon> Persoon;
        QString Naam;
    };
    // What a step of a fill hands over: the folders and persons in the side bar's order.
    // The first step holds only the persons of the groups in Volledig.
    struct Lading {
        std::vector<std::shared_ptr<PersoonMap>> Mappen;
        std::vector<Geladen> Personen;
        bool Deel = false;
        std::unordered_set<int> Volledig; // by folder id, -1 for the group without folder
        bool ZonderMapBestaat = false;    // someone has no folder (the first step)
        NaamZoeker Zoeker;                // over the names of Personen
    };
    struct Deel {
        std::unordered_set<int> Volledig;
        bool ZonderMapBestaat = false;
    };

    // The persons sorted by last name, then first name, in the order of `cultuur`.
    static std::vector<Geladen> Sorteer(std::vector<std::shared_ptr<vdv::Persoon>> personen,
                                        const std::string& cultuur);
    static NaamZoeker MaakZoeker(const std::vector<Geladen>& personen);
    // The first step of a fill: the persons of the groups that the first page shows open.
    static Lading LeesEerstePagina(const std::vector<std::shared_ptr<PersoonMap>>& mappen, IPersonRepository& personen,
                                   const std::shared_ptr<IBeveiligingSessie>& sessie,
                                   const std::unordered_map<int, bool>& open, const std::string& cultuur,
                                   std::stop_token ct);
    void Publiceer(Lading lading, std::int64_t generatie);

    void ZetToonHoroscopen(bool toon);
    void ZetGeselecteerde(std::shared_ptr<Persoon> persoon);
    void ZetHoroscopen(std::vector<KaartRij::Gegevens> gegevens);
    void WisHoroscopen();
    void SyncGeselecteerd();
    void BouwRegels();
    // geladen_ again after allePersonen_ changed.
    void IndexeerGeladen();
    // The persons of a group, in load order, given when its rows are first asked for; Volledig
    // when they are all the persons of its folder (no search), whose rows are kept for the fill.
    struct PersonenBron {
        std::function<std::vector<const Geladen*>()> Geef;
        bool Volledig = false;
    };
    // The persons of a group; their rows, from the row cache where they are there, are made
    // when the group's rows are first asked for.
    void ZetRijen(MapGroep& groep, PersonenBron personen, QString mapLabel, bool inSub);
    MapGroep* Groep(const std::shared_ptr<PersoonMap>& map, bool isSub, std::unordered_map<int, MapGroep*>& oud);
    // The groups of the folders from the top down, each with its subfolders' groups and the
    // persons `personenIn` gives for its folder; recorded in groepPerMap_.
    void BouwMapGroepen(const std::function<PersonenBron(std::optional<int>)>& personenIn,
                        std::unordered_map<int, MapGroep*>& oudeGroepen, std::vector<MapGroep*>& groepen);
    // Of the places of persons a search found, those in reachable folders.
    std::vector<std::uint32_t> Toegankelijk(const NaamZoeker::Plekken& treffers);
    // The search results' row of the person at that place of allePersonen_, made once.
    PersoonRij* ZoekRij(std::uint32_t plek);
    // Reads the chart rows of the person (natal charts first, each part by id) on the pool
    // and shows them; `daarna` runs once they are shown. A later read takes this one's place.
    void BouwRijen(int persoonId, std::function<void()> daarna = {});
    const PersoonMap* ZoekMap(std::optional<int> mapId) const;

    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    // PIN questions and deletes: each step hands back its own answer.
    AchtergrondStappen stappen_;
    // The folders and persons, and the charts of the chosen person, each from the newest read.
    AchtergrondTaak laden_;
    AchtergrondTaak horoscopenLaden_;
    MapToegankelijkheid toegang_;
    QTimer debounce_;

    std::vector<std::shared_ptr<PersoonMap>> alleMappen_;
    std::vector<Geladen> allePersonen_;          // by last name, then first name
    NaamZoeker zoeker_;                          // over the names of allePersonen_
    bool plekkenVerschoven_ = false;             // allePersonen_ changed: the search results' places mean others
    std::optional<Deel> deel_;                   // only the first step of a fill is there
    std::unordered_set<const Persoon*> geladen_; // the persons of allePersonen_
    std::vector<int> mapIds_; // the folder of each of allePersonen_, -1 for none: read by the thousand per search
    // The rows of the groups and of the search results, one per loaded person once it was shown.
    std::unordered_map<const Persoon*, PersoonRij*> groepRijen_;
    std::unordered_map<const Persoon*, PersoonRij*> zoekRijen_;
    bool snoeiRijen_ = false; // geladen_ changed: rows of persons no longer loaded go at the next rebuild
    // The rows of each group with all the persons of its folder, as last made, by folder id
    // (-1 without folder), for the persons of fill `Vulling`: clearing a search gives them back
    // without looking each person's row up again.
    struct VolleRijen {
        std::uint64_t Vulling = 0;
        std::vector<QObject*> Rijen;
    };
    std::unordered_map<int, VolleRijen> volleRijen_;
    std::uint64_t vulling_ = 0;                      // counts the changes of allePersonen_
    std::unordered_map<int, MapGroep*> groepPerMap_; // -1: the group without folder
    std::vector<KaartRij*> kaartRijen_;

    ObjectLijst groepen_;
    ObjectLijst regels_;
    ZoekresultatenLijst zoekresultaten_{[this](std::uint32_t plek) -> QObject* { return ZoekRij(plek); }};
    ObjectLijst horoscopen_;
    QString zoekterm_;
    std::shared_ptr<Persoon> geselecteerde_;
    bool toonHoroscopen_ = false;
    int zoekDebounceMs_ = 200;
    bool bouwtGroepen_ = false;

    Command* wisselGroep_ = nullptr;
    Command* kiesPersoon_ = nullptr;
    Command* openHoroscoop_ = nullptr;
    Command* sluitHoroscopen_ = nullptr;
    Command* refresh_ = nullptr;
    Command* verwijderPersoon_ = nullptr;
};

} // namespace vdv
