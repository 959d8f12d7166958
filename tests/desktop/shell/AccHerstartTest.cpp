// The acceptance build's self-restart: only in that build, only once, with exactly the
// arguments its successor waits with.
#include "desktop/shell/AccHerstart.h"

#include "desktop/shell/PlatformServiceFabriek.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace vdv {
namespace {

// Counts restart requests that reach the executor, in place of a real restart. AccHerstart keeps
// its executor and its "already restarted" mark in static state, so the constructor clears what an
// earlier test left before it installs the lambda. The destructor must take the lambda out again:
// it captures this and would otherwise point at a dead object.
struct Opnemer {
    std::atomic<int> herstarts{0};
    Opnemer()
    {
        AccHerstart::ZetTerugVoorToets();
        AccHerstart::ZetUitvoerder([this](const std::string&) { ++herstarts; });
    }
    ~Opnemer()
    {
        AccHerstart::ZetUitvoerder({});
        AccHerstart::ZetTerugVoorToets();
    }
};

TEST(AccHerstartTest, OtherBuildsIgnoreTheRequest)
{
    Opnemer o;
    // Kind 1 is refused: the call gives false and the executor is not run. The tests below use
    // kind 4, which is accepted.
    EXPECT_FALSE(AccHerstart::HerstartIndienAcc(1, "de gedeelde database heeft nu schema 22"));
    EXPECT_EQ(o.herstarts.load(), 0);
}

TEST(AccHerstartTest, RequestsFromSeveralThreadsStartOneSuccessor)
{
    Opnemer o;
    std::vector<std::thread> draden;
    std::atomic<int> genomen{0};
    for (int i = 0; i < 8; ++i) {
        // True means that a restart is under way, not that this call began it: all eight calls
        // return true while the executor runs once.
        draden.emplace_back([&] { genomen += AccHerstart::HerstartIndienAcc(4, "schema 22") ? 1 : 0; });
    }
    for (auto& d : draden) d.join();
    EXPECT_EQ(o.herstarts.load(), 1);
    EXPECT_EQ(genomen.load(), 8);
    // The reset lifts the once-only mark but leaves the executor in place, so the next request
    // raises the same counter from 1 to 2.
    AccHerstart::ZetTerugVoorToets();
    EXPECT_TRUE(AccHerstart::HerstartIndienAcc(4, "schema 23"));
    EXPECT_EQ(o.herstarts.load(), 2);
}

TEST(AccHerstartTest, TheSuccessorWaitsForThisProcess)
{
    EXPECT_EQ(AccHerstart::HerstartArgumenten(4242),
              (QStringList{QStringLiteral("--wacht-op-pid"), QStringLiteral("4242")}));
    EXPECT_EQ(AccHerstart::HerstartArgumenten(-7),
              (QStringList{QStringLiteral("--wacht-op-pid"), QStringLiteral("-7")}));
}

TEST(PlatformServiceFabriekTest, OnlyTheAcceptanceBuildChoosesItsDatabaseAndOnlyOnce)
{
    PlatformServiceFabriek::ZetTerugVoorToets();
    test::TijdelijkeMap map;
    auto kaal = std::make_shared<test::TestPlatform>(map.Pad());
    int keuzes = 0;
    const auto kies = [&](IPlatformService&) {
        ++keuzes;
        return AccDatabaseUitkomst{AccDatabaseSoort::Kopie, "/acc/databasekopie/vededuvezi.db", 20};
    };
    // For kind 1 the very same pointer comes back, unwrapped, and the chooser is not called.
    EXPECT_EQ(PlatformServiceFabriek::Wikkel(1, kaal, kies), kaal);
    EXPECT_FALSE(PlatformServiceFabriek::AccKeuze().has_value());
    EXPECT_EQ(keuzes, 0);

    auto acc = PlatformServiceFabriek::Wikkel(4, kaal, kies);
    EXPECT_EQ(acc->GetDatabasePath(), "/acc/databasekopie/vededuvezi.db");
    // A second wrap reuses the stored choice, so keuzes stays at 1.
    PlatformServiceFabriek::Wikkel(4, kaal, kies);
    EXPECT_EQ(keuzes, 1);
    ASSERT_TRUE(PlatformServiceFabriek::AccKeuze().has_value());
    EXPECT_EQ(PlatformServiceFabriek::AccKeuze()->Soort, AccDatabaseSoort::Kopie);
    PlatformServiceFabriek::ZetTerugVoorToets();
}

TEST(PlatformServiceFabriekTest, TheSharedDatabasesSchemaIsWatchedOnlyWhenItIsShared)
{
    Opnemer o;
    std::string reden;
    // Takes the place of the counting executor of o, to catch the reason text instead.
    AccHerstart::ZetUitvoerder([&](const std::string& r) { reden = r; });
    EXPECT_FALSE(PlatformServiceFabriek::AccSchemaBewaking(4, std::nullopt).has_value());
    EXPECT_FALSE(PlatformServiceFabriek::AccSchemaBewaking(4, AccDatabaseUitkomst{AccDatabaseSoort::Kopie, "x", {}})
                     .has_value());
    const auto bewaking =
        PlatformServiceFabriek::AccSchemaBewaking(4, AccDatabaseUitkomst{AccDatabaseSoort::Gedeeld, "x", 21});
    ASSERT_TRUE(bewaking.has_value());
    // The version found when the shared database was chosen becomes the required one. Reporting 22
    // against 21 then asks for a restart with 22 in its reason.
    EXPECT_EQ(bewaking->VereisteVersie, 21);
    ASSERT_TRUE(bewaking->BijAfwijking);
    (*bewaking->BijAfwijking)(22);
    EXPECT_EQ(reden, "de gedeelde database heeft nu schema 22");
}

} // namespace
} // namespace vdv
