/*
 * Keeps the list of folders with one selected folder, and runs the creating, renaming, deleting
 * and PIN changes on them. A selection passes through ZetGeselecteerdeMap, which either reloads
 * the persons or first asks the PIN and falls back to vorigeMap_ when that fails. Changes run as
 * steps on the screen's shared stappen_, and after a successful write the folders are read anew
 * through LaadMappen, which rebuilds the rows and selects again. The flag suppressMapCheck_ lets
 * the code move the selection without a PIN question or a reload of persons. Operations with a
 * `klaar` function report back through it on their early returns too.
 */
#include "desktop/personen/beheer/MappenPaneelViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/weergave/PersonenLijsten.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vdv {

namespace {

// The folder and every folder below it at any depth, the folder first, each parent before
// its children. A cycle in the parents ends at the folders already taken.
std::vector<std::shared_ptr<PersoonMap>> MetAlleOnderliggende(const std::vector<std::shared_ptr<PersoonMap>>& alle,
                                                              int mapId)
{
    // Children are grouped by parent in one pass, because the input may list a child before its
    // parent. With folder 1, 2 under 1, 3 under 2 and 4 under 1, asking for 1 gives 1, 2, 4, 3:
    // level by level.
    std::unordered_map<int, std::vector<std::shared_ptr<PersoonMap>>> kinderen;
    std::shared_ptr<PersoonMap> wortel;
    for (const auto& m : alle) {
        if (!m) continue;
        if (m->Id == mapId) wortel = m;
        if (m->ParentMapId) kinderen[*m->ParentMapId].push_back(m);
    }
    std::vector<std::shared_ptr<PersoonMap>> uit;
    // An unknown id gives an empty list, even if some folders still name it as their parent.
    if (!wortel) return uit;
    // The starting folder counts as seen from the outset, so a cycle leading back to it does not
    // add it twice.
    std::unordered_set<int> gezien{mapId};
    uit.push_back(wortel);
    // `uit` is both the result and the queue, and it grows inside the loop. The index stays valid
    // when push_back moves the storage; an iterator or a range-based for would not.
    for (std::size_t i = 0; i < uit.size(); ++i) {
        const auto k = kinderen.find(uit[i]->Id);
        if (k == kinderen.end()) continue;
        for (const auto& kind : k->second)
            if (gezien.insert(kind->Id).second) uit.push_back(kind);
    }
    return uit;
}

} // namespace

MappenPaneelViewModel::MappenPaneelViewModel(PersonenBeheerViewModel& scherm, QObject* ouder)
    : QObject(ouder), s_(scherm), laden_(scherm.uitvoerder_)
{
    // IsBezig combines this run with pincodeInstellen_, so both places send the same signal.
    laden_.ZetBezigGewijzigd([this](bool) { emit bezigChanged(); });
    // For actions that are done when they return. The command's own argument is ignored, and
    // `this` as parent deletes the command.
    const auto gewoon = [this](std::function<void()> f) { return new Command([f](const QVariant&) { f(); }, this); };
    // For actions that finish later: the command hands over a completion function, and the
    // operation has to pass it on or call it on every path, also when there is nothing to do.
    const auto stappen = [this](const char* naam, std::function<void(Afgerond)> operatie) {
        return s_.StappenCommand(this, naam, [operatie](const QVariant&, Afgerond k) { operatie(std::move(k)); });
    };
    cNieuweMap_ = stappen("NieuweMapAanmaken", [this](Afgerond k) { NieuweMapAanmaken(std::move(k)); });
    cNieuweSubmap_ = stappen("NieuweSubmapAanmaken", [this](Afgerond k) { NieuweSubmapAanmaken(std::move(k)); });
    cStartMapBewerken_ = gewoon([this] { StartMapBewerken(); });
    cAnnuleerMapBewerking_ = gewoon([this] { AnnuleerMapBewerking(); });
    cOpslaanMapBewerking_ = stappen("OpslaanMapBewerking", [this](Afgerond k) { OpslaanMapBewerking(std::move(k)); });
    cVraagVerwijderMap_ = stappen("VraagVerwijderMap", [this](Afgerond k) { VraagVerwijderMap(std::move(k)); });
    cAnnuleerMapVerwijdering_ = gewoon([this] { AnnuleerMapVerwijdering(); });
    cVerwijderMapBevestigd_ =
        stappen("VerwijderMapBevestigd", [this](Afgerond k) { VerwijderMapBevestigd(std::move(k)); });
    cStelPincodeIn_ = stappen("StelPincodeIn", [this](Afgerond k) { StelPincodeIn(std::move(k)); });
    cVerwijderPincode_ = stappen("VerwijderPincode", [this](Afgerond k) { VerwijderPincode(std::move(k)); });
}

MappenPaneelViewModel::~MappenPaneelViewModel() = default;

void MappenPaneelViewModel::OpTaalGewijzigd()
{
    // The number itself has not changed; the signal makes the warning built from it be read again
    // in the new language. At zero that warning is empty in any language, so nothing needs
    // sending.
    if (aantalPersonenInMap_ > 0) emit aantalPersonenInMapChanged();
}

void MappenPaneelViewModel::Annuleer()
{
    // Stops only the reading of the folders. Changes under way on the screen's stappen_ are not
    // touched.
    laden_.Annuleer();
}

void MappenPaneelViewModel::setNieuwMapNaam(const QString& naam)
{
    // An equal value ends here without a signal, which keeps a two-way bound text field from
    // setting off itself again. The other setters follow the same pattern.
    if (naam == nieuwMapNaam_) return;
    nieuwMapNaam_ = naam;
    emit nieuwMapNaamChanged();
}

void MappenPaneelViewModel::setBewerkNaam(const QString& naam)
{
    if (naam == bewerkNaam_) return;
    bewerkNaam_ = naam;
    emit bewerkNaamChanged();
}

void MappenPaneelViewModel::ZetBewerktMap(bool waarde)
{
    if (waarde == bewerktMap_) return;
    bewerktMap_ = waarde;
    emit bewerktMapChanged();
}

void MappenPaneelViewModel::ZetBevestigMapVerwijdering(bool waarde)
{
    if (waarde == bevestigMapVerwijdering_) return;
    bevestigMapVerwijdering_ = waarde;
    emit bevestigMapVerwijderingChanged();
}

void MappenPaneelViewModel::ZetAantalPersonenInMap(int aantal)
{
    if (aantal == aantalPersonenInMap_) return;
    aantalPersonenInMap_ = aantal;
    emit aantalPersonenInMapChanged();
}

// Puts the count in place of {0} in the localized text, so a count of 3 yields that text with "3"
// in it. Zero or less gives an empty string.
QString MappenPaneelViewModel::waarschuwingPersonenInMapTekst() const
{
    if (aantalPersonenInMap_ <= 0) return {};
    return QTekst(LocalizedViewModel::Teksten().WaarschuwingPersonenInMapFormaat())
        .replace(QStringLiteral("{0}"), QString::number(aantalPersonenInMap_));
}

// Returns the folders that have a row, which can be fewer than alleMappen_ holds.
std::vector<std::shared_ptr<PersoonMap>> MappenPaneelViewModel::Mappen() const
{
    std::vector<std::shared_ptr<PersoonMap>> uit;
    uit.reserve(mapItems_.size());
    for (auto* item : mapItems_) uit.push_back(item->Map());
    return uit;
}

// Searches the rows only, so a folder that is loaded but not listed gives null, just like an
// unknown id. Callers must check for this.
MapItem* MappenPaneelViewModel::ZoekMapItem(int mapId) const
{
    for (auto* item : mapItems_)
        if (item->Map()->Id == mapId) return item;
    return nullptr;
}

std::shared_ptr<PersoonMap> MappenPaneelViewModel::ZoekMap(int mapId) const
{
    auto* item = ZoekMapItem(mapId);
    return item != nullptr ? item->Map() : nullptr;
}

// The selection is kept as a folder, not as a row, so it survives a rebuild of the rows. The match
// is on the folder object, not its id: after a fresh read the old object matches no row, and this
// gives null until a new one is selected.
QObject* MappenPaneelViewModel::geselecteerdeMap() const
{
    if (!geselecteerdeMap_) return nullptr;
    for (auto* item : mapItems_)
        if (item->Map() == geselecteerdeMap_) return item;
    return nullptr;
}

int MappenPaneelViewModel::geselecteerdeMapIndex() const
{
    return mappenLijst_.indexOf(geselecteerdeMap());
}

void MappenPaneelViewModel::setGeselecteerdeMap(QObject* item)
{
    // Null or an object of another type casts to null, which clears the selection.
    auto* mapItem = qobject_cast<MapItem*>(item);
    ZetGeselecteerdeMap(mapItem != nullptr ? mapItem->Map() : nullptr);
}

bool MappenPaneelViewModel::mapHeeftPincode() const
{
    return geselecteerdeMap_ && HeeftPincode(*geselecteerdeMap_);
}

// Moves the selection and sends its signals, but skips the PIN check, the reload of persons and
// the update of vorigeMap_. A caller that needs those has to do them itself. The earlier flag
// value is put back instead of false, so a call inside a quiet stretch does not end it.
void MappenPaneelViewModel::ZetMapStil(std::shared_ptr<PersoonMap> map)
{
    const bool eerder = suppressMapCheck_;
    suppressMapCheck_ = true;
    ZetGeselecteerdeMap(std::move(map));
    suppressMapCheck_ = eerder;
}

void MappenPaneelViewModel::ZetGeselecteerdeMap(std::shared_ptr<PersoonMap> map)
{
    // Compares objects, not ids: the same folder from a newer read counts as a change and runs
    // through everything below.
    if (map == geselecteerdeMap_) return;
    geselecteerdeMap_ = map;
    // The delete question was about the folder selected until now, so it must not stay open for
    // the next one.
    ZetBevestigMapVerwijdering(false);
    // A rename that was started belongs to the folder it was started on.
    ZetBewerktMap(false);
    emit geselecteerdeMapChanged();
    if (suppressMapCheck_) return;

    // The locked folder is already the selected one at this point, while the persons are not
    // reloaded until its PIN is confirmed.
    if (map && IsVergrendeld(*map, s_.d_.Sessie.get())) {
        if (bezigMetPincodeCheck_) {
            // One PIN dialog at a time: a second locked folder snaps back at once.
            ZetMapStil(vorigeMap_);
            return;
        }
        VerifieerEnLaad(std::move(map));
        return;
    }
    // vorigeMap_ is the last folder that was accepted, and the place to return to when a later PIN
    // is refused. It is set only past the lock check.
    vorigeMap_ = map;
    s_.personen_->Herlaad();
}

// Asks the PIN without blocking, so the selection can change while the dialog is open. If an
// unlocked folder is chosen meanwhile, it becomes vorigeMap_, and a refusal then leaves that one
// selected.
void MappenPaneelViewModel::VerifieerEnLaad(std::shared_ptr<PersoonMap> map)
{
    bezigMetPincodeCheck_ = true;
    VraagPincode(
        s_.stappen_, s_.d_.PincodeDialogs, *map,
        [this, map](bool juist) {
            // Cleared on refusal, success and failure alike; if it stayed set, every later choice
            // of a locked folder would snap back without a question.
            bezigMetPincodeCheck_ = false;
            if (!juist) {
                ZetMapStil(vorigeMap_);
                return;
            }
            vorigeMap_ = map;
            // The children of the unlocked folder appear.
            const bool eerder = suppressMapCheck_;
            suppressMapCheck_ = true;
            VulMappen();
            // Looked up by id because the folders may have been read again while the dialog was
            // open, which replaces the objects. The captured folder serves only if no row has that
            // id.
            auto nieuw = ZoekMap(map->Id);
            ZetGeselecteerdeMap(nieuw ? nieuw : map);
            suppressMapCheck_ = eerder;
            vorigeMap_ = geselecteerdeMap_;
            // The quiet selection above did not reload the persons, so it is done here.
            s_.personen_->Herlaad();
        },
        [this](std::exception_ptr fout) {
            bezigMetPincodeCheck_ = false;
            s_.log_->Fout("[Personen] VerifieerEnLaadAsync mislukt", fout);
            // A folder whose PIN was not verified does not stay selected.
            ZetMapStil(vorigeMap_);
        });
}

// Rebuilds the rows from the folders already read, using the present access rights; nothing is
// fetched. The selection signal is sent even for an unchanged folder, because the row object that
// stands for it has been replaced.
void MappenPaneelViewModel::VulMappen()
{
    VervangRijen(mappenLijst_, mapItems_, MaakMapItems(alleMappen_, s_.toegang_, this));
    emit geselecteerdeMapChanged();
}

void MappenPaneelViewModel::Laad(Afgerond klaar)
{
    LaadMappen({}, std::move(klaar));
}

bool MappenPaneelViewModel::IsBezig() const
{
    return laden_.IsBezig() || pincodeInstellen_;
}

// Reads the folders, rebuilds the rows and selects one. An empty wish ends on the first accessible
// folder, whatever was selected before. The reading function captures only the folder service and
// leaves the members to the function that receives the result.
void MappenPaneelViewModel::LaadMappen(LaadWens wens, Afgerond klaar)
{
    laden_.Start<std::vector<std::shared_ptr<PersoonMap>>>(
        [mappen = s_.d_.Mappen](std::stop_token ct) { return mappen->GetAll(ct); },
        [this, wens](std::vector<std::shared_ptr<PersoonMap>> mappen) {
            // The rows are used further on without a null check, so empty entries go out first.
            std::erase(mappen, nullptr);
            alleMappen_ = std::move(mappen);
            // A question asked before the reload may be about a folder that changed.
            ZetBevestigMapVerwijdering(false);
            VulMappen();
            // Stays null when no listed folder is accessible; then nothing is selected.
            std::shared_ptr<PersoonMap> eerste;
            for (auto* item : mapItems_) {
                if (s_.toegang_.IsToegankelijk(item->Map()->Id)) {
                    eerste = item->Map();
                    break;
                }
            }
            // A wish without a question replaces the default before the quiet selection, so no PIN
            // is asked even for a locked folder. If the folder has no row, the default stays.
            if (wens.Kies && wens.ZonderVraag)
                if (auto map = ZoekMap(*wens.Kies)) eerste = std::move(map);
            ZetMapStil(eerste);
            // The old vorigeMap_ came from the earlier read; a refused PIN must return to an
            // object of the present list.
            vorigeMap_ = geselecteerdeMap_;
            s_.personen_->Herlaad();
            // An ordinary wish comes after the default, so that there is something to fall back
            // to. With folder 1 locked, 2 open and 1 wished for, 2 is selected quietly first, then
            // the PIN of 1 is asked, and a refusal returns to 2.
            if (wens.Kies && !wens.ZonderVraag) ZetGeselecteerdeMap(ZoekMap(*wens.Kies));
        },
        [this](std::exception_ptr f) { s_.MeldFout("Laden", f); });
    // Comes after Start, so that the completion is attached to the run just begun.
    NaLaden(std::move(klaar));
}

void MappenPaneelViewModel::NaLaden(Afgerond klaar)
{
    if (!klaar) return;
    // The folders first; the persons they brought follow in their own runs, whose failure
    // the screen shows itself.
    laden_.NaAfloop([this, klaar](std::exception_ptr f) {
        // A failed read goes straight to the caller, without waiting for the persons.
        if (f) return klaar(f);
        s_.personen_->NaHerladen([klaar](std::exception_ptr) { klaar(nullptr); });
    });
}

void MappenPaneelViewModel::NieuweMap(std::optional<int> ouderId, Afgerond klaar)
{
    // Spaces around the name are dropped; a name of spaces only creates nothing and reports no
    // error.
    const QString naam = nieuwMapNaam_.trimmed();
    if (naam.isEmpty()) {
        if (klaar) klaar(nullptr);
        return;
    }
    auto map = std::make_shared<PersoonMap>();
    map->Naam = StdTekst(naam);
    map->ParentMapId = ouderId;
    s_.ZetFoutmelding(std::nullopt);
    s_.stappen_.Voer<std::shared_ptr<PersoonMap>>(
        [mappen = s_.d_.Mappen, map](std::stop_token ct) { return mappen->Add(map, ct); },
        [this, klaar](std::shared_ptr<PersoonMap> opgeslagen) {
            // The field is emptied only after the folder is stored, so a failed attempt keeps what
            // was typed.
            setNieuwMapNaam(QString());
            s_.MeldGewijzigd();
            LaadMappen({.Kies = opgeslagen ? opgeslagen->Id : 0}, PersonenBeheerViewModel::ZonderHerlaadFout(klaar));
        },
        klaar);
}

void MappenPaneelViewModel::NieuweMapAanmaken(Afgerond klaar)
{
    NieuweMap(std::nullopt, std::move(klaar));
}

// With folder 7 under folder 3, both a selected 7 and a selected 3 give the new folder parent 3.
void MappenPaneelViewModel::NieuweSubmapAanmaken(Afgerond klaar)
{
    if (!geselecteerdeMap_) {
        if (klaar) klaar(nullptr);
        return;
    }
    // Subfolders made here sit directly under a top folder: asked on a subfolder, the new
    // one becomes its sibling.
    NieuweMap(geselecteerdeMap_->ParentMapId ? geselecteerdeMap_->ParentMapId : geselecteerdeMap_->Id,
              std::move(klaar));
}

void MappenPaneelViewModel::StartMapBewerken()
{
    if (!geselecteerdeMap_) return;
    // The field is filled before the edit mode opens, so it does not first appear with the name of
    // an earlier edit.
    setBewerkNaam(QTekst(geselecteerdeMap_->Naam));
    ZetBewerktMap(true);
}

void MappenPaneelViewModel::AnnuleerMapBewerking()
{
    ZetBewerktMap(false);
}

void MappenPaneelViewModel::OpslaanMapBewerking(Afgerond klaar)
{
    // Choosing another folder ends the edit mode, so a name typed for one folder is not written to
    // the next.
    if (!geselecteerdeMap_ || !bewerktMap_) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The new name is written from a copy; the listed folder changes only after the write.
    auto kopie = std::make_shared<PersoonMap>(*geselecteerdeMap_);
    kopie->Naam = StdTekst(bewerkNaam_.trimmed());
    s_.ZetFoutmelding(std::nullopt);
    s_.stappen_.Voer([mappen = s_.d_.Mappen, kopie](std::stop_token ct) { mappen->Update(*kopie, ct); },
                     [this, klaar] {
                         // The edit mode closes only after a successful write; on failure the
                         // typed name stays open for another try.
                         ZetBewerktMap(false);
                         s_.MeldGewijzigd();
                         LaadMappen({}, PersonenBeheerViewModel::ZonderHerlaadFout(klaar));
                     },
                     klaar);
}

void MappenPaneelViewModel::VraagVerwijderMap(Afgerond klaar)
{
    // Wraps `klaar` so that the paths below can call it without testing for an empty function each
    // time.
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdeMap_) return gedaan(nullptr);
    if (!geselecteerdeMap_->ParentMapId) {
        // Counts the listed folders without a parent: with one the request stops here, with two it
        // goes on. Subfolders skip this check.
        const auto wortels =
            std::count_if(mapItems_.begin(), mapItems_.end(), [](MapItem* i) { return !i->Map()->ParentMapId; });
        if (wortels < 2) {
            // The last top folder always stays.
            s_.ZetFoutmelding(FoutTekst(&IAppStrings::MeldingLaatsteMapNietVerwijderen));
            return gedaan(nullptr);
        }
    }
    s_.ZetFoutmelding(std::nullopt);
    // The id is copied, because the selection may be another folder by the time the count is
    // ready.
    const int mapId = geselecteerdeMap_->Id;
    // Deleting takes every folder below it, also those hidden behind a locked subfolder and
    // those deeper than the list shows, so the count runs over all of them, read anew.
    s_.stappen_.Voer<int>(
        [mappen = s_.d_.Mappen, personen = s_.d_.Personen, mapId](std::stop_token ct) {
            std::unordered_set<int> ids;
            for (const auto& m : MetAlleOnderliggende(mappen->GetAll(ct), mapId)) ids.insert(m->Id);
            // Keeps the folder itself in the count even when the fresh read no longer contains it
            // and the walk gives nothing.
            ids.insert(mapId);
            // Two persons in the folder and three in a subfolder give 5. Persons without a folder
            // are passed over.
            int aantal = 0;
            for (const auto& p : personen->GetAll(ct))
                if (p && p->MapId && ids.contains(*p->MapId)) ++aantal;
            return aantal;
        },
        [this, gedaan, mapId](int aantal) {
            // The question belongs to the folder it was asked for.
            if (geselecteerdeMap_ && geselecteerdeMap_->Id == mapId) {
                // The count is set before the question opens, so the question does not appear with
                // the number of an earlier one.
                ZetAantalPersonenInMap(aantal);
                ZetBevestigMapVerwijdering(true);
            }
            gedaan(nullptr);
        },
        gedaan);
}

void MappenPaneelViewModel::AnnuleerMapVerwijdering()
{
    ZetBevestigMapVerwijdering(false);
}

void MappenPaneelViewModel::VerwijderMapBevestigd(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    // Only an answered question deletes.
    if (!geselecteerdeMap_ || !bevestigMapVerwijdering_) return gedaan(nullptr);
    // Withdrawn before the work starts, so a second confirmation finds no open question and does
    // nothing.
    ZetBevestigMapVerwijdering(false);
    const int mapId = geselecteerdeMap_->Id;

    // Either GeweigerdDoor is set and Verwijderd is empty, or the deletion went through and
    // GeweigerdDoor is empty.
    struct Uitslag {
        std::optional<int> GeweigerdDoor; // the folder whose PIN was not confirmed
        std::vector<int> Verwijderd;
    };
    s_.stappen_.Voer<Uitslag>(
        [mappen = s_.d_.Mappen, pincodes = s_.d_.PincodeDialogs, mapId](std::stop_token ct) {
            Uitslag u;
            // Read again instead of taken from the rows, so subfolders added since the question
            // are included. The list is made before the deletion because afterwards the folders
            // can no longer be found.
            const auto betrokken = MetAlleOnderliggende(mappen->GetAll(ct), mapId);
            // Every folder with a PIN that goes with it is confirmed with its own PIN, also
            // when unlocked in this run; one refusal deletes nothing.
            for (const auto& m : betrokken) {
                if (!HeeftPincode(*m)) continue;
                auto kopie = std::make_shared<PersoonMap>(*m);
                if (!pincodes->BevestigMetPincode(*kopie, ct)) {
                    u.GeweigerdDoor = m->Id;
                    return u;
                }
            }
            // Reached only when each PIN in the loop was confirmed, so a refusal halfway leaves
            // all folders in place.
            mappen->Delete(mapId, ct);
            for (const auto& m : betrokken) u.Verwijderd.push_back(m->Id);
            return u;
        },
        [this, gedaan, mapId](Uitslag u) {
            if (u.GeweigerdDoor) {
                s_.log_->Info("[Pincode] VerwijderMap geblokkeerd — map " + std::to_string(*u.GeweigerdDoor) +
                              " bevestiging mislukt, mapId=" + std::to_string(mapId));
                // A refusal is a normal ending, not an error: it is logged, and the folders are
                // not reloaded.
                return gedaan(nullptr);
            }
            // Unlocks of folders that are gone do not outlive them.
            for (int id : u.Verwijderd)
                if (s_.d_.Sessie->IsOntgrendeld(id)) s_.d_.Sessie->Vergrendel(id);
            s_.MeldGewijzigd();
            LaadMappen({}, PersonenBeheerViewModel::ZonderHerlaadFout(gedaan));
        },
        gedaan);
}

void MappenPaneelViewModel::StelPincodeIn(Afgerond klaar)
{
    if (!geselecteerdeMap_) {
        if (klaar) klaar(nullptr);
        return;
    }
    const int mapId = geselecteerdeMap_->Id;
    // The dialog does not run in laden_, so this separate flag keeps IsBezig true from here until
    // the reload after it has ended.
    pincodeInstellen_ = true;
    emit bezigChanged();
    const auto gedaan = [this, klaar](std::exception_ptr f) {
        // Lowered before the signal, because listeners read IsBezig when it arrives. Refusal,
        // failure and success all pass through here, so the panel does not stay busy.
        pincodeInstellen_ = false;
        emit bezigChanged();
        if (klaar) klaar(f);
    };
    // The dialog service asks the current PIN first when the folder has one, then the new
    // one twice, stores it and locks the folder in the session; it logs each step.
    s_.stappen_.Voer<bool>(
        [pincodes = s_.d_.PincodeDialogs, mapId](std::stop_token ct) { return pincodes->StelPincodeIn(mapId, ct); },
        [this, gedaan, mapId](bool ingesteld) {
            if (!ingesteld) return gedaan(nullptr);
            s_.MeldGewijzigd();
            // The folder is locked everywhere and shows its lock, but it stays selected here
            // with its persons: its PIN was set a moment ago. Choosing it again once another
            // folder is chosen asks the PIN.
            LaadMappen({.Kies = mapId, .ZonderVraag = true}, [this, gedaan, mapId](std::exception_ptr f) {
                if (!f)
                    s_.log_->Info("[Pincode] StelPincodeIn voltooid, sidebar vergrendeld, mapId=" +
                                  std::to_string(mapId));
                // The PIN is already stored, so a failed reload is not reported as a failure to
                // set it; only the closing log line is left out.
                gedaan(nullptr);
            });
        },
        gedaan);
}

void MappenPaneelViewModel::VerwijderPincode(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdeMap_) return gedaan(nullptr);
    const int mapId = geselecteerdeMap_->Id;
    s_.log_->Info("[Pincode] VerwijderPincode start, mapId=" + std::to_string(mapId));

    // Weg means that the folder no longer exists, Geweigerd that its PIN was not confirmed. Both
    // end without an error and without a reload.
    enum class Uitslag { Weg, Geweigerd, Verwijderd };
    s_.stappen_.Voer<Uitslag>(
        [mappen = s_.d_.Mappen, pincodes = s_.d_.PincodeDialogs, mapId](std::stop_token ct) {
            auto map = mappen->GetById(mapId, ct);
            if (!map) return Uitslag::Weg;
            // Asked even while the folder is unlocked in this run.
            if (HeeftPincode(*map)) {
                auto kopie = std::make_shared<PersoonMap>(*map);
                if (!pincodes->BevestigMetPincode(*kopie, ct)) return Uitslag::Geweigerd;
            }
            // Read a second time because the dialog may have been open for a while. Writing the
            // first copy back would undo changes made in between, and the folder may be gone by
            // now.
            map = mappen->GetById(mapId, ct);
            if (!map) return Uitslag::Weg;
            auto kopie = std::make_shared<PersoonMap>(*map);
            kopie->VerwijderPincode();
            mappen->Update(*kopie, ct);
            return Uitslag::Verwijderd;
        },
        [this, gedaan, mapId](Uitslag u) {
            if (u == Uitslag::Geweigerd)
                s_.log_->Info("[Pincode] VerwijderPincode afgebroken — bevestiging mislukt, mapId=" +
                              std::to_string(mapId));
            if (u != Uitslag::Verwijderd) return gedaan(nullptr);
            // The unlock kept in the session belonged to the PIN that has just been removed, so it
            // goes as well.
            s_.d_.Sessie->Vergrendel(mapId);
            s_.MeldGewijzigd();
            LaadMappen({.Kies = mapId}, [this, gedaan, mapId](std::exception_ptr f) {
                if (!f) s_.log_->Info("[Pincode] VerwijderPincode voltooid, mapId=" + std::to_string(mapId));
                gedaan(nullptr);
            });
        },
        gedaan);
}

} // namespace vdv
