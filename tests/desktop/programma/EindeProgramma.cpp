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
// It writes on standard error "einde: zoekt" once the search has run for a while (and, for
// venster and menu, ends the program right after), or "einde: mislukt: <why>" when it could
// not get that far; the program then ends by itself. Its last line, "einde: weg", comes once
// main has returned and every static the run made is gone, just before the process ends
// (and before a leak sanitizer, when there is one, scans what is left).
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/Command.h"
#include "desktop/shell/Program.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

namespace vdv {
namespace {

using Klok = std::chrono::steady_clock;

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
        if (Klok::now() - begin_ > std::chrono::seconds(90))
            return Mislukt("niet op tijd, in stap " + std::to_string(stap_));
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
            // The screen, once it is there; the search started there unless it runs already.
            QObject* scherm = vm->currentView();
            if (scherm != nullptr && !Is(scherm, "ChartViewModel")) scherm_ = scherm;
            if (!bezig()) {
                // A screen may start its work a moment after the change (300 ms): it is given
                // a second and a half before the start is made again.
                if (!scherm_ || vm->isBezig() || Klok::now() - gestart_ < std::chrono::milliseconds(1500)) return;
                gestart_ = Klok::now();
                zoektocht_.Start(scherm_);
                if (!bezig()) return;
            }
            bezigSinds_ = Klok::now();
            stap_ = 4;
            return;
        }
        case 4:
            if (!bezig()) {
                // Done before its time came (a year of transits takes a moment): once more.
                if (++pogingen_ == 20) return Mislukt("de zoektocht was steeds al klaar");
                stap_ = 3;
                return;
            }
            if (Klok::now() - bezigSinds_ < std::chrono::milliseconds(60)) return;
            klok_.stop();
            Meld("zoekt");
            if (afsluiten_ == "venster")
                venster_->close();
            else if (afsluiten_ == "menu")
                vm->Commando("exitCommand")->execute({});
            return;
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
    Klok::time_point bezigSinds_;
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
    return vdv::Program::Main(argc, argv);
}
