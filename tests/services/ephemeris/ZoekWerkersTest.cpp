// The long-lived search workers: started on demand and reused, shared by concurrent
// callers, a nested call running in place, failures rethrown after every task ended;
// and with the session pool: a worker keeps its library state when its entry is dropped,
// while any other thread closes it.
#include "services/ephemeris/ZoekWerkers.h"

#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/EphemerisSessionPool.h"
#include "services/ephemeris/SwissEphFactory.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vdv {
namespace {

struct Draden {
    std::mutex slot;
    std::set<std::thread::id> ids;
    void Noteer()
    {
        std::lock_guard l(slot);
        ids.insert(std::this_thread::get_id());
    }
};

TEST(ZoekWerkers, ThreadsStartOnDemandAndAreReused)
{
    ZoekWerkers werkers(4);
    EXPECT_EQ(werkers.AantalGestart(), 0U);
    Draden draden;
    std::barrier samen(2);
    werkers.VoerUit(2, [&](std::size_t) {
        draden.Noteer();
        samen.arrive_and_wait(); // both tasks at once: two threads
    });
    EXPECT_EQ(werkers.AantalGestart(), 2U);
    for (int i = 0; i < 20; ++i) werkers.VoerUit(4, [&](std::size_t) { draden.Noteer(); });
    EXPECT_EQ(werkers.AantalGestart(), 4U);
    EXPECT_LE(draden.ids.size(), 4U);
    EXPECT_FALSE(draden.ids.contains(std::this_thread::get_id()));
    EXPECT_FALSE(ZoekWerkers::IsWerkerDraad());
}

TEST(ZoekWerkers, ConcurrentCallersShareTheWorkers)
{
    ZoekWerkers werkers(3);
    std::atomic<int> actief{0};
    std::atomic<int> maxActief{0};
    std::atomic<int> gedaan{0};
    std::vector<std::thread> bellers;
    for (int b = 0; b < 4; ++b)
        bellers.emplace_back([&] {
            werkers.VoerUit(8, [&](std::size_t) {
                const int nu = ++actief;
                int m = maxActief.load();
                while (nu > m && !maxActief.compare_exchange_weak(m, nu)) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --actief;
                ++gedaan;
            });
        });
    for (std::thread& b : bellers) b.join();
    EXPECT_EQ(gedaan.load(), 32);
    EXPECT_LE(maxActief.load(), 3);
    EXPECT_EQ(werkers.AantalGestart(), 3U);
}

TEST(ZoekWerkers, ANestedCallRunsOnTheWorkerThatMakesIt)
{
    ZoekWerkers werkers(2);
    std::atomic<int> elders{0};
    std::atomic<int> binnen{0};
    werkers.VoerUit(2, [&](std::size_t) {
        EXPECT_TRUE(ZoekWerkers::IsWerkerDraad());
        const auto zelf = std::this_thread::get_id();
        werkers.VoerUit(3, [&](std::size_t) {
            ++binnen;
            if (std::this_thread::get_id() != zelf) ++elders;
        });
    });
    EXPECT_EQ(binnen.load(), 6);
    EXPECT_EQ(elders.load(), 0);
}

TEST(ZoekWerkers, TheFirstFailureComesBackAfterEveryTaskEnded)
{
    ZoekWerkers werkers(4);
    std::atomic<int> gedaan{0};
    try {
        werkers.VoerUit(6, [&](std::size_t i) {
            if (i == 1) throw std::runtime_error("kapot");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++gedaan;
        });
        FAIL() << "geen fout";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "kapot");
    }
    EXPECT_EQ(gedaan.load(), 5);
    // The set still works afterwards.
    werkers.VoerUit(2, [&](std::size_t) { ++gedaan; });
    EXPECT_EQ(gedaan.load(), 7);
}

// ---- With the session pool -----------------------------------------------------------

class ZoekWerkersPoolTest : public test::EfemerideTest {};

TEST_F(ZoekWerkersPoolTest, AWorkerKeepsItsFilesWhenItsEntryIsDropped)
{
    EphemerisSessionPool pool([] { return SwissEphFactory::Create(test::DebianEphe); }, 1);
    const auto lenen = [&pool](std::size_t n) {
        std::barrier samen(static_cast<std::ptrdiff_t>(n));
        pool.Werkers().VoerUit(n, [&](std::size_t) {
            EphemerisSessionPool::Lening entry(pool);
            samen.arrive_and_wait(); // all on loan at once: all but one are dropped on return
        });
    };
    lenen(3);
    const long gesloten = SwissEphInstantie::GeslotenDraadToestanden();
    const long paden = SwissEphInstantie::PadWisselingenTotaal();
    for (int i = 0; i < 5; ++i) lenen(3);
    EXPECT_EQ(SwissEphInstantie::GeslotenDraadToestanden() - gesloten, 0);
    EXPECT_EQ(SwissEphInstantie::PadWisselingenTotaal() - paden, 0); // no worker set its path again
}

TEST_F(ZoekWerkersPoolTest, AnyOtherThreadClosesItsStateWhenItsEntryIsDropped)
{
    EphemerisSessionPool pool([] { return SwissEphFactory::Create(test::DebianEphe); }, 4);
    const long gesloten = SwissEphInstantie::GeslotenDraadToestanden();
    std::barrier samen(10);
    std::vector<std::thread> draden;
    for (int i = 0; i < 10; ++i)
        draden.emplace_back([&] {
            EphemerisSessionPool::Lening entry(pool);
            samen.arrive_and_wait();
        });
    for (std::thread& d : draden) d.join();
    EXPECT_EQ(pool.AantalIdle(), 4);
    EXPECT_EQ(SwissEphInstantie::GeslotenDraadToestanden() - gesloten, 6);

    // A dropped entry inside another loan on the same thread leaves the thread's state
    // alone: the outer computation still uses it.
    EphemerisSessionPool klein([] { return SwissEphFactory::Create(test::DebianEphe); }, 1);
    const long voor = SwissEphInstantie::GeslotenDraadToestanden();
    {
        EphemerisSessionPool::Lening buiten(klein);
        {
            EphemerisSessionPool::Lening a(klein);
            EphemerisSessionPool::Lening b(klein);
        } // b goes idle; a is dropped while `buiten` is active here
        EXPECT_EQ(SwissEphInstantie::GeslotenDraadToestanden() - voor, 0);
    } // now `buiten` is dropped with nothing else active: the state is closed
    EXPECT_EQ(SwissEphInstantie::GeslotenDraadToestanden() - voor, 1);
}

TEST_F(ZoekWerkersPoolTest, EachWorkerOpensItsFilesOnceForEverySearch)
{
    EphemerisService service(test::DebianEphe);
    const std::vector<AstroPoint> planeten = {AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                              AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                              AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus};
    const DateTimeOffset van(2024, 1, 1, 0, 0, 0, TimeSpan::Zero());
    const DateTimeOffset naar(2024, 2, 1, 0, 0, 0, TimeSpan::Zero());
    const long voor = SwissEphInstantie::PadWisselingenTotaal();
    for (int i = 0; i < 4; ++i) {
        service.CalculateStations(planeten, van, naar, {}, nullptr, 4);
        service.CalculateIngressen(planeten, van, naar, {}, nullptr, 4);
        service.CalculateMaanFasen(van, naar);
    }
    // Each worker thread set its path (and opened its files) at most once, over twelve
    // searches that each ran on up to four workers.
    const long paden = SwissEphInstantie::PadWisselingenTotaal() - voor;
    EXPECT_GE(paden, 1);
    EXPECT_LE(paden, static_cast<long>(service.Pool().Werkers().AantalGestart()));
    EXPECT_LE(service.Pool().Werkers().AantalGestart(), 4U);
}

} // namespace
} // namespace vdv
