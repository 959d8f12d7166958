// The small desktop helpers: export messages without the full path, opening files with the
// default application, the owner of dialogs, and the pickers of the platform service.
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/diensten/BestandOpener.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/shell/AccStart.h"
#include "desktop/shell/DesktopPlatformService.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/TijdelijkLog.h"
#include "localization/LocalizationService.h"
#include "platform/linux/LinuxPlatformService.h"
#include "support/TijdelijkeMap.h"

#include <QCoreApplication>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace vdv {
namespace {

namespace fs = std::filesystem;

TEST(ExportFoutSaneringTest, TypeAndMessageWithTheFileNameForItsFullPath)
{
    // An empty verwacht means that the exact text is not compared. The standard library words the
    // message of a filesystem_error itself, so for that case the checks below look at the start,
    // the missing folder and the file name.
    struct Geval {
        std::exception_ptr fout;
        std::string pad, verwacht;
    };
    const fs::filesystem_error geweigerd("kan niet schrijven", fs::path("/home/x/Rapport.pdf"),
                                         std::make_error_code(std::errc::permission_denied));
    // The type stands in front without its namespace. With an empty path there is nothing to
    // shorten, so /a/b.csv stays in the message as it was.
    const Geval gevallen[] = {
        {std::make_exception_ptr(std::runtime_error("Access to the path '/Users/x/Rapport.pdf' is denied.")),
         "/Users/x/Rapport.pdf", "runtime_error: Access to the path 'Rapport.pdf' is denied."},
        // The path spelled with another letter case is found all the same.
        {std::make_exception_ptr(std::runtime_error("Kan /USERS/X/rapport.PDF niet openen")), "/Users/x/Rapport.pdf",
         "runtime_error: Kan Rapport.pdf niet openen"},
        {std::make_exception_ptr(std::runtime_error("schijf vol: /a/b.csv")), "",
         "runtime_error: schijf vol: /a/b.csv"},
        {std::make_exception_ptr(geweigerd), "/home/x/Rapport.pdf", ""},
    };
    for (const auto& g : gevallen) {
        const auto uit = ExportFoutSanering::SaneerExportFoutBericht(g.fout, g.pad);
        if (!g.verwacht.empty()) {
            EXPECT_EQ(uit, g.verwacht);
        } else {
            // Searching backwards from position 0 can match at the very start alone, so this tests
            // for a prefix.
            EXPECT_EQ(uit.rfind("filesystem_error: ", 0), 0u) << uit;
            EXPECT_EQ(uit.find("/home/x/"), std::string::npos) << uit;
            EXPECT_NE(uit.find("Rapport.pdf"), std::string::npos) << uit;
        }
    }
}

TEST(BestandOpenerTest, OnlyExistingFilesAndFoldersAreHandedToTheDesktop)
{
    test::TijdelijkLog log;
    const auto bestand = log.Map() / "kaart.pdf";
    std::ofstream(bestand) << "%PDF";
    std::vector<std::string> geopend;
    // The replacement records the paths instead of starting an application. It is set on the
    // class, not on an object, so it lasts beyond this test unless it is taken away; it also
    // refers to a local list.
    BestandOpener::ZetOpener([&](const std::string& pad) {
        geopend.push_back(pad);
        return true;
    });
    EXPECT_TRUE(BestandOpener::OpenBestand(bestand));
    EXPECT_TRUE(BestandOpener::OpenMap(log.Map().Pad().string()));
    EXPECT_FALSE(BestandOpener::OpenBestand(log.Map() / "bestaat-niet.pdf"));
    EXPECT_FALSE(BestandOpener::OpenBestand(log.Map().Pad().string())) << "a folder is no file";
    EXPECT_FALSE(BestandOpener::OpenMap(bestand)) << "a file is no folder";
    // Two of the five calls reached the opener. The three refusals were decided before it was
    // called, as it would have recorded them and returned true.
    EXPECT_EQ(geopend, (std::vector<std::string>{bestand, log.Map().Pad().string()}));

    // An exception from the opener does not reach the caller: it becomes false and a log line with
    // the type name, here with its namespace.
    BestandOpener::ZetOpener([](const std::string&) -> bool { throw std::runtime_error("geen opener"); });
    EXPECT_FALSE(BestandOpener::OpenBestand(bestand));
    EXPECT_NE(log.Tekst().find("[BestandOpener] Bestand openen mislukt: std::runtime_error"), std::string::npos);
    // An empty function takes the test's opener away, so that later tests do not get the one that
    // throws.
    BestandOpener::ZetOpener({});
}

TEST(DialogOwnerTest, WithoutAMainWindowThereIsNoOwnerAndAWarning)
{
    test::TijdelijkLog log;
    // The main window is kept outside any object, so the test starts by clearing it and does not
    // depend on what ran before.
    DialogOwner::ZetHoofdvenster(nullptr);
    EXPECT_EQ(DialogOwner::Resolve(), nullptr);
    EXPECT_NE(log.Tekst().find("[WARN] DialogOwner.Resolve: [Dialog] Hoofdvenster niet beschikbaar \u2014 dialog kan "
                               "niet worden getoond."),
              std::string::npos)
        << log.Tekst();
    QWindow venster;
    DialogOwner::ZetHoofdvenster(&venster);
    EXPECT_EQ(DialogOwner::Resolve(), &venster);
    // Cleared while the window still exists; otherwise the owner would keep a pointer to a local
    // that is gone after the test.
    DialogOwner::ZetHoofdvenster(nullptr);
}

TEST(DesktopPlatformServiceTest, PickersWaitOnAWorkerThreadAndNeverOnTheUiThread)
{
    test::TijdelijkeMap map;
    // Home, environment and program folder come from the test instead of the machine. With no
    // environment variable set, the database path lies under the temporary home.
    LinuxPlatformService::Systeem systeem;
    systeem.Home = map.Pad().string();
    systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
    systeem.ProgrammaMap = map / "bin";
    DesktopPlatformService platform(std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem));
    EXPECT_EQ(platform.GetDatabasePath(), (map.Pad() / "Documents/Sternwald/vededuvezi.db").string());

    // Without a user interface: none at once.
    EXPECT_FALSE(platform.PickFile("Open", {"db"}).has_value());

    testhulp::GescripteDialogHost host;
    // The host runs this when a dialog is shown. The cast to a reference throws for another kind
    // of dialog, and the first check tells a save dialog from an open one. The chosen file goes in
    // as a URL and comes back from the picker as a plain local path.
    host.Antwoord = [](DialoogViewModel& d) {
        auto& kiezer = dynamic_cast<BestandKiesDialogViewModel&>(d);
        EXPECT_EQ(kiezer.soort(), BestandKiesDialogViewModel::Opslaan);
        EXPECT_EQ(kiezer.voorgesteldeNaam(), "Kaart.pdf");
        kiezer.kies(QUrl::fromLocalFile(QStringLiteral("/tmp/Kaart.pdf")));
    };
    platform.ZetDialogHost(&host);
    // This thread has to show the dialog, so waiting here for the answer would block the very work
    // it waits for. The picker therefore gives none at once and the host sees no dialog.
    EXPECT_FALSE(platform.PickFile("Open", {"db"}).has_value()) << "on the user-interface thread";
    EXPECT_TRUE(host.Getoond.empty());

    // The picker blocks its caller until there is an answer, hence a thread of its own.
    auto antwoord =
        std::async(std::launch::async, [&] { return platform.PickSaveFile("Opslaan", "Kaart.pdf", {"pdf"}); });
    // The worker's dialog is shown through this thread's events. Calling get() straight away would
    // leave both threads waiting for each other; waiting 5 ms at a time leaves room to handle
    // events in between.
    while (antwoord.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(antwoord.get(), std::optional<std::string>("/tmp/Kaart.pdf"));
    EXPECT_EQ(host.Getoond.size(), 1u);

    // The asynchronous form answers through its callback; cancelling is none.
    host.Antwoord = [](DialoogViewModel& d) { d.sluit(); };
    // The outer optional records that the callback ran, the inner one holds the folder. Without
    // the outer one, a cancelled dialog would look the same as a callback that never came.
    std::optional<std::optional<std::string>> gekozen;
    platform.KiesMap("Map", [&](std::optional<std::string> pad) { gekozen = pad; });
    // No events are handled first: the scripted host closes the dialog at once, so the callback
    // has run by the time KiesMap returns.
    ASSERT_TRUE(gekozen.has_value());
    EXPECT_FALSE(gekozen->has_value());
    // The host was declared after the platform service and is destroyed before it, so the service
    // must let go of the pointer first.
    platform.ZetDialogHost(nullptr);
}

TEST(AccStartTest, NoticesOfTheAcceptanceBuildsDatabaseChoice)
{
    // Takes the Dutch strings directly, so the language currently set plays no part in the literal
    // texts below.
    const IAppStrings& t = LocalizationService::StringsFor("nl");
    const auto keuze = [](AccDatabaseSoort soort) { return std::optional<AccDatabaseUitkomst>({soort, "db", {}}); };
    EXPECT_FALSE(AccStart::Blokkeertekst(std::nullopt, t));
    EXPECT_FALSE(AccStart::Kopiemelding(std::nullopt, t));
    // These three kinds let the program start. Kopie is among them although it has a notice: that
    // notice informs and does not block.
    for (const auto soort : {AccDatabaseSoort::Gedeeld, AccDatabaseSoort::EigenNieuw, AccDatabaseSoort::Kopie}) {
        EXPECT_FALSE(AccStart::Blokkeertekst(keuze(soort), t)) << soort;
    }
    EXPECT_EQ(AccStart::Blokkeertekst(keuze(AccDatabaseSoort::SchemaTeOud), t),
              "De gedeelde database heeft een nieuwer schema dan deze acceptatiebuild. Werk de acceptatiebuild bij.");
    EXPECT_EQ(AccStart::Blokkeertekst(keuze(AccDatabaseSoort::Onleesbaar), t),
              std::string(t.AccDatabaseOnleesbaarMelding()));
    // A value without a text of its own gets the same text as an unreadable database, so an
    // unexpected kind blocks the start instead of slipping through as if all were well.
    EXPECT_EQ(AccStart::Blokkeertekst(keuze(static_cast<AccDatabaseSoort>(7)), t),
              std::string(t.AccDatabaseOnleesbaarMelding()));
    EXPECT_EQ(AccStart::Kopiemelding(keuze(AccDatabaseSoort::Kopie), t),
              "Deze acceptatiebuild werkt op een kopie van de database, omdat zijn schema nieuwer is. Wijzigingen "
              "komen niet in de gewone database.");
    // A new database of its own gives neither text, so of the kinds tried for a notice Kopie alone
    // has one.
    EXPECT_FALSE(AccStart::Kopiemelding(keuze(AccDatabaseSoort::EigenNieuw), t));
}

} // namespace
} // namespace vdv
