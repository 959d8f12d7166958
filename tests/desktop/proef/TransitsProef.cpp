// A small program that opens the transits screen from the main window's menu command for a
// real natal chart (21 June 1990 12:00 in Amsterdam, the ephemeris files of the program,
// persons and charts in memory) and saves a picture of the window. For looking at the
// screen under Xvfb.
//
//   vdv_transits_proef <tab 0-4> <week|maand|kwartaal|jaar|aangepast> <nl|en|de|fr> <width> <height>
//                      <picture.png> [keuze] [transit<n>]
//
//   keuze       the choice of bodies open
//   transit<n>  aspect row n selected (its transit drawn around the wheel)
//   export      the transits export opened from the screen's export button, with the same
//               period, every list ticked; export=<file.pdf> also writes its document there
//   pagina<n>   the export's preview at page n
//   siderisch   the sidereal zodiac (Lahiri) in the settings
//
// VDV_PROEF_DATUM=<yyyy-mm-dd> sets the screen's date.
#include "desktop/export/TransitsExportViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <QDate>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <memory>
#include <string>

// A statically linked QML module has to be named like this, or its registration may be left out of
// the program and the QML import fails at run time.
Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

// Control runs through timers: opening the chart calls back, the callback opens the transits
// screen, and later timers act on what is then shown. The lambdas may refer to main's locals
// because the event loop ends before main returns.
int main(int argc, char** argv)
{
    // Six arguments are required, up to argv[6], the picture. The check comes before any argv
    // entry is read.
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s tab periode taal breedte hoogte uit.png [keuze] [transit<n>]\n", argv[0]);
        return 2;
    }
    testhulp::ProefApplicatie app(argc, argv);
    // Words after the picture, in any order; the list is empty when there are none and unknown
    // words have no effect.
    const QStringList extra = app.arguments().mid(7);
    // The second function gives the main window the shared pool as its executor, which is why the
    // steps below poll for results.
    testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); },
                                     [](MainWindowViewModel::Diensten& d) { d.Uitvoerder = &WerkPool::Gedeeld(); });
    LocalizationService::Instance().SetLanguage(argv[3]);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Set after the language is chosen and before the window's QML is loaded.
    engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"),
                                             o.Programma->Geef<WielOmgevingPerTaal>()->Huidig());
    // Declared after the engine and the surroundings, so the window is destroyed before both, and
    // the timers it owns go with it.
    std::unique_ptr<QQuickWindow> venster(
        VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), o.Vm.get()));
    if (!venster) return 1;
    venster->resize(std::stoi(argv[4]), std::stoi(argv[5]));
    venster->setPosition(0, 0);
    venster->show();

    // The zodiac is changed before the chart is opened.
    if (extra.contains(QStringLiteral("siderisch")))
        o.Kaarten.Instellingen->WerkBij([](AppSettings& s) {
            s.ZodiacSysteem = ZodiacSystem::Siderisch;
            s.Ayanamsa = Ayanamsa::Lahiri;
        });
    auto kaart = o.Kaarten.Kaart("Anna Jansen");
    // Noon at an offset of two hours is 10:00 UT.
    kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2));
    kaart->Label = "Radix";
    const int tab = std::stoi(argv[1]);
    const QString periode = QString::fromLatin1(argv[2]);
    o.Vm->NavigateToChart(kaart, false, [&](bool) {
        o.Vm->Commando("toonTransitiesCommand")->execute();
        QTimer::singleShot(300, venster.get(), [&] {
            auto* vm = qobject_cast<TransitiesViewModel*>(o.Navigatie->CurrentView().get());
            // Without the transits screen the extra words are skipped, but the picture timer still
            // saves the window and ends the program.
            if (vm == nullptr) {
                std::fprintf(stderr, "geen transitscherm\n");
                return;
            }
            vm->SetSelectedTabIndex(tab);
            // The first letter is made a capital: "maand" becomes "Maand".
            vm->SetPeriodeNaam(periode.left(1).toUpper() + periode.mid(1));
            // An unset or unreadable date is invalid and leaves the screen's own date.
            if (const QDate datum = QDate::fromString(qEnvironmentVariable("VDV_PROEF_DATUM"), Qt::ISODate);
                datum.isValid())
                vm->SetPeilDatumQt(datum);
            // The row is chosen once the period's rows are there (the period change recomputes).
            for (const QString& e : extra)
                if (e.startsWith(QStringLiteral("transit"))) {
                    auto* kies = new QTimer(venster.get());
                    QObject::connect(kies, &QTimer::timeout, venster.get(), [vm, kies, n = e.mid(7).toInt()] {
                        // Rows count from zero: "transit3" needs at least four rows. While there
                        // are too few, the timer keeps trying until the program ends.
                        if (vm->IsBezig() || vm->TransitiesLijst()->count() <= n) return;
                        vm->SetGeselecteerdeTransitIndex(n);
                        kies->stop();
                    });
                    kies->start(50);
                }
            for (const QString& e : extra)
                if (e.startsWith(QStringLiteral("export"))) {
                    auto* open = new QTimer(venster.get());
                    // vm, open and e are copied since they are gone once the enclosing function
                    // has returned; the rest belongs to main.
                    QObject::connect(open, &QTimer::timeout, venster.get(), [&, vm, open, e] {
                        if (vm->IsBezig()) return;
                        // Stopped first, so that no later tick opens the export again, even when
                        // the cast below gives null.
                        open->stop();
                        vm->OpenExportSchermCommand()->execute();
                        auto* ex = qobject_cast<TransitsExportViewModel*>(o.Navigatie->CurrentView().get());
                        if (ex == nullptr) return;
                        for (ExportSectieKeuze* rij : ex->Secties()) rij->SetGeselecteerd(true);
                        ex->SetPeriodeNaam(periode.left(1).toUpper() + periode.mid(1));
                        auto* klaar = new QTimer(venster.get());
                        QObject::connect(klaar, &QTimer::timeout, venster.get(), [&, ex, klaar, e] {
                            // Ready only when the preview is neither waiting nor busy and has a
                            // page.
                            if (ex->WachtOpVoorvertoning() || ex->IsVoorvertoningBezig() || !ex->HeeftPagina()) return;
                            klaar->stop();
                            for (const QString& p : extra)
                                if (p.startsWith(QStringLiteral("pagina")))
                                    for (int i = 1; i < p.mid(6).toInt(); ++i) ex->volgendePaginaCommand()->execute({});
                            if (e.startsWith(QStringLiteral("export="))) ex->ExporteerNaar(e.mid(7).toStdString());
                        });
                        klaar->start(50);
                    });
                    open->start(50);
                }
            if (extra.contains(QStringLiteral("keuze"))) {
                QTimer::singleShot(400, venster.get(), [&] {
                    auto* knop = venster->contentItem()->findChild<QQuickItem*>(QStringLiteral("lichamenKnop"));
                    if (knop == nullptr) return;
                    // The button's centre in scene coordinates, which also serve as the local
                    // position because the events go to the window itself.
                    const QPointF punt = knop->mapToScene(QPointF(knop->width() / 2, knop->height() / 2));
                    QMouseEvent neer(QEvent::MouseButtonPress, punt, punt, venster->mapToGlobal(punt), Qt::LeftButton,
                                     Qt::LeftButton, Qt::NoModifier);
                    // The release reports no buttons held, as the state after the event; the press
                    // reports the left one.
                    QMouseEvent op(QEvent::MouseButtonRelease, punt, punt, venster->mapToGlobal(punt), Qt::LeftButton,
                                   Qt::NoButton, Qt::NoModifier);
                    QGuiApplication::sendEvent(venster.get(), &neer);
                    QGuiApplication::sendEvent(venster.get(), &op);
                });
            }
        });
    });
    const QString uit = QString::fromLocal8Bit(argv[6]);
    // Milliseconds, counted from the start of the event loop and not from the moment the screen is
    // ready. A slow export or preview needs a longer wait; a value that is no number gives 0.
    const int wacht =
        qEnvironmentVariableIsSet("VDV_PROEF_WACHT") ? qEnvironmentVariableIntValue("VDV_PROEF_WACHT") : 4000;
    QTimer::singleShot(wacht, venster.get(), [&] {
        venster->grabWindow().save(uit);
        QGuiApplication::quit();
    });
    const int uitkomst = QGuiApplication::exec();
    // Called after the event loop has ended, while the window, engine and view models still exist.
    WerkPool::RondAf();
    return uitkomst;
}
