// A small program that opens the life-line screen from the main window's menu command for a
// real natal chart (21 March 1985 11:30 in Utrecht, or with "1950" 15 June 1950 16:20 in
// Amsterdam; the ephemeris files of the program, persons and charts in memory) and saves a
// picture of the window once the line is computed and drawn. For looking at the screen
// under Xvfb.
//
//   vdv_levenslijn_proef <nl|en|de|fr> <width> <height> <picture.png> [options]
//
//   1950        the chart of 1950
//   educatie    the explanations tab, with its first item open
//   alles       the progressed quarters, solar returns and firdaria switched on
//   maan        the lunar returns switched on too
//   ware        the true node
//   jaren<n>    the life line up to age n
//   donker      the dark palette
//   eerste      the picture as soon as the first rows are shown (before the search ends)
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

// The item of that name under `item` in the item tree (the content host's layouts are items
// of the window's tree, not all of them QObject children of its content item).
QQuickItem* ZoekItem(QQuickItem* item, const QString& naam)
{
    if (item == nullptr) return nullptr;
    if (item->objectName() == naam) return item;
    for (QQuickItem* kind : item->childItems())
        if (QQuickItem* gevonden = ZoekItem(kind, naam)) return gevonden;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s taal breedte hoogte uit.png [opties]\n", argv[0]);
        return 2;
    }
    testhulp::ProefApplicatie app(argc, argv);
    const QStringList extra = app.arguments().mid(5);
    testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); },
                                     [](MainWindowViewModel::Diensten& d) { d.Uitvoerder = &WerkPool::Gedeeld(); });
    LocalizationService::Instance().SetLanguage(argv[1]);
    if (extra.contains(QStringLiteral("donker"))) {
        // The system turning dark, as the program follows it.
        QPalette palet = QGuiApplication::palette();
        palet.setColor(QPalette::Window, QColor("#202020"));
        palet.setColor(QPalette::WindowText, QColor("#F0F0F0"));
        QGuiApplication::setPalette(palet);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"),
                                             o.Programma->Geef<WielOmgevingPerTaal>()->Huidig());
    std::unique_ptr<QQuickWindow> venster(
        VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), o.Vm.get()));
    if (!venster) return 1;
    venster->resize(std::stoi(argv[2]), std::stoi(argv[3]));
    venster->setPosition(0, 0);
    venster->show();

    const bool vijftig = extra.contains(QStringLiteral("1950"));
    auto kaart = o.Kaarten.Kaart(vijftig ? "Willem de Vries" : "Anna Jansen");
    kaart->GeboorteTijdUtc = vijftig ? DateTimeOffset(1950, 6, 15, 16, 20, 0, TimeSpan::FromHours(2))
                                     : DateTimeOffset(1985, 3, 21, 11, 30, 0, TimeSpan::FromHours(1));
    kaart->Latitude = vijftig ? 52.37 : 52.09;
    kaart->Longitude = vijftig ? 4.90 : 5.12;
    kaart->Plaatsnaam = vijftig ? "Amsterdam, Nederland" : "Utrecht, Nederland";
    kaart->Label = "Radix";
    const QString uit = QString::fromLocal8Bit(argv[4]);
    QElapsedTimer klok;
    bool bewaard = false;
    const auto bewaar = [&](const char* moment) {
        if (bewaard) return;
        bewaard = true;
        std::printf("%s na %lld ms\n", moment, static_cast<long long>(klok.elapsed()));
        if (extra.contains(QStringLiteral("educatie")))
            if (QQuickItem* tabs = ZoekItem(venster->contentItem(), QStringLiteral("levenslijnTabs")))
                tabs->setProperty("currentIndex", 1);
        testhulp::BewaarNaTekenen(venster.get(), uit);
    };
    o.Vm->NavigateToChart(kaart, false, [&](bool) {
        klok.start();
        o.Vm->Commando("toonLevenslijnCommand")->execute();
        auto* vm = qobject_cast<LevenslijnViewModel*>(o.Navigatie->CurrentView().get());
        if (vm == nullptr) {
            std::fprintf(stderr, "geen levenslijnscherm\n");
            QGuiApplication::quit();
            return;
        }
        for (const QString& e : extra)
            if (e.startsWith(QStringLiteral("jaren"))) vm->SetAantalJaren(e.mid(5).toInt());
        if (extra.contains(QStringLiteral("alles"))) {
            vm->SetToonProgVierkanten(true);
            vm->SetToonZonneReturns(true);
            vm->SetToonFirdaria(true);
        }
        if (extra.contains(QStringLiteral("maan"))) vm->SetToonMaanReturns(true);
        if (extra.contains(QStringLiteral("ware"))) vm->SetGebruikWareKnoop(true);
        if (extra.contains(QStringLiteral("educatie"))) {
            if (!vm->EducatieItems()->Items().empty())
                if (auto* eerste = qobject_cast<EducatieRij*>(vm->EducatieItems()->Items().front()))
                    eerste->SetIsGeopend(true);
        }
        if (extra.contains(QStringLiteral("eerste")))
            QObject::connect(vm, &LevenslijnViewModel::rijenChanged, venster.get(), [&, vm] {
                if (bewaard || !vm->IsBezig() || vm->Mijlpalen()->count() == 0) return;
                // The frame of the first rows, taken at once: the search goes on meanwhile.
                bewaard = true;
                QTimer::singleShot(0, venster.get(), [&, vm] {
                    const bool ok = venster->grabWindow().save(uit);
                    std::printf("eerste rijen na %lld ms (%d rijen, nog bezig: %s): %s\n",
                                static_cast<long long>(klok.elapsed()), vm->Mijlpalen()->count(),
                                vm->IsBezig() ? "ja" : "nee", ok ? "saved" : "niet bewaard");
                });
            });
        QObject::connect(vm, &LevenslijnViewModel::isBezigChanged, venster.get(), [&, vm] {
            if (vm->IsBezig()) return;
            if (bewaard) {
                std::printf("klaar na %lld ms\n", static_cast<long long>(klok.elapsed()));
                QTimer::singleShot(200, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
                return;
            }
            bewaar("klaar");
        });
    });
    const int uitkomst = QGuiApplication::exec();
    WerkPool::RondAf();
    return uitkomst;
}
