// Which folders may be opened, from the PINs of the folders and what the session unlocked.
#include "services/beveiliging/MapToegankelijkheid.h"

#include "services/beveiliging/BeveiligingSessie.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Makes a folder that has a PIN exactly when a hash is set. Without a name it is called after its
// id, for example "Map 5".
std::shared_ptr<PersoonMap> Map(int id, std::optional<int> ouder, bool pincode, std::string naam = "")
{
    auto m = std::make_shared<PersoonMap>();
    m->Id = id;
    m->Naam = naam.empty() ? "Map " + std::to_string(id) : naam;
    m->ParentMapId = ouder;
    if (pincode) m->PincodeHash = "pbkdf2$1000$c2FsdA==$a2V5";
    return m;
}

// 'T' accessible, 'V' locked itself (visible, inaccessible), 'H' hidden and inaccessible.
char Stand(const MapToegankelijkheid& t, int id)
{
    const bool toegankelijk = t.IsToegankelijk(id);
    const bool verborgen = t.IsVerborgenDoorVergrendeldeOuder(id);
    if (toegankelijk && !verborgen) return 'T';
    if (!toegankelijk && !verborgen) return 'V';
    if (!toegankelijk && verborgen) return 'H';
    // Accessible and yet hidden would be a contradiction. No case expects this answer, so it fails
    // whichever case produces it.
    return '?';
}

TEST(MapToegankelijkheid, LocksReachDownTheTreeAndOrphansCountAsHidden)
{
    // The folders, the ids unlocked beforehand and the expected letter for each id that is asked
    // about.
    struct Case {
        const char* wat;
        std::vector<std::shared_ptr<PersoonMap>> mappen;
        std::vector<int> ontgrendeld;
        std::map<int, char> verwacht;
    };
    // A hidden folder need not have a PIN: with 1 locked, 2 and 3 are both 'H', although 3 hangs
    // below 2 and not directly below 1. Unlocking reaches no further than the folder's own PIN, so
    // with 1 unlocked a child 2 that has a PIN goes from hidden to 'V'. The cases with a missing
    // parent or a cycle also check that the walk up the tree ends.
    const Case cases[] = {
        {"A locked with B below it and C below B",
         {Map(1, {}, true), Map(2, 1, false), Map(3, 2, false)},
         {},
         {{1, 'V'}, {2, 'H'}, {3, 'H'}}},
        {"the same after A is unlocked",
         {Map(1, {}, true), Map(2, 1, false), Map(3, 2, false)},
         {1},
         {{1, 'T'}, {2, 'T'}, {3, 'T'}}},
        {"an open top folder with a locked child",
         {Map(1, {}, false), Map(2, 1, true), Map(3, 2, false)},
         {},
         {{1, 'T'}, {2, 'V'}, {3, 'H'}}},
        {"a locked folder under an unlocked one stays locked",
         {Map(1, {}, true), Map(2, 1, true)},
         {1},
         {{1, 'T'}, {2, 'V'}}},
        {"a parent that is not in the list", {Map(5, 99, false)}, {}, {{5, 'H'}}},
        {"a folder that is its own parent", {Map(6, 6, false)}, {}, {{6, 'H'}}},
        {"two folders that name each other", {Map(7, 8, false), Map(8, 7, false)}, {}, {{7, 'H'}, {8, 'H'}}},
        {"an id the rebuild did not see", {Map(1, {}, true)}, {}, {{42, 'T'}}},
    };
    for (const Case& c : cases) {
        auto sessie = std::make_shared<BeveiligingSessie>();
        // Unlocking comes before the rebuild, because the answers are fixed at that moment.
        for (int id : c.ontgrendeld) sessie->Ontgrendel(id);
        MapToegankelijkheid t(sessie);
        t.Herbouw(c.mappen);
        for (const auto& [id, stand] : c.verwacht) EXPECT_EQ(Stand(t, id), stand) << c.wat << ", folder " << id;
    }
}

TEST(MapToegankelijkheid, WithoutASessionEverythingIsOpenAndChildrenAreStillListed)
{
    MapToegankelijkheid t(nullptr);
    // Zeta has id 3 and stands before Alfa with id 2, so sorting by name or by id would both put
    // Alfa first and be noticed.
    t.Herbouw({Map(1, {}, true), Map(3, 1, false, "Zeta"), Map(2, 1, false, "Alfa")});
    EXPECT_TRUE(t.IsToegankelijk(1));
    EXPECT_FALSE(t.IsVerborgenDoorVergrendeldeOuder(3));
    ASSERT_EQ(t.Kinderen(1).size(), 2u);
    EXPECT_EQ(t.Kinderen(1)[0]->Naam, "Zeta") << "children keep the order of the list";
    EXPECT_TRUE(t.Kinderen(3).empty());
}

TEST(MapToegankelijkheid, AnswersFromTheLastRebuildOnly)
{
    auto sessie = std::make_shared<BeveiligingSessie>();
    MapToegankelijkheid t(sessie);
    const std::vector mappen = {Map(1, {}, true)};
    t.Herbouw(mappen);
    // The unlock alone changes no answer: folder 1 stays closed until the second rebuild takes in
    // the session's new state.
    sessie->Ontgrendel(1);
    EXPECT_FALSE(t.IsToegankelijk(1));
    t.Herbouw(mappen);
    EXPECT_TRUE(t.IsToegankelijk(1));
    EXPECT_TRUE(t.IsToegankelijk(std::nullopt)) << "a person without a folder";
    // After a rebuild without folders, id 1 is an id the rebuild did not see, and such an id
    // counts as accessible.
    t.Herbouw({});
    EXPECT_TRUE(t.IsToegankelijk(1));
}

} // namespace
} // namespace vdv
