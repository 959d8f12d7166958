// Commands and background work: what runs where, the busy state, cancellation, errors,
// and that only the newest run of a screen reaches it.
#include "desktop/kit/Command.h"

#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/AsyncCommand.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/TijdelijkLog.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

bool OpUiDraad()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

TEST(CommandTest, ExecuteRunsOnlyWhenAllowedAndTheSignalMarksRealChanges)
{
    bool mag = false;
    QVariantList ontvangen;
    Command c([&](const QVariant& p) { ontvangen.push_back(p); }, [&] { return mag; }, nullptr);
    QSignalSpy wijzigingen(&c, &Command::canExecuteChanged);

    c.execute(QStringLiteral("niet"));
    EXPECT_TRUE(ontvangen.isEmpty());
    c.VerversKanUitvoeren();
    EXPECT_EQ(wijzigingen.count(), 0);

    mag = true;
    c.VerversKanUitvoeren();
    c.VerversKanUitvoeren();
    EXPECT_EQ(wijzigingen.count(), 1);
    EXPECT_TRUE(c.canExecute());
    c.execute(42);
    ASSERT_EQ(ontvangen.size(), 1);
    EXPECT_EQ(ontvangen[0].toInt(), 42);

    Command altijd([&](const QVariant&) { ontvangen.push_back({}); });
    EXPECT_TRUE(altijd.canExecute());
    altijd.execute();
    EXPECT_EQ(ontvangen.size(), 2);
}

TEST(AsyncCommandTest, WorkRunsOffTheUiThreadAndItsResultComesBackOnIt)
{
    HandmatigeUitvoerder pool;
    bool werkOpUi = true, klaarOpUi = false;
    std::string uitslag;
    std::unique_ptr<AsyncCommand> c(AsyncCommand::Maak<std::string>(
        nullptr, pool,
        [&werkOpUi](const QVariant& p, std::stop_token) {
            werkOpUi = OpUiDraad();
            return "export " + p.toString().toStdString();
        },
        [&](std::string u) {
            klaarOpUi = OpUiDraad();
            uitslag = std::move(u);
        }));
    QSignalSpy bezig(c.get(), &AsyncCommand::busyChanged);
    QSignalSpy kan(c.get(), &Command::canExecuteChanged);

    c->execute(QStringLiteral("a.pdf"));
    EXPECT_TRUE(c->busy());
    EXPECT_FALSE(c->canExecute());
    c->execute(QStringLiteral("b.pdf")); // ignored while busy
    EXPECT_EQ(pool.Wachtend(), 1u);

    pool.VoerUit();
    EXPECT_TRUE(uitslag.empty()) << "delivered only through the user-interface thread's queue";
    HandmatigeUitvoerder::Lever();
    EXPECT_EQ(uitslag, "export a.pdf");
    EXPECT_FALSE(werkOpUi);
    EXPECT_TRUE(klaarOpUi);
    EXPECT_FALSE(c->busy());
    EXPECT_TRUE(c->canExecute());
    EXPECT_EQ(bezig.count(), 2);
    EXPECT_EQ(kan.count(), 2);
}

TEST(AsyncCommandTest, CancelStopsTheRunningWorkAndDropsItsResult)
{
    HandmatigeUitvoerder pool;
    std::promise<void> begonnen, geannuleerd;
    std::atomic<bool> gestopt{false};
    bool klaar = false;
    std::unique_ptr<AsyncCommand> c(AsyncCommand::Maak<int>(
        nullptr, pool,
        [&](const QVariant&, std::stop_token ct) {
            begonnen.set_value();
            geannuleerd.get_future().wait();
            gestopt = ct.stop_requested();
            return 1;
        },
        [&klaar](int) { klaar = true; }));
    c->execute();
    std::thread werker(pool.Neem());
    begonnen.get_future().wait();
    c->cancel();
    EXPECT_FALSE(c->busy());
    EXPECT_TRUE(c->canExecute());
    geannuleerd.set_value();
    werker.join();
    HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(gestopt.load());
    EXPECT_FALSE(klaar);
}

TEST(AsyncCommandTest, AnErrorOfTheWorkReachesTheHandlerOnTheUiThread)
{
    HandmatigeUitvoerder pool;
    std::string melding;
    bool opUi = false;
    std::unique_ptr<AsyncCommand> c(AsyncCommand::Maak<int>(
        nullptr, pool, [](const QVariant&, std::stop_token) -> int { throw std::runtime_error("schijf vol"); },
        [](int) { FAIL() << "no result expected"; },
        [&](std::exception_ptr e) {
            opUi = OpUiDraad();
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& f) {
                melding = f.what();
            }
        }));
    c->execute();
    pool.VoerUitEnLever();
    EXPECT_EQ(melding, "schijf vol");
    EXPECT_TRUE(opUi);
    EXPECT_TRUE(c->canExecute());
}

TEST(AchtergrondTaakTest, OnlyTheNewestRunReachesTheScreen)
{
    HandmatigeUitvoerder pool;
    std::vector<int> getoond;
    std::vector<bool> gestopt;
    AchtergrondTaak taak(pool);
    for (int i = 1; i <= 3; ++i) {
        taak.Start<int>(
            [i, &gestopt](std::stop_token ct) {
                gestopt.push_back(ct.stop_requested());
                return i;
            },
            [&getoond](int v) { getoond.push_back(v); });
    }
    // Runs 1 to 3 were superseded before their work began, so it never starts. Run 9 is
    // under way when run 10 starts: its token is stopped and its result dropped.
    std::stop_token eerste;
    taak.Start<int>(
        [&eerste](std::stop_token ct) {
            eerste = ct;
            return 9;
        },
        [&getoond](int v) { getoond.push_back(v); });
    pool.VoerUit(); // runs 1..3 (skipped) and 9
    taak.Start<int>([](std::stop_token) { return 10; }, [&getoond](int v) { getoond.push_back(v); });
    EXPECT_TRUE(eerste.stop_requested());
    pool.VoerUitEnLever();
    EXPECT_EQ(getoond, std::vector<int>{10});
    EXPECT_TRUE(gestopt.empty());
}

TEST(AchtergrondTaakTest, AnErrorNobodyHandlesIsLogged)
{
    test::TijdelijkLog log;
    HandmatigeUitvoerder pool;
    AchtergrondTaak taak(pool);
    taak.Start<int>([](std::stop_token) -> int { throw std::runtime_error("ephemeris ontbreekt"); }, [](int) {});
    pool.VoerUitEnLever();
    EXPECT_NE(log.Tekst().find("[ERROR] AchtergrondTaak.StartRuw: UnobservedTaskException"), std::string::npos)
        << log.Tekst();
    EXPECT_NE(log.Tekst().find("ephemeris ontbreekt"), std::string::npos);
    EXPECT_FALSE(taak.IsBezig());
}

TEST(AchtergrondTaakTest, NothingIsDeliveredAfterTheTaskIsGone)
{
    HandmatigeUitvoerder pool;
    bool geleverd = false;
    {
        AchtergrondTaak taak(pool);
        taak.Start<int>([](std::stop_token) { return 1; }, [&geleverd](int) { geleverd = true; });
        pool.VoerUit(); // the result is on its way to the user-interface thread
    }
    HandmatigeUitvoerder::Lever();
    EXPECT_FALSE(geleverd);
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
               });
    for (int i = 0; i < 500 && !klaar; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    EXPECT_TRUE(klaar);
    EXPECT_FALSE(werkOpUi.load());
}

} // namespace
} // namespace vdv
