// A small program that shows the dispositors screen of a real chart on the ephemeris (Placidus),
// for looking at the screen under Xvfb: 21 June 1990 in Amsterdam at 12:00 UT ("dag") or
// 23:00 UT ("nacht"), or 10 March 1985 at 08:00 UT in Stockholm ("stockholm").
//
//   vdv_dispositoren_proef [nl|en|de|fr] [picture.png] [tab] [width] [height] [chart] [row] [modern]
//
// The tab is 0 to 2; `row` selects a chain row (-1 none); `modern` 1 turns the modern rulers on.
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "desktop/dispositoren/DispositoriesViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

const QByteArray kVenster = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    DispositoriesView { id: scherm; anchors.fill: parent; vm: dispositorenVm }
}
)";

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    // The program's calculation and screen services, as it registers them.
    ServiceContainer diensten;
    testhulp::VoegProgrammaDienstenToe(diensten);
    const QStringList args = app.arguments();
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const int tab = args.size() > 3 ? args[3].toInt() : 0;
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;
    const QString soort = args.size() > 6 ? args[6] : QStringLiteral("dag");
    const int rij = args.size() > 7 ? args[7].toInt() : -1;
    const bool modern = args.size() > 8 && args[8] == QStringLiteral("1");

    Radix radix;
    if (soort == QStringLiteral("stockholm")) {
        radix.GeboorteTijdUtc = DateTimeOffset(1985, 3, 10, 8, 0, 0, TimeSpan::Zero());
        radix.Latitude = 59.33;
        radix.Longitude = 18.07;
    } else {
        radix.GeboorteTijdUtc =
            DateTimeOffset(1990, 6, 21, soort == QStringLiteral("nacht") ? 23 : 12, 0, 0, TimeSpan::Zero());
        radix.Latitude = 52.37;
        radix.Longitude = 4.90;
    }
    AppSettings s;
    ChartAssembler& assembler = *diensten.Geef<ChartAssembler>();
    const ChartBerekeningResultaat kaart = assembler.Build(radix, s, AspectConfiguratieBouwer::Bouw(s));

    DispositoriesViewModel::Argumenten a(kaart.Horizon);
    a.Naam = "Anna de Vries";
    a.Posities = kaart.ActievePosities;
    a.Huizen = kaart.Huizen;
    a.WielData = testhulp::WielDataVan(kaart);

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    DispositoriesViewModel vm(std::move(a), WerkPool::Gedeeld());
    vm.SetGebruikModerneHeersers(modern);
    engine.rootContext()->setContextProperty(QStringLiteral("dispositorenVm"), &vm);

    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (auto* tabs = venster->findChild<QObject*>(QStringLiteral("tabs"))) tabs->setProperty("currentIndex", tab);
    // The row is chosen once the chains are there.
    QTimer::singleShot(300, &vm, [&vm, rij] {
        if (rij >= 0) vm.SetGeselecteerdeDispositorIndex(rij);
    });
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
