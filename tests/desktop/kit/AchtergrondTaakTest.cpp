// The newest-wins runner: only the current run publishes and clears the busy flag, a
// superseded or cancelled run hands back nothing (neither its result nor its error), the
// current run's failure reaches its handler, and nothing arrives after the runner went.
#include "desktop/kit/AchtergrondTaak.h"

#include "core/base/Fouten.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/HandmatigeUitvoerder.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

bool OpUiDraad()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

std::string Bericht(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& f) {
        return f.what();
    }
}

// What a screen keeps of its runs: the rows published, the errors shown, and the busy
// flag as the runner reports it each time a handler runs.
struct Scherm {
    explicit Scherm(ITaakUitvoerder& pool) : taak(pool)
    {
        taak.ZetBezigGewijzigd([this](bool b) { bezigMeldingen.push_back(b); });
    }

    // A run that returns `waarde`, or throws `fout` when it is given.
    void Start(int waarde, const char* fout = nullptr)
    {
        taak.Start<int>(
            [waarde, fout](std::stop_token) {
                if (fout != nullptr) throw std::runtime_error(fout);
                return waarde;
            },
            [this](int v) {
                rijen.push_back(v);
                bezigBijPubliceren.push_back(taak.IsBezig());
            },
            [this](std::exception_ptr e) {
                fouten.push_back(Bericht(e));
                bezigBijPubliceren.push_back(taak.IsBezig());
            });
    }

    AchtergrondTaak taak;
    std::vector<int> rijen;
    std::vector<std::string> fouten;
    std::vector<bool> bezigBijPubliceren;
    std::vector<bool> bezigMeldingen;
};

TEST(AchtergrondTaakTest, ARunSupersededAfterItsWorkRanPublishesNothingAndLeavesTheBusyFlagToTheNewest)
{
    // The older run's work has finished and its answer is on its way when the newer run
    // starts; whether that answer is rows or an error, it is dropped.
    struct Geval {
        const char* naam;
        const char* oudeFout;
        const char* nieuweFout;
        std::vector<int> rijen;
        std::vector<std::string> fouten;
    };
    const std::vector<Geval> gevallen = {
        {"rows over rows", nullptr, nullptr, {2}, {}},
        {"an old error over new rows", "oud kapot", nullptr, {2}, {}},
        {"old rows over a new error", nullptr, "nieuw kapot", {}, {"nieuw kapot"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        HandmatigeUitvoerder pool;
        Scherm s(pool);
        s.Start(1, g.oudeFout);
        std::thread(pool.Neem()).join(); // run 1 is done, its answer posted
        s.Start(2, g.nieuweFout);
        HandmatigeUitvoerder::Lever();
        EXPECT_TRUE(s.rijen.empty());
        EXPECT_TRUE(s.fouten.empty());
        EXPECT_TRUE(s.taak.IsBezig()) << "only the current run clears the busy flag";

        pool.VoerUitEnLever();
        EXPECT_EQ(s.rijen, g.rijen);
        EXPECT_EQ(s.fouten, g.fouten);
        EXPECT_FALSE(s.taak.IsBezig());
        // One busy period for both runs, cleared before the current run's handler runs.
        EXPECT_EQ(s.bezigMeldingen, (std::vector<bool>{true, false}));
        EXPECT_EQ(s.bezigBijPubliceren, std::vector<bool>{false});
    }
}

TEST(AchtergrondTaakTest, RunsSupersededBeforeTheyBeganNeverStartAndARunningOneIsAskedToStop)
{
    HandmatigeUitvoerder pool;
    std::vector<int> getoond;
    std::vector<int> begonnen;
    AchtergrondTaak taak(pool);
    const auto start = [&](int i, std::stop_token* token = nullptr) {
        taak.Start<int>(
            [i, &begonnen, token](std::stop_token ct) {
                begonnen.push_back(i);
                if (token != nullptr) *token = ct;
                return i;
            },
            [&getoond](int v) { getoond.push_back(v); }, [](std::exception_ptr) { FAIL() << "no error expected"; });
    };
    for (int i = 1; i <= 3; ++i) start(i);
    std::stop_token vierde;
    start(4, &vierde);
    pool.VoerUit(); // 1 to 3 were superseded before they began; 4 runs
    start(5);
    EXPECT_TRUE(vierde.stop_requested());
    pool.VoerUitEnLever();
    EXPECT_EQ(begonnen, (std::vector<int>{4, 5}));
    EXPECT_EQ(getoond, std::vector<int>{5});
}

TEST(AchtergrondTaakTest, ACancelledRunIsAskedToStopClearsTheBusyFlagAtOnceAndHandsBackNothing)
{
    for (const char* fout : {static_cast<const char*>(nullptr), "afgebroken"}) {
        SCOPED_TRACE(fout != nullptr ? "the run throws" : "the run returns");
        HandmatigeUitvoerder pool;
        Scherm s(pool);
        std::promise<void> begonnen, verder;
        std::atomic<bool> gestopt{false};
        s.taak.Start<int>(
            [&, fout](std::stop_token ct) {
                begonnen.set_value();
                verder.get_future().wait();
                gestopt = ct.stop_requested();
                if (fout != nullptr) throw std::runtime_error(fout);
                return 1;
            },
            [&s](int v) { s.rijen.push_back(v); }, [&s](std::exception_ptr e) { s.fouten.push_back(Bericht(e)); });
        std::thread werker(pool.Neem());
        begonnen.get_future().wait();
        s.taak.Annuleer();
        EXPECT_FALSE(s.taak.IsBezig());
        verder.set_value();
        werker.join();
        HandmatigeUitvoerder::Lever();
        EXPECT_TRUE(gestopt.load());
        EXPECT_TRUE(s.rijen.empty());
        EXPECT_TRUE(s.fouten.empty());
        EXPECT_EQ(s.bezigMeldingen, (std::vector<bool>{true, false}));

        // The runner goes on with the next start.
        s.Start(7);
        pool.VoerUitEnLever();
        EXPECT_EQ(s.rijen, std::vector<int>{7});
    }
}

TEST(AchtergrondTaakTest, TheFailureOfTheCurrentRunReachesItsHandlerOnTheUiThread)
{
    HandmatigeUitvoerder pool;
    AchtergrondTaak taak(pool);
    bool opUi = false;
    std::string melding;
    taak.Start<int>([](std::stop_token) -> int { throw std::runtime_error("ephemeris ontbreekt"); },
                    [](int) { FAIL() << "no result expected"; },
                    [&](std::exception_ptr e) {
                        opUi = OpUiDraad();
                        melding = Bericht(e);
                    });
    pool.VoerUit();
    EXPECT_TRUE(melding.empty()) << "handed back only through the user-interface thread's queue";
    HandmatigeUitvoerder::Lever();
    EXPECT_EQ(melding, "ephemeris ontbreekt");
    EXPECT_TRUE(opUi);
    EXPECT_FALSE(taak.IsBezig());
}

TEST(AchtergrondTaakTest, WhoeverWaitsForRestHearsOfTheRunThatEndedTheBusyPeriodWhicheverThatIs)
{
    HandmatigeUitvoerder pool;
    Scherm s(pool);
    std::vector<std::string> gehoord;
    const auto wacht = [&](std::string naam) {
        s.taak.NaAfloop([&gehoord, naam](std::exception_ptr e) {
            gehoord.push_back(naam + ": " + (e ? Bericht(e) : std::string("rust")));
        });
    };

    wacht("leeg"); // nothing runs: at once
    EXPECT_EQ(gehoord, std::vector<std::string>{"leeg: rust"});
    gehoord.clear();

    // A waiter of a superseded run is told when the newer run has published.
    s.Start(1);
    wacht("eerste");
    s.Start(2);
    wacht("tweede");
    EXPECT_TRUE(gehoord.empty());
    pool.VoerUitEnLever();
    EXPECT_EQ(s.rijen, std::vector<int>{2});
    EXPECT_EQ(gehoord, (std::vector<std::string>{"eerste: rust", "tweede: rust"}));
    gehoord.clear();

    // The current run's failure reaches its handler and the waiter alike.
    s.Start(3, "stuk");
    wacht("derde");
    pool.VoerUitEnLever();
    EXPECT_EQ(s.fouten, std::vector<std::string>{"stuk"});
    EXPECT_EQ(gehoord, std::vector<std::string>{"derde: stuk"});
    gehoord.clear();

    // A handler that starts the next run keeps the waiter waiting for that one.
    s.taak.Start<int>([](std::stop_token) { return 4; }, [&s](int) { s.Start(5); },
                      [](std::exception_ptr) { FAIL() << "no error expected"; });
    wacht("keten");
    pool.VoerUitEnLever();
    EXPECT_TRUE(gehoord.empty());
    EXPECT_TRUE(s.taak.IsBezig());
    pool.VoerUitEnLever();
    EXPECT_EQ(gehoord, std::vector<std::string>{"keten: rust"});
    gehoord.clear();

    // A cancel ends the wait with the cancellation.
    s.Start(6);
    wacht("geannuleerd");
    s.taak.Annuleer();
    EXPECT_EQ(gehoord, std::vector<std::string>{"geannuleerd: " + Bericht(std::make_exception_ptr(GeannuleerdFout()))});
}

TEST(AchtergrondTaakTest, ARunWithoutAnErrorHandlerIsRefusedBeforeItStarts)
{
    HandmatigeUitvoerder pool;
    AchtergrondTaak taak(pool);
    EXPECT_THROW(taak.Start<int>([](std::stop_token) { return 1; }, [](int) {}, {}), ArgumentNullFout);
    EXPECT_THROW(taak.Start([](std::stop_token) {}, [] {}, {}), ArgumentNullFout);
    EXPECT_EQ(pool.Wachtend(), 0u);
    EXPECT_FALSE(taak.IsBezig());
}

TEST(AchtergrondTaakTest, NothingIsDeliveredAfterTheRunnerIsGone)
{
    HandmatigeUitvoerder pool;
    bool geleverd = false;
    {
        AchtergrondTaak taak(pool);
        taak.Start<int>([](std::stop_token) { return 1; }, [&geleverd](int) { geleverd = true; },
                        [&geleverd](std::exception_ptr) { geleverd = true; });
        pool.VoerUit(); // the result is on its way to the user-interface thread
    }
    HandmatigeUitvoerder::Lever();
    EXPECT_FALSE(geleverd);
}

TEST(AchtergrondTaakTest, ReportsOfTheCurrentRunArriveInOrderBeforeItsResultAndASupersededRunsAreDropped)
{
    HandmatigeUitvoerder pool;
    AchtergrondTaak taak(pool);
    std::vector<std::string> gezien;
    auto start = [&](std::string naam) {
        taak.StartMetMeldingen<std::string, int>(
            [naam](std::stop_token, const std::function<void(int)>& meld) {
                meld(1);
                meld(2);
                return naam;
            },
            [&gezien, naam](int m) { gezien.push_back(naam + std::to_string(m)); },
            [&gezien](std::string u) { gezien.push_back(u + " klaar"); },
            [&gezien](std::exception_ptr e) { gezien.push_back(Bericht(e)); });
    };
    start("oud");
    auto oud = pool.Neem();
    std::thread(std::move(oud)).join(); // its reports and result are on their way
    start("nieuw");
    pool.VoerUitEnLever();
    EXPECT_EQ(gezien, (std::vector<std::string>{"nieuw1", "nieuw2", "nieuw klaar"}));
    EXPECT_FALSE(taak.IsBezig());
}

TEST(AchtergrondTaakTest, TheRealPoolRunsTheWorkOnAWorkerThread)
{
    std::atomic<bool> werkOpUi{true};
    bool klaar = false;
    AchtergrondTaak taak(WerkPool::Gedeeld());
    taak.Start([&werkOpUi](std::stop_token) { werkOpUi = OpUiDraad(); },
               [&klaar] {
                   EXPECT_TRUE(OpUiDraad());
                   klaar = true;
               },
               [](std::exception_ptr) { FAIL() << "no error expected"; });
    for (int i = 0; i < 500 && !klaar; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    EXPECT_TRUE(klaar);
    EXPECT_FALSE(werkOpUi.load());
}

} // namespace
} // namespace vdv
