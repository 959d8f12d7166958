// One instance per user: the lock, the second start that always exits, and the channel
// that accepts only its own message. Each test has its own lock and socket in a
// temporary folder, so runs in other worktrees do not meet.
#include "desktop/shell/SingleInstanceGate.h"

#include "desktop/kit/VensterTitel.h"
#include "desktop/shell/ActivatieKanaal.h"
#include "localization/LocalizationService.h"
#include "support/TijdelijkeMap.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <cstdio>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

// The runtime folder: only a private folder of this user is used. One that another user
// made first, one open to others or a link in its place sends the lock to the user's own
// cache folder, the same one for every start; only when that fails too does the process
// get a fresh folder of its own.
TEST(SingleInstanceGateTest, RuntimeFolderIsAlwaysPrivateToTheUser)
{
    const unsigned ik = ::geteuid();
    const std::string naam = "Sternwald-" + std::to_string(ik);
    enum class Verwacht { Xdg, Tijdelijk, Cache, Vers };
    struct Geval {
        const char* Wat;
        mode_t XdgModus;       // 0: no $XDG_RUNTIME_DIR
        mode_t BezetModus;     // 0: "<tmp>/Sternwald-<uid>" absent
        bool BezetDoorAnder;   // that folder belongs to another user (needs root to set up)
        bool BezetAlsLink;     // a link to a private folder of this user stands there
        bool CacheOnbruikbaar; // a file where the cache folder should be
        Verwacht Uitkomst;
    };
    const Geval gevallen[] = {
        {"private runtime dir", 0700, 0, false, false, false, Verwacht::Xdg},
        {"runtime dir open to others", 0755, 0, false, false, false, Verwacht::Tijdelijk},
        {"no runtime dir", 0, 0, false, false, false, Verwacht::Tijdelijk},
        {"own private tmp folder", 0, 0700, false, false, false, Verwacht::Tijdelijk},
        {"own tmp folder readable by others", 0, 0755, false, false, false, Verwacht::Cache},
        {"own tmp folder writable by others", 0, 0777, false, false, false, Verwacht::Cache},
        {"tmp folder of another user", 0, 0700, true, false, false, Verwacht::Cache},
        {"a link in the tmp folder's place", 0, 0, false, true, false, Verwacht::Cache},
        {"squatted and no cache folder", 0, 0755, false, false, true, Verwacht::Vers},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        if (g.BezetDoorAnder && ik != 0) {
            std::printf("(%s: skipped, giving a folder to another user needs root)\n", g.Wat);
            continue;
        }
        test::TijdelijkeMap map;
        SingleInstanceGate::RuntimeBronnen bronnen;
        bronnen.Gebruiker = ik;
        bronnen.TijdelijkeMap = map / "tmp";
        bronnen.CacheMap = map / "home/.cache";
        ASSERT_EQ(::mkdir(bronnen.TijdelijkeMap.c_str(), 01777), 0);
        ASSERT_EQ(::chmod(bronnen.TijdelijkeMap.c_str(), 01777), 0);
        ASSERT_EQ(::mkdir((map / "home").c_str(), 0700), 0);
        if (g.XdgModus != 0) {
            bronnen.XdgRuntimeDir = map / "run";
            ASSERT_EQ(::mkdir(bronnen.XdgRuntimeDir->c_str(), 0700), 0);
            ASSERT_EQ(::chmod(bronnen.XdgRuntimeDir->c_str(), g.XdgModus), 0);
        }
        const std::string bezet = bronnen.TijdelijkeMap + "/" + naam;
        if (g.BezetModus != 0) {
            ASSERT_EQ(::mkdir(bezet.c_str(), 0700), 0);
            ASSERT_EQ(::chmod(bezet.c_str(), g.BezetModus), 0);
            if (g.BezetDoorAnder) {
                ASSERT_EQ(::chown(bezet.c_str(), 65534, 65534), 0);
            }
        }
        if (g.BezetAlsLink) {
            ASSERT_EQ(::mkdir((map / "elders").c_str(), 0700), 0);
            ASSERT_EQ(::symlink((map / "elders").c_str(), bezet.c_str()), 0);
        }
        if (g.CacheOnbruikbaar) std::fclose(std::fopen(bronnen.CacheMap.c_str(), "w"));

        const std::string gekozen = SingleInstanceGate::RuntimeMap(bronnen);
        ASSERT_FALSE(gekozen.empty());
        struct stat st {};
        ASSERT_EQ(::lstat(gekozen.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ik);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        switch (g.Uitkomst) {
        case Verwacht::Xdg:
            EXPECT_EQ(gekozen, *bronnen.XdgRuntimeDir);
            break;
        case Verwacht::Tijdelijk:
            EXPECT_EQ(gekozen, bezet);
            break;
        case Verwacht::Cache:
            EXPECT_EQ(gekozen, bronnen.CacheMap + "/" + naam);
            break;
        case Verwacht::Vers:
            EXPECT_NE(gekozen, bezet);
            EXPECT_TRUE(gekozen.starts_with(bezet + "-")) << gekozen;
            break;
        }
        // Every start of this user meets the same folder, except in the last resort.
        if (g.Uitkomst != Verwacht::Vers) {
            EXPECT_EQ(SingleInstanceGate::RuntimeMap(bronnen), gekozen);
        }
        // A folder that was not private is left as it was.
        if (g.BezetModus != 0) {
            ASSERT_EQ(::lstat(bezet.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, g.BezetModus);
        }
    }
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

namespace vdv {
namespace {

// The refusal of a second start on the same database calls the program what every window
// title calls it, in each language, and never by its code name.
TEST(TweedeStartMeldingTest, NoemtHetProgrammaZoalsDeVensters)
{
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        const QString melding =
            QString::fromStdString(std::string(LocalizationService::StringsFor(taal).TweedeStartGeweigerdMelding()));
        EXPECT_TRUE(melding.startsWith(VensterTitel() + QLatin1Char(' '))) << taal << ": " << melding.toStdString();
        EXPECT_FALSE(melding.contains(QStringLiteral("Vededuvezi"))) << taal;
    }
}

} // namespace
} // namespace vdv
