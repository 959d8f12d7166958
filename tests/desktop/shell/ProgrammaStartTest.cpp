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
    std::unique_ptr<QProcess> Start() const
    {
        auto proces = std::make_unique<QProcess>();
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        for (const QString& naam : omgeving.keys())
            if (naam.startsWith(QLatin1String("XDG_"))) omgeving.remove(naam);
        omgeving.insert(QStringLiteral("HOME"), QString::fromStdString(Home().string()));
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((map.Pad() / "run").string()));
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
