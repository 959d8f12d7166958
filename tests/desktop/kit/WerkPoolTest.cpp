// The pool of the screens' work: once closed it starts nothing more, so work asked for while
// the program winds down never runs into what is being torn down.
#include "desktop/kit/WerkPool.h"

#include "desktop/kit/AchtergrondTaak.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>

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

} // namespace
} // namespace vdv
