#pragma once

// The application object: everything between the moment Qt runs and the moment the main
// window is on screen, and the backup when the program exits.
//
// It shows exactly one of: the acceptance build's block notice, the database repair window
// (when the database cannot be used), or the splash with the start-up steps behind it (the
// daily low-disk check, the main window and its view model, at least SplashMinimum on
// screen), then the main window. The process entry may have shown the splash already, before
// the database was opened: the notice or the repair window then takes its place. The main
// window is shown before the splash closes, and a
// repair window that closes with a repair shows the new splash before it goes, so the
// program never passes through a moment without a window (it ends when its last window
// closes). A repair after which the database is still unusable shows the repair window
// again, for the new state. On the exit event it starts the exit backup on a thread of its own, bounded by
// AfsluitLimiet; the process entry waits for it (WachtOpAfsluitBackup) before it closes
// the log and releases the single-instance lock.
//
// Everything runs on the user-interface thread except the database re-initialisation after
// a repair, the settings write of the disk check and the exit backup.

#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseStatusService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/time/DateTime.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/shell/SchijfControle.h"
#include "infrastructure/database/AccDatabaseUitkomst.h"
#include "services/settings/AppSettingsService.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

class QQmlEngine;

namespace vdv {

class MainWindowViewModel;
class DatabaseHerstelViewModel;
class StadsLmtVraag;
class BerichtDialogViewModel;

class App : public QObject {
    Q_OBJECT
public:
    struct Diensten {
        std::shared_ptr<IDatabaseStatusService> Status;
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<IPlatformService> Platform;
        std::shared_ptr<IBackupService> Backup;
        std::function<std::unique_ptr<MainWindowViewModel>()> MaakHoofdvensterViewModel;
        // The repair window's view model, with the host of the dialogs over that window.
        std::function<std::unique_ptr<DatabaseHerstelViewModel>(IDialogHost&)> MaakHerstelViewModel;
        // Initialises the database again after a repair (blocking; it records the outcome
        // in the status service and never throws).
        std::function<void()> HerinitialiseerDatabase;
        // The acceptance build's choice; none in every other build.
        std::optional<AccDatabaseUitkomst> AccKeuze;
        // The question about the charts earlier builds computed with a zone city's mean time,
        // asked over the splash before the main window is built; none: not asked.
        std::function<std::unique_ptr<StadsLmtVraag>(IDialogHost&)> MaakStadsLmtVraag;
    };

    struct Opties {
        std::chrono::milliseconds SplashMinimum{2000};
        std::chrono::milliseconds AfsluitLimiet{15000};
        SchijfControle::VrijeRuimteFunctie VrijeRuimte; // default: SchijfRuimteHelper
        SchijfControle::RootFunctie Root;               // default: SchijfRuimteHelper
        std::function<DateTime()> NuUtc;                // default: DateTime::UtcNow
        std::optional<std::string> LogPad;              // default: SternwaldLog::LogPad()
        ITaakUitvoerder* Uitvoerder = nullptr;          // default: WerkPool::Gedeeld()
        IDialogHost* DialogHost = nullptr;              // default: the QML dialog host
        std::function<void()> Afsluiten;                // default: QCoreApplication::exit(0), posted
        // Runs the function once the time has passed; default: a single-shot timer.
        std::function<void(std::chrono::milliseconds, std::function<void()>)> Wacht;
        // Start of the process, for the start-up time in the log.
        std::chrono::steady_clock::time_point ProcesStart = std::chrono::steady_clock::now();
        // Run once the main window's first frame is on screen: the start is over, and what it
        // freed goes back to the system; default: the idle threads of Qt's global pool end
        // and the C library's malloc_trim.
        std::function<void()> GeefGeheugenTerug;
    };

    enum class Toestand { Gereed, Geblokkeerd, Herstel, Splash, Actief, Afgesloten };

    App(QQmlEngine& engine, Diensten diensten, Opties opties, QObject* ouder = nullptr);
    ~App() override;

    // The start decision, once Qt runs. `splash` is the splash the process entry has shown
    // already (none: the application object shows one when the start goes on to the main
    // window); it stays for the main window's steps, or goes once the notice or the repair
    // window is on screen.
    void Start(std::unique_ptr<QWindow> splash = nullptr);

    Toestand HuidigeToestand() const noexcept { return toestand_; }
    // The window that is the program's main window now (the notice, the repair window,
    // the splash or the main window).
    QWindow* Hoofdvenster() const { return hoofdvenster_.data(); }
    MainWindowViewModel* HoofdvensterViewModel() const { return hoofdvensterVm_.get(); }
    DatabaseHerstelViewModel* HerstelViewModel() const { return herstelVm_.get(); }
    IDialogHost& DialogHost() { return *dialogHost_; }

    // Brings the current main window to the front (a second start asked for it).
    void Activeer();

    // The exit event: starts the exit backup once (only after the main-window sequence
    // has begun). Connected to QCoreApplication::aboutToQuit.
    void BijAfsluiten();
    // Waits until a started exit backup has finished: at most AfsluitLimiet, then it is
    // cancelled and given a short while to stop. True when nothing is left running.
    bool WachtOpAfsluitBackup();

    // The exit backup itself: nothing when the settings do not ask for it; otherwise a
    // backup for the exit and, after a successful one, the pruning. Never throws.
    static void MaakAfsluitBackup(AppSettingsService& instellingen, IBackupService& backup, std::stop_token ct);

    // The title rule of a build with a marker: "Kaart" and "X" give "Kaart - X".
    static std::string Markeer(std::string_view titel, std::string_view marker);
    // The marker of this build's window titles: none.
    static constexpr std::string_view VensterTitelMarker = "";

signals:
    void toestandGewijzigd();

private:
    void ZetToestand(Toestand t);
    void ZetHoofdvenster(QWindow* venster);
    void VraagAfsluiten();
    void ToonBlokkering(const std::string& tekst);
    void ToonHerstelVenster();
    void HerstelGesloten();
    void OpenHoofdvenster(QWindow* splash);
    QWindow* ToonSplash(std::unique_ptr<QWindow> splash);
    void VoerSplashGatesUit(QPointer<QWindow> splash);
    void SchijfStap(std::function<void()> verder);
    void StadsLmtStap(std::function<void()> verder);
    void HoofdvensterStap(QPointer<QWindow> splash);
    // The message of an automatic backup of an earlier run that failed, over the new window.
    void ToonMisluktAutomatischeBackup();
    // Tells once that the log file could not be opened: every failure message points there.
    void ToonOnschrijfbaarLogboek();
    void ToonHoofdvenster(QPointer<QWindow> splash);
    void SplashMislukt(std::exception_ptr fout);
    void MarkeerVenstertitels(QWindow* venster);

    QQmlEngine& engine_;
    Diensten diensten_;
    Opties opties_;
    std::unique_ptr<IDialogHost> eigenDialogHost_;
    IDialogHost* dialogHost_ = nullptr;

    Toestand toestand_ = Toestand::Gereed;
    // The view models before the windows: a window goes first, while its view model lives.
    std::unique_ptr<MainWindowViewModel> hoofdvensterVm_;
    std::unique_ptr<DatabaseHerstelViewModel> herstelVm_;
    std::unique_ptr<StadsLmtVraag> stadsLmt_;
    std::shared_ptr<BerichtDialogViewModel> meldingVm_;
    QPointer<QWindow> hoofdvenster_;
    std::unique_ptr<QQuickWindow> melding_;
    std::unique_ptr<QQuickWindow> herstelVenster_;
    std::unique_ptr<QWindow> splash_;
    std::unique_ptr<QQuickWindow> hoofdvensterVenster_;

    bool afsluitHandlersGeregistreerd_ = false;
    bool afsluitBackupGestart_ = false;
    std::jthread afsluitBackup_;
    std::shared_ptr<std::atomic<bool>> afsluitBackupKlaar_;

    // Start-up time: until the splash steps began waiting for the minimum, and after it.
    std::chrono::steady_clock::time_point initKlaar_{};
    std::chrono::steady_clock::duration gebruikersWacht_{};
};

} // namespace vdv
