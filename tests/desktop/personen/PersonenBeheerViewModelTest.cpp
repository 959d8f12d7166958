// The persons management screen on in-memory repositories: folder selection behind PINs,
// creating, renaming and deleting folders, setting and removing PINs, editing, deleting
// and moving persons, and deleting and repairing charts.
#include "desktop/personen/PersonenBeheerViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenOpzet.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/MapItem.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vdv {
namespace {

using test::Namen;
using testhulp::HandmatigeUitvoerder;

// The folders of the in-memory store, recording what was deleted. Deleting takes the
// folder with every folder below it, as the database does.
class Mappen final : public IMapRepository {
public:
    // The plain calls go straight to the wrapped store, so folders made by a test and folders made
    // by the view model end up in the same table.
    std::vector<std::shared_ptr<PersoonMap>> GetAll(std::stop_token ct = {}) override { return g.GetAll(ct); }
    std::shared_ptr<PersoonMap> GetById(int id, std::stop_token ct = {}) override { return g.GetById(id, ct); }
    std::shared_ptr<PersoonMap> Add(std::shared_ptr<PersoonMap> m, std::stop_token ct = {}) override
    {
        return g.Add(std::move(m), ct);
    }
    void Update(const PersoonMap& m, std::stop_token ct = {}) override { g.Update(m, ct); }
    std::shared_ptr<PersoonMap> WerkPincodeStandBij(int id, const std::function<void(PersoonMap&)>& wijzig,
                                                    std::stop_token ct = {}) override
    {
        return g.WerkPincodeStandBij(id, wijzig, ct);
    }
    // Recursive: the id is noted first, then the folders below are deleted, and the folder itself
    // leaves the store last. Deleting Familie (3) notes 3, 4, 5 and erases 5, 4, 3. Tests that
    // read the front of Verwijderd rely on the parent being noted before its children.
    void Delete(int id, std::stop_token ct = {}) override
    {
        Verwijderd.push_back(id);
        // GetAll returns its vector by value, so the loop runs over a list of its own while the
        // nested calls erase folders from the store.
        for (const auto& m : g.GetAll(ct))
            if (m->ParentMapId == id) Delete(m->Id, ct);
        g.Delete(id, ct);
    }
    // Puts a folder in the store without the view model knowing. A test that does this after the
    // first load has to call Laad before the folder can be chosen.
    std::shared_ptr<PersoonMap> Maak(const std::string& naam, std::optional<int> ouder = std::nullopt,
                                     std::optional<std::string> hash = std::nullopt)
    {
        return g.Maak(naam, ouder, std::move(hash));
    }

    // Public so that tests can reach the table itself: to erase rows without a trace in
    // Verwijderd, or to make reads fail.
    test::GeheugenMappen g;
    // Ids in the order in which Delete was entered, with a folder ahead of the ones below it.
    std::vector<int> Verwijderd;
};

// The PIN dialogs as the test scripts them. Each dialog that would be shown is recorded
// ("verifieer 3", "bevestig 3", "stel 3"); like the real service, a folder the session
// has unlocked passes VerifieerPincode without a dialog, a right PIN unlocks it, and a new
// PIN is stored and locks the folder.
class Pincodes final : public IPincodeDialogService {
public:
    Pincodes(std::shared_ptr<IBeveiligingSessie> sessie, std::shared_ptr<Mappen> mappen)
        : sessie_(std::move(sessie)), mappen_(std::move(mappen))
    {
    }

    // Answers as a cancelled dialog. It is still noted, so a view model that opened this dialog
    // would show up as "nieuw 3" in the exact lists the tests compare with.
    std::optional<std::string> VraagNieuwePincode(int mapId, std::stop_token) override
    {
        Noteer("nieuw", mapId);
        return std::nullopt;
    }
    bool VerifieerPincode(PersoonMap& map, std::stop_token) override
    {
        // Returns before Noteer, so an unlocked folder leaves no entry in the list, and a false
        // answer scripted for it has no effect here.
        if (sessie_->IsOntgrendeld(map.Id)) return true;
        const bool juist = Noteer("verifieer", map.Id);
        // The unlock is written to the session shared with the view model, so it outlasts this one
        // dialog. After a wrong PIN the session is left as it was.
        if (juist) sessie_->Ontgrendel(map.Id);
        return juist;
    }
    // Does not look at the session and does not unlock anything: the dialog is noted even for an
    // unlocked folder. This is how tests tell a real confirmation from a mere access check.
    bool BevestigMetPincode(PersoonMap& map, std::stop_token) override { return Noteer("bevestig", map.Id); }
    // Needs the id of a folder that exists, as the result of GetById is used without a check. A
    // refusal returns before the store or the session is touched.
    bool StelPincodeIn(int mapId, std::stop_token ct) override
    {
        if (!Noteer("stel", mapId)) return false;
        auto map = mappen_->GetById(mapId, ct);
        map->ZetPincode(std::string("nieuwe-hash"));
        mappen_->Update(*map, ct);
        // The hash is stored before the lock is set. The lock also ends an earlier unlock, so the
        // next VerifieerPincode for this folder shows a dialog again.
        sessie_->Vergrendel(mapId);
        return true;
    }

    // Returns a copy made under the lock, so a test can keep it or cut entries from it, as the
    // folder deletion test does, without changing the record.
    std::vector<std::string> Gevraagd()
    {
        std::lock_guard slot(slot_);
        return gevraagd_;
    }

    // One answer per folder holds for each kind of dialog: {1, false} refuses "verifieer 1",
    // "bevestig 1" and "stel 1" alike. It is looked up at the moment of the dialog, so a test can
    // change it between two steps.
    std::map<int, bool> Antwoord; // by folder id; a right PIN when absent

private:
    // Notes the dialog first and then gives the scripted answer, so refused dialogs are in the
    // list too.
    bool Noteer(const char* soort, int mapId)
    {
        std::lock_guard slot(slot_);
        gevraagd_.push_back(std::string(soort) + " " + std::to_string(mapId));
        // Looks up with find because operator[] would insert a missing folder as false and turn
        // the default of a right PIN into a wrong one.
        const auto a = Antwoord.find(mapId);
        return a == Antwoord.end() || a->second;
    }

    std::mutex slot_;
    std::vector<std::string> gevraagd_;
    std::shared_ptr<IBeveiligingSessie> sessie_;
    std::shared_ptr<Mappen> mappen_;
};

// Stands in for the repair: it counts the calls and returns the result set by the test, without
// calculating anything.
class GescriptHerstel final : public IComposietHerstelService {
public:
    ComposietHerstelResultaat Herstel(const std::shared_ptr<const VrijgegevenKaart>& v, std::stop_token) override
    {
        ++Aantal;
        // On success the chart held by the proof is handed back as the repaired one, so the proof
        // must not be null then. On failure the result goes back exactly as the test set it.
        if (Uitslag.Succes) Uitslag.Bijgewerkt = v->Kaart();
        return Uitslag;
    }
    // Success unless a test says otherwise; the chart is filled in by Herstel at the time of the
    // call.
    ComposietHerstelResultaat Uitslag = {true, nullptr, std::nullopt};
    int Aantal = 0;
};

// Folders: Archief (PIN) with the subfolder Oud; Familie with the subfolder Neven (PIN),
// which has the subfolder Achterneven; Vrienden. Persons in most of them and one without.
class PersonenBeheerTest : public ::testing::Test {
protected:
    // The order of creation matters. The folders get the ids 1 to 6 in the order written here, and
    // tests compare with literal texts such as "verifieer 1" (Archief), "stel 3" (Familie) and
    // "bevestig 4" (Neven). A folder added in between would shift them; an extra one belongs after
    // these six, as Diep does with id 7.
    void SetUp() override
    {
        archief = mappen->Maak("Archief", std::nullopt, "hash-a");
        oud = mappen->Maak("Oud", archief->Id);
        familie = mappen->Maak("Familie");
        neven = mappen->Maak("Neven", familie->Id, "hash-n");
        achterneven = mappen->Maak("Achterneven", neven->Id);
        vrienden = mappen->Maak("Vrienden");

        // Oud is the one folder left without persons. Familie and Neven hold two each and the
        // others one, which gives the counts in the delete warnings: 5 for Familie with everything
        // below it, 1 for Archief.
        anna = Persoon("Anna", "Bakker", familie->Id);
        bram = Persoon("Bram", "Claes", familie->Id);
        cor = Persoon("Cor", "Dekker", neven->Id);
        dirk = Persoon("Dirk", "Evers", neven->Id);
        eva = Persoon("Eva", "Faber", achterneven->Id);
        frits = Persoon("Frits", "Gerrits", vrienden->Id);
        gijs = Persoon("Gijs", "Haan", archief->Id);
        zonder = Persoon("Zeno", "Zwart", std::nullopt);

        // Takes the objects the fixture holds at this moment. Replacing a repository or the
        // session afterwards does not reach d; that is why Herstart runs SetUp again.
        d.Personen = personen;
        d.Kaarten = kaarten;
        d.Mappen = mappen;
        d.PincodeDialogs = pincodes;
        d.Sessie = sessie;
        // The callbacks write to counters of the fixture through this, so a view model must not
        // outlive the test. The tests keep theirs in a local variable.
        d.OnSluiten = [this] { ++gesloten; };
        d.OnMapGewijzigd = [this] { ++gewijzigd; };
        d.Logger = logger;
        // A plain pointer to a member of the fixture, which stays the owner. Queued work waits
        // there until a test runs it.
        d.Uitvoerder = &uitvoerder;
    }

    // A fresh store and session with the same folders and persons.
    void Herstart()
    {
        mappen = std::make_shared<Mappen>();
        personen = std::make_shared<test::GeheugenPersonen>();
        kaarten = std::make_shared<test::GeheugenKaarten>();
        sessie = std::make_shared<BeveiligingSessie>();
        // Made after the new session and folder store, because it keeps both. With the old ones it
        // would unlock folders in a session the view model no longer uses.
        pincodes = std::make_shared<Pincodes>(sessie, mappen);
        logger = std::make_shared<test::VastleggendeLogger>();
        // Back to zero so that a case in a loop can expect exactly 1 or 0 changes, whatever the
        // case before it did.
        gewijzigd = 0;
        // Emptied first, so that nothing is left of a service that SetUp does not fill in itself.
        d = {};
        SetUp();
    }

    // The return type is written as vdv::Persoon because inside this class the plain name Persoon
    // means this method.
    std::shared_ptr<vdv::Persoon> Persoon(std::string voor, std::string achter, std::optional<int> map)
    {
        return test::MaakPersoon(*personen, std::move(voor), std::move(achter), map);
    }

    // Runs the work and hands back the results until nothing waits any more.
    void Draai() { uitvoerder.VoerUitTotRust(); }

    // Builds the view model from d as it is now, so services and stored data have to be ready
    // before the call. On return the first load has finished and, with the standard folders,
    // Familie is selected with its persons listed.
    std::unique_ptr<PersonenBeheerViewModel> Maak()
    {
        auto vm = std::make_unique<PersonenBeheerViewModel>(d);
        vm->Laad();
        Draai();
        return vm;
    }

    // Chooses a folder as the screen does, through its row, so the folder must be listed. Draai
    // then finishes the PIN check and the reading of the persons. After a refused PIN the former
    // folder is selected again, so callers have to check what was chosen.
    void Kies(PersonenBeheerViewModel& vm, const std::shared_ptr<PersoonMap>& map)
    {
        vm.mappenPaneel()->setGeselecteerdeMap(vm.mappenPaneel()->ZoekMapItem(map->Id));
        Draai();
    }

    // Works for a person in the list now shown; for someone in another folder, that folder has to
    // be chosen first. After Draai the charts of the person have been read.
    void KiesPersoon(PersonenBeheerViewModel& vm, const std::shared_ptr<vdv::Persoon>& p)
    {
        vm.personenPaneel()->setGeselecteerdePersoon(vm.personenPaneel()->ZoekPersoonRij(p->Id));
        Draai();
    }

    // Declared first, so the language is set before any other member is built and stays set until
    // the others are gone. The Dutch texts in the tests depend on it.
    test::Taal taal{"nl"};
    std::shared_ptr<Mappen> mappen = std::make_shared<Mappen>();
    std::shared_ptr<test::GeheugenPersonen> personen = std::make_shared<test::GeheugenPersonen>();
    std::shared_ptr<test::GeheugenKaarten> kaarten = std::make_shared<test::GeheugenKaarten>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>();
    // Has to stay below mappen and sessie: members are initialised in the order of declaration,
    // and this one is built from those two.
    std::shared_ptr<Pincodes> pincodes = std::make_shared<Pincodes>(sessie, mappen);
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder uitvoerder;
    PersonenBeheerViewModel::Diensten d;
    int gesloten = 0;
    // Counts the reports that folders or persons changed. Tests expect one for a completed action
    // and none for a refused one.
    int gewijzigd = 0;

    std::shared_ptr<PersoonMap> archief, oud, familie, neven, achterneven, vrienden;
    std::shared_ptr<vdv::Persoon> anna, bram, cor, dirk, eva, frits, gijs, zonder;
};

TEST_F(PersonenBeheerTest, OpensOnTheFirstAccessibleFolderWithLockedFoldersListedButNotTheirChildren)
{
    auto vm = Maak();
    EXPECT_EQ(vm->schermTitel(), QStringLiteral("Sternwald — Personen beheren"));
    // Archief is locked: listed, its subfolder not. Neven is locked: listed, Achterneven
    // (a third level) never.
    EXPECT_EQ(Namen(vm->mappenPaneel()->mappen()),
              (std::vector<std::string>{"Archief", "Familie", "  Neven", "Vrienden"}));
    // Archief comes first in the list but is locked, so the choice falls on the next top folder.
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap(), familie);
    // The index counts rows of the flattened list, subfolders included: Archief is 0, Familie 1,
    // Neven 2, Vrienden 3.
    EXPECT_EQ(vm->mappenPaneel()->geselecteerdeMapIndex(), 1);
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Anna Bakker", "Bram Claes"}));
    EXPECT_FALSE(vm->isBezig());
    // Passing over a locked folder while opening must not bring up its PIN dialog.
    EXPECT_TRUE(pincodes->Gevraagd().empty());
}

TEST_F(PersonenBeheerTest, WhenEveryTopFolderIsLockedNoneIsSelectedAndThePersonsWithoutFolderShow)
{
    // Archief has a PIN from the start, so with these two no top folder is open any more. This
    // happens before Maak, so the very first load already meets it.
    for (const auto& m : {familie, vrienden}) {
        m->PincodeHash = "hash";
        mappen->Update(*m);
    }
    auto vm = Maak();
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap(), nullptr);
    // Zeno is the person stored without a folder id. With no folder selected, the list shows him
    // instead of staying empty.
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Zeno Zwart"}));
}

TEST_F(PersonenBeheerTest, ALockedFolderIsSelectedOnlyAfterItsPinAndOneDialogAtATime)
{
    auto vm = Maak();

    // Refused: back to Familie, whose persons stay.
    pincodes->Antwoord[archief->Id] = false;
    Kies(*vm, archief);
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap(), familie);
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Anna Bakker", "Bram Claes"}));

    // While a PIN dialog is open, a second locked folder snaps back at once.
    pincodes->Antwoord[archief->Id] = true;
    // Uses the setter directly instead of Kies, so that no queued work runs between the two
    // choices and the first one is still undecided when the second arrives.
    vm->mappenPaneel()->setGeselecteerdeMap(vm->mappenPaneel()->ZoekMapItem(archief->Id));
    vm->mappenPaneel()->setGeselecteerdeMap(vm->mappenPaneel()->ZoekMapItem(neven->Id));
    // Checked before Draai: the second choice is turned down on the spot, without waiting for the
    // first dialog to end.
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap(), familie);
    Draai();
    // The first entry is the refused attempt above, the second the accepted one. There is no
    // "verifieer 4": the choice of Neven did not lead to a dialog, not even later.
    EXPECT_EQ(pincodes->Gevraagd(), (std::vector<std::string>{"verifieer 1", "verifieer 1"}));

    // The right PIN: the folder stays selected, its subfolder appears, its persons load.
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, archief->Id);
    EXPECT_EQ(Namen(vm->mappenPaneel()->mappen()),
              (std::vector<std::string>{"Archief", "  Oud", "Familie", "  Neven", "Vrienden"}));
    // The index follows the new rows: with Oud inserted at 1, Archief is 0 and Familie has moved
    // from 1 to 2.
    EXPECT_EQ(vm->mappenPaneel()->geselecteerdeMapIndex(), 0);
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Gijs Haan"}));
}

TEST_F(PersonenBeheerTest, NewFoldersAreTrimmedTopFoldersOrSiblingsUnderTheSameTopFolder)
{
    auto vm = Maak();
    // Blanks alone trim to an empty name, and that creates nothing: the store keeps its six
    // folders.
    vm->mappenPaneel()->setNieuwMapNaam(QStringLiteral("   "));
    vm->mappenPaneel()->NieuweMapAanmaken();
    Draai();
    EXPECT_EQ(mappen->GetAll().size(), 6u);

    vm->mappenPaneel()->setNieuwMapNaam(QStringLiteral("  Klanten "));
    vm->mappenPaneel()->nieuweMapAanmakenCommand()->execute();
    Draai();
    ASSERT_NE(vm->mappenPaneel()->GeselecteerdeMap(), nullptr);
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Naam, "Klanten");
    // No parent id means a top folder, although Familie was selected when the name was entered.
    EXPECT_FALSE(vm->mappenPaneel()->GeselecteerdeMap()->ParentMapId);
    EXPECT_TRUE(vm->mappenPaneel()->nieuwMapNaam().isEmpty());
    // The attempt with blanks did not report a change, so the one report comes from Klanten.
    EXPECT_EQ(gewijzigd, 1);

    // A subfolder asked on the subfolder Neven becomes its sibling under Familie.
    sessie->Ontgrendel(neven->Id);
    Kies(*vm, neven);
    vm->mappenPaneel()->setNieuwMapNaam(QStringLiteral("Nichten"));
    vm->mappenPaneel()->NieuweSubmapAanmaken();
    Draai();
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Naam, "Nichten");
    // Neven has id 4 and parent 3; the new folder also gets parent 3. Taking the selected folder
    // as parent would give 4 and a third level, which the list does not show.
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->ParentMapId, familie->Id);
}

TEST_F(PersonenBeheerTest, ARenameIsStoredTrimmedAndBelongsToTheFolderItWasStartedOn)
{
    auto vm = Maak();
    // Works on the selected folder, here Familie from the first load, and fills the edit field
    // with its present name.
    vm->mappenPaneel()->StartMapBewerken();
    EXPECT_TRUE(vm->mappenPaneel()->bewerktMap());
    EXPECT_EQ(vm->mappenPaneel()->bewerkNaam(), QStringLiteral("Familie"));
    vm->mappenPaneel()->setBewerkNaam(QStringLiteral(" Gezin  "));

    // Choosing another folder ends the rename: Vrienden is not given the name.
    Kies(*vm, vrienden);
    EXPECT_FALSE(vm->mappenPaneel()->bewerktMap());
    // With the rename ended, saving has nothing to work on. If the typed name were still applied
    // to the current selection, Vrienden would now be called Gezin.
    vm->mappenPaneel()->OpslaanMapBewerking();
    Draai();
    EXPECT_EQ(mappen->GetById(vrienden->Id)->Naam, "Vrienden");

    Kies(*vm, familie);
    vm->mappenPaneel()->StartMapBewerken();
    vm->mappenPaneel()->setBewerkNaam(QStringLiteral(" Gezin  "));
    vm->mappenPaneel()->OpslaanMapBewerking();
    Draai();
    EXPECT_EQ(mappen->GetById(familie->Id)->Naam, "Gezin");
    EXPECT_FALSE(vm->mappenPaneel()->bewerktMap());
    // One report for two calls of the save: the first, without a rename going on, stayed silent.
    EXPECT_EQ(gewijzigd, 1);
}

TEST_F(PersonenBeheerTest, TheLastTopFolderCannotBeDeleted)
{
    auto vm = Maak();
    // Three top folders: Familie may go, and so may a subfolder.
    vm->mappenPaneel()->VraagVerwijderMap();
    Draai();
    EXPECT_TRUE(vm->mappenPaneel()->bevestigMapVerwijdering());
    EXPECT_FALSE(vm->heeftFoutmelding());

    // Erased in the table itself and not through Mappen::Delete, so that Verwijderd remains empty
    // for the check at the end. The view model notices it through the Laad below.
    mappen->g.Tabel.Wis(archief->Id);
    mappen->g.Tabel.Wis(vrienden->Id);
    vm->Laad();
    Draai();
    ASSERT_EQ(vm->mappenPaneel()->GeselecteerdeMap(), mappen->GetById(familie->Id));
    vm->mappenPaneel()->VraagVerwijderMap();
    Draai();
    EXPECT_FALSE(vm->mappenPaneel()->bevestigMapVerwijdering());
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("De laatste map kan niet worden verwijderd."));
    {
        // Written again in the language switched to, and as it is asked in that language.
        test::Taal en{"en"};
        // The message was raised in Dutch before the switch and is read again without a new
        // action, so it has to follow the language and not stay a fixed text.
        EXPECT_EQ(vm->foutmelding(), QStringLiteral("The last folder cannot be deleted."));
        vm->mappenPaneel()->VraagVerwijderMap();
        Draai();
        EXPECT_EQ(vm->foutmelding(), QStringLiteral("The last folder cannot be deleted."));
    }
    // The refusal left no question open, so a confirmation that arrives anyway must not delete the
    // folder.
    vm->mappenPaneel()->VerwijderMapBevestigd();
    Draai();
    EXPECT_TRUE(mappen->Verwijderd.empty());
}

// Familie holds Anna and Bram; below it Neven (PIN, locked, so hidden children) holds Cor
// and Dirk; below that Achterneven, never listed, holds Eva: five persons go with Familie,
// where the listed levels alone hold two.
TEST_F(PersonenBeheerTest, TheDeleteWarningCountsThePersonsOfEveryFolderBelowAtAnyDepth)
{
    auto vm = Maak();
    vm->mappenPaneel()->vraagVerwijderMapCommand()->execute();
    Draai();
    EXPECT_TRUE(vm->mappenPaneel()->bevestigMapVerwijdering());
    // Anna and Bram in Familie, Cor and Dirk in Neven, Eva in Achterneven: 2 + 2 + 1 = 5. Counting
    // does not need the PIN of Neven; the count is shown while that folder is locked.
    EXPECT_EQ(vm->mappenPaneel()->aantalPersonenInMap(), 5);
    EXPECT_EQ(vm->mappenPaneel()->waarschuwingPersonenInMapTekst(),
              QStringLiteral("Let op: de map bevat 5 persoon(en) die ook worden verwijderd."));

    // Vrienden has one person; an empty new folder none, and then no warning line.
    Kies(*vm, vrienden);
    // Choosing another folder withdraws the open question. Otherwise a confirmation meant for
    // Familie could fall on Vrienden.
    EXPECT_FALSE(vm->mappenPaneel()->bevestigMapVerwijdering());
    vm->mappenPaneel()->VraagVerwijderMap();
    Draai();
    EXPECT_EQ(vm->mappenPaneel()->aantalPersonenInMap(), 1);
    // Added behind the view model's back, hence the Laad that follows: Kies can find a folder only
    // once it has a row.
    mappen->Maak("Leeg");
    vm->Laad();
    Draai();
    // Takes the last folder the store returns to be the one just made.
    Kies(*vm, mappen->GetAll().back());
    vm->mappenPaneel()->VraagVerwijderMap();
    Draai();
    // The question itself is also asked for an empty folder; only the line about the persons is
    // left out.
    EXPECT_TRUE(vm->mappenPaneel()->bevestigMapVerwijdering());
    EXPECT_FALSE(vm->mappenPaneel()->mapBevatPersonen());
    EXPECT_TRUE(vm->mappenPaneel()->waarschuwingPersonenInMapTekst().isEmpty());
}

TEST_F(PersonenBeheerTest, DeletingAFolderAsksThePinOfEveryFolderWithOneThatGoesWithIt)
{
    // Archief gets a subfolder Diep with a PIN below Oud, so two PINs are involved when
    // Archief goes, one of them two levels down and never listed.
    struct Geval {
        // Shown as the trace of the case, so a failure names the case it belongs to.
        const char* naam;
        std::map<int, bool> antwoorden;
        std::vector<std::string> gevraagd; // the dialogs, parent before child
        bool verwijderd;
    };
    // The ids are written as numbers because the table is built before Herstart makes the folders:
    // 1 is Archief, 7 is Diep. In the second case the refusal of 1 ends the questions, so 7 is not
    // asked. In the third the refusal of 7 keeps Archief as well, although its own PIN was right.
    const std::vector<Geval> gevallen = {
        {"every PIN right", {}, {"bevestig 1", "bevestig 7"}, true},
        {"the top folder's PIN refused", {{1, false}}, {"bevestig 1"}, false},
        {"a hidden subfolder's PIN refused", {{7, false}}, {"bevestig 1", "bevestig 7"}, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Herstart();
        // Made before the view model loads. It comes after the six folders of SetUp and so gets id
        // 7; the two checks below guard the numbers used in the table.
        auto diep = mappen->Maak("Diep", oud->Id, "hash-d");
        ASSERT_EQ(archief->Id, 1);
        ASSERT_EQ(diep->Id, 7);

        auto vm = Maak();
        // Unlocked in this run, Archief is asked again all the same.
        Kies(*vm, archief);
        ASSERT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, archief->Id);
        // Set after Archief was chosen. Earlier, the answer {1, false} would already refuse the
        // selection, and the deletion would not be reached.
        pincodes->Antwoord = g.antwoorden;
        // Choosing Archief has just added "verifieer 1". Remembering the size here lets the test
        // cut that entry off and compare the dialogs of the deletion alone.
        const auto voor = pincodes->Gevraagd().size();
        vm->mappenPaneel()->VraagVerwijderMap();
        Draai();
        // Gijs is the one person in Archief; Oud and Diep hold nobody.
        EXPECT_EQ(vm->mappenPaneel()->aantalPersonenInMap(), 1);
        vm->mappenPaneel()->verwijderMapBevestigdCommand()->execute();
        Draai();
        auto gevraagd = pincodes->Gevraagd();
        gevraagd.erase(gevraagd.begin(), gevraagd.begin() + static_cast<std::ptrdiff_t>(voor));
        EXPECT_EQ(gevraagd, g.gevraagd);
        EXPECT_EQ(mappen->GetById(archief->Id) == nullptr, g.verwijderd);
        EXPECT_EQ(mappen->GetById(diep->Id) == nullptr, g.verwijderd);
        // Choosing the folder unlocked it. A completed deletion also takes its id out of the
        // session, while a refused one leaves the folder unlocked as it was.
        EXPECT_EQ(sessie->IsOntgrendeld(archief->Id), !g.verwijderd);
        if (g.verwijderd) {
            EXPECT_EQ(Namen(vm->mappenPaneel()->mappen()),
                      (std::vector<std::string>{"Familie", "  Neven", "Vrienden"}));
            // The selected folder is gone, so the choice falls on the first accessible one again,
            // as on opening.
            EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, familie->Id);
            EXPECT_EQ(gewijzigd, 1);
        } else {
            // Nothing at all was deleted, so the PINs are gathered before the first deletion. With
            // a check per folder along the way, part of the tree could already be gone when 7 is
            // refused.
            EXPECT_TRUE(mappen->Verwijderd.empty());
            EXPECT_EQ(logger->Met("INFO", "[Pincode] VerwijderMap geblokkeerd").size(), 1u);
            EXPECT_EQ(gewijzigd, 0);
        }
    }
}

TEST_F(PersonenBeheerTest, AFolderIsDeletedOnlyAfterItsQuestionWasAnswered)
{
    auto vm = Maak();
    // The confirmation arrives while no question has been asked, as a stray call would.
    vm->mappenPaneel()->VerwijderMapBevestigd();
    Draai();
    EXPECT_TRUE(mappen->Verwijderd.empty());

    vm->mappenPaneel()->VraagVerwijderMap();
    Draai();
    // Cancelling closes the question, so the confirmation after it counts no more than one without
    // a question.
    vm->mappenPaneel()->AnnuleerMapVerwijdering();
    vm->mappenPaneel()->VerwijderMapBevestigd();
    Draai();
    EXPECT_TRUE(mappen->Verwijderd.empty());

    vm->mappenPaneel()->VraagVerwijderMap();
    Draai();
    vm->mappenPaneel()->VerwijderMapBevestigd();
    Draai();
    // The front is the folder the deletion started with, as Mappen::Delete notes a parent before
    // its children.
    EXPECT_EQ(mappen->Verwijderd.front(), familie->Id);
    // Familie and Achterneven have no PIN, so Neven is the one asked. The single entry also shows
    // that the two attempts above did not bring up a dialog.
    EXPECT_EQ(pincodes->Gevraagd(), (std::vector<std::string>{"bevestig 4"}));
}

TEST_F(PersonenBeheerTest, ANewPinGoesThroughTheServiceThatAsksTheOldOneAndLocksTheFolderHereToo)
{
    auto vm = Maak();
    // Refused (the old PIN not confirmed, or cancelled): nothing changes.
    pincodes->Antwoord[familie->Id] = false;
    // The scripted service returns false before it stores anything, so the checks below are about
    // the view model: no report, no other selection and not left busy.
    vm->mappenPaneel()->StelPincodeIn();
    Draai();
    EXPECT_FALSE(mappen->GetById(familie->Id)->PincodeHash);
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, familie->Id);
    EXPECT_EQ(gewijzigd, 0);
    EXPECT_FALSE(vm->isBezig());

    pincodes->Antwoord.clear();
    // Set up after the refused attempt, so it counts the changes of the second one alone: at least
    // one to busy and one back.
    QSignalSpy bezig(vm.get(), &PersonenBeheerViewModel::isBezigChanged);
    vm->mappenPaneel()->stelPincodeInCommand()->execute();
    Draai();
    // Never a bare new-PIN dialog, which would replace a PIN without the old one.
    EXPECT_EQ(pincodes->Gevraagd(), (std::vector<std::string>{"stel 3", "stel 3"}));
    // This hash is written by Pincodes::StelPincodeIn, which shows that the work was left to the
    // service and that the view model did not put back an older copy of the folder.
    EXPECT_EQ(mappen->GetById(familie->Id)->PincodeHash, "nieuwe-hash");
    EXPECT_FALSE(sessie->IsOntgrendeld(familie->Id));
    // Locked here too: it shows its lock, yet it stays the folder chosen, with its persons, as
    // its PIN was set here a moment ago (not the first folder instead).
    ASSERT_NE(vm->mappenPaneel()->ZoekMapItem(familie->Id), nullptr);
    EXPECT_TRUE(vm->mappenPaneel()->ZoekMapItem(familie->Id)->isVergrendeld());
    ASSERT_NE(vm->mappenPaneel()->GeselecteerdeMap(), nullptr);
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, familie->Id);
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Anna Bakker", "Bram Claes"}));
    EXPECT_EQ(gewijzigd, 1);
    EXPECT_FALSE(vm->isBezig());
    EXPECT_GE(bezig.count(), 2);
    EXPECT_EQ(logger->Met("INFO", "[Pincode] StelPincodeIn voltooid, sidebar vergrendeld, mapId=3").size(), 1u);

    // Selecting it again, from elsewhere, asks the new PIN.
    Kies(*vm, vrienden);
    pincodes->Antwoord[familie->Id] = false;
    Kies(*vm, familie);
    EXPECT_EQ(pincodes->Gevraagd().back(), "verifieer 3");
    // Refused, so the selection returns to Vrienden, the folder chosen just before, and not to the
    // first in the list.
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, vrienden->Id);
}

TEST_F(PersonenBeheerTest, RemovingAPinAsksItEvenWhileTheFolderIsUnlocked)
{
    auto vm = Maak();
    // No answer is scripted yet, so the PIN counts as right and the folder becomes unlocked.
    // Without that, the test would not show that removing asks again.
    Kies(*vm, archief);
    ASSERT_TRUE(sessie->IsOntgrendeld(archief->Id));

    pincodes->Antwoord[archief->Id] = false;
    vm->mappenPaneel()->VerwijderPincode();
    Draai();
    EXPECT_EQ(mappen->GetById(archief->Id)->PincodeHash, "hash-a");
    EXPECT_EQ(logger->Met("INFO", "[Pincode] VerwijderPincode afgebroken — bevestiging mislukt, mapId=1").size(), 1u);

    pincodes->Antwoord.clear();
    vm->mappenPaneel()->verwijderPincodeCommand()->execute();
    Draai();
    // One entry from choosing the folder and one for each of the two attempts to remove the PIN.
    // With VerifieerPincode the attempts would pass unseen, because the folder is unlocked.
    EXPECT_EQ(pincodes->Gevraagd(), (std::vector<std::string>{"verifieer 1", "bevestig 1", "bevestig 1"}));
    EXPECT_FALSE(mappen->GetById(archief->Id)->PincodeHash);
    EXPECT_EQ(vm->mappenPaneel()->GeselecteerdeMap()->Id, archief->Id);
    EXPECT_FALSE(vm->mappenPaneel()->mapHeeftPincode());
    EXPECT_EQ(gewijzigd, 1);
}

TEST_F(PersonenBeheerTest, EditingAPersonStoresTrimmedNamesAndNeverOntoAnotherPerson)
{
    auto vm = Maak();
    KiesPersoon(*vm, anna);
    vm->personenPaneel()->StartPersoonBewerken();
    EXPECT_EQ(vm->personenPaneel()->bewerkVoornaam(), QStringLiteral("Anna"));
    // A missing infix is shown as an empty text; saving turns blanks back into a missing value, as
    // checked further down.
    EXPECT_TRUE(vm->personenPaneel()->bewerkTussenvoegsels().isEmpty());
    vm->personenPaneel()->setBewerkVoornaam(QStringLiteral(" Annie "));
    vm->personenPaneel()->setBewerkTussenvoegsels(QStringLiteral("  "));
    vm->personenPaneel()->setBewerkAchternaam(QStringLiteral("van Dam "));

    // Choosing Bram ends the edit: his names stay.
    KiesPersoon(*vm, bram);
    EXPECT_FALSE(vm->personenPaneel()->bewerktPersoon());
    // The edit ended with the choice of Bram. A save that still used the typed fields would store
    // Annie van Dam over him.
    vm->personenPaneel()->OpslaanPersoonBewerking();
    Draai();
    EXPECT_EQ(personen->GetById(bram->Id)->Naam(), "Bram Claes");

    KiesPersoon(*vm, anna);
    vm->personenPaneel()->StartPersoonBewerken();
    // Typed in again because the edit starts afresh from the stored names; what was entered before
    // Bram was chosen has been dropped.
    vm->personenPaneel()->setBewerkVoornaam(QStringLiteral(" Annie "));
    vm->personenPaneel()->setBewerkTussenvoegsels(QStringLiteral("  "));
    vm->personenPaneel()->setBewerkAchternaam(QStringLiteral(" Dam "));
    vm->personenPaneel()->opslaanPersoonBewerkingCommand()->execute();
    Draai();
    const auto opgeslagen = personen->GetById(anna->Id);
    EXPECT_EQ(opgeslagen->Voornaam, "Annie");
    // The two blanks are stored as no value and not as an empty text, so the infix is absent, as
    // it was before the edit.
    EXPECT_FALSE(opgeslagen->Tussenvoegsels);
    EXPECT_EQ(opgeslagen->Achternaam, "Dam");
    EXPECT_EQ(vm->personenPaneel()->GeselecteerdePersoon()->Id, anna->Id);
    EXPECT_EQ(vm->personenPaneel()->geselecteerdePersoonIndex(), 0);
    EXPECT_EQ(gewijzigd, 1);
}

TEST_F(PersonenBeheerTest, DeletingAPersonIsAlwaysAskedAndInAPinFolderAsksThePinAgain)
{
    auto vm = Maak();
    KiesPersoon(*vm, anna);
    // Without the question nothing goes.
    vm->personenPaneel()->VerwijderPersoonBevestigd();
    Draai();
    EXPECT_NE(personen->GetById(anna->Id), nullptr);

    vm->personenPaneel()->VraagVerwijderPersoon();
    // No Draai in between: the question is open as soon as it is requested.
    EXPECT_TRUE(vm->personenPaneel()->bevestigPersoonVerwijdering());
    vm->personenPaneel()->verwijderPersoonBevestigdCommand()->execute();
    Draai();
    EXPECT_EQ(personen->GetById(anna->Id), nullptr);
    EXPECT_EQ(vm->personenPaneel()->GeselecteerdePersoon(), nullptr);
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Bram Claes"}));
    // Familie has no PIN, so the question on the screen is enough for Anna.
    EXPECT_TRUE(pincodes->Gevraagd().empty());

    // Gijs in Archief, unlocked in this run: the PIN is asked; refused, he stays.
    Kies(*vm, archief);
    KiesPersoon(*vm, gijs);
    // Set after Archief was opened with a right PIN, so the refusal hits the deletion and not the
    // selection.
    pincodes->Antwoord[archief->Id] = false;
    vm->personenPaneel()->VraagVerwijderPersoon();
    vm->personenPaneel()->VerwijderPersoonBevestigd();
    Draai();
    // "verifieer 1" belongs to opening the folder, "bevestig 1" to the deletion. The unlock from
    // the first does not count for the second.
    EXPECT_EQ(pincodes->Gevraagd(), (std::vector<std::string>{"verifieer 1", "bevestig 1"}));
    EXPECT_NE(personen->GetById(gijs->Id), nullptr);
    EXPECT_EQ(logger->Met("INFO", "[Pincode] VerwijderPersoon geblokkeerd — bronmap 1 bevestiging mislukt").size(), 1u);
}

TEST_F(PersonenBeheerTest, MovingAPersonAsksThePinOfALockedTargetOnly)
{
    auto vm = Maak();
    KiesPersoon(*vm, anna);
    // The command gets the row of the target folder as a QObject in a QVariant, while the direct
    // call further down takes the folder itself. Both ways have to lead to the same move.
    vm->personenPaneel()->verplaatsPersoonNaarMapCommand()->execute(
        QVariant::fromValue<QObject*>(vm->mappenPaneel()->ZoekMapItem(vrienden->Id)));
    Draai();
    EXPECT_TRUE(pincodes->Gevraagd().empty());
    EXPECT_EQ(personen->GetById(anna->Id)->MapId, vrienden->Id);
    // The list still shows Familie, so Anna drops out of it, and her selection goes with her.
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Bram Claes"}));
    EXPECT_EQ(vm->personenPaneel()->GeselecteerdePersoon(), nullptr);

    KiesPersoon(*vm, bram);
    pincodes->Antwoord[archief->Id] = false;
    vm->personenPaneel()->VerplaatsPersoonNaarMap(archief);
    Draai();
    // The one dialog in the whole test so far: the move to Vrienden, which has no PIN, did not ask
    // for anything.
    EXPECT_EQ(pincodes->Gevraagd(), (std::vector<std::string>{"verifieer 1"}));
    EXPECT_EQ(personen->GetById(bram->Id)->MapId, familie->Id);
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Verplaatsen geblokkeerd — doelmap 1 vergrendeld").size(), 1u);

    pincodes->Antwoord.clear();
    // Bram is still selected after the refusal, so the move can be tried again without choosing
    // him anew.
    vm->personenPaneel()->VerplaatsPersoonNaarMap(archief);
    Draai();
    EXPECT_EQ(personen->GetById(bram->Id)->MapId, archief->Id);
}

TEST_F(PersonenBeheerTest, ANatalChartIsNotDeletedHereAndOtherChartsOnlyAfterTheQuestion)
{
    auto geboorte = kaarten->Maak(anna->Id);
    auto transit = kaarten->Maak(anna->Id);
    // Changed before the view model exists, so the chart is a transit when its row is first read.
    // The other one keeps the type the store gave it and serves as the natal chart.
    transit->Type = ChartType::Transit;
    auto vm = Maak();
    EXPECT_FALSE(vm->horoscopenPaneel()->kanGeboortegegevensBewerken());
    KiesPersoon(*vm, anna);
    ASSERT_EQ(vm->horoscopenPaneel()->horoscopenVanPersoon()->Grootte(), 2u);
    EXPECT_TRUE(vm->horoscopenPaneel()->kanHoroscoopVerwijderen()); // nothing selected

    // Plain pointers to rows that belong to the list. They are not used again after the deletion,
    // when the row of the transit has gone.
    auto* rijGeboorte = vm->horoscopenPaneel()->horoscopenVanPersoon()->Op<KaartRij>(0);
    auto* rijTransit = vm->horoscopenPaneel()->horoscopenVanPersoon()->Op<KaartRij>(1);
    // Settles which row is which before the checks that depend on it.
    ASSERT_EQ(rijGeboorte->Id(), geboorte->Id);
    vm->horoscopenPaneel()->setGeselecteerdeHoroscoop(rijGeboorte);
    EXPECT_FALSE(vm->horoscopenPaneel()->kanHoroscoopVerwijderen());
    // Built without a birth data editor.
    EXPECT_FALSE(vm->horoscopenPaneel()->kanGeboortegegevensBewerken());
    // Called despite the false above: the method has to refuse by itself, not only through a
    // disabled button.
    vm->horoscopenPaneel()->VraagVerwijderHoroscoop();
    EXPECT_FALSE(vm->horoscopenPaneel()->bevestigVerwijdering());

    vm->horoscopenPaneel()->setGeselecteerdeHoroscoop(rijTransit);
    vm->horoscopenPaneel()->VraagVerwijderHoroscoop();
    EXPECT_TRUE(vm->horoscopenPaneel()->bevestigVerwijdering());
    // The row of actions makes way for the question and comes back once it is settled, as the last
    // check shows.
    EXPECT_FALSE(vm->horoscopenPaneel()->horoscoopActierijZichtbaar());
    vm->horoscopenPaneel()->BevestigVerwijderingHoroscoop();
    Draai();
    EXPECT_EQ(kaarten->GetById(transit->Id), nullptr);
    EXPECT_EQ(vm->horoscopenPaneel()->horoscopenVanPersoon()->Grootte(), 1u);
    EXPECT_EQ(vm->horoscopenPaneel()->GeselecteerdeHoroscoop(), nullptr);
    EXPECT_TRUE(vm->horoscopenPaneel()->horoscoopActierijZichtbaar());
}

TEST_F(PersonenBeheerTest, OnlyTheChartsOfTheLastChosenPersonAppear)
{
    // One chart for Anna and two for Bram, so the number tells the outcomes apart: 1 would be
    // Anna's list, 3 a mix of both, 2 is Bram's alone.
    kaarten->Maak(anna->Id);
    kaarten->Maak(bram->Id);
    kaarten->Maak(bram->Id);
    auto vm = Maak();
    // Both choices are made without Draai in between, so the read for Anna has not been delivered
    // when Bram is chosen.
    vm->personenPaneel()->setGeselecteerdePersoon(vm->personenPaneel()->ZoekPersoonRij(anna->Id));
    vm->personenPaneel()->setGeselecteerdePersoon(vm->personenPaneel()->ZoekPersoonRij(bram->Id));
    Draai();
    ASSERT_EQ(vm->horoscopenPaneel()->horoscopenVanPersoon()->Grootte(), 2u);
    for (auto* rij : vm->horoscopenPaneel()->horoscopenVanPersoon()->Als<KaartRij>())
        EXPECT_EQ(rij->Kaart()->PersoonId, bram->Id);
}

// A read that fails is never an empty list: the error line names it, the log has it at
// error level, and the list keeps the rows it showed.
TEST_F(PersonenBeheerTest, AFailedReadOfTheFolderPersonsOrChartsIsShownAndLogged)
{
    kaarten->Maak(anna->Id);
    struct Geval {
        const char* naam;
        // The read that is to fail. It has to run the queue itself, because the failure is
        // switched on only for the duration of this call.
        std::function<void(PersonenBeheerViewModel&)> lees;
        // Points to the switch that makes reads of one table fail. The pointers stay valid through
        // the loop because the stores are not replaced in this test.
        std::atomic<bool>* breek;
        const char* logregel;
        std::vector<std::string> personenNa;
    };
    const std::vector<Geval> gevallen = {
        {"the persons of another folder",
         [this](PersonenBeheerViewModel& vm) { Kies(vm, vrienden); },
         &personen->Tabel.Faal,
         "[Personen] Personen herladen mislukt",
         {"Anna Bakker", "Bram Claes"}},
        {"the charts of a person",
         [this](PersonenBeheerViewModel& vm) { KiesPersoon(vm, anna); },
         &kaarten->Tabel.Faal,
         "[Personen] Horoscopen laden mislukt",
         {"Anna Bakker", "Bram Claes"}},
        {"the folders again",
         [this](PersonenBeheerViewModel& vm) {
             vm.Laad();
             Draai();
         },
         &mappen->g.Tabel.Faal,
         "[Personen] Laden mislukt",
         {"Anna Bakker", "Bram Claes"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Loaded while reading still works, so there are rows on the screen that a failed read
        // could wrongly clear.
        auto vm = Maak();
        // Empties the log, so that the one line expected below comes from this read.
        logger->Wis();
        g.breek->store(true);
        g.lees(*vm);
        g.breek->store(false);
        EXPECT_EQ(vm->foutmelding(), QStringLiteral("Er ging iets mis. Het logbestand bevat de details."));
        EXPECT_EQ(logger->Met("ERROR", g.logregel).size(), 1u);
        // Also in the first case, where Vrienden was chosen: the persons of Familie stay, as the
        // new ones could not be read.
        EXPECT_EQ(Namen(vm->personenPaneel()->personen()), g.personenNa);
        EXPECT_EQ(Namen(vm->mappenPaneel()->mappen()),
                  (std::vector<std::string>{"Archief", "Familie", "  Neven", "Vrienden"}));
        // The failure has to end the busy state too, or the screen would stay blocked.
        EXPECT_FALSE(vm->isBezig());
    }
}

TEST_F(PersonenBeheerTest, OnlyTheNewestReadOfAFolderFillsThePersonsAndTheOpenerWaitsForIt)
{
    // Two quick choices: the first read is stopped, its rows never shown.
    auto vm = Maak();
    // Back to Familie without Draai in between. If the read for Vrienden were still used, Frits
    // would appear in the list.
    vm->mappenPaneel()->setGeselecteerdeMap(vm->mappenPaneel()->ZoekMapItem(vrienden->Id));
    vm->mappenPaneel()->setGeselecteerdeMap(vm->mappenPaneel()->ZoekMapItem(familie->Id));
    EXPECT_TRUE(vm->isBezig());
    Draai();
    EXPECT_EQ(Namen(vm->personenPaneel()->personen()), (std::vector<std::string>{"Anna Bakker", "Bram Claes"}));
    EXPECT_FALSE(vm->isBezig());

    // A load hears when its folders and their persons are listed, also when a newer load
    // took its place meanwhile.
    std::vector<std::string> gehoord;
    // The callback gets a null pointer on success, so "fout" in the list would mean that the load
    // ended in an error. The older load is replaced by the one below before it has run.
    vm->Laad([&](std::exception_ptr f) { gehoord.push_back(f ? "fout" : "eerste"); });
    vm->Laad([&](std::exception_ptr f) { gehoord.push_back(f ? "fout" : "tweede"); });
    // A single round, where Draai goes on until nothing waits. The folders have arrived by then,
    // but reading their persons is work of its own that still has to run.
    uitvoerder.VoerUitEnLever();
    EXPECT_TRUE(gehoord.empty()) << "the persons are still on their way";
    Draai();
    // Both are heard, oldest first and without an error: being replaced by a newer load does not
    // count as a failure.
    EXPECT_EQ(gehoord, (std::vector<std::string>{"eerste", "tweede"}));
}

// Anna's composite with Frits; the repair runs behind the access gate of the test.
class ComposietHerstelTest : public PersonenBeheerTest {
protected:
    void SetUp() override
    {
        // Has to run first: the charts below need the ids of Anna and Frits, and d is filled there
        // before the two extra services are added.
        PersonenBeheerTest::SetUp();
        auto a = kaarten->Maak(anna->Id);
        auto f = kaarten->Maak(frits->Id);
        // Belongs to Anna and refers to one chart of hers and one of Frits. Anna therefore has two
        // charts, and her composite must be looked up by id.
        composiet = kaarten->Maak(anna->Id, a->Id, f->Id);
        d.ComposietHerstel = herstel;
        // Notes each request, granted or not, and answers through klaar at once. geefBewijs is
        // read at the time of the request, so a test can change it for a view model that already
        // exists.
        d.KaartPoort = [this](int id, std::function<void(PersonenBeheerViewModel::Bewijs)> klaar) {
            poortGevraagd.push_back(id);
            if (!geefBewijs) return klaar(nullptr);
            klaar(
                VrijgegevenKaart::VraagAan(kaarten->GetById(id), kaarten, personen, mappen, sessie, *pincodes, logger));
        };
    }

    // Chooses Anna and then the row with the id of the composite. Returns the row the panel has
    // selected, which is null when nothing was, so a caller can check that the choice worked.
    KaartRij* KiesComposiet(PersonenBeheerViewModel& vm)
    {
        KiesPersoon(vm, anna);
        for (auto* rij : vm.horoscopenPaneel()->horoscopenVanPersoon()->Als<KaartRij>())
            if (rij->Id() == composiet->Id) vm.horoscopenPaneel()->setGeselecteerdeHoroscoop(rij);
        return vm.horoscopenPaneel()->GeselecteerdeHoroscoop();
    }

    std::shared_ptr<GescriptHerstel> herstel = std::make_shared<GescriptHerstel>();
    std::shared_ptr<Radix> composiet;
    std::vector<int> poortGevraagd;
    bool geefBewijs = true;
};

TEST_F(ComposietHerstelTest, AFactorAboveOneOrUnknownIsAskedFirstAndFactorOneRepairsAtOnce)
{
    // The factor of the chart, whether a question comes first, and the text of that question. The
    // text stays empty for factor 1, where it is not compared.
    struct Geval {
        std::optional<int> factor;
        bool gevraagd;
        QString tekst;
    };
    const std::vector<Geval> gevallen = {
        {1, false, {}},
        {3, true, QTekst(LocalizedViewModel::Teksten().ComposietHarmonischHerstelBevestiging())},
        {std::nullopt, true, QTekst(LocalizedViewModel::Teksten().ComposietHarmonischOnbekendMelding())},
    };
    for (const auto& g : gevallen) {
        // An unknown factor appears as 0 in the trace, which sets it apart from 1 and 3.
        SCOPED_TRACE(g.factor.value_or(0));
        // Set before the view model is built, so that it reads the chart with the factor of this
        // case.
        composiet->ComposietHarmonischeFactor = g.factor;
        // The repair service is shared by the rounds of the loop, so the count starts again for
        // each of them.
        herstel->Aantal = 0;
        auto vm = Maak();
        ASSERT_NE(KiesComposiet(*vm), nullptr);
        EXPECT_TRUE(vm->horoscopenPaneel()->kanComposietHerstellen());
        EXPECT_TRUE(vm->horoscopenPaneel()->herstelComposietCommand()->canExecute());
        vm->horoscopenPaneel()->herstelComposietCommand()->execute();
        if (!g.gevraagd) {
            // Checked before Draai, while the repair is still waiting in the queue; afterwards the
            // busy state is over.
            ASSERT_TRUE(vm->horoscopenPaneel()->composietHerstelBezig());
            EXPECT_FALSE(vm->horoscopenPaneel()->herstelComposietCommand()->canExecute()) << "not twice at once";
        }
        Draai();
        EXPECT_EQ(vm->horoscopenPaneel()->bevestigComposietHerstel(), g.gevraagd);
        EXPECT_EQ(vm->horoscopenPaneel()->horoscoopActierijZichtbaar(), !g.gevraagd);
        if (g.gevraagd) {
            EXPECT_EQ(vm->horoscopenPaneel()->composietHerstelBevestigingsTekst(), g.tekst);
            // While the question is open the repair has not been called; it runs after the
            // confirmation below.
            EXPECT_EQ(herstel->Aantal, 0);
            vm->horoscopenPaneel()->BevestigComposietHerstelDoorgaan();
            Draai();
        }
        EXPECT_EQ(herstel->Aantal, 1);
        // The repaired row is selected again with the message.
        ASSERT_NE(vm->horoscopenPaneel()->GeselecteerdeHoroscoop(), nullptr);
        EXPECT_EQ(vm->horoscopenPaneel()->GeselecteerdeHoroscoop()->Id(), composiet->Id);
        EXPECT_EQ(vm->horoscopenPaneel()->composietHerstelMelding(),
                  QTekst(LocalizedViewModel::Teksten().ComposietHersteldMelding()));
        EXPECT_FALSE(vm->horoscopenPaneel()->composietHerstelBezig());
    }
}

TEST_F(ComposietHerstelTest, ARefusedProofChangesNothingAndAMissingSourceSaysSo)
{
    // With factor 1 no question comes in between, so the call goes straight on to the access gate.
    composiet->ComposietHarmonischeFactor = 1;
    geefBewijs = false;
    auto vm = Maak();
    KiesComposiet(*vm);
    vm->horoscopenPaneel()->HerstelComposiet();
    Draai();
    // The gate was asked exactly once, for the composite itself and not for its source charts.
    EXPECT_EQ(poortGevraagd, (std::vector<int>{composiet->Id}));
    EXPECT_EQ(herstel->Aantal, 0);
    // A refusal at the gate is silent: it gives no message, and the panel is free for the next
    // attempt.
    EXPECT_FALSE(vm->horoscopenPaneel()->heeftComposietHerstelMelding());
    EXPECT_FALSE(vm->horoscopenPaneel()->composietHerstelBezig());

    geefBewijs = true;
    // The proof is given this time and the repair itself reports the failure, so the message comes
    // from its result.
    herstel->Uitslag = ComposietHerstelResultaat::Mislukt(ComposietHerstelFout::BronnenOntbreken);
    vm->horoscopenPaneel()->HerstelComposiet();
    Draai();
    EXPECT_EQ(vm->horoscopenPaneel()->composietHerstelMelding(),
              QTekst(LocalizedViewModel::Teksten().ComposietHerstelOuderOntbreekt()));

    // A composite with a source no longer recorded cannot be repaired at all.
    composiet->OuderRadix2Id.reset();
    // A second view model, so that the chart is read anew with its source gone; the rows of the
    // first were made while both sources were recorded.
    auto vm2 = Maak();
    KiesComposiet(*vm2);
    EXPECT_FALSE(vm2->horoscopenPaneel()->kanComposietHerstellen());
    EXPECT_TRUE(vm2->horoscopenPaneel()->composietHerstellenOnmogelijk());
    EXPECT_FALSE(vm2->horoscopenPaneel()->herstelComposietCommand()->canExecute());
}

TEST_F(PersonenBeheerTest, BackLeavesTheScreen)
{
    auto vm = Maak();
    vm->terugCommand()->execute();
    // Counted by OnSluiten right after the command, without Draai: leaving does not wait for
    // queued work.
    EXPECT_EQ(gesloten, 1);
}

} // namespace
} // namespace vdv
