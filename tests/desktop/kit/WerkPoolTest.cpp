// The pool of the screens' work: once closed it starts nothing more, so work asked for while
// the program winds down never runs into what is being torn down; closing stops the searches
// that run on it, so it is drained at once, and lets a write finish.
#include "desktop/kit/WerkPool.h"

#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

TEST(WerkPool, AClosedPoolStartsNothingMore)
{
    WerkPool pool;
    std::atomic<int> gedaan = 0;
    pool.Voer([&] { ++gedaan; });
    EXPECT_TRUE(pool.Sluit(30000));
    EXPECT_TRUE(pool.IsGesloten());
    EXPECT_EQ(gedaan, 1) << "what was handed over before the closing ran";

    pool.Voer([&] { ++gedaan; });
    // Whatever had been started would be waited for here.
    EXPECT_TRUE(pool.Threads().waitForDone(30000));
    EXPECT_EQ(gedaan, 1);

    // A screen's runner on it hands back nothing, neither a result nor a failure.
    AchtergrondTaak taak(pool);
    bool klaar = false, fout = false;
    taak.Start<int>([](std::stop_token) { return 1; }, [&](int) { klaar = true; },
                    [&](std::exception_ptr) { fout = true; });
    EXPECT_TRUE(pool.Threads().waitForDone(30000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(klaar);
    EXPECT_FALSE(fout);
}

// Before, closing only waited: a search that was not told to stop ran on (the program's end hung
// for the ten seconds of the wait, and its worker then met the services going).
TEST(WerkPool, ClosingStopsTheSearchesOnItAndLetsAWriteFinish)
{
    WerkPool pool;
    std::atomic<bool> zoektBegonnen = false, zoekGestopt = false, schrijftBegonnen = false, schrijfGestopt = false;
    std::atomic<bool> geschreven = false;
    AchtergrondTaak zoektocht(pool);
    zoektocht.Start<int>(
        [&](std::stop_token ct) {
            zoektBegonnen = true;
            // A search of minutes, looking at its token as it goes.
            for (int i = 0; i < 600000 && !ct.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            zoekGestopt = ct.stop_requested();
            return 0;
        },
        [](int) {}, [](std::exception_ptr) {});
    AchtergrondStappen stappen(pool);
    stappen.Voer(
        [&](std::stop_token ct) {
            schrijftBegonnen = true;
            while (!pool.IsGesloten()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            schrijfGestopt = ct.stop_requested();
            geschreven = true;
        },
        [] {}, [](std::exception_ptr) {});
    while (!zoektBegonnen || !schrijftBegonnen) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    ASSERT_TRUE(pool.Sluit(60000));
    EXPECT_TRUE(zoekGestopt);
    EXPECT_TRUE(geschreven);
    EXPECT_FALSE(schrijfGestopt);
    EXPECT_TRUE(pool.Einde().stop_requested());
    // Nothing of the pool is left for its destructor to wait for.
    EXPECT_EQ(pool.Threads().activeThreadCount(), 0);
}

} // namespace
} // namespace vdv
