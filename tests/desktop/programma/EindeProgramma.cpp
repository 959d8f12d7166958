// The program itself (Program::Main, as main.cpp runs it), with a hand on its main window
// that opens a chart, starts one of the long searches and, while it runs, ends the program
// the way a user does. The test that starts it (ProgrammaEindeTest) watches the process end.
//
//   VDV_ZOEKTOCHT  lunaar | solaar | transits | levenslijn | wereldcycli | cyclocartografie
//   VDV_AFSLUITEN  venster (the window's close control) | menu (File → Exit) | signaal (SIGTERM,
//                  sent by the test)
//
//   VDV_KAART_ID   the stored chart it opens
//   VDV_NOTITIE    when set, the title of a note it first adds to that chart on its notes
//                  screen (a change of the database, so the exit backup writes its copy)
//
// The search lasts until the program ends, however fast the machine: the program computes
// through an ephemeris service of the hand's (VasthoudendeEfemeride) that, from the moment the
// hand starts the search, holds every call that can be stopped until it is stopped, by the end
// of the program or by a newer run of the same screen. A quit that does not stop the running
// search therefore never ends the program.
//
// It writes on standard error "einde: zoekt" once the search has been held for a moment (and,
// for venster and menu, ends the program right after), or "einde: mislukt: <why>" when it could
// not get that far; the program then ends by itself. Its last line, "einde: weg", comes once
// main has returned and every static the run made is gone, just before the process ends
// (and before a leak sanitizer, when there is one, scans what is left).
#include "composition/ServiceContainer.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/Command.h"
#include "desktop/shell/Program.h"
#include "support/OnderscheppendeEfemeride.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace vdv {
namespace {

using Klok = std::chrono::steady_clock;

// Once told to hold, every call that can be stopped waits until it is stopped and then goes on
// to the real service (which, stopped, ends it as it ends a stopped search).
class VasthoudendeEfemeride final : public test::OnderscheppendeEfemeride {
public:
    using OnderscheppendeEfemeride::OnderscheppendeEfemeride;

    void Houd() { houd_ = true; }
    // The calls held at this moment.
    int Vastgehouden() const { return vastgehouden_.load(); }

protected:
    void Voor(const char*, const std::stop_token& ct) override
    {
        if (!houd_ || !ct.stop_possible()) return;
        ++vastgehouden_;
        std::mutex slot;
        std::unique_lock vast(slot);
        std::condition_variable_any wacht;
        wacht.wait(vast, ct, [] { return false; });
        --vastgehouden_;
    }

private:
    std::atomic<bool> houd_ = false;
    std::atomic<int> vastgehouden_ = 0;
};

// The program's, once its services are registered (weak: the program's services go with it).
std::weak_ptr<VasthoudendeEfemeride> efemeride;

std::string Omgeving(const char* naam)
{
    const char* waarde = std::getenv(naam);
    return waarde != nullptr ? waarde : "";
}

void Meld(const std::string& regel)
{
    std::fprintf(stderr, "einde: %s\n", regel.c_str());
    std::fflush(stderr);
}

bool Vlag(QObject* o, const char* naam)
{
    return o != nullptr && o->property(naam).toBool();
}

void Voer(QObject* o, const char* commando)
{
    if (auto* c = o != nullptr ? o->property(commando).value<Command*>() : nullptr) c->execute({});
}

// One search: the menu command that opens its screen, what starts it there, and the flag
// that says it runs.
struct Zoektocht {
    const char* Commando;
    std::function<void(QObject*)> Start;
    const char* Bezig;
};

Zoektocht Kies(const std::string& naam)
{
    if (naam == "lunaar")
        return {"toonLunaarLocatieZoekerCommand", [](QObject* s) { Voer(s, "zoekBesteLunaarLocatiesCommand"); },
                "isBezig"};
    if (naam == "solaar")
        return {"toonSolaarLocatieZoekerCommand", [](QObject* s) { Voer(s, "zoekBesteLocatiesCommand"); }, "isBezig"};
    if (naam == "transits")
        return {"toonTransitiesCommand",
                [](QObject* s) {
                    s->setProperty("periode", QStringLiteral("Jaar"));
                    Voer(s, "transitAllesTonenCommand");
                    Voer(s, "berekenCommand");
                },
                "isBezig"};
    if (naam == "levenslijn")
        return {"toonLevenslijnCommand",
                [](QObject* s) {
                    // A long life with every block: a search of a few seconds.
                    s->setProperty("aantalJaren", 120);
                    for (const char* blok : {"toonProgNieuweEMaan", "toonProgVierkanten", "toonZonneReturns",
                                             "toonMaanReturns", "toonFirdaria"})
                        s->setProperty(blok, true);
                    if (!Vlag(s, "isBezig")) Voer(s, "berekenCommand");
                },
                "isBezig"};
    if (naam == "wereldcycli")
        return {"toonArchetypenZielsevolutieCommand",
                [](QObject* s) {
                    // Another reference date computes the world cycles anew.
                    static int dagen = 0;
                    s->setProperty("referentieDatum", QDate(2030, 1, 1).addDays(++dagen));
                },
                "isBezigZudozi"};
    if (naam == "cyclocartografie")
        return {"toonAstrocartografieCommand",
                [](QObject* s) {
                    s->setProperty("bronModus", 3); // the cyclocartography
                    s->setProperty("ccgSnelheidIndex", 3);
                    Voer(s, "startCcgCommand");
                },
                "ccgSpeelt"};
    return {};
}

// Steps taken on a timer of the event loop, each once its condition holds.
class Hand final : public QObject {
public:
    Hand() : QObject(QCoreApplication::instance())
    {
        zoektocht_ = Kies(Omgeving("VDV_ZOEKTOCHT"));
        afsluiten_ = Omgeving("VDV_AFSLUITEN");
        notitie_ = Omgeving("VDV_NOTITIE");
        klok_.setInterval(10);
        connect(&klok_, &QTimer::timeout, this, [this] { Stap(); });
        klok_.start();
        begin_ = Klok::now();
    }

private:
    MainWindowViewModel* Vm()
    {
        if (!venster_) {
            for (QWindow* w : QGuiApplication::topLevelWindows()) {
                auto* q = qobject_cast<QQuickWindow*>(w);
                if (q != nullptr && q->isVisible() &&
                    qobject_cast<MainWindowViewModel*>(q->property("vm").value<QObject*>()))
                    venster_ = q;
            }
        }
        return venster_ ? qobject_cast<MainWindowViewModel*>(venster_->property("vm").value<QObject*>()) : nullptr;
    }

    void Mislukt(const std::string& waarom)
    {
        klok_.stop();
        Meld("mislukt: " + waarom);
        QCoreApplication::exit(3);
    }

    void Stap()
    {
        if (Klok::now() - begin_ > std::chrono::seconds(90)) {
            const auto vast = efemeride.lock();
            return Mislukt("niet op tijd, in stap " + std::to_string(stap_) +
                           " (vastgehouden: " + std::to_string(vast ? vast->Vastgehouden() : -1) + ")");
        }
        if (zoektocht_.Commando == nullptr) return Mislukt("onbekende zoektocht");
        MainWindowViewModel* vm = Vm();
        if (vm == nullptr) return;
        // A screen that computes as it opens does so behind the window's busy mark.
        const auto bezig = [&] { return (stap_ >= 3 && vm->isBezig()) || Vlag(scherm_, zoektocht_.Bezig); };
        if (stap_ < 3 && vm->isBezig()) return;
        switch (stap_) {
        case 0: {
            // The chart the test stored (VDV_KAART_ID).
            stap_ = 1;
            vm->OpenKaartOpId(std::atoi(Omgeving("VDV_KAART_ID").c_str()), [this](bool getoond) {
                if (getoond)
                    stap_ = notitie_.empty() ? 2 : 10;
                else
                    Mislukt("de kaart is niet geopend");
            });
            return;
        }
        case 2:
            if (!vm->hasActiveChart()) return;
            if (Command* c = vm->Commando(zoektocht_.Commando); c != nullptr && c->canExecute()) {
                stap_ = 3;
                c->execute({});
            }
            return;
        case 3: {
            // The screen, once it is there; from now on its searches are held, and the search is
            // started there.
            QObject* scherm = vm->currentView();
            if (scherm != nullptr && !Is(scherm, "ChartViewModel")) scherm_ = scherm;
            const auto vast = efemeride.lock();
            if (!vast) return Mislukt("geen vasthoudende efemeride");
            // A screen may start its work a moment after the change (300 ms): it is given a
            // second and a half before the start is made again.
            if (!scherm_ || vm->isBezig() || Klok::now() - gestart_ < std::chrono::milliseconds(1500)) return;
            vast->Houd();
            gestart_ = Klok::now();
            zoektocht_.Start(scherm_);
            stap_ = 4;
            return;
        }
        case 4: {
            // Held: the search runs until the program ends it. A run the screen began before the
            // hold (the life line computes as it opens) may still end by itself: then the start
            // is made again.
            const auto vast = efemeride.lock();
            if (!vast) return Mislukt("geen vasthoudende efemeride");
            if (!bezig() || vast->Vastgehouden() == 0) {
                vastSinds_.reset();
                if (bezig() || Klok::now() - gestart_ < std::chrono::milliseconds(1500)) return;
                if (++pogingen_ == 20) return Mislukt("de zoektocht werd niet vastgehouden");
                stap_ = 3;
                return;
            }
            if (!vastSinds_) vastSinds_ = Klok::now();
            if (Klok::now() - *vastSinds_ < std::chrono::milliseconds(60)) return;
            klok_.stop();
            Meld("zoekt");
            if (afsluiten_ == "venster")
                venster_->close();
            else if (afsluiten_ == "menu")
                vm->Commando("exitCommand")->execute({});
            return;
        }
        case 10:
            // The note first: its screen, opened from the chart as the menu does.
            if (Command* c = vm->Commando("toonNotitiesCommand"); c != nullptr && c->canExecute()) {
                stap_ = 11;
                c->execute({});
            }
            return;
        case 11: {
            QObject* scherm = vm->currentView();
            if (!Is(scherm, "NotitiesViewModel")) return;
            scherm->setProperty("editorTitel", QString::fromStdString(notitie_));
            scherm->setProperty("editorTekst", QStringLiteral("Besproken bij het afsluiten."));
            auto* opslaan = scherm->property("opslaanCommand").value<Command*>();
            if (opslaan == nullptr || !opslaan->canExecute()) return Mislukt("de notitie kan niet worden opgeslagen");
            opslaan->execute({});
            stap_ = 12;
            return;
        }
        case 12: {
            // Stored once the screen lists it and its write is through; then back to the chart.
            QObject* scherm = vm->currentView();
            if (!Is(scherm, "NotitiesViewModel") || !Vlag(scherm, "heeftNotities") || Vlag(scherm, "isBezig")) return;
            Voer(scherm, "terugCommand");
            stap_ = 13;
            return;
        }
        case 13:
            if (Is(vm->currentView(), "ChartViewModel")) stap_ = 2;
            return;
        default:
            return;
        }
    }

    static bool Is(QObject* o, const char* klasse)
    {
        return o != nullptr && std::string(o->metaObject()->className()).find(klasse) != std::string::npos;
    }

    Zoektocht zoektocht_;
    std::string afsluiten_;
    std::string notitie_;
    QTimer klok_;
    QPointer<QQuickWindow> venster_;
    QPointer<QObject> scherm_;
    int stap_ = 0;
    int pogingen_ = 0;
    Klok::time_point begin_;
    std::optional<Klok::time_point> vastSinds_;
    Klok::time_point gestart_;
};

void BijStart()
{
    new Hand;
}

// Once the program has made its application object.
Q_COREAPP_STARTUP_FUNCTION(BijStart)

} // namespace
} // namespace vdv

int main(int argc, char* argv[])
{
    // Registered before anything the run makes: it runs after their destructors.
    std::atexit([] { vdv::Meld("weg"); });
    return vdv::Program::Main(argc, argv, [](vdv::ServiceContainer& diensten) {
        diensten.Omwikkel<vdv::IEphemerisService>([](std::shared_ptr<vdv::IEphemerisService> echt) {
            auto vast = std::make_shared<vdv::VasthoudendeEfemeride>(std::move(echt));
            vdv::efemeride = vast;
            return vast;
        });
    });
}
