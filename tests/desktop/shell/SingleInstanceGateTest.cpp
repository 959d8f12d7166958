// One instance per user: the lock, the second start that always exits, and the channel
// that accepts only its own message. Each test has its own lock and socket in a
// temporary folder, so runs in other worktrees do not meet.
#include "desktop/shell/SingleInstanceGate.h"

#include "desktop/shell/ActivatieKanaal.h"
#include "support/TijdelijkeMap.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <cstdio>
#include <future>
#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

struct Gate {
    test::TijdelijkeMap map;
    InstantieLocatie locatie{map / "slot.lock", map / "kanaal.sock"};
    ~Gate() { SingleInstanceGate::Release(); }
};

// Runs a second start on another thread while this one serves the channel.
bool TweedeStart(const InstantieLocatie& locatie, QSignalSpy* spy = nullptr)
{
    auto tweede = std::async(std::launch::async, [locatie] { return SingleInstanceGate::TryAcquire(locatie); });
    if (spy != nullptr) spy->wait(5000);
    while (tweede.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return tweede.get();
}

TEST(SingleInstanceGateTest, LockNameIsPerUser)
{
    std::FILE* p = ::popen("id -u", "r");
    ASSERT_NE(p, nullptr);
    char buf[32] = {};
    ASSERT_NE(std::fgets(buf, sizeof buf, p), nullptr);
    ::pclose(p);
    std::string uid(buf);
    uid.erase(uid.find_last_not_of("\n ") + 1);
    EXPECT_EQ(SingleInstanceGate::MutexNaam(), "Sternwald-Singleton-" + uid);
}

TEST(SingleInstanceGateTest, SecondStartActivatesTheFirstAndExits)
{
    Gate g;
    ASSERT_TRUE(SingleInstanceGate::TryAcquire(g.locatie));
    EXPECT_TRUE(SingleInstanceGate::IsVastgehouden());

    ActivatieKanaal kanaal;
    ASSERT_TRUE(kanaal.Luister(QString::fromStdString(g.locatie.KanaalPad)));
    QSignalSpy activaties(&kanaal, &ActivatieKanaal::ActivatieGevraagd);
    EXPECT_FALSE(TweedeStart(g.locatie, &activaties));
    EXPECT_EQ(activaties.count(), 1);
    // The first instance keeps its lock.
    EXPECT_TRUE(SingleInstanceGate::IsVastgehouden());
}

TEST(SingleInstanceGateTest, SecondStartExitsAlsoWhenTheFirstCannotBeReached)
{
    Gate g;
    ASSERT_TRUE(SingleInstanceGate::TryAcquire(g.locatie));
    // Nobody listens on the channel (the first instance is still starting, or hangs).
    EXPECT_FALSE(TweedeStart(g.locatie));
    EXPECT_FALSE(SingleInstanceGate::ActiveerBestaandeInstantie(g.locatie));
}

TEST(SingleInstanceGateTest, ReleasedLockCanBeTakenAgainAndReleaseTwiceIsHarmless)
{
    Gate g;
    ASSERT_TRUE(SingleInstanceGate::TryAcquire(g.locatie));
    SingleInstanceGate::Release();
    SingleInstanceGate::Release();
    EXPECT_FALSE(SingleInstanceGate::IsVastgehouden());
    EXPECT_TRUE(TweedeStart(g.locatie));
    EXPECT_TRUE(SingleInstanceGate::IsVastgehouden());
}

TEST(SingleInstanceGateTest, RunsUnguardedOnlyWhenTheLockCannotBeMade)
{
    Gate g;
    const InstantieLocatie zonderMap{g.map / "bestaat/niet/slot.lock", g.map / "bestaat/niet/kanaal.sock"};
    EXPECT_TRUE(SingleInstanceGate::TryAcquire(zonderMap));
    EXPECT_FALSE(SingleInstanceGate::IsVastgehouden());
    EXPECT_TRUE(SingleInstanceGate::TryAcquire(InstantieLocatie{}));
    EXPECT_FALSE(SingleInstanceGate::IsVastgehouden());
}

TEST(ActivatieKanaalTest, AcceptsOnlyItsOwnMessage)
{
    Gate g;
    ActivatieKanaal kanaal;
    const QString pad = QString::fromStdString(g.locatie.KanaalPad);
    ASSERT_TRUE(kanaal.Luister(pad));
    QSignalSpy activaties(&kanaal, &ActivatieKanaal::ActivatieGevraagd);

    const std::string eigen(SingleInstanceGate::ActivatieBericht);
    const QByteArray vreemd[] = {
        "hallo\n",
        QByteArray::fromStdString(eigen + "extra"),
        QByteArray::fromStdString(eigen.substr(0, eigen.size() - 1)),
        QByteArray(4096, 'x'),
        QByteArray(),
    };
    for (const QByteArray& bericht : vreemd) {
        QLocalSocket s;
        s.connectToServer(pad);
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(bericht);
        s.flush();
        s.disconnectFromServer();
        EXPECT_FALSE(activaties.wait(300)) << bericht.left(40).toStdString();
    }
    EXPECT_EQ(activaties.count(), 0);

    // A listener that started after a crash replaces the stale socket file.
    kanaal.Sluit();
    std::fclose(std::fopen(g.locatie.KanaalPad.c_str(), "w"));
    ActivatieKanaal opnieuw;
    EXPECT_TRUE(opnieuw.Luister(pad));
}

} // namespace
} // namespace vdv
