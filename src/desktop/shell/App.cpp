/*
 * Leads the program from its first window to the main window and out again, as a chain of steps on
 * the user-interface thread. Start ends in a blocking notice, the repair window or the splash;
 * behind the splash come the disk check, the question from StadsLmtStap and the main window, each
 * step calling the next through a continuation. Work given to the worker pool reports back with a
 * queued call when the chain depends on it. As the program quits, a backup runs on its own thread,
 * and the destructor waits for it within a limit.
 */
#include "desktop/shell/App.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/IDialogHostEinde.h"
#include "desktop/dialogen/SchijfRuimteWaarschuwingDialogViewModel.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/OpslaanFoutTekst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/onderhoud/MisluktAutomatischeBackupMelding.h"
#include "desktop/onderhoud/StadsLmtVraag.h"
#include "desktop/shell/AccStart.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/shell/SplashWindow.h"
#include "desktop/shell/VensterFabriek.h"
#include "platform/log/SternwaldLog.h"
#include "platform/systeem/SchijfRuimteHelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vdv {

namespace {

using Klok = std::chrono::steady_clock;

// Rounds towards zero: 1999 microseconds give 1 ms.
long long Ms(Klok::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

// Runs `actie` when the window is about to close, before it is hidden: a handler that
// shows the next window there keeps the program from ending with its last window.
class SluitWachter final : public QObject {
public:
    // The window is the parent, so the filter lives exactly as long as the window it watches and
    // needs no other owner.
    SluitWachter(QWindow* venster, std::function<void()> actie) : QObject(venster), actie_(std::move(actie))
    {
        venster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Close && actie_) {
            // Taken out before it is called, so a second close event, even one raised by the
            // action itself, finds nothing left to run.
            auto actie = std::move(actie_);
            actie_ = nullptr;
            actie();
        }
        // The event is not swallowed: the window still closes after the action.
        return QObject::eventFilter(object, event);
    }

private:
    std::function<void()> actie_;
};

void BijSluiten(QWindow* venster, std::function<void()> actie)
{
    new SluitWachter(venster, std::move(actie));
}

void CentreerOpScherm(QWindow* venster)
{
    if (const QScreen* scherm = venster->screen()) {
        // A window larger than the screen keeps its top left corner on it.
        const QRect ruimte = scherm->availableGeometry();
        // On a 1920 by 1080 screen at the origin the centre is (959, 539), so a window of 800 by
        // 600 goes to (559, 239). A window 2000 wide would get x = -41 and is moved to 0.
        const QPoint midden = ruimte.center() - QPoint(venster->width() / 2, venster->height() / 2);
        venster->setPosition(std::max(midden.x(), ruimte.left()), std::max(midden.y(), ruimte.top()));
    }
}

} // namespace

App::App(QQmlEngine& engine, Diensten diensten, Opties opties, QObject* ouder)
    : QObject(ouder), engine_(engine), diensten_(std::move(diensten)), opties_(std::move(opties))
{
    // A function the caller left empty gets its default here, so the later steps call these
    // options without testing them.
    if (!opties_.VrijeRuimte)
        opties_.VrijeRuimte = [](const std::string& p) { return SchijfRuimteHelper::GetVrijeRuimte(p); };
    if (!opties_.Root) opties_.Root = [](const std::string& p) { return SchijfRuimteHelper::GetSchijfRoot(p); };
    if (!opties_.NuUtc) opties_.NuUtc = [] { return DateTime::UtcNow(); };
    if (!opties_.LogPad) opties_.LogPad = SternwaldLog::LogPad();
    if (opties_.Uitvoerder == nullptr) opties_.Uitvoerder = &WerkPool::Gedeeld();
    if (!opties_.Afsluiten) {
        opties_.Afsluiten = [] {
            // Queued because an exit asked for before the event loop runs has no effect; this way
            // it waits for the loop. It also lets the calling step finish first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        };
    }
    if (!opties_.Wacht) {
        opties_.Wacht = [this](std::chrono::milliseconds duur, std::function<void()> daarna) {
            // With this object as context, a wait still open when the App goes is dropped instead
            // of calling into it.
            QTimer::singleShot(duur, this, std::move(daarna));
        };
    }
    if (!opties_.GeefGeheugenTerug) {
        opties_.GeefGeheugenTerug = [] {
            // Qt's raster engine spread the splash's fills over its global pool, whose threads
            // would stay idle for half a minute, each with its stack and heap: they end now
            // when the pool has nothing to do (else it is left as it is, without waiting).
            QThreadPool::globalInstance()->waitForDone(0);
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        };
    }
    // A host passed in stays the caller's; a host made here is owned by eigenDialogHost_, and
    // dialogHost_ only points at either one.
    if (opties_.DialogHost != nullptr) {
        dialogHost_ = opties_.DialogHost;
    } else {
        eigenDialogHost_ = std::make_unique<QmlDialogHost>(engine_);
        dialogHost_ = eigenDialogHost_.get();
    }
    // The open dialogs close unanswered as the program ends, so no thread waits for them.
    if (auto* toepassing = QCoreApplication::instance())
        connect(toepassing, &QCoreApplication::aboutToQuit, this, [this] {
            // Closing at the end is an optional ability of a host; one without this interface is
            // left alone.
            if (auto* eindigt = dynamic_cast<IDialogHostEinde*>(dialogHost_)) eindigt->Sluit();
        });
}

App::~App()
{
    // The exit backup comes first: its thread is joined or let go here, before the members are
    // destroyed.
    WachtOpAfsluitBackup();
    DialogOwner::ZetHoofdvenster(nullptr);
}

void App::ZetToestand(Toestand t)
{
    // Setting the same state again gives no signal.
    if (toestand_ == t) return;
    toestand_ = t;
    emit toestandGewijzigd();
}

void App::ZetHoofdvenster(QWindow* venster)
{
    // Each window that takes over as the program's window passes here, so Activeer, the owner of
    // dialogs and the title marker stay on the same window.
    hoofdvenster_ = venster;
    DialogOwner::ZetHoofdvenster(venster);
    MarkeerVenstertitels(venster);
}

void App::VraagAfsluiten()
{
    ZetToestand(Toestand::Afgesloten);
    opties_.Afsluiten();
}

void App::Start(std::unique_ptr<QWindow> splash)
{
    // A splash shown already goes only once the window in its place is on screen (this
    // function's end), so the program never passes through a moment without a window.
    if (const auto tekst = AccStart::Blokkeertekst(diensten_.AccKeuze)) {
        ToonBlokkering(*tekst);
        return;
    }
    if (diensten_.Status->Status() != DatabaseStatus::Ok) {
        ToonHerstelVenster();
        return;
    }
    if (splash) {
        OpenHoofdvenster(ToonSplash(std::move(splash)));
        return;
    }
    OpenHoofdvenster(nullptr);
}

void App::ToonBlokkering(const std::string& tekst)
{
    meldingVm_ = std::make_shared<BerichtDialogViewModel>(QString::fromStdString(tekst));
    melding_.reset(VensterFabriek::Maak(engine_, meldingVm_->Layout(), meldingVm_.get()));
    // Without a window the user has nothing to close, so the program ends here rather than running
    // on unseen.
    if (!melding_) {
        VraagAfsluiten();
        return;
    }
    connect(meldingVm_.get(), &DialoogViewModel::gesloten, this, [this] {
        // Hidden rather than destroyed, because this runs inside a signal of the view model the
        // window still shows.
        if (melding_) melding_->hide();
        VraagAfsluiten();
    });
    ZetToestand(Toestand::Geblokkeerd);
    ZetHoofdvenster(melding_.get());
    CentreerOpScherm(melding_.get());
    melding_->show();
}

void App::ToonHerstelVenster()
{
    // The window that showed the last state goes first, while its view model lives.
    herstelVenster_.reset();
    herstelVm_ = diensten_.MaakHerstelViewModel(*dialogHost_);
    herstelVenster_.reset(
        VensterFabriek::Maak(engine_, QStringLiteral("onderhoud/DatabaseHerstelWindow.qml"), herstelVm_.get()));
    if (!herstelVenster_) {
        VraagAfsluiten();
        return;
    }
    // The choice closes the window; so does its close control (no choice: Geen).
    connect(herstelVm_.get(), &DatabaseHerstelViewModel::klaar, herstelVenster_.get(), &QWindow::close);
    // Both ways of closing arrive at HerstelGesloten, which reads the choice from the view model;
    // no choice is passed along here.
    BijSluiten(herstelVenster_.get(), [this] { HerstelGesloten(); });
    ZetToestand(Toestand::Herstel);
    ZetHoofdvenster(herstelVenster_.get());
    CentreerOpScherm(herstelVenster_.get());
    herstelVenster_->show();
    SternwaldLog::Info("[Opstart] Herstelvenster getoond: " + NaamOfGetal(diensten_.Status->Status()));
    herstelVm_->Laad();
}

void App::HerstelGesloten()
{
    const HerstelResultaat resultaat = herstelVm_ ? herstelVm_->Resultaat() : HerstelResultaat::Geen;
    // Just these two results go on with the start. Any other, including a window closed without a
    // choice, ends the program.
    if (resultaat != HerstelResultaat::HerstelGelukt && resultaat != HerstelResultaat::NieuweDatabase) {
        VraagAfsluiten();
        return;
    }
    try {
        // Shown before the repair window goes, so the program never runs without a window.
        QWindow* splash = ToonSplash(std::make_unique<SplashWindow>());
        // Becomes null if the splash is destroyed while the pool works; the answer below then ends
        // the program instead of using a dangling pointer.
        QPointer<QWindow> bewaakt(splash);
        // Copied here so that the pool thread does not read diensten_.
        auto herinitialiseer = diensten_.HerinitialiseerDatabase;
        opties_.Uitvoerder->Voer([this, bewaakt, herinitialiseer] {
            std::exception_ptr fout;
            try {
                if (herinitialiseer) herinitialiseer();
            } catch (...) {
                // The exception is carried to the user-interface thread, which logs it and
                // decides; it must not escape on the pool thread.
                fout = std::current_exception();
            }
            QMetaObject::invokeMethod(
                this,
                [this, bewaakt, fout] {
                    if (fout) {
                        SternwaldLog::Error("Database herinitialisatie na herstel mislukt", fout);
                        VraagAfsluiten();
                        return;
                    }
                    if (!bewaakt) {
                        VraagAfsluiten();
                    } else if (diensten_.Status->Status() == DatabaseStatus::Ok) {
                        OpenHoofdvenster(bewaakt.data());
                    } else {
                        // Still unusable: the user sees why and chooses again.
                        SternwaldLog::Warn("[Herstel] Database na herstel nog niet bruikbaar: " +
                                           NaamOfGetal(diensten_.Status->Status()));
                        // The repair window is shown before the splash is hidden, so one of the
                        // two is on screen throughout. A new choice there starts HerstelGesloten
                        // again with a new splash.
                        ToonHerstelVenster();
                        bewaakt->hide();
                    }
                },
                Qt::QueuedConnection);
        });
    } catch (...) {
        SternwaldLog::Error("Database herinitialisatie na herstel mislukt", std::current_exception());
        VraagAfsluiten();
    }
}

QWindow* App::ToonSplash(std::unique_ptr<QWindow> splash)
{
    // splash_ owns the window and callers get a plain pointer. A splash left from an earlier
    // repair round is destroyed by this assignment.
    splash_ = std::move(splash);
    // A splash that is on screen already keeps its place, so it does not jump.
    if (!splash_->isVisible()) CentreerOpScherm(splash_.get());
    ZetToestand(Toestand::Splash);
    ZetHoofdvenster(splash_.get());
    splash_->show();
    return splash_.get();
}

void App::OpenHoofdvenster(QWindow* splash)
{
    // Connected only on the way to the main window: a run that ends at the blocking notice or in
    // the repair window makes no exit backup. The flag keeps it to one connection.
    if (!afsluitHandlersGeregistreerd_) {
        afsluitHandlersGeregistreerd_ = true;
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &App::BijAfsluiten);
    }
    if (splash != nullptr) {
        // A splash passed in had its time on screen already, so the steps start without another
        // turn of the event loop.
        VoerSplashGatesUit(splash);
        return;
    }
    QWindow* nieuw = ToonSplash(std::make_unique<SplashWindow>());
    SternwaldLog::Info("[Opstart] Splash getoond na " + std::to_string(Ms(Klok::now() - opties_.ProcesStart)) + " ms");
    // The steps start once the splash is on screen (the next turn of the event loop).
    QTimer::singleShot(0, this, [this, bewaakt = QPointer<QWindow>(nieuw)] { VoerSplashGatesUit(bewaakt); });
}

void App::SplashMislukt(std::exception_ptr fout)
{
    SternwaldLog::Error("Splash startup mislukt", fout);
    VraagAfsluiten();
}

void App::VoerSplashGatesUit(QPointer<QWindow> splash)
{
    try {
        SchijfStap([this, splash] {
            StadsLmtStap([this, splash] {
                // This step can run much later, from a dialog's answer or a queued call, when the
                // outer try has long been left. It needs its own catch to reach SplashMislukt.
                try {
                    HoofdvensterStap(splash);
                } catch (...) {
                    SplashMislukt(std::current_exception());
                }
            });
        });
    } catch (...) {
        SplashMislukt(std::current_exception());
    }
}

void App::SchijfStap(std::function<void()> verder)
{
    const auto instellingen = diensten_.Instellingen->Huidig();
    const DateTime nu = opties_.NuUtc();
    // After a warning earlier today neither the disk is measured nor a dialog shown.
    if (SchijfControle::VandaagAlGewaarschuwd(instellingen->LaatsteSchijfWaarschuwingUtc, nu)) {
        verder();
        return;
    }
    const auto waarschuwing = SchijfControle::Bepaal(diensten_.Platform->GetDatabasePath(), *opties_.LogPad,
                                                     opties_.VrijeRuimte, opties_.Root);
    if (!waarschuwing) {
        verder();
        return;
    }
    SternwaldLog::Warn(SchijfControle::LogRegel(*waarschuwing, opties_.Root));
    auto dialoog = std::make_shared<SchijfRuimteWaarschuwingDialogViewModel>(waarschuwing->VrijeBytes,
                                                                             opties_.Root(waarschuwing->Pad));
    const auto getoond = Klok::now();
    // The moment of the check is kept, not that of the answer: a warning shown at 23:59 and
    // answered at 00:05 is stored as 23:59.
    dialogHost_->Toon(dialoog, [this, nu, getoond, verder = std::move(verder)] {
        gebruikersWacht_ += Klok::now() - getoond; // the user's time is no start-up work
        // The date is written on the worker pool; the steps go on once it is written.
        auto dienst = diensten_.Instellingen;
        opties_.Uitvoerder->Voer([this, dienst, nu, verder] {
            std::string fout;
            try {
                dienst->WerkBij([nu](AppSettings& s) { s.LaatsteSchijfWaarschuwingUtc = nu; });
            } catch (...) {
                // A failed write costs only a log line and the start goes on. The old date then
                // stays, so the warning can come back at the next start.
                fout = FoutBericht(std::current_exception());
            }
            QMetaObject::invokeMethod(
                this,
                [fout, verder] {
                    if (!fout.empty())
                        SternwaldLog::Warn("[Schijf] LaatsteSchijfWaarschuwingUtc opslaan mislukt: " + fout);
                    verder();
                },
                Qt::QueuedConnection);
        });
    });
}

void App::StadsLmtStap(std::function<void()> verder)
{
    // Without a maker there is no question and the chain goes straight on.
    if (!diensten_.MaakStadsLmtVraag) return verder();
    try {
        stadsLmt_ = diensten_.MaakStadsLmtVraag(*dialogHost_);
    } catch (...) {
        SternwaldLog::Error("[Tijdzone] Vraag over de middelbare tijd van de geboorteplaats niet gesteld",
                            std::current_exception());
        // Failing to make the question does not stop the start; verder is still whole here,
        // because it is moved only in the Start call below.
        return verder();
    }
    // The question is the user's time, the search and the backup before it are once only.
    const auto begin = Klok::now();
    // The object stays in stadsLmt_ while the question is open; a local owner would end with this
    // function.
    stadsLmt_->Start([this, begin, verder = std::move(verder)] {
        gebruikersWacht_ += Klok::now() - begin;
        // Gone once its last handler has returned.
        QTimer::singleShot(0, this, [this] { stadsLmt_.reset(); });
        verder();
    });
}

void App::HoofdvensterStap(QPointer<QWindow> splash)
{
    // Made before the window, which is built on it, and kept in a member because the window uses
    // it for as long as it lives.
    hoofdvensterVm_ = diensten_.MaakHoofdvensterViewModel();
    hoofdvensterVenster_.reset(
        VensterFabriek::Maak(engine_, QStringLiteral("hoofdvenster/MainWindow.qml"), hoofdvensterVm_.get()));
    // The catch around this step in VoerSplashGatesUit turns this into a logged failure and the
    // end of the program.
    if (!hoofdvensterVenster_) throw OngeldigeBewerkingFout("MainWindow niet geladen");
    BijSluiten(hoofdvensterVenster_.get(), [this] {
        if (hoofdvensterVm_) hoofdvensterVm_->Dispose();
    });

    // Both the initialisation and the minimum time must be over.
    auto wachtend = std::make_shared<int>(2);
    // Called once by the timer and once by the initialisation, in either order. With a minimum of
    // 1500 ms and an initialisation of 400 ms, the count goes to 1 at 400 and to 0 at 1500, and
    // then the window appears. The counter is a plain int, so both calls must come on the
    // user-interface thread.
    auto stap = [this, splash, wachtend] {
        if (--*wachtend == 0) ToonHoofdvenster(splash);
    };
    opties_.Wacht(opties_.SplashMinimum, stap);
    hoofdvensterVm_->Initialiseer([this, stap](std::exception_ptr fout) {
        initKlaar_ = Klok::now();
        // A failed initialisation is logged and still counts as done, so the main window opens all
        // the same.
        if (fout) SternwaldLog::Error("InitializeAsync mislukt", fout);
        stap();
    });
}

void App::ToonHoofdvenster(QPointer<QWindow> splash)
{
    try {
        if (const auto melding = AccStart::Kopiemelding(diensten_.AccKeuze)) {
            // Waits for the next turn of the event loop, when this function has already shown the
            // main window. The two notices below do the same.
            QTimer::singleShot(0, this, [this, tekst = *melding] {
                try {
                    dialogHost_->Toon(std::make_shared<BerichtDialogViewModel>(QString::fromStdString(tekst)), {});
                } catch (...) {
                    SternwaldLog::Warn("[Acc] melding over de databasekopie niet getoond: " +
                                       FoutBericht(std::current_exception()));
                }
            });
        }
        ToonMisluktAutomatischeBackup();
        ToonOnschrijfbaarLogboek();
        const auto eindeWachten = Klok::now();
        ZetHoofdvenster(hoofdvensterVenster_.get());
        // The start's temporary memory (the layouts' compilation, the splash, the first
        // charts' intermediate results) stays with the allocator unless it is handed back.
        auto terug = std::make_shared<QMetaObject::Connection>();
        *terug = QObject::connect(
            hoofdvensterVenster_.get(), &QQuickWindow::frameSwapped, this,
            [this, terug] {
                // A second frame may have queued its call before the first one disconnected; the
                // emptied connection tells that call to do nothing.
                if (!*terug) return;
                QObject::disconnect(*terug);
                *terug = {};
                // After the first frame the layouts are compiled and drawn, so their temporary
                // memory can be returned. The queued connection brings the call to this thread,
                // even when a render thread sends the signal.
                opties_.GeefGeheugenTerug();
            },
            Qt::QueuedConnection);
        // Shown before the splash closes, since closing the last visible window would end the
        // program.
        hoofdvensterVenster_->show();
        ZetToestand(Toestand::Actief);
        if (splash) splash->close();
        // Its logo and frame are of no more use.
        if (splash_ && splash_.get() == splash.data()) splash_.release()->deleteLater();
        // Leaves out the user's time and the rest of the splash minimum. Initialisation ready at
        // 2600 ms with 600 ms of user time gives 2000; if the wait ends at 3000 and the window
        // stands at 3040, 40 is added and 2040 is logged.
        const auto werk = Ms(initKlaar_ - opties_.ProcesStart - gebruikersWacht_) +
                          Ms(Klok::now() - std::max(initKlaar_, eindeWachten));
        SternwaldLog::Info("[Opstart] Hoofdvenster getoond: opstartwerk " + std::to_string(werk) + " ms (splash " +
                           std::to_string(opties_.SplashMinimum.count()) + " ms minimaal)");
    } catch (...) {
        SplashMislukt(std::current_exception());
    }
}

void App::ToonMisluktAutomatischeBackup()
{
    // An automatic backup of an earlier run that was not made had no one to tell: the first
    // window of this run says so, once.
    if (!diensten_.Instellingen) return;
    const auto b = diensten_.Instellingen->Huidig()->Backup;
    if (!b || !b->MisluktAutomatisch) return;
    // Copied, because the notice runs in a later turn of the event loop and must not depend on the
    // settings read now.
    const MisluktAutomatischeBackup mislukt = *b->MisluktAutomatisch;
    QTimer::singleShot(0, this, [this, mislukt] {
        try {
            const auto tekst = MisluktAutomatischeBackupMelding::Tekst(mislukt, LocalizedViewModel::Teksten());
            SternwaldLog::Info("[Backup] Mislukte automatische backup gemeld (" + NaamOfGetal(mislukt.Reden) + ", " +
                               mislukt.Map + ")");
            dialogHost_->Toon(std::make_shared<BerichtDialogViewModel>(QString::fromStdString(tekst)), {});
            auto instellingen = diensten_.Instellingen;
            // Comes after Toon: if showing the notice throws, the record stays and a later start
            // can still tell the user. The pool task holds the settings service itself, not this
            // object.
            opties_.Uitvoerder->Voer([instellingen, tijdstip = mislukt.TijdstipUtc] {
                try {
                    instellingen->WisMisluktAutomatischeBackup(tijdstip);
                } catch (...) {
                    SternwaldLog::Warn("[Backup] Melding van de mislukte backup niet gewist: " +
                                       FoutBericht(std::current_exception()));
                }
            });
        } catch (...) {
            SternwaldLog::Warn("[Backup] Melding van de mislukte backup niet getoond: " +
                               FoutBericht(std::current_exception()));
        }
    });
}

void App::ToonOnschrijfbaarLogboek()
{
    std::optional<int> reden;
    std::string pad;
    try {
        reden = SternwaldLog::Instance().SchrijfFout();
        pad = SternwaldLog::Instance().LogPad();
    } catch (...) {
        return; // no log at all: nothing was promised
    }
    // No value means the log reported no write error, so there is nothing to tell.
    if (!reden) return;
    QTimer::singleShot(0, this, [this, code = *reden, pad] {
        try {
            const IAppStrings& t = LocalizedViewModel::Teksten();
            const std::string tekst =
                FormatteerTekst(t.LogboekNietSchrijfbaarMelding(), pad, OpslaanFoutTekst::Reden(code, t));
            dialogHost_->Toon(std::make_shared<BerichtDialogViewModel>(QString::fromStdString(tekst)), {});
        } catch (...) {
            // The log is what is missing: stderr is the one place left to say it.
            std::fprintf(stderr, "Het logbestand is niet schrijfbaar; de melding daarover kon niet worden getoond.\n");
        }
    });
}

void App::Activeer()
{
    QWindow* venster = hoofdvenster_.data();
    SternwaldLog::Info("[Opstart] Tweede start: " +
                       std::string(venster != nullptr ? "venster naar voren" : "geen venster"));
    // The window pointer is guarded and is null once the window has been destroyed; the request is
    // then only logged.
    if (venster == nullptr) return;
    // A plain show would leave a minimised window minimised, so that case is restored explicitly.
    if (venster->windowState() & Qt::WindowMinimized)
        venster->showNormal();
    else
        venster->show();
    venster->raise();
    venster->requestActivate();
}

void App::MarkeerVenstertitels(QWindow* venster)
{
    if (VensterTitelMarker.empty() || venster == nullptr) return;
    const auto pas = [venster] {
        const QString nieuw = QString::fromStdString(Markeer(venster->title().toStdString(), VensterTitelMarker));
        // Setting the title raises windowTitleChanged, which runs this again. By then the marker
        // is in the title, Markeer returns it unchanged and the repetition stops.
        if (nieuw != venster->title()) venster->setTitle(nieuw);
    };
    pas();
    connect(venster, &QWindow::windowTitleChanged, venster, pas, Qt::UniqueConnection);
}

std::string App::Markeer(std::string_view titel, std::string_view marker)
{
    // With marker "Test", "Wheel" becomes "Wheel - Test", an empty title becomes "Test", and
    // "Wheel - Test" stays as it is, so marking twice does no harm.
    if (marker.empty() || titel.find(marker) != std::string_view::npos) return std::string(titel);
    if (titel.empty()) return std::string(marker);
    return std::string(titel) + " - " + std::string(marker);
}

void App::BijAfsluiten()
{
    // Runs once: a second call would replace the thread object while its backup may still be
    // going.
    if (!afsluitHandlersGeregistreerd_ || afsluitBackupGestart_) return;
    afsluitBackupGestart_ = true;
    // The thread gets its own shares of the services and the flag and no pointer to this object,
    // because WachtOpAfsluitBackup may let it outlive the App.
    auto instellingen = diensten_.Instellingen;
    auto backup = diensten_.Backup;
    auto klaar = std::make_shared<std::atomic<bool>>(false);
    afsluitBackupKlaar_ = klaar;
    const auto limiet = opties_.AfsluitLimiet;
    afsluitBackup_ = std::jthread([instellingen, backup, klaar, limiet](std::stop_token ct) {
        // The time limit: a stop requested by a timer thread of our own.
        std::stop_source tijd;
        std::mutex m;
        std::condition_variable_any cv;
        std::jthread wekker([&](std::stop_token klok) {
            std::unique_lock slot(m);
            // The condition is never true, so the wait ends by the time limit or by a stop
            // request. Only the first cancels the backup; a stop means the backup was ready
            // sooner.
            cv.wait_for(slot, klok, limiet, [] { return false; });
            if (!klok.stop_requested()) tijd.request_stop();
        });
        // A stop asked from outside goes into the same source as the time limit, so the backup has
        // one token to watch.
        std::stop_callback doorgeven(ct, [&tijd] { tijd.request_stop(); });
        try {
            if (instellingen && backup) MaakAfsluitBackup(*instellingen, *backup, tijd.get_token());
        } catch (...) {
            SternwaldLog::Error("Afsluitbackup mislukt", std::current_exception());
        }
        wekker.request_stop();
        // Set after a failure as well, since the catch above keeps the exception inside; the
        // waiting side then need not sit out its limit.
        klaar->store(true);
    });
}

bool App::WachtOpAfsluitBackup()
{
    // No thread means no backup was started, which counts as finished.
    if (!afsluitBackup_.joinable()) return true;
    // The two extra seconds give a backup cancelled at the limit time to stop: with a limit of 10
    // seconds the wait lasts at most about 12.
    const auto einde = Klok::now() + opties_.AfsluitLimiet + std::chrono::seconds(2);
    // A join cannot be given a time limit, so the flag is polled every 10 ms.
    while (!afsluitBackupKlaar_->load() && Klok::now() < einde)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!afsluitBackupKlaar_->load()) {
        // Asked before the detach, because a detached jthread object no longer has a stop state to
        // signal.
        afsluitBackup_.request_stop();
        SternwaldLog::Warn("Afsluitbackup niet voltooid binnen tijdslimiet");
        afsluitBackup_.detach();
        return false;
    }
    afsluitBackup_.join();
    return true;
}

void App::MaakAfsluitBackup(AppSettingsService& instellingen, IBackupService& backup, std::stop_token ct)
{
    try {
        // Settings without a backup section follow the defaults of BackupInstellingen.
        if (!instellingen.Huidig()->Backup.value_or(BackupInstellingen{}).BackupBijAfsluiten) return;
        backup.MaakBackup(BackupReden::BijAfsluiten, ct);
        // Reached only when the new backup was made: an exception from MaakBackup skips the
        // clean-up, so a failed or cancelled backup does not lead to it.
        backup.Opruimen(ct);
    } catch (const GeannuleerdFout&) {
        SternwaldLog::Warn("Afsluitbackup geannuleerd door tijdslimiet");
    } catch (...) {
        SternwaldLog::Error("Afsluitbackup mislukt", std::current_exception());
    }
}

} // namespace vdv
