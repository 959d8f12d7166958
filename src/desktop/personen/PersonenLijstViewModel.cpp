/*
 * Fills the side bar's person list and keeps its groups, search results and charts in step. Laad
 * reads on the worker pool and hands the result to Publiceer, without a search first as a partial
 * page and then in full. Publiceer stores it, HerlaadGroepen builds groups and finds, and
 * BouwRegels flattens the open groups into the rows of the tree. allePersonen_, mapIds_ and
 * zoeker_ share one numbering, so they have to change together. Charts of the chosen person come
 * through a loader of their own, so a reload of the list does not cancel them.
 */
#include "desktop/personen/PersonenLijstViewModel.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/MapSortering.h"
#include "desktop/weergave/NaamVolgorde.h"
#include "desktop/weergave/PersonenLijsten.h"
#include "platform/log/SternwaldLog.h"

#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace vdv {

namespace {

// Stands for "no folder" in the maps and in mapIds_, whose keys are plain ints. This relies on no
// folder having the id -1.
constexpr int GeenMapSleutel = -1;

// Groups that left the list go once the view has let go of them.
void RuimOp(const std::unordered_map<int, MapGroep*>& oud, const std::unordered_map<int, MapGroep*>& nieuw)
{
    for (const auto& [sleutel, groep] : oud) {
        // A group goes when its key is gone, but also when the key now has another object, as
        // after a reload that brought new folder objects.
        const auto n = nieuw.find(sleutel);
        if (n == nieuw.end() || n->second != groep) groep->deleteLater();
    }
}

// The row of the person in the cache, made when the person has none yet (selected when
// the person is the selected one; a row that exists follows the selection by itself). The
// caches keep the row of every loaded person, also while it is not shown, so typing and
// clearing a search make no new rows and each keystroke touches only the persons it shows.
PersoonRij* RijUit(std::unordered_map<const Persoon*, PersoonRij*>& rijen, const std::shared_ptr<Persoon>& persoon,
                   const QString& mapLabel, const Persoon* geselecteerde, QObject* ouder)
{
    auto [plek, nieuw] = rijen.try_emplace(persoon.get(), nullptr);
    if (nieuw) {
        plek->second = new PersoonRij(persoon, mapLabel, ouder);
        // Compared by id, because after a reload the chosen person and the person of the row can
        // be two objects for the same record.
        plek->second->ZetGeselecteerd(geselecteerde != nullptr && geselecteerde->Id == persoon->Id);
    } else {
        plek->second->ZetMapLabel(mapLabel);
    }
    return plek->second;
}

// The rows of persons that are no longer loaded go once the view has let go of them.
void Snoei(std::unordered_map<const Persoon*, PersoonRij*>& rijen, const std::unordered_set<const Persoon*>& geladen)
{
    for (auto r = rijen.begin(); r != rijen.end();) {
        if (geladen.contains(r->first)) {
            ++r;
            continue;
        }
        r->second->deleteLater();
        r = rijen.erase(r);
    }
}

} // namespace

PersonenLijstViewModel::Diensten PersonenLijstViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                       const BeveiligingsDiensten& beveiliging,
                                                                       ITaakUitvoerder& uitvoerder,
                                                                       IDialogHost& dialogen)
{
    Diensten d;
    static_cast<PersonenBronnen&>(d) = PersonenBronnen::Uit(diensten, beveiliging, uitvoerder);
    d.DialogHost = &dialogen;
    return d;
}

PersonenLijstViewModel::PersonenLijstViewModel(Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), d_(std::move(diensten)), uitvoerder_(d_.UitvoerderOfPool()), stappen_(uitvoerder_),
      laden_(uitvoerder_), horoscopenLaden_(uitvoerder_), toegang_(d_.Sessie)
{
    laden_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });
    if (!d_.Personen) throw ArgumentNullFout("personen");
    if (!d_.Kaarten) throw ArgumentNullFout("kaarten");
    if (!d_.Mappen) throw ArgumentNullFout("mappen");
    if (!d_.PincodeDialogs) throw ArgumentNullFout("pincodeDialogs");

    debounce_.setSingleShot(true);
    connect(&debounce_, &QTimer::timeout, this, [this] {
        // The single-shot timer is no longer active at this point, so HerlaadGroepen does not send
        // this signal a second time.
        emit zoekWachtendChanged();
        HerlaadGroepen();
    });

    wisselGroep_ = new Command([this](const QVariant& p) { WisselGroep(ParameterAls<MapGroep>(p)); }, this);
    kiesPersoon_ = new Command(
        [this](const QVariant& p) {
            if (auto* rij = ParameterAls<PersoonRij>(p)) KiesPersoon(rij->Persoon());
        },
        this);
    openHoroscoop_ = new Command([this](const QVariant& p) { OpenHoroscoop(ParameterAls<KaartRij>(p)); }, this);
    sluitHoroscopen_ = new Command([this](const QVariant&) { SluitHoroscopen(); }, this);
    refresh_ = new Command([this](const QVariant&) { Laad(); }, this);
    verwijderPersoon_ = new Command(
        [this](const QVariant& p) {
            if (auto* rij = ParameterAls<PersoonRij>(p)) VerwijderPersoon(rij->Persoon());
        },
        this);
}

PersonenLijstViewModel::~PersonenLijstViewModel() = default;

void PersonenLijstViewModel::Dispose(bool disposing)
{
    if (disposing) {
        // A search still waiting would otherwise rebuild the groups of a view model that has been
        // disposed.
        debounce_.stop();
        stappen_.AnnuleerAlles();
        laden_.Annuleer();
        horoscopenLaden_.Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

void PersonenLijstViewModel::ZetToonHoroscopen(bool toon)
{
    if (toon == toonHoroscopen_) return;
    toonHoroscopen_ = toon;
    emit toonHoroscopenChanged();
}

void PersonenLijstViewModel::ZetGeselecteerde(std::shared_ptr<Persoon> persoon)
{
    // Compares objects, not ids: the same person read anew counts as a change here, while
    // SyncGeselecteerd marks the rows by id.
    if (persoon == geselecteerde_) return;
    geselecteerde_ = std::move(persoon);
    emit geselecteerdePersoonChanged();
    SyncGeselecteerd();
}

QString PersonenLijstViewModel::geselecteerdePersoonNaam() const
{
    return geselecteerde_ ? QTekst(geselecteerde_->Naam()) : QString();
}

void PersonenLijstViewModel::setZoekDebounceMs(int ms)
{
    if (ms == zoekDebounceMs_) return;
    zoekDebounceMs_ = ms;
    emit zoekDebounceMsChanged();
}

void PersonenLijstViewModel::setZoekterm(const QString& term)
{
    if (term == zoekterm_) return;
    zoekterm_ = term;
    emit zoektermChanged();

    // The waiting signal goes out when waiting starts or ends, not at a restart. With a delay of
    // 250 ms, "j" at 0 ms signals and starts the timer, "ja" at 100 ms restarts it silently, and
    // the search runs at 350 ms. Clearing the box at 200 ms signals the end and rebuilds at once.
    const bool wachtte = debounce_.isActive();
    debounce_.stop();
    // White space counts as text here: it waits like any other text, and clearing the box
    // brings the full groups back at once.
    if (!term.isEmpty() && zoekDebounceMs_ > 0) {
        debounce_.start(zoekDebounceMs_);
        if (!wachtte) emit zoekWachtendChanged();
        return;
    }
    if (wachtte) emit zoekWachtendChanged();
    HerlaadGroepen();
}

std::vector<PersonenLijstViewModel::Geladen>
PersonenLijstViewModel::Sorteer(std::vector<std::shared_ptr<vdv::Persoon>> personen, const std::string& cultuur)
{
    // One sort by last name, then first name, in the order of the interface language; every
    // list of the side bar keeps this order.
    const NaamVolgorde volgorde(cultuur);
    struct Sleutels {
        QCollatorSortKey Achter;
        QCollatorSortKey Voor;
    };
    std::vector<std::pair<Sleutels, Geladen>> rijen;
    rijen.reserve(personen.size());
    for (auto& p : personen) {
        if (!p) continue;
        // The keys and the shown name are taken before p is moved from. Making the keys once per
        // person spares the sort from collating the raw names again at each comparison.
        Sleutels s{volgorde.Sleutel(p->Achternaam), volgorde.Sleutel(p->Voornaam)};
        QString naam = QTekst(p->Naam());
        rijen.push_back({std::move(s), Geladen{std::move(p), std::move(naam)}});
    }
    // The first name decides between equal last names: Bos Eva, Adam Piet, Bos Ari becomes Adam
    // Piet, Bos Ari, Bos Eva. Persons equal in both keep the order in which they were read.
    std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) {
        const int c = a.first.Achter.compare(b.first.Achter);
        return c != 0 ? c < 0 : a.first.Voor.compare(b.first.Voor) < 0;
    });
    std::vector<Geladen> uit;
    uit.reserve(rijen.size());
    for (auto& [s, g] : rijen) uit.push_back(std::move(g));
    return uit;
}

// Place n in the searcher is index n in the list given here, so a change to allePersonen_ calls
// for a new searcher made from it.
NaamZoeker PersonenLijstViewModel::MaakZoeker(const std::vector<Geladen>& personen)
{
    std::vector<QString> namen;
    namen.reserve(personen.size());
    for (const Geladen& g : personen) namen.push_back(g.Naam);
    return NaamZoeker(namen);
}

// Reads enough for a first screen and no more. The row limit is tested between groups, so a group
// once begun is read whole and the count may pass the limit. An open group without folder holding
// 3 persons counts 4 rows with its header. A closed folder counts 1, and neither its persons nor
// its subfolders are looked at.
PersonenLijstViewModel::Lading
PersonenLijstViewModel::LeesEerstePagina(const std::vector<std::shared_ptr<PersoonMap>>& mappen,
                                         IPersonRepository& personen, const std::shared_ptr<IBeveiligingSessie>& sessie,
                                         const std::unordered_map<int, bool>& open, const std::string& cultuur,
                                         std::stop_token ct)
{
    // The rows of the tree in the order HerlaadGroepen and BouwRegels give them: each group's
    // header, and while it is open its persons and (for a top folder) its subgroups. A group
    // is open as it was, unless its folder is locked by its own PIN.
    Lading l;
    l.Mappen = mappen;
    l.Deel = true;
    std::vector<std::shared_ptr<vdv::Persoon>> gelezen;
    std::size_t regels = 0;
    const auto isOpen = [&](int sleutel, const PersoonMap* map) {
        if (map != nullptr && IsVergrendeld(*map, sessie.get())) return false;
        // A group without an earlier state counts as closed, so the very first load, with no
        // groups yet, reads the persons of none.
        const auto o = open.find(sleutel);
        return o != open.end() && o->second;
    };
    const auto leesGroep = [&](std::optional<int> mapId) {
        auto groep = personen.GetByMap(mapId, SIZE_MAX, ct);
        regels += groep.size();
        // Marked also when the read gave no persons: an open folder that is empty has been read
        // completely too.
        l.Volledig.insert(mapId.value_or(GeenMapSleutel));
        for (auto& p : groep) gelezen.push_back(std::move(p));
    };

    if (isOpen(GeenMapSleutel, nullptr)) {
        const std::size_t voor = gelezen.size();
        leesGroep(std::nullopt);
        l.ZonderMapBestaat = gelezen.size() > voor;
    } else {
        // The group is closed, so its persons are not needed; a limit of one is enough to know
        // whether its header must show.
        l.ZonderMapBestaat = !personen.GetByMap(std::nullopt, 1, ct).empty();
    }
    regels += l.ZonderMapBestaat ? 1 : 0;

    // This runs on the worker, so it builds a folder tree of its own and leaves toegang_ to the
    // user-interface thread.
    MapToegankelijkheid toegang(sessie);
    toegang.Herbouw(mappen);
    std::vector<std::shared_ptr<PersoonMap>> wortels;
    for (const auto& m : mappen)
        if (!m->ParentMapId) wortels.push_back(m);
    for (const auto& map : MapSortering::OpNaam(std::move(wortels))) {
        if (regels >= EerstePaginaRegels) break;
        ++regels;
        if (!isOpen(map->Id, map.get())) continue;
        leesGroep(map->Id);
        for (const auto& kind : MapSortering::OpNaam(toegang.Kinderen(map->Id))) {
            if (regels >= EerstePaginaRegels) break;
            ++regels;
            if (isOpen(kind->Id, kind.get())) leesGroep(kind->Id);
        }
    }
    l.Personen = Sorteer(std::move(gelezen), cultuur);
    l.Zoeker = MaakZoeker(l.Personen);
    return l;
}

void PersonenLijstViewModel::Laad(Afgerond klaar)
{
    // The first page is the folder tree's, which a search hides: with one, only the whole
    // list is read. What it shows open is what is open now.
    std::optional<std::unordered_map<int, bool>> open;
    if (!isZoekActief()) {
        open.emplace();
        for (const auto& [sleutel, groep] : groepPerMap_) (*open)[sleutel] = groep->isOpen();
    }
    // Taken before the read starts. Publiceer compares it with the session's number on arrival,
    // which is how a lock placed in between is noticed.
    const std::int64_t generatie = d_.Sessie ? d_.Sessie->Generatie() : 0;
    laden_.StartMetMeldingen<Lading, Lading>(
        [mappen = d_.Mappen, personen = d_.Personen, sessie = d_.Sessie, open = std::move(open),
         cultuur = std::string(Cultuur::Huidig().Naam())](std::stop_token ct, const std::function<void(Lading)>& meld) {
            auto alleMappen = mappen->GetAll(ct);
            // The code from here on, also after publishing, dereferences folders without a null
            // check.
            std::erase(alleMappen, nullptr);
            // Goes out before the slower full read begins, so Publiceer can run twice within one
            // fill: first with Deel set, then with the whole list.
            if (open) meld(LeesEerstePagina(alleMappen, *personen, sessie, *open, cultuur, ct));
            Lading alles;
            alles.Mappen = std::move(alleMappen);
            alles.Personen = Sorteer(personen->GetAllZonderHoroscopen(ct), cultuur);
            alles.Zoeker = MaakZoeker(alles.Personen);
            return alles;
        },
        [this, generatie](Lading eerste) { Publiceer(std::move(eerste), generatie); },
        [this, generatie](Lading alles) { Publiceer(std::move(alles), generatie); },
        [this](std::exception_ptr fout) {
            SternwaldLog::Error("[Personen] Zijbalk laden mislukt", fout);
            ZetFoutmelding(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
        });
    if (klaar) laden_.NaAfloop(std::move(klaar));
}

void PersonenLijstViewModel::Publiceer(Lading lading, std::int64_t generatie)
{
    // A folder was locked while the fill ran (a restored database locks them all): what it
    // read may no longer be what the folders allow. It shows nothing and fills anew.
    if (d_.Sessie && d_.Sessie->Generatie() != generatie) {
        Laad();
        return;
    }
    ZetFoutmelding(std::nullopt);
    alleMappen_ = std::move(lading.Mappen);
    allePersonen_ = std::move(lading.Personen);
    zoeker_ = std::move(lading.Zoeker);
    if (lading.Deel)
        deel_ = Deel{std::move(lading.Volledig), lading.ZonderMapBestaat};
    else
        deel_.reset();
    // Needs the new allePersonen_ in place and has to come before HerlaadGroepen, which relies on
    // mapIds_, the fill number and the flags set here.
    IndexeerGeladen();
    // The chosen person as read now: a name changed elsewhere (persons management) shows
    // at once above its charts, not only once another person is chosen.
    if (geselecteerde_) {
        const auto nu = std::find_if(allePersonen_.begin(), allePersonen_.end(),
                                     [id = geselecteerde_->Id](const Geladen& g) { return g.Persoon->Id == id; });
        // Assigned directly, without SyncGeselecteerd: the id is unchanged, and rows made for the
        // new object take their mark from that id. On a first page the person can be absent; the
        // older object then stays chosen.
        if (nu != allePersonen_.end() && nu->Persoon != geselecteerde_) {
            geselecteerde_ = nu->Persoon;
            emit geselecteerdePersoonChanged();
        }
    }
    HerlaadGroepen();
}

// The pointer leads into alleMappen_, so it must not be kept across a load, which replaces that
// list.
const PersoonMap* PersonenLijstViewModel::ZoekMap(std::optional<int> mapId) const
{
    if (!mapId) return nullptr;
    for (const auto& m : alleMappen_)
        if (m->Id == *mapId) return m.get();
    return nullptr;
}

// A folder Nieces under Family gives "Family · Nieces", or just "Nieces" when the parent is not
// among the loaded folders. An id that matches no folder gives an empty label; no id at all gives
// the translated text for no folder.
QString PersonenLijstViewModel::GeefMapLabel(std::optional<int> mapId) const
{
    if (!mapId) return QTekst(Teksten().LabelGeenMap());
    const PersoonMap* map = ZoekMap(mapId);
    if (map == nullptr) return {};
    if (map->ParentMapId) {
        if (const PersoonMap* ouder = ZoekMap(map->ParentMapId))
            return QTekst(ouder->Naam) + QStringLiteral(" · ") + QTekst(map->Naam);
    }
    return QTekst(map->Naam);
}

// Has to run after a change to allePersonen_, since mapIds_[n] is the folder of the person at
// place n. Old rows are not deleted here, because the view may still show them: the flag leaves
// that to HerlaadGroepen, once its lists are replaced. The raised fill number makes row lists kept
// from an earlier fill unusable.
void PersonenLijstViewModel::IndexeerGeladen()
{
    geladen_.clear();
    geladen_.reserve(allePersonen_.size());
    mapIds_.clear();
    mapIds_.reserve(allePersonen_.size());
    for (const auto& g : allePersonen_) {
        geladen_.insert(g.Persoon.get());
        mapIds_.push_back(g.Persoon->MapId.value_or(GeenMapSleutel));
    }
    snoeiRijen_ = true;
    plekkenVerschoven_ = true;
    ++vulling_;
    volleRijen_.clear();
}

void PersonenLijstViewModel::ZetRijen(MapGroep& groep, PersonenBron bron, QString mapLabel, bool inSub)
{
    // The persons stay in allePersonen_ until the next rebuild, which gives every group its
    // persons anew (a group left out goes).
    groep.ZetPersonen([this, bron = std::move(bron), mapLabel = std::move(mapLabel), inSub,
                       sleutel = groep.MapId().value_or(GeenMapSleutel)] {
        // The rows of a full group are kept for the current fill, so clearing a search brings them
        // back without walking the persons again. The finds of a search are not kept, because they
        // belong to one key.
        if (bron.Volledig) {
            const auto vol = volleRijen_.find(sleutel);
            if (vol != volleRijen_.end() && vol->second.Vulling == vulling_) return vol->second.Rijen;
        }
        const std::vector<const Geladen*> personen = bron.Geef();
        std::vector<QObject*> uit;
        uit.reserve(personen.size());
        for (const Geladen* g : personen) {
            PersoonRij* rij = RijUit(groepRijen_, g->Persoon, mapLabel, geselecteerde_.get(), this);
            rij->ZetInSubgroep(inSub);
            uit.push_back(rij);
        }
        if (bron.Volledig) volleRijen_[sleutel] = {vulling_, uit};
        return uit;
    });
}

// Hands back the old group when it is of the same kind and holds the very same folder object, so a
// keystroke in the search box replaces no groups. A group's kind is fixed when it is made: a
// folder that moved between top level and subfolder gets a new group, which starts closed.
MapGroep* PersonenLijstViewModel::Groep(const std::shared_ptr<PersoonMap>& map, bool isSub,
                                        std::unordered_map<int, MapGroep*>& oud)
{
    const int sleutel = map ? map->Id : GeenMapSleutel;
    const auto o = oud.find(sleutel);
    const bool zelfdeSoort = o != oud.end() && o->second->isSub() == isSub;
    if (zelfdeSoort && o->second->Map() == map) return o->second;
    auto* groep = new MapGroep(map, isSub, this);
    // After a reload the folder is a new object; its group opens as the old one was.
    if (zelfdeSoort) groep->ZetOpen(o->second->isOpen());
    connect(groep, &MapGroep::isOpenChanged, this, [this] {
        // ZetOpen during a rebuild would flatten a half-built tree again and again. HerlaadGroepen
        // does it once at its end instead.
        if (!bouwtGroepen_) BouwRegels();
    });
    return groep;
}

void PersonenLijstViewModel::BouwMapGroepen(const std::function<PersonenBron(std::optional<int>)>& personenIn,
                                            std::unordered_map<int, MapGroep*>& oudeGroepen,
                                            std::vector<MapGroep*>& groepen)
{
    // A folder locked by its own PIN is closed; otherwise a group keeps the state it had.
    const auto zetOpen = [&](MapGroep* groep, bool eerder) {
        // Set before the open state, because isVergrendeld in the next step is derived from it: a
        // folder with a PIN that has just been unlocked may keep its group open.
        groep->ZetOntgrendeld(groep->Map() && d_.Sessie && d_.Sessie->IsOntgrendeld(groep->Map()->Id));
        groep->ZetOpen(groep->isVergrendeld() ? false : eerder);
    };

    std::vector<std::shared_ptr<PersoonMap>> wortels;
    for (const auto& m : alleMappen_)
        if (!m->ParentMapId) wortels.push_back(m);
    for (const auto& map : MapSortering::OpNaam(std::move(wortels))) {
        const QString naam = QTekst(map->Naam);
        std::vector<MapGroep*> subs;
        for (const auto& kind : MapSortering::OpNaam(toegang_.Kinderen(map->Id))) {
            MapGroep* sub = Groep(kind, true, oudeGroepen);
            zetOpen(sub, sub->isOpen());
            ZetRijen(*sub, personenIn(kind->Id), naam + QStringLiteral(" · ") + QTekst(kind->Naam), true);
            groepPerMap_[kind->Id] = sub;
            subs.push_back(sub);
        }
        MapGroep* groep = Groep(map, false, oudeGroepen);
        zetOpen(groep, groep->isOpen());
        ZetRijen(*groep, personenIn(map->Id), naam, false);
        groep->subgroepen()->Vervang(subs);
        groepPerMap_[map->Id] = groep;
        groepen.push_back(groep);
    }
}

// Keeps the finds in their order, which is the name order of allePersonen_. With 500 finds in 3
// folders, access is asked 3 times. The groups are given their finds unfiltered; this check is for
// the list of results.
std::vector<std::uint32_t> PersonenLijstViewModel::Toegankelijk(const NaamZoeker::Plekken& treffers)
{
    std::vector<std::uint32_t> uit;
    uit.reserve(treffers.size());
    std::unordered_map<int, bool> perMap; // asked once per folder, not per person
    for (const std::uint32_t plek : treffers) {
        const int mapId = mapIds_[plek];
        auto toegang = perMap.find(mapId);
        if (toegang == perMap.end())
            toegang = perMap
                          .emplace(mapId, toegang_.IsToegankelijk(mapId == GeenMapSleutel ? std::nullopt
                                                                                          : std::optional<int>(mapId)))
                          .first;
        if (toegang->second) uit.push_back(plek);
    }
    return uit;
}

// Makes the row at the first request for that place; a place past the end gives null. These rows
// have a cache apart from the group rows because their labels differ: a person without folder
// shows the no-folder text here, but has an empty label inside its group.
PersoonRij* PersonenLijstViewModel::ZoekRij(std::uint32_t plek)
{
    if (plek >= allePersonen_.size()) return nullptr;
    const std::shared_ptr<Persoon>& persoon = allePersonen_[plek].Persoon;
    auto [rij, nieuw] = zoekRijen_.try_emplace(persoon.get(), nullptr);
    if (nieuw) {
        rij->second = new PersoonRij(persoon, GeefMapLabel(persoon->MapId), this);
        rij->second->ZetGeselecteerd(geselecteerde_ && geselecteerde_->Id == persoon->Id);
    }
    return rij->second;
}

void PersonenLijstViewModel::HerlaadGroepen()
{
    // A rebuild asked for directly covers the one still waiting, so the timer is stopped and the
    // same work is not done twice.
    if (debounce_.isActive()) {
        debounce_.stop();
        emit zoekWachtendChanged();
    }
    toegang_.Herbouw(alleMappen_);
    bouwtGroepen_ = true;
    // True when the places were numbered anew since the last rebuild. It is read and lowered in
    // one step, so the next keystroke finds it false and may treat places as unchanged.
    const bool verschoven = std::exchange(plekkenVerschoven_, false);

    // The names are matched case-folded on both sides (NaamZoeker); the groups and the results
    // take the persons that matched.
    const QString sleutel = zoekterm_.trimmed();
    // While only the first page is there a search waits for every person: the fill's second
    // step searches them. Until then the groups stay as they are and nothing is found.
    if (deel_ && !sleutel.isEmpty()) {
        zoekresultaten_.Wis();
        // This early way out has to lower the flag as well, or opening and closing a group would
        // no longer rebuild the rows.
        bouwtGroepen_ = false;
        return;
    }

    std::shared_ptr<const NaamZoeker::Plekken> treffers;
    std::unordered_map<int, std::vector<const Geladen*>> perMap;
    std::vector<const Geladen*> zonderMap;
    bool iemandZonderMap = false;
    if (sleutel.isEmpty()) {
        // One pass divides the persons over their folders. allePersonen_ is in name order, so the
        // persons of a folder come out in name order without another sort.
        for (const auto& g : allePersonen_) {
            if (g.Persoon->MapId)
                perMap[*g.Persoon->MapId].push_back(&g);
            else
                zonderMap.push_back(&g);
        }
        iemandZonderMap = !zonderMap.empty();
    } else {
        treffers = zoeker_.Zoek(sleutel);
        iemandZonderMap = std::any_of(treffers->begin(), treffers->end(),
                                      [this](std::uint32_t plek) { return mapIds_[plek] == GeenMapSleutel; });
    }
    // Each folder's persons go to its one group; while searching, the finds in the folder,
    // picked out only when the group's rows are asked for.
    const auto personenIn = [&](std::optional<int> mapId) -> PersonenBron {
        if (treffers) {
            // The closure shares ownership of the finds, because the rows may be asked for long
            // after this call has ended.
            return {[this, treffers, sleutel = mapId.value_or(GeenMapSleutel)] {
                        std::vector<const Geladen*> uit;
                        for (const std::uint32_t plek : *treffers)
                            if (mapIds_[plek] == sleutel) uit.push_back(&allePersonen_[plek]);
                        return uit;
                    },
                    false};
        }
        std::vector<const Geladen*> personen;
        if (!mapId) {
            personen = std::move(zonderMap);
        } else if (const auto p = perMap.find(*mapId); p != perMap.end()) {
            personen = std::move(p->second);
        }
        // Gives its persons away, so it has an answer for one call. That is enough: MapGroep lets
        // go of its maker before running it and does not call it again.
        return {[personen = std::move(personen)]() mutable { return std::move(personen); }, true};
    };
    auto oudeGroepen = std::move(groepPerMap_);
    // The content of a moved-from map is unspecified, so it is emptied before new groups go in.
    groepPerMap_.clear();
    std::vector<MapGroep*> groepen;

    // On a first page the group without folder shows when someone is without folder, read or not.
    if (iemandZonderMap || (deel_ && deel_->ZonderMapBestaat)) {
        MapGroep* groep = Groep(nullptr, false, oudeGroepen);
        ZetRijen(*groep, personenIn(std::nullopt), QString(), false);
        groep->subgroepen()->Wis();
        groepPerMap_[GeenMapSleutel] = groep;
        groepen.push_back(groep);
    }

    BouwMapGroepen(personenIn, oudeGroepen, groepen);

    // Comes before RuimOp, so that the lists no longer hold the old groups when these are set to
    // be deleted.
    groepen_.Vervang(groepen);
    // The rows made so far show their folder as it is now (a reload may have renamed it).
    if (verschoven) {
        std::unordered_map<int, QString> labels;
        for (const auto& [p, rij] : zoekRijen_) {
            auto label = labels.find(p->MapId.value_or(GeenMapSleutel));
            if (label == labels.end())
                label = labels.emplace(p->MapId.value_or(GeenMapSleutel), GeefMapLabel(p->MapId)).first;
            rij->ZetMapLabel(label->second);
        }
    }
    // Equal places mean equal persons only within one fill. If place 7 was Anna before a reload
    // and is Bert after it, the same number stands for another row, so the list is replaced as a
    // whole.
    if (!treffers)
        zoekresultaten_.Wis();
    else if (verschoven)
        zoekresultaten_.Vervang(Toegankelijk(*treffers));
    else
        zoekresultaten_.Zet(Toegankelijk(*treffers));
    bouwtGroepen_ = false;
    BouwRegels();

    RuimOp(oudeGroepen, groepPerMap_);
    if (snoeiRijen_) {
        Snoei(groepRijen_, geladen_);
        Snoei(zoekRijen_, geladen_);
        snoeiRijen_ = false;
    }
}

// Turns the tree into one flat list: an open folder with 3 persons and 2 closed subfolders gives 1
// + 3 + 2 = 6 entries, a closed folder its header alone. voegToe returns false for a closed group,
// which also leaves out its subgroups.
void PersonenLijstViewModel::BouwRegels()
{
    std::vector<QObject*> regels;
    regels.reserve(groepRijen_.size() + groepPerMap_.size());
    // While a search runs the tree is hidden: its headers alone, no group's rows made for it.
    const bool zoekend = isZoekActief();
    const auto voegToe = [&](MapGroep* groep) {
        regels.push_back(groep);
        if (!groep->isOpen() || zoekend) return false;
        // Asking for the rows is what makes them, so this line must stay behind the open test to
        // keep closed groups free of rows.
        const auto& rijen = groep->personen()->Items();
        regels.insert(regels.end(), rijen.begin(), rijen.end());
        return true;
    };
    for (auto* groep : groepen_.Als<MapGroep>()) {
        if (!voegToe(groep)) continue;
        for (auto* sub : groep->subgroepen()->Als<MapGroep>()) voegToe(sub);
    }
    regels_.Vervang(regels);
}

// Covers both caches, rows not on screen included, because a row that comes back from a cache is
// not marked again.
void PersonenLijstViewModel::SyncGeselecteerd()
{
    const auto zet = [this](PersoonRij* rij) {
        rij->ZetGeselecteerd(geselecteerde_ && rij->Persoon()->Id == geselecteerde_->Id);
    };
    for (const auto& [p, rij] : groepRijen_) zet(rij);
    for (const auto& [p, rij] : zoekRijen_) zet(rij);
}

// Without an id the group that has no folder matches, since two empty optionals are equal.
// Subgroups are then skipped, as they are made for a folder.
MapGroep* PersonenLijstViewModel::ZoekGroep(std::optional<int> mapId) const
{
    for (auto* groep : groepen_.Als<MapGroep>()) {
        if (groep->MapId() == mapId) return groep;
        if (!mapId) continue;
        for (auto* sub : groep->subgroepen()->Als<MapGroep>())
            if (sub->MapId() == mapId) return sub;
    }
    return nullptr;
}

void PersonenLijstViewModel::WisHoroscopen()
{
    // Emptied first, so the list holds none of the rows by the time they are set to be deleted.
    horoscopen_.Wis();
    for (auto* rij : kaartRijen_) rij->deleteLater();
    kaartRijen_.clear();
}

void PersonenLijstViewModel::ZetHoroscopen(std::vector<KaartRij::Gegevens> gegevens)
{
    WisHoroscopen();
    for (auto& g : gegevens) kaartRijen_.push_back(new KaartRij(std::move(g), true, this));
    horoscopen_.Vervang(kaartRijen_);
    // A person without charts closes the panel, also when it was open for the person chosen
    // before.
    ZetToonHoroscopen(!kaartRijen_.empty());
}

// The worker reads from its own copy of toegang_, so a later Herbouw on the user-interface thread
// works on another object. `daarna` runs once the rows are in place; after a failed load it does
// not run.
void PersonenLijstViewModel::BouwRijen(int persoonId, std::function<void()> daarna)
{
    toegang_.Herbouw(alleMappen_);
    horoscopenLaden_.Start<std::vector<KaartRij::Gegevens>>(
        [kaarten = d_.Kaarten, personen = d_.Personen, toegang = toegang_, persoonId](std::stop_token ct) {
            auto rijen = KaartRij::VanPersoon(persoonId, kaarten, personen, toegang, ct);
            // Birth charts come first, then the lower id: a birth chart 9 with other charts 2 and
            // 4 gives 9, 2, 4. KiesPersoon opens the first row, so this order decides which chart
            // appears.
            std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) {
                const bool ga = a.Kaart->Type == ChartType::Geboortekaart;
                const bool gb = b.Kaart->Type == ChartType::Geboortekaart;
                if (ga != gb) return ga;
                return a.Kaart->Id < b.Kaart->Id;
            });
            return rijen;
        },
        [this, daarna = std::move(daarna)](std::vector<KaartRij::Gegevens> gegevens) {
            ZetHoroscopen(std::move(gegevens));
            if (daarna) daarna();
        },
        [](std::exception_ptr fout) {
            SternwaldLog::Error("[Personen] Horoscopen van de persoon laden mislukt", fout);
        });
}

void PersonenLijstViewModel::KiesPersoon(const std::shared_ptr<Persoon>& persoon)
{
    if (!persoon) return;
    ZetGeselecteerde(persoon);
    WisHoroscopen();
    BouwRijen(persoon->Id, [this, persoon] {
        if (isZoekActief()) {
            // Clearing the term rebuilds the groups at once, so the lookups below find the new
            // groups. Opening the folder, and the one above a subfolder, brings the chosen person
            // into view in the tree.
            setZoekterm(QString());
            if (auto* groep = ZoekGroep(persoon->MapId)) groep->ZetOpen(true);
            if (const PersoonMap* map = ZoekMap(persoon->MapId); map != nullptr && map->ParentMapId) {
                if (auto* ouder = ZoekGroep(map->ParentMapId)) ouder->ZetOpen(true);
            }
        }
        if (!kaartRijen_.empty() && d_.OnOpenKaart) d_.OnOpenKaart(kaartRijen_.front()->Id());
    });
}

// Unlike KiesPersoon, this opens no chart and leaves the search as it is. When there is nothing to
// do, because the person is already chosen, not loaded or in a locked folder, `klaar` still runs,
// at once and without an error, so a caller is not left waiting.
void PersonenLijstViewModel::VolgPersoon(int persoonId, Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (geselecteerde_ && geselecteerde_->Id == persoonId) return gedaan(nullptr);
    const auto geladen = std::find_if(allePersonen_.begin(), allePersonen_.end(),
                                      [persoonId](const Geladen& g) { return g.Persoon->Id == persoonId; });
    if (geladen == allePersonen_.end()) return gedaan(nullptr);
    const std::shared_ptr<Persoon> persoon = geladen->Persoon;
    toegang_.Herbouw(alleMappen_);
    if (!toegang_.IsToegankelijk(persoon->MapId)) return gedaan(nullptr);
    ZetGeselecteerde(persoon);
    WisHoroscopen();
    // Its row in view: its folder open, and the folder above a subfolder.
    if (auto* groep = ZoekGroep(persoon->MapId)) groep->ZetOpen(true);
    if (const PersoonMap* map = ZoekMap(persoon->MapId); map != nullptr && map->ParentMapId)
        if (auto* ouder = ZoekGroep(map->ParentMapId)) ouder->ZetOpen(true);
    BouwRijen(persoon->Id);
    horoscopenLaden_.NaAfloop(gedaan);
}

// Without an id the charts of whoever is chosen are read again. With one, that person has to be
// the chosen one: a change to person 8 leaves the charts of person 5 alone.
void PersonenLijstViewModel::HerlaadHoroscopenVanGeselecteerde(std::optional<int> persoonId, Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerde_ || (persoonId && *persoonId != geselecteerde_->Id)) return gedaan(nullptr);
    toegang_.Herbouw(alleMappen_);
    if (!toegang_.IsToegankelijk(geselecteerde_->MapId)) {
        // Cancelled before the rows are cleared, as a load still running could otherwise bring
        // back charts from a folder that is now locked.
        horoscopenLaden_.Annuleer();
        WisHoroscopen();
        ZetToonHoroscopen(false);
        ZetGeselecteerde(nullptr);
        return gedaan(nullptr);
    }
    BouwRijen(geselecteerde_->Id);
    horoscopenLaden_.NaAfloop(gedaan);
}

// A group that is not locked opens or closes at once. A locked one opens after the right PIN; a
// refusal leaves it closed.
void PersonenLijstViewModel::WisselGroep(MapGroep* groep)
{
    if (groep == nullptr) return;
    if (!groep->isVergrendeld()) {
        groep->ZetOpen(!groep->isOpen());
        return;
    }
    if (!groep->Map()) return;
    const int mapId = groep->Map()->Id;
    VraagPincode(
        stappen_, d_.PincodeDialogs, *groep->Map(),
        [this, mapId](bool juist) {
            if (!juist) return;
            // The groups may have been rebuilt while the dialog was open.
            if (auto* g = ZoekGroep(mapId)) {
                g->ZetOntgrendeld(true);
                g->ZetOpen(true);
            }
            // Persons below the folder can now be found and their charts shown.
            HerlaadGroepen();
        },
        [](std::exception_ptr) {});
}

void PersonenLijstViewModel::OpenHoroscoop(const KaartRij* rij)
{
    if (rij != nullptr && d_.OnOpenKaart) d_.OnOpenKaart(rij->Id());
}

void PersonenLijstViewModel::SluitHoroscopen()
{
    ZetToonHoroscopen(false);
}

void PersonenLijstViewModel::VerwijderPersoon(const std::shared_ptr<Persoon>& persoon)
{
    // Deleting takes every chart and note of the person with it: it is always asked first,
    // and nothing is deleted where no question can be shown.
    if (!persoon || d_.DialogHost == nullptr) return;
    BevestigDialogViewModel::Vraag(
        *d_.DialogHost, QTekst(Teksten().ConfirmVerwijderenPersoon()), this, [this, persoon](bool ja, bool) {
            if (IsDisposed() || !ja) return;
            // The worker gets a copy of the folder, because a load can replace alleMappen_ and
            // with it the object m points to. A null map means there is no PIN to ask.
            std::shared_ptr<PersoonMap> map;
            if (const PersoonMap* m = ZoekMap(persoon->MapId); m != nullptr && HeeftPincode(*m))
                map = std::make_shared<PersoonMap>(*m);
            const int id = persoon->Id;
            stappen_.Voer<bool>(
                [pincodes = d_.PincodeDialogs, personen = d_.Personen, map, id](std::stop_token ct) {
                    // The PIN is asked even while the folder is unlocked.
                    if (map && !pincodes->BevestigMetPincode(*map, ct)) return false;
                    personen->Delete(id, ct);
                    return true;
                },
                [this, id](bool verwijderd) {
                    if (!verwijderd) return;
                    // Later persons move up one place: without the person at place 3, the one at 4
                    // becomes 3. The searcher and the index are therefore made anew before
                    // HerlaadGroepen uses any place.
                    std::erase_if(allePersonen_, [id](const Geladen& g) { return g.Persoon->Id == id; });
                    zoeker_ = MaakZoeker(allePersonen_);
                    IndexeerGeladen();
                    if (geselecteerde_ && geselecteerde_->Id == id) {
                        ZetGeselecteerde(nullptr);
                        // A chart load still running for the deleted person must not put its rows
                        // back.
                        horoscopenLaden_.Annuleer();
                        WisHoroscopen();
                        ZetToonHoroscopen(false);
                    }
                    HerlaadGroepen();
                },
                [](std::exception_ptr fout) { SternwaldLog::Error("[Personen] Persoon verwijderen mislukt", fout); });
        });
}

void PersonenLijstViewModel::OnLanguageChanged()
{
    // Folder names do not follow the language; the name of the group without folder and the label
    // of found persons without one do. Rows inside groups need no new label, because that group
    // gives its persons an empty one.
    for (auto* groep : groepen_.Als<MapGroep>()) groep->VerversTaal();
    for (auto* rij : kaartRijen_) rij->VerversTaal();
    for (const auto& [p, rij] : zoekRijen_) rij->ZetMapLabel(GeefMapLabel(p->MapId));
}

} // namespace vdv
