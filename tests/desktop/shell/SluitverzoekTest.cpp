// Closing a window while a file picker is open over it, the way the window manager asks for it
// (WM_DELETE_WINDOW, the close control, Alt+F4): Qt drops such a request for a window a modal
// dialog holds, so the click did nothing and said nothing. Now the window stays open, the
// picker comes to the front and says that the window behind stays open while it is open; once
// the picker is cancelled the window closes when asked, and the program ends.
//
// The program runs with its hand (desktop/programma/SluitverzoekProgramma.cpp) on X11 under a
// virtual X server (xvfb-run, which scripts/bootstrap installs), in German, on a home folder of
// its own. VDV_SLUITVERZOEK_PROGRAMMA=<path> runs another build of it.
#include "support/TijdelijkeMap.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

TEST(SluitverzoekTest, AWindowUnderAPickerStaysOpenAndThePickerComesToTheFrontSayingWhy)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    ASSERT_FALSE(xvfb.isEmpty()) << "xvfb-run is missing (scripts/bootstrap installs xvfb)";
    test::TijdelijkeMap map;
    fs::create_directories(map.Pad() / "home");
    fs::create_directories(map.Pad() / "run");
    ::chmod((map.Pad() / "run").c_str(), 0700);

    QProcess proces;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const QString& naam : omgeving.keys())
        if (naam.startsWith(QLatin1String("XDG_")) || naam.startsWith(QLatin1String("LC_"))) omgeving.remove(naam);
    omgeving.remove(QStringLiteral("DISPLAY"));
    omgeving.insert(QStringLiteral("HOME"), QString::fromStdString((map.Pad() / "home").string()));
    omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((map.Pad() / "run").string()));
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    omgeving.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    proces.setProcessEnvironment(omgeving);
    proces.setProcessChannelMode(QProcess::SeparateChannels);
    const QString programma =
        qEnvironmentVariable("VDV_SLUITVERZOEK_PROGRAMMA", QStringLiteral(VDV_SLUITVERZOEK_PROGRAMMA));
    proces.start(xvfb,
                 {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"), programma});
    ASSERT_TRUE(proces.waitForStarted(60000));
    const bool geeindigd = proces.waitForFinished(180000);
    if (!geeindigd) proces.kill();
    const std::string gelezen = proces.readAllStandardError().toStdString();
    ASSERT_TRUE(geeindigd) << gelezen;

    const std::string regel =
        "Das Fenster dahinter bleibt geöffnet, solange dieser Dateidialog offen ist: Schließen Sie hier zuerst ab "
        "oder brechen Sie ab.";
    const auto backup = gelezen.find("sluit: backup: " + regel + "\n");
    const auto hoofd = gelezen.find("sluit: hoofd: " + regel + "\n");
    const auto dicht = gelezen.find("sluit: backup dicht\n");
    EXPECT_EQ(gelezen.find("sluit: mislukt"), std::string::npos) << gelezen;
    ASSERT_NE(backup, std::string::npos) << gelezen;
    ASSERT_NE(hoofd, std::string::npos) << gelezen;
    ASSERT_NE(dicht, std::string::npos) << gelezen;
    EXPECT_LT(backup, hoofd);
    EXPECT_LT(hoofd, dicht);
    // With nothing open over it the main window closed when asked, and the program ended so.
    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit) << gelezen;
    EXPECT_EQ(proces.exitCode(), 0) << gelezen;
}

} // namespace
} // namespace vdv
