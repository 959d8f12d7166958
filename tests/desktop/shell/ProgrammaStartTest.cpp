// The program itself, started as a user starts it, each run in a process of its own on a
// fresh home folder (offscreen): what its log says about the order of the start. The
// splash is on screen before the database is opened and before the services and fonts
// are loaded; a second start ends at once, writes no log and brings the first to the
// front; an unusable database opens the repair window in the splash's place.
#include "support/TijdelijkeMap.h"

#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

constexpr int Wacht = 60000;

struct Thuis {
    test::TijdelijkeMap map;
    fs::path Home() const { return map.Pad() / "home"; }
    fs::path Log() const { return Home() / ".local/share/Sternwald/debug.log"; }
    fs::path Database() const { return Home() / "Documents/Sternwald/vededuvezi.db"; }

    Thuis()
    {
        fs::create_directories(Home());
        fs::create_directories(map.Pad() / "run");
        ::chmod((map.Pad() / "run").c_str(), 0700);
    }

    // The program with this home and its own runtime folder (where its single-instance
    // lock lives), nothing of the caller's folders.
    // `extra` adds to the environment; without `runtimeMap` there is no runtime folder.
    std::unique_ptr<QProcess> Start(const QProcessEnvironment& extra = {}, bool runtimeMap = true) const
    {
        auto proces = std::make_unique<QProcess>();
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        for (const QString& naam : omgeving.keys())
            if (naam.startsWith(QLatin1String("XDG_"))) omgeving.remove(naam);
        omgeving.insert(QStringLiteral("HOME"), QString::fromStdString(Home().string()));
        if (runtimeMap)
            omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((map.Pad() / "run").string()));
        omgeving.insert(extra);
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proces->setProcessEnvironment(omgeving);
        proces->setProcessChannelMode(QProcess::ForwardedChannels);
        proces->start(QStringLiteral(VDV_PROGRAMMA), {});
        EXPECT_TRUE(proces->waitForStarted(Wacht));
        return proces;
    }

    std::string LogTekst() const
    {
        std::ifstream in(Log());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool WachtOpRegel(const std::string& regel) const
    {
        return QTest::qWaitFor([&] { return LogTekst().find(regel) != std::string::npos; }, Wacht);
    }
};

// The place of a line in the log; npos when it is not there.
std::size_t Plaats(const std::string& log, const std::string& regel)
{
    return log.find(regel);
}

void Stop(QProcess& proces)
{
    proces.terminate();
    ASSERT_TRUE(proces.waitForFinished(Wacht));
    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proces.exitCode(), 0);
}

TEST(ProgrammaStartTest, TheSplashComesBeforeTheDatabaseAndASecondStartOnlyBringsTheFirstToTheFront)
{
    Thuis thuis;
    auto eerste = thuis.Start();
    ASSERT_TRUE(thuis.WachtOpRegel("[Opstart] Hoofdvenster getoond")) << thuis.LogTekst();
    const std::string log = thuis.LogTekst();
    const auto splash = Plaats(log, "[Opstart] Splash getoond na ");
    ASSERT_NE(splash, std::string::npos) << log;
    EXPECT_LT(Plaats(log, "=== MAIN START ==="), splash);
    for (const char* later :
         {"ConfigureServices aanroepen...", "[DB] Database initialiseren: ", "[DB] Initialisatie geslaagd",
          "EphemerisService geladen", "[Stijl] Lettertypen: ", "AstroFont geladen: "}) {
        SCOPED_TRACE(later);
        const auto plaats = Plaats(log, later);
        ASSERT_NE(plaats, std::string::npos) << log;
        EXPECT_GT(plaats, splash);
    }
    EXPECT_TRUE(fs::exists(thuis.Database()));

    // A second start while the first runs.
    auto tweede = thuis.Start();
    ASSERT_TRUE(tweede->waitForFinished(Wacht));
    EXPECT_EQ(tweede->exitCode(), 0);
    ASSERT_TRUE(thuis.WachtOpRegel("[Opstart] Tweede start: venster naar voren")) << thuis.LogTekst();
    const std::string daarna = thuis.LogTekst();
    EXPECT_EQ(Plaats(daarna, "=== MAIN START ==="), daarna.rfind("=== MAIN START ==="))
        << "one start logged: " << daarna;
    Stop(*eerste);
}

// No runtime folder, a stranger's "Sternwald-<uid>" in the temporary folder and a cache
// folder that cannot be made: the instance lock has nowhere every start finds it. A second
// start on the same database is refused all the same, with a message, and the first goes on.
TEST(ProgrammaStartTest, WithoutAPlaceForTheInstanceLockASecondStartIsStillRefused)
{
    // Only root can give a folder to another user.
    if (::geteuid() != 0) GTEST_SKIP() << "a folder of another user needs root";
    Thuis thuis;
    const fs::path tmp = thuis.map.Pad() / "tmp";
    fs::create_directories(tmp / ("Sternwald-" + std::to_string(::geteuid())));
    ::chmod((tmp / ("Sternwald-" + std::to_string(::geteuid()))).c_str(), 0700);
    ASSERT_EQ(::chown((tmp / ("Sternwald-" + std::to_string(::geteuid()))).c_str(), ::geteuid() + 1, ::getegid()), 0);
    std::ofstream(thuis.Home() / ".cache") << "geen map";
    const auto start = [&] {
        QProcessEnvironment omgeving;
        omgeving.insert(QStringLiteral("TMPDIR"), QString::fromStdString(tmp.string()));
        return thuis.Start(omgeving, false);
    };
    auto eerste = start();
    ASSERT_TRUE(thuis.WachtOpRegel("[Opstart] Hoofdvenster getoond")) << thuis.LogTekst();
    auto tweede = start();
    ASSERT_TRUE(thuis.WachtOpRegel("[Opstart] Tweede start geweigerd: een ander proces van Sternwald gebruikt de "
                                   "database al: " +
                                   thuis.Database().string()))
        << thuis.LogTekst();
    // The refusal is a message the user closes; the second start touches nothing meanwhile.
    EXPECT_FALSE(tweede->waitForFinished(500));
    tweede->kill();
    tweede->waitForFinished(Wacht);
    const std::string log = thuis.LogTekst();
    EXPECT_EQ(Plaats(log, "ConfigureServices aanroepen..."), log.rfind("ConfigureServices aanroepen...")) << log;
    EXPECT_EQ(eerste->state(), QProcess::Running);
    Stop(*eerste);
}

TEST(ProgrammaStartTest, AnUnusableDatabaseOpensTheRepairWindowInTheSplashsPlace)
{
    Thuis thuis;
    fs::create_directories(thuis.Database().parent_path());
    std::ofstream(thuis.Database()) << std::string(8192, 'x'); // no database at all
    auto proces = thuis.Start();
    ASSERT_TRUE(thuis.WachtOpRegel("[Opstart] Herstelvenster getoond")) << thuis.LogTekst();
    const std::string log = thuis.LogTekst();
    const auto splash = Plaats(log, "[Opstart] Splash getoond na ");
    ASSERT_NE(splash, std::string::npos) << log;
    const auto corrupt = Plaats(log, "[DB] Database corrupt (code 26)");
    ASSERT_NE(corrupt, std::string::npos) << log;
    EXPECT_LT(splash, corrupt);
    EXPECT_LT(corrupt, Plaats(log, "[Opstart] Herstelvenster getoond"));
    EXPECT_EQ(Plaats(log, "[Opstart] Hoofdvenster getoond"), std::string::npos);
    Stop(*proces);
}

} // namespace
} // namespace vdv
