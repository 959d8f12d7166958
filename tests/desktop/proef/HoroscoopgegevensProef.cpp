// A small program that shows the chart data screen of a real chart on the ephemeris (Placidus),
// for looking at the screen under Xvfb: 21 June 1990 at 12:00 UT in Amsterdam ("amsterdam") or
// 10 March 1985 at 08:00 UT in Stockholm ("stockholm").
//
//   vdv_horoscoopgegevens_proef [nl|en|de|fr] [picture.png] [tab] [width] [height] [chart] [beginner]
//
// The tab is 0 to 4; `beginner` 1 shows the beginner's explanations with the first one open.
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/weergave/DispositorViewModel.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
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
    HoroscoopgegevensView { id: scherm; anchors.fill: parent; vm: gegevensVm }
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
    const QString soort = args.size() > 6 ? args[6] : QStringLiteral("amsterdam");
    const bool beginner = args.size() > 7 && args[7] == QStringLiteral("1");

    auto radix = std::make_shared<Radix>();
    radix->Label = "Geboortehoroscoop";
    if (soort == QStringLiteral("stockholm")) {
        radix->GeboorteTijdUtc =
            DateTimeOffset(1985, 3, 10, 8, 0, 0, TimeSpan::Zero()).ToOffset(TimeSpan::FromHours(1));
        radix->Latitude = 59.33;
        radix->Longitude = 18.07;
        radix->TijdzoneId = "Europe/Stockholm";
        radix->Plaatsnaam = "Stockholm, Zweden";
    } else {
        radix->GeboorteTijdUtc =
            DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero()).ToOffset(TimeSpan::FromHours(2));
        radix->Latitude = 52.37;
        radix->Longitude = 4.90;
        radix->TijdzoneId = "Europe/Amsterdam";
        radix->Plaatsnaam = "Amsterdam, Nederland";
    }
    AppSettings s;
    auto ephemeris = diensten.Geef<IEphemerisService>();
    ChartAssembler& assembler = *diensten.Geef<ChartAssembler>();
    const ChartBerekeningResultaat kaart = assembler.Build(*radix, s, AspectConfiguratieBouwer::Bouw(s));

    HoroscoopgegevensViewModel::Argumenten a;
    a.Invoer.Kaart = radix;
    a.Invoer.Posities = kaart.ActievePosities.Vector();
    a.Invoer.Asc = kaart.Asc;
    a.Invoer.Mc = kaart.Mc;
    a.Invoer.Ephemeris = ephemeris;
    a.Astronomie = KaartgegevensBerekening::Bereken(a.Invoer);
    a.Huizen = kaart.Huizen;
    a.Naam = "Anna de Vries";
    a.WielData = testhulp::WielDataVan(kaart);

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    HoroscoopgegevensViewModel vm(std::move(a));
    if (beginner) {
        vm.Educatie()->SetToonBeginner(true);
        vm.Educatie()->BeginnerItems()->Op<EducatieRij>(0)->SetIsGeopend(true);
    } else {
        vm.Educatie()->AstroloogItems()->Op<EducatieRij>(2)->SetIsGeopend(true);
    }
    vm.Statistiek()->setIncludeAscMc(tab == 3);
    engine.rootContext()->setContextProperty(QStringLiteral("gegevensVm"), &vm);

    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (auto* tabs = venster->findChild<QObject*>(QStringLiteral("tabs"))) tabs->setProperty("currentIndex", tab);
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
