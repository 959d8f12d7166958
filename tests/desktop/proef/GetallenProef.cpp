// A small program that shows one of the number screens (antiscia, decans, half sums,
// harmonics) of a real chart on the ephemeris (Placidus), for looking at it under Xvfb: 21
// June 1990 in Amsterdam at 12:00 UT ("dag"), or 10 March 1985 at 08:00 UT in Stockholm
// ("stockholm").
//
//   vdv_getallen_proef [nl|en|de|fr] [picture.png] [screen] [tab] [width] [height] [chart]
//
// The screen is "antiscia", "decanaten", "halfsommen" or "harmonics"; the tab its tab index.
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "desktop/getallen/AntiscionenViewModel.h"
#include "desktop/getallen/DecanatenViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/getallen/HarmonicsViewModel.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

QByteArray Venster(const QString& layout)
{
    return QByteArray(R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    )") + layout.toUtf8() +
           R"( { id: scherm; anchors.fill: parent; vm: getallenVm }
}
)";
}

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    // The program's calculation and screen services, as it registers them.
    ServiceContainer diensten;
    testhulp::VoegProgrammaDienstenToe(diensten);
    const QStringList args = app.arguments();
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const QString soort = args.size() > 3 ? args[3] : QStringLiteral("antiscia");
    const int tab = args.size() > 4 ? args[4].toInt() : 0;
    const int breedte = args.size() > 5 ? args[5].toInt() : 1280;
    const int hoogte = args.size() > 6 ? args[6].toInt() : 800;
    const QString kaartSoort = args.size() > 7 ? args[7] : QStringLiteral("dag");

    Radix radix;
    if (kaartSoort == QStringLiteral("stockholm")) {
        radix.GeboorteTijdUtc = DateTimeOffset(1985, 3, 10, 8, 0, 0, TimeSpan::Zero());
        radix.Latitude = 59.33;
        radix.Longitude = 18.07;
    } else {
        radix.GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        radix.Latitude = 52.37;
        radix.Longitude = 4.90;
    }
    const AppSettings s;
    auto aspecten = diensten.Geef<IAspectEngine>();
    ChartAssembler& assembler = *diensten.Geef<ChartAssembler>();
    const ChartBerekeningResultaat kaart = assembler.Build(radix, s, AspectConfiguratieBouwer::Bouw(s));
    const std::string naam = "Anna de Vries";

    std::unique_ptr<QObject> vm;
    QString layout;
    if (soort == QStringLiteral("decanaten")) {
        DecanatenViewModel::Argumenten a;
        a.Naam = naam;
        a.Posities = kaart.ActievePosities;
        a.WielData = testhulp::WielDataVan(kaart);
        vm = std::make_unique<DecanatenViewModel>(std::move(a));
        layout = QStringLiteral("DecanatenView");
    } else if (soort == QStringLiteral("halfsommen")) {
        HalfsommenViewModel::Argumenten a;
        a.Naam = naam;
        a.Posities = kaart.ActievePosities;
        a.ActievePunten = s.ActievePunten();
        a.WielData = testhulp::WielDataVan(kaart);
        vm = std::make_unique<HalfsommenViewModel>(std::move(a));
        layout = QStringLiteral("HalfsommenView");
    } else if (soort == QStringLiteral("harmonics")) {
        HarmonicsViewModel::Argumenten a;
        a.Naam = naam;
        a.Posities = kaart.ActievePosities;
        a.ActievePunten = s.ActievePunten();
        a.WielData = testhulp::WielDataVan(kaart);
        vm = std::make_unique<HarmonicsViewModel>(std::move(a));
        layout = QStringLiteral("HarmonicsView");
    } else {
        AntiscionenViewModel::Argumenten a;
        a.Naam = naam;
        a.Posities = kaart.ActievePosities;
        a.Verbindingen = aspecten->CalculateSpiegelpunten(kaart.ActievePosities.Vector(),
                                                          SpiegelpuntModus::KreeftSteenbok, 0.0, 0.0);
        a.WielData = testhulp::WielDataVan(kaart);
        vm = std::make_unique<AntiscionenViewModel>(std::move(a));
        layout = QStringLiteral("AntiscionenView");
    }

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);
    engine.rootContext()->setContextProperty(QStringLiteral("getallenVm"), vm.get());
    engine.loadData(Venster(layout));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (auto* tabs = venster->findChild<QObject*>(QStringLiteral("tabs"))) tabs->setProperty("currentIndex", tab);
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
