// The security session: what unlocks, what locks, and when the generation moves.
#include "services/beveiliging/BeveiligingSessie.h"

#include "support/VastleggendeLogger.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// The steps run on one shared session, so each expected generation builds on the steps before it:
// three unlocks leave it at 0 and the four lock calls bring it to 4. Reordering the steps changes
// the expected values.
TEST(BeveiligingSessie, OnlyLockingMovesTheGenerationAndEachStepLogsWhatItDid)
{
    // Each step with the generation after it and the lines it adds to the log.
    struct Stap {
        const char* wat;
        std::function<void(BeveiligingSessie&)> doe;
        std::int64_t generatie;
        std::vector<std::string> log;
    };
    auto logger = std::make_shared<test::VastleggendeLogger>();
    BeveiligingSessie sessie(logger);
    // Folder 7 is unlocked twice but held once. After "lock 7" just folder 9 is left, which is why
    // "lock all" reports 1 and not 2. Locking folder 3 or an empty session still moves the
    // generation.
    const std::vector<Stap> stappen = {
        {"unlock 7", [](auto& s) { s.Ontgrendel(7); }, 0, {"INFO [Pincode] Sessie-ontgrendeld, mapId=7"}},
        {"unlock 7 again", [](auto& s) { s.Ontgrendel(7); }, 0, {"INFO [Pincode] Sessie-ontgrendeld, mapId=7"}},
        {"unlock 9", [](auto& s) { s.Ontgrendel(9); }, 0, {"INFO [Pincode] Sessie-ontgrendeld, mapId=9"}},
        {"lock a folder never unlocked", [](auto& s) { s.Vergrendel(3); }, 1, {}},
        {"lock 7", [](auto& s) { s.Vergrendel(7); }, 2, {"INFO [Pincode] Sessie-vergrendeld, mapId=7"}},
        {"lock all",
         [](auto& s) { s.VergrendelAlles(); },
         3,
         {"INFO [Pincode] Sessie volledig vergrendeld (was: 1 ontgrendeld)"}},
        {"lock all when empty",
         [](auto& s) { s.VergrendelAlles(); },
         4,
         {"INFO [Pincode] Sessie volledig vergrendeld (was: 0 ontgrendeld)"}},
    };
    for (const Stap& stap : stappen) {
        // Clearing first leaves the lines of this step alone, so an empty expected list proves
        // that the step logged nothing.
        logger->Wis();
        stap.doe(sessie);
        EXPECT_EQ(sessie.Generatie(), stap.generatie) << stap.wat;
        EXPECT_EQ(logger->Lijnen(), stap.log) << stap.wat;
    }
    EXPECT_FALSE(sessie.IsOntgrendeld(7));
    EXPECT_FALSE(sessie.IsOntgrendeld(9));
}

TEST(BeveiligingSessie, UnlocksAreKeptPerFolder)
{
    // Built without a logger, which the session accepts.
    BeveiligingSessie sessie;
    sessie.Ontgrendel(1);
    sessie.Ontgrendel(2);
    sessie.Vergrendel(1);
    EXPECT_FALSE(sessie.IsOntgrendeld(1));
    EXPECT_TRUE(sessie.IsOntgrendeld(2));
    EXPECT_FALSE(sessie.IsOntgrendeld(3));
}

} // namespace
} // namespace vdv
