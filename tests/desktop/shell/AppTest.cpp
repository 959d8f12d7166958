// The application object on real windows (offscreen): which window the program shows for
// each start state, the splash that waits for both its minimum and the main window's
// initialisation, the daily low-disk warning, and the exit backup with its time limit.
#include "desktop/shell/App.h"

#include "core/base/Fouten.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/shell/SplashWindow.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/SluitbareDialogHost.h"
#include "desktop/support/Taal.h"
#include "infrastructure/database/DatabaseStatusService.h"
#include "platform/linux/LinuxPlatformService.h"
#include "platform/log/SternwaldLog.h"
#include "support/MetTijdzone.h"
#include "support/TijdelijkeMap.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using testhulp::GescripteDialogHost;
using testhulp::HandmatigeUitvoerder;

// Plays the backup service for the exit backup: it succeeds, hangs until told to stop, or fails,
// as Soort says. The two counters show how far the application got. They are atomic, so a test can
// read them whichever thread did the work. The other methods return empty or neutral results.
class NepBackup final : public IBackupService {
public:
    enum class Gedrag { Gewoon, WachtOpStop, Faalt };
    Gedrag Soort = Gedrag::Gewoon;
    std::atomic<int> Backups{0}, Opgeruimd{0};

    std::optional<BackupBestand> MaakBackup(BackupReden reden, std::stop_token ct) override
    {
        // Checked inside the fake, so a backup asked for with another reason fails whichever test
        // is running.
        EXPECT_EQ(reden, BackupReden::BijAfsluiten);
        if (Soort == Gedrag::Faalt) throw std::runtime_error("backupmap niet schrijfbaar");
        // Stands for a backup that outlasts the time limit. It ends only through the stop token,
        // so a caller that never requests a stop would wait forever. GeannuleerdFout lets the
        // application tell a cancelled backup from a failed one, which it logs differently.
        if (Soort == Gedrag::WachtOpStop) {
            while (!ct.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            throw GeannuleerdFout();
        }
        // Reached only by the Gewoon behaviour: both throwing ones leave the count at 0.
        ++Backups;
        return std::nullopt;
    }
    void Opruimen(std::stop_token) override { ++Opgeruimd; }
    std::vector<BackupBestand> LijstBackups() override { return {}; }
    void HerstelUit(const BackupBestand&, std::stop_token) override {}
    void ExporteerNaar(std::string_view, std::stop_token) override {}
    IntegriteitResultaat ControleerIntegriteit() override { return IntegriteitResultaat::Ok; }
    std::optional<BackupBestand> AdopteerBestaandBestand(std::string_view, BackupReden, std::stop_token) override
    {
        return std::nullopt;
    }
    AbonnementId AbonneerHerstelVoltooid(HerstelVoltooidHandler) override { return 0; }
    void OpzeggenHerstelVoltooid(AbonnementId) override {}
    AbonnementId AbonneerBackupGemaakt(BackupGemaaktHandler) override { return 0; }
    void OpzeggenBackupGemaakt(AbonnementId) override {}
};

// A main window whose initialisation ends when the test says so.
class TraagHoofdvenster final : public MainWindowViewModel {
public:
    using MainWindowViewModel::MainWindowViewModel;
    // The application's continuation, kept until the test calls it: nullptr reports success, an
    // exception pointer a failure. It is empty until Initialiseer has run, so a test must first
    // let the start get that far.
    std::function<void(std::exception_ptr)> Klaar;
    void Initialiseer(std::function<void(std::exception_ptr)> klaar) override { Klaar = std::move(klaar); }
};

// Makes Kies callable from the tests, so a repair outcome can be chosen directly without carrying
// out a repair.
class KiesbaarHerstel final : public DatabaseHerstelViewModel {
public:
    using DatabaseHerstelViewModel::DatabaseHerstelViewModel;
    using DatabaseHerstelViewModel::Kies;
};

// Everything one application object needs, with time, disks, worker pool and dialogs under the
// test's control. Set the fields first, then call Maak, then Start. The application's callbacks
// capture this, so the object has to stay where it was made. The application is declared last and
// so never outlives the services it uses.
struct Opstelling {
    test::TijdelijkeMap map;
    std::shared_ptr<LinuxPlatformService> platform;
    std::shared_ptr<AppSettingsService> instellingen;
    std::shared_ptr<DatabaseStatusService> status = std::make_shared<DatabaseStatusService>();
    std::shared_ptr<NepBackup> backup = std::make_shared<NepBackup>();
    QQmlEngine engine;
    GescripteDialogHost host;
    // Read once, in Maak: a test that wants another host must set it before that.
    IDialogHost* dialogHost = &host; // what the application shows its dialogs through
    // Work handed to this pool waits until the test calls VoerUitEnLever, which lets a test look
    // at the state before and after it.
    HandmatigeUitvoerder pool;
    // Free bytes by path. A path without an entry counts as having plenty of room, while an entry
    // holding nullopt plays a query that failed.
    std::map<std::string, std::optional<std::int64_t>> vrij;
    int vrijVragen = 0;
    int afgesloten = 0;
    int teruggegeven = 0; // times the start's freed memory was handed back
    // Continuations of the waits the application asked for, held here instead of on a timer.
    std::vector<std::function<void()>> wachtend;
    testhulp::HoofdvensterOmgeving hoofdvenster; // the services of the window the application opens
    // Not owned: the application holds the view model. Null means it never asked for one, which
    // the tests use as proof that the steps towards the main window did not begin.
    TraagHoofdvenster* hoofdvensterVm = nullptr;
    // Not owned either, and overwritten each time a repair window is made, so it refers to the
    // latest one.
    KiesbaarHerstel* herstelVm = nullptr;
    int herstelVensters = 0;
    int herinitialisaties = 0;
    // The status that the next reinitialisation of the database will register, so a test can make
    // a repair succeed or fall short.
    DatabaseStatus naHerstel = DatabaseStatus::Ok;
    // Copied into the application by Maak, so it has to be set before that.
    std::optional<AccDatabaseUitkomst> acc;
    DateTime nu = DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);
    bool eenSchijf = false;
    std::unique_ptr<App> app;

    Opstelling()
    {
        // The log is process-wide. It is cleared before Init points it at this test's own folder,
        // and cleared again in the destructor so the next test does not write into a removed one.
        SternwaldLog::ZetTerugVoorToets();
        SternwaldLog::Init(map / "log/debug.log");
        LinuxPlatformService::Systeem systeem;
        systeem.Home = (map.Pad() / "home").string();
        // Every environment variable reads as unset, so the settings of the machine running the
        // tests cannot change the paths.
        systeem.Omgeving = [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
        systeem.ProgrammaMap = (map.Pad() / "bin").string();
        platform = std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald", systeem);
        instellingen = std::make_shared<AppSettingsService>(platform);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    ~Opstelling()
    {
        // The application goes first, while the log, the engine, the dialog host and the pool
        // still exist for whatever it does on its way out.
        app.reset();
        SternwaldLog::ZetTerugVoorToets();
    }

    // Builds the application from the fields as they are now. The status service, settings and
    // backup are shared, so later changes to them are seen. The clock, the disk figures and
    // naHerstel are read through this at the moment of each call.
    App& Maak()
    {
        App::Diensten d;
        d.Status = status;
        d.Instellingen = instellingen;
        d.Platform = platform;
        d.Backup = backup;
        d.AccKeuze = acc;
        d.MaakHoofdvensterViewModel = [this] {
            auto vm = std::make_unique<TraagHoofdvenster>(hoofdvenster.NieuweDiensten());
            // The address is noted before ownership passes to the application.
            hoofdvensterVm = vm.get();
            return vm;
        };
        d.MaakHerstelViewModel = [this](IDialogHost& dialogen) {
            DatabaseHerstelViewModel::Diensten h;
            h.Backup = backup;
            // Read anew for every repair window, so a second one describes the state after the
            // failed repair and not the first state.
            h.Toestand = status->Toestand();
            h.Dialogen = &dialogen;
            h.Uitvoerder = &pool;
            auto vm = std::make_unique<KiesbaarHerstel>(std::move(h));
            herstelVm = vm.get();
            ++herstelVensters;
            return vm;
        };
        d.HerinitialiseerDatabase = [this] {
            ++herinitialisaties;
            // Plays the reopening of the database: the outcome is registered in the same status
            // service the application reads.
            status->Registreer(naHerstel, nullptr, "db");
        };
        App::Opties o;
        o.DialogHost = dialogHost;
        o.Uitvoerder = &pool;
        o.LogPad = (map.Pad() / "log" / "debug.log").string();
        o.VrijeRuimte = [this](const std::string& pad) -> std::optional<std::int64_t> {
            ++vrijVragen;
            auto it = vrij.find(pad);
            // An unlisted path gets 1 TiB (1LL << 40 bytes), so tests that are not about disk
            // space see no warning.
            return it == vrij.end() ? std::optional<std::int64_t>(1LL << 40) : it->second;
        };
        // Two disks: the database's and the log's.
        o.Root = [this](const std::string& pad) -> std::string {
            // rfind with position 0 tests for a prefix: paths under the log folder are on "/log",
            // the others on "/data". With eenSchijf set everything is on "/data".
            return !eenSchijf && pad.rfind((map.Pad() / "log").string(), 0) == 0 ? "/log" : "/data";
        };
        o.NuUtc = [this] { return nu; };
        o.Afsluiten = [this] { ++afgesloten; };
        o.GeefGeheugenTerug = [this] { ++teruggegeven; };
        // The duration is dropped: the wait ends when MinimumVoorbij is called, however long that
        // takes.
        o.Wacht = [this](std::chrono::milliseconds, std::function<void()> daarna) { wachtend.push_back(daarna); };
        // Short, so that the case in which the backup hangs until the limit ends quickly.
        o.AfsluitLimiet = std::chrono::milliseconds(200);
        app = std::make_unique<App>(engine, std::move(d), std::move(o));
        return *app;
    }

    // The splash's minimum time passes.
    void MinimumVoorbij()
    {
        // The list is moved out before it is walked. A continuation that asks for a new wait adds
        // to wachtend, not to the vector under the loop, where growth would invalidate the
        // iteration.
        auto w = std::move(wachtend);
        for (auto& f : w) f();
    }

    // The object name of the current window, or an empty string when there is none.
    QString Venster() const
    {
        auto* v = app->Hoofdvenster();
        return v == nullptr ? QString() : v->objectName();
    }

    // Starts the application through the splash to the main window and gives the last
    // message shown over it; null when there is none or the main window did not open.
    BerichtDialogViewModel* StartTotHoofdvenster()
    {
        Maak().Start();
        // The start's steps need the event loop: after this the main window's view model exists
        // and holds its continuation, on which the next lines rely.
        QCoreApplication::processEvents();
        MinimumVoorbij();
        hoofdvensterVm->Klaar(nullptr);
        if (Venster() != QStringLiteral("hoofdvenster")) return nullptr;
        QCoreApplication::processEvents();
        return host.Laatste<BerichtDialogViewModel>();
    }

    // Reads the file again on each call, so it shows what has been logged up to now. It looks at
    // the fixture's default path, also when a test pointed the log elsewhere.
    std::string Log() const
    {
        std::ifstream in(map / "log/debug.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST(AppTest, SplashStaysForItsMinimumAndForTheInitialisationThenTheMainWindowOpens)
{
    // Both orders are tried, since either condition may be the last one met. After the first the
    // splash must stay, and after the second the main window must be there.
    for (const bool initEerst : {true, false}) {
        Opstelling o;
        App& app = o.Maak();
        app.Start();
        QCoreApplication::processEvents();
        EXPECT_EQ(app.HuidigeToestand(), App::Toestand::Splash);
        EXPECT_EQ(o.Venster(), "splash");
        ASSERT_NE(o.hoofdvensterVm, nullptr);
        if (initEerst)
            o.hoofdvensterVm->Klaar(nullptr);
        else
            o.MinimumVoorbij();
        EXPECT_EQ(o.Venster(), "splash") << "one of the two is still running";
        if (initEerst)
            o.MinimumVoorbij();
        else
            o.hoofdvensterVm->Klaar(nullptr);
        EXPECT_EQ(app.HuidigeToestand(), App::Toestand::Actief);
        EXPECT_EQ(o.Venster(), "hoofdvenster");
        EXPECT_TRUE(app.Hoofdvenster()->isVisible());
        EXPECT_EQ(o.afgesloten, 0);
        // The test screen (800x600) is smaller than the window: its top left corner, with the
        // menu bar and the side bar, stays on the screen.
        const QRect scherm = app.Hoofdvenster()->screen()->availableGeometry();
        // A precondition for the two checks below: on a screen wider than the window they would
        // show nothing about a window that does not fit.
        ASSERT_LT(scherm.width(), app.Hoofdvenster()->width());
        EXPECT_GE(app.Hoofdvenster()->x(), scherm.left());
        EXPECT_GE(app.Hoofdvenster()->y(), scherm.top());
    }
}

// Once the main window's first frame is on screen the start is over: what it freed goes
// back to the system, once; the splash and later frames leave it alone.
TEST(AppTest, TheStartsFreedMemoryGoesBackOnceAfterTheMainWindowsFirstFrame)
{
    Opstelling o;
    App& app = o.Maak();
    app.Start();
    QCoreApplication::processEvents();
    ASSERT_NE(o.hoofdvensterVm, nullptr);
    // Real time has to pass here, so that the splash can draw frames that must not count as the
    // main window's first.
    QTest::qWait(50); // the splash on screen
    EXPECT_EQ(o.teruggegeven, 0);

    o.hoofdvensterVm->Klaar(nullptr);
    o.MinimumVoorbij();
    ASSERT_EQ(app.HuidigeToestand(), App::Toestand::Actief);
    // Waits for a real frame, up to five seconds, because drawing is not under the test's control.
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.teruggegeven > 0; }, 5000));
    for (int frame = 0; frame < 3; ++frame) {
        // Asks for further frames. If the hook stayed attached after the first one, the count
        // below would rise above 1.
        app.Hoofdvenster()->requestUpdate();
        QTest::qWait(30);
    }
    EXPECT_EQ(o.teruggegeven, 1);
}

TEST(AppTest, AFailedInitialisationIsLoggedAndTheMainWindowOpensAllTheSame)
{
    Opstelling o;
    App& app = o.Maak();
    app.Start();
    QCoreApplication::processEvents();
    o.MinimumVoorbij();
    // A non-null pointer is a failed initialisation. It must reach the log with its own message,
    // and must not keep the user out of the program.
    o.hoofdvensterVm->Klaar(std::make_exception_ptr(std::runtime_error("personen niet geladen")));
    EXPECT_EQ(o.Venster(), "hoofdvenster");
    const auto log = o.Log();
    EXPECT_NE(log.find("[ERROR] App.HoofdvensterStap: InitializeAsync mislukt"), std::string::npos) << log;
    EXPECT_NE(log.find("personen niet geladen"), std::string::npos);
}

TEST(AppTest, AnUnusableDatabaseShowsTheRepairWindowAndNoSplash)
{
    for (const auto status : {DatabaseStatus::NietGevonden, DatabaseStatus::Corrupt, DatabaseStatus::Vergrendeld,
                              DatabaseStatus::GeenToegang}) {
        Opstelling o;
        o.status->Registreer(status, nullptr, "vededuvezi.db");
        App& app = o.Maak();
        app.Start();
        EXPECT_EQ(app.HuidigeToestand(), App::Toestand::Herstel);
        EXPECT_EQ(o.Venster(), "databaseHerstel");
        // No view model was asked for, so nothing began to load from a database that cannot be
        // used.
        EXPECT_EQ(o.hoofdvensterVm, nullptr);
        // Leaving without a repair (the choice, or just the close control) ends the program.
        if (status == DatabaseStatus::Corrupt)
            app.Hoofdvenster()->close();
        else
            o.herstelVm->afsluitenCommand()->execute();
        QCoreApplication::processEvents();
        EXPECT_EQ(o.afgesloten, 1);
        EXPECT_EQ(o.herinitialisaties, 0);
    }
}

// The process entry shows the splash before the database is opened. The application object
// keeps it for the main window's steps, or puts the repair window or the acceptance build's
// notice in its place; the splash goes only once that window is on screen.
TEST(AppTest, ASplashShownBeforeTheDatabaseOpenedLeadsToTheMainWindowOrGivesWayToTheWindowInItsPlace)
{
    struct Geval {
        std::string naam;
        DatabaseStatus status;
        std::optional<AccDatabaseSoort> acc;
        App::Toestand toestand;
    };
    const Geval gevallen[] = {
        {"usable database", DatabaseStatus::Ok, std::nullopt, App::Toestand::Splash},
        {"corrupt database", DatabaseStatus::Corrupt, std::nullopt, App::Toestand::Herstel},
        {"no database", DatabaseStatus::NietGevonden, std::nullopt, App::Toestand::Herstel},
        {"the notice wins over a broken database", DatabaseStatus::Corrupt, AccDatabaseSoort::SchemaTeOud,
         App::Toestand::Geblokkeerd},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opstelling o;
        o.status->Registreer(g.status, nullptr, "vededuvezi.db");
        // Set before Maak, which copies it. Combined with a corrupt database it shows the order of
        // the checks: the notice is chosen and the repair window is not.
        if (g.acc) o.acc = AccDatabaseUitkomst{*g.acc, "gedeeld.db", 99};
        App& app = o.Maak();
        auto splash = std::make_unique<SplashWindow>();
        splash->show();
        // Follows the splash without owning it: it turns null when the window is destroyed, also
        // after ownership has moved to the application.
        QPointer<QWindow> getoond(splash.get());
        std::optional<bool> andereZichtbaar; // whether the window in the splash's place was on screen as it went
        // Connected before the splash is handed over, since its destruction may happen inside
        // Start. The lambda looks at the application at that very moment, which a check after
        // Start could not do.
        QObject::connect(splash.get(), &QObject::destroyed, [&] {
            andereZichtbaar = app.Hoofdvenster() != nullptr && app.Hoofdvenster() != getoond.data() &&
                              app.Hoofdvenster()->isVisible();
        });
        app.Start(std::move(splash));
        QCoreApplication::processEvents();
        EXPECT_EQ(app.HuidigeToestand(), g.toestand);
        EXPECT_EQ(o.afgesloten, 0);
        if (g.toestand != App::Toestand::Splash) {
            EXPECT_TRUE(getoond.isNull()) << "the splash is gone";
            // Tells three outcomes apart: true when the other window was already visible, false
            // when the splash went too early, and no value when it was never destroyed.
            EXPECT_EQ(andereZichtbaar, std::optional<bool>(true));
            EXPECT_EQ(o.hoofdvensterVm, nullptr);
            continue;
        }
        ASSERT_FALSE(getoond.isNull());
        EXPECT_EQ(app.Hoofdvenster(), getoond.data()) << "the splash shown is the one kept";
        ASSERT_NE(o.hoofdvensterVm, nullptr) << "the steps run behind it";
        o.MinimumVoorbij();
        o.hoofdvensterVm->Klaar(nullptr);
        EXPECT_EQ(app.HuidigeToestand(), App::Toestand::Actief);
        EXPECT_EQ(o.Venster(), "hoofdvenster");
        EXPECT_TRUE(app.Hoofdvenster()->isVisible());
        ASSERT_FALSE(getoond.isNull()) << "closed, and freed only once control is back in the event loop";
        EXPECT_FALSE(getoond->isVisible());
        // Runs the deferred deletions now, as a return to the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(getoond.isNull()) << "its logo and frame are not kept";
    }
}

TEST(AppTest, ARepairShowsTheSplashAtOnceAndLeadsToTheMainWindowWithOneExitBackup)
{
    Opstelling o;
    o.status->Registreer(DatabaseStatus::Corrupt, nullptr, "vededuvezi.db");
    App& app = o.Maak();
    app.Start();
    // Choosing a result closes the repair window from within this call, so the next check sees the
    // state before any event is processed.
    o.herstelVm->Kies(HerstelResultaat::HerstelGelukt);
    // Within the closing of the repair window: the splash is already the main window.
    EXPECT_EQ(o.Venster(), "splash");
    EXPECT_EQ(o.herinitialisaties, 0) << "the database is initialised again on the worker pool";
    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.herinitialisaties, 1);
    o.MinimumVoorbij();
    o.hoofdvensterVm->Klaar(nullptr);
    EXPECT_EQ(o.Venster(), "hoofdvenster");
    EXPECT_EQ(o.afgesloten, 0);

    // Asked twice on purpose: the second call must not start another backup, so the count below is
    // 1. The settings are untouched here, which shows that the exit backup is on unless switched
    // off.
    app.BijAfsluiten();
    app.BijAfsluiten();
    EXPECT_TRUE(app.WachtOpAfsluitBackup());
    EXPECT_EQ(o.backup->Backups.load(), 1);
}

TEST(AppTest, ARepairAfterWhichTheDatabaseIsStillUnusableShowsTheRepairWindowAgain)
{
    Opstelling o;
    o.status->Registreer(DatabaseStatus::Corrupt, nullptr, "vededuvezi.db");
    // The repair itself reports success, but reopening the database will find it locked.
    o.naHerstel = DatabaseStatus::Vergrendeld;
    App& app = o.Maak();
    app.Start();
    o.herstelVm->Kies(HerstelResultaat::NieuweDatabase);
    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.afgesloten, 0) << "the program does not vanish without a word";
    // One for the start and one after the repair. herstelVm now refers to the second, whose
    // heading must speak of the locked database and no longer of the corrupt one.
    EXPECT_EQ(o.herstelVensters, 2);
    EXPECT_EQ(app.HuidigeToestand(), App::Toestand::Herstel);
    EXPECT_EQ(o.Venster(), "databaseHerstel");
    EXPECT_EQ(o.herstelVm->kop(), QTekst(LocalizedViewModel::Teksten().HerstelKopVergrendeld()));
    EXPECT_EQ(o.hoofdvensterVm, nullptr);
    o.herstelVm->afsluitenCommand()->execute();
    QCoreApplication::processEvents();
    EXPECT_EQ(o.afgesloten, 1);
}

TEST(AppTest, LowDiskWarnsOncePerUtcDayAboutTheFullerDisk)
{
    // Late in the UTC day, so the two cases with an earlier warning separate a calendar day from
    // 24 hours: 00:01 the same day suppresses the warning, while 23:59 the day before, less than
    // 24 hours ago, does not.
    const DateTime nu(2024, 3, 5, 23, 30, 0, DateTimeKind::Utc);
    struct Geval {
        std::string naam;
        std::optional<std::int64_t> db, log;
        bool eenSchijf;
        std::optional<DateTime> laatste;
        std::optional<std::int64_t> verwachtMb; // none: no warning
        std::string verwachtRoot;
        int vragen;
    };
    // The limit is 100 MiB, 100 * 1024 * 1024 = 104857600 bytes, and it is inclusive. The
    // megabytes shown are whole ones rounded down: one free byte reads as 0. With one disk the
    // log's figure of 0 is never asked for, so the warning says 1 and not 0. After an earlier
    // warning that day no disk is queried at all.
    const Geval gevallen[] = {
        {"exactly 100 MiB warns", 104'857'600, 1LL << 40, false, std::nullopt, 100, "/data", 2},
        {"one byte more does not", 104'857'601, 1LL << 40, false, std::nullopt, std::nullopt, "", 2},
        // 150 MiB less one byte for the database, 50 MiB for the log: one warning, about the log.
        {"the log's disk is fuller", 157'286'399, 52'428'800, false, std::nullopt, 50, "/log", 2},
        {"one disk, one query", 1'048'576, 0, true, std::nullopt, 1, "/data", 1},
        {"failed queries are ignored", std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, "", 2},
        {"already warned today (UTC)", 1, 1, false, DateTime(2024, 3, 5, 0, 1, 0, DateTimeKind::Utc), std::nullopt, "",
         0},
        {"warned yesterday", 1, 1 << 20, false, DateTime(2024, 3, 4, 23, 59, 0, DateTimeKind::Utc), 0, "/data", 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opstelling o;
        o.nu = nu;
        o.eenSchijf = g.eenSchijf;
        // The keys must be exactly the strings the application asks about: the platform's database
        // path, and the log path given in Maak. Any other spelling would fall back to 1 TiB.
        o.vrij[o.platform->GetDatabasePath()] = g.db;
        o.vrij[(o.map.Pad() / "log" / "debug.log").string()] = g.log;
        if (g.laatste) o.instellingen->WerkBij([&](AppSettings& s) { s.LaatsteSchijfWaarschuwingUtc = g.laatste; });
        // Kept to show that without a warning the stored date does not move, whether it was empty
        // or set.
        const auto voor = o.instellingen->Huidig()->LaatsteSchijfWaarschuwingUtc;
        App& app = o.Maak();
        app.Start();
        QCoreApplication::processEvents();
        EXPECT_EQ(o.vrijVragen, g.vragen);
        auto* w = o.host.Laatste<SchijfRuimteWaarschuwingDialogViewModel>();
        if (!g.verwachtMb) {
            EXPECT_EQ(w, nullptr);
            EXPECT_EQ(o.instellingen->Huidig()->LaatsteSchijfWaarschuwingUtc, voor);
            ASSERT_NE(o.hoofdvensterVm, nullptr) << "the steps go straight on to the main window";
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->VrijeMegabytes(), *g.verwachtMb);
        EXPECT_EQ(w->Schijf(), g.verwachtRoot);
        EXPECT_EQ(o.Venster(), "splash") << "the warning is shown over the splash";
        EXPECT_EQ(o.hoofdvensterVm, nullptr) << "the steps wait for the warning";
        // Closing the warning is what lets the waiting steps go on to the main window.
        w->sluit();
        o.pool.VoerUitEnLever(); // the date is written on the worker pool
        // The full moment is stored, not just the date. It is the fixture's clock, so the
        // comparison can be exact.
        EXPECT_EQ(o.instellingen->Huidig()->LaatsteSchijfWaarschuwingUtc, std::optional<DateTime>(nu));
        EXPECT_NE(o.hoofdvensterVm, nullptr);
        EXPECT_NE(o.Log().find("[WARN] App.SchijfStap: [Schijf] Weinig ruimte: " + std::to_string(*g.verwachtMb) +
                               " MB vrij op " + g.verwachtRoot),
                  std::string::npos);
    }
}

TEST(AppTest, ExitBackupOnlyWhenAskedForAndPruningOnlyAfterASuccessfulOne)
{
    struct Geval {
        std::string naam;
        bool aan;
        NepBackup::Gedrag gedrag;
        int backups, opgeruimd;
        std::string logregel;
    };
    const Geval gevallen[] = {
        {"off: nothing", false, NepBackup::Gedrag::Gewoon, 0, 0, ""},
        {"on: backup then pruning", true, NepBackup::Gedrag::Gewoon, 1, 1, ""},
        {"beyond the time limit", true, NepBackup::Gedrag::WachtOpStop, 0, 0,
         "[WARN] App.MaakAfsluitBackup: Afsluitbackup geannuleerd door tijdslimiet"},
        {"failing", true, NepBackup::Gedrag::Faalt, 0, 0, "[ERROR] App.MaakAfsluitBackup: Afsluitbackup mislukt"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opstelling o;
        o.instellingen->WerkBij([&](AppSettings& s) {
            BackupInstellingen b;
            b.BackupBijAfsluiten = g.aan;
            s.Backup = b;
        });
        o.backup->Soort = g.gedrag;
        App& app = o.Maak();
        // The start must have reached the main window's steps, because before them no exit backup
        // is made at all.
        app.Start();
        QCoreApplication::processEvents();
        app.BijAfsluiten();
        // True in all four cases, also when the backup was off, cancelled or failed: it says that
        // the waiting is over, not that a backup exists.
        EXPECT_TRUE(app.WachtOpAfsluitBackup());
        EXPECT_EQ(o.backup->Backups.load(), g.backups);
        // Pruning after a failed backup would remove old copies with no new one in their place, so
        // this stays 0 in both failing cases.
        EXPECT_EQ(o.backup->Opgeruimd.load(), g.opgeruimd);
        // Skipped when no line is expected, since a search for an empty text succeeds on any log.
        if (!g.logregel.empty()) {
            EXPECT_NE(o.Log().find(g.logregel), std::string::npos) << o.Log();
        }
    }
}

// An automatic backup of an earlier run that was not made is told over the main window of
// the next start, once: which backup, when, and the system's reason; then it is cleared.
TEST(AppTest, AnAutomaticBackupThatFailedIsToldAtTheNextStartOnce)
{
    // The main window's services set Dutch, as the program's first start on this machine does.
    test::Taal nl("nl");
    // The message gives local time, so the zone is fixed here and does not depend on the machine.
    const test::MetTijdzone amsterdam("Europe/Amsterdam");
    struct Geval {
        const char* Naam;
        BackupReden Reden;
        int Code;
        std::string Tekst;
    };
    // 14 March 2025 08:15 UTC is 09:15 in Amsterdam (CET, UTC+1) and reads 14-03-2025 in Dutch.
    const Geval gevallen[] = {
        {"at exit, no permission", BackupReden::BijAfsluiten, EACCES,
         "De backup bij het afsluiten van 14-03-2025 09:15 is niet gemaakt: je mag in deze map niet schrijven. "
         "Controleer de backup-locatie onder Backup en herstel."},
        {"daily, disk full", BackupReden::Dagelijks, ENOSPC,
         "De dagelijkse backup van 14-03-2025 09:15 is niet gemaakt: de schijf is vol. Controleer de "
         "backup-locatie onder Backup en herstel."},
        {"at exit, no system reason", BackupReden::BijAfsluiten, 0,
         "De backup bij het afsluiten van 14-03-2025 09:15 is niet gemaakt: het logbestand noemt de oorzaak. "
         "Controleer de backup-locatie onder Backup en herstel."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        Opstelling o;
        MisluktAutomatischeBackup m;
        m.Reden = g.Reden;
        m.TijdstipUtc = DateTime(2025, 3, 14, 8, 15, 0, DateTimeKind::Utc);
        m.Map = "/media/stick/backups";
        m.SysteemCode = g.Code;
        // Plays the earlier run: the failure is in the settings before the application is made.
        o.instellingen->MarkeerAutomatischeBackupMislukt(m);
        auto* melding = o.StartTotHoofdvenster();
        ASSERT_EQ(o.Venster(), "hoofdvenster");
        ASSERT_NE(melding, nullptr) << "nothing was told";
        EXPECT_EQ(melding->bericht().toStdString(), g.Tekst);
        // The mark is cleared through the worker pool, so the setting is checked after its work
        // has been run.
        o.pool.VoerUitEnLever();
        EXPECT_FALSE(o.instellingen->Huidig()->Backup->MisluktAutomatisch) << "told once: cleared";
        // The settings file says so too: the next start tells nothing.
        AppSettingsService opnieuw(o.platform);
        EXPECT_FALSE(opnieuw.Huidig()->Backup->MisluktAutomatisch);
    }
}

// A log file that cannot be written is told over the main window once, with its path and
// the system's reason: every failure message of the session points to it. A log that opened
// tells nothing.
TEST(AppTest, ALogFileThatCannotBeWrittenIsToldAtStartOnce)
{
    test::Taal nl("nl");
    for (const bool schrijfbaar : {false, true}) {
        SCOPED_TRACE(schrijfbaar ? "a log that opened" : "a file where the log's folder should be");
        Opstelling o;
        const std::string pad = o.map / (schrijfbaar ? "log/debug.log" : "blok/Sternwald/debug.log");
        // A plain file where a directory is needed: "blok/Sternwald" cannot be created below it,
        // whatever rights the test runs with.
        std::ofstream(o.map / "blok") << "geen map";
        // The fixture has already opened its own log. It is reset so that Init takes the new path,
        // and this has to come before Start, where the outcome is told.
        SternwaldLog::ZetTerugVoorToets();
        SternwaldLog::Init(pad);
        auto* melding = o.StartTotHoofdvenster();
        ASSERT_EQ(o.Venster(), "hoofdvenster");
        if (schrijfbaar) {
            // The streamed text is evaluated only when the check fails, so melding is not null by
            // then.
            EXPECT_EQ(melding, nullptr) << melding->bericht().toStdString();
            continue;
        }
        ASSERT_NE(melding, nullptr) << "nothing was told";
        EXPECT_EQ(melding->bericht().toStdString(),
                  "Het logbestand " + pad +
                      " kan niet worden geschreven: de map bestaat niet. Meldingen die naar het logbestand verwijzen, "
                      "vinden daar in deze sessie geen details.");
        EXPECT_EQ(o.host.Getoond.size(), 1u) << "told once";
    }
}

TEST(AppTest, NoExitBackupBeforeTheMainWindowSequenceBegan)
{
    // With a corrupt database the application stays at the repair window. Leaving then must not
    // back up that database, and the wait returns true at once with nothing to wait for.
    Opstelling o;
    o.status->Registreer(DatabaseStatus::Corrupt, nullptr, "vededuvezi.db");
    App& app = o.Maak();
    app.Start();
    app.BijAfsluiten();
    EXPECT_TRUE(app.WachtOpAfsluitBackup());
    EXPECT_EQ(o.backup->Backups.load(), 0);
}

TEST(AppTest, WindowTitleMarker)
{
    // The marker is joined with " - ", stands alone when the title is empty, and is not added
    // twice: "Kaart - X" marked with "X" stays as it is.
    const struct {
        const char *titel, *marker, *verwacht;
    } gevallen[] = {
        {"Kaart", "", "Kaart"}, {"Kaart", "X", "Kaart - X"}, {"", "X", "X"}, {"Kaart - X", "X", "Kaart - X"}};
    for (const auto& g : gevallen) EXPECT_EQ(App::Markeer(g.titel, g.marker), g.verwacht) << g.titel << g.marker;
    EXPECT_TRUE(App::VensterTitelMarker.empty());
}

// The program's event loop ends with a question open: the application closes its dialog host,
// so the question closes unanswered and no dialog opens after it. In a process of its own:
// Qt reports the end of the event loop (aboutToQuit) once per process.
int EindeMetOpenVraag()
{
    Opstelling o;
    testhulp::SluitbareDialogHost host(o.host);
    // Set before Maak, so that the application holds the closable host and can close it when the
    // loop ends.
    o.dialogHost = &host;
    o.Maak();
    bool gesloten = false;
    auto vraag = std::make_shared<BevestigDialogViewModel>(QStringLiteral("Doorgaan?"));
    host.Toon(vraag, [&] { gesloten = true; });
    // Queued now and run once exec is turning, so the loop starts and ends with the question still
    // open.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    bool later = false;
    // Shown after the end: its close callback still runs, so a caller waiting for an answer is not
    // left hanging, yet the dialog does not reach the inner host, whose list stays at one.
    host.Toon(std::make_shared<BevestigDialogViewModel>(QStringLiteral("Nog een?")), [&] { later = true; });
    const bool goed = gesloten && vraag->IsGesloten() && !vraag->Bevestigd() && host.Einde().stop_requested() &&
                      later && o.host.Getoond.size() == 1;
    // The parent sees just the exit code, so the values behind a failure are printed here.
    if (!goed)
        std::fprintf(stderr, "gesloten %d, einde %d, getoond %zu\n", gesloten, host.Einde().stop_requested(),
                     o.host.Getoond.size());
    return goed ? 0 : 1;
}

TEST(AppTest, TheOpenDialogsCloseUnansweredWhenTheEventLoopEnds)
{
    // In this style the child runs the test binary anew instead of going on from a fork, so it
    // gets a Qt whose event loop has not yet ended.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child ends without the destructors of a half-torn-down Qt.
    EXPECT_EXIT(std::_Exit(EindeMetOpenVraag()), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vdv
