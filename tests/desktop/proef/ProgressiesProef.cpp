// A small program that shows the progressions screen of the 1990 chart (21 June 1990, 12:00
// UT, Amsterdam) on the real ephemeris, for looking at the screen under Xvfb.
//
//   vdv_progressies_proef [nl|en|de|fr] [picture.png] [method] [tab] [width] [height]
//
// The method is a member name ("Secundair", "Primair" ...), the tab 0 to 3; VDV_PROEF_UITLEG=<n>
// (b<n>: of the beginner) opens explanation n of the education tab. With a picture
// name the window is saved to it once it has been drawn, and the program ends.
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Progressies1990.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <cstdlib>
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
    ProgressiesView { id: scherm; anchors.fill: parent; vm: progressiesVm }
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
    const QString methode = args.size() > 3 ? args[3] : QStringLiteral("Secundair");
    const int tab = args.size() > 4 ? args[4].toInt() : 0;
    const int breedte = args.size() > 5 ? args[5].toInt() : 1280;
    const int hoogte = args.size() > 6 ? args[6].toInt() : 800;

    testhulp::KaartOmgeving omgeving;

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"),
                                             diensten.Geef<WielOmgevingPerTaal>()->Huidig());
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    ProgressiesViewModel::Argumenten a = testhulp::Progressies1990(omgeving, "Anna de Vries");
    a.OnClose = [] { std::printf("gesloten\n"); };
    a.ExporteerCsv = [](QString naam, QString, std::function<void(bool)> klaar) {
        std::printf("export %s\n", qPrintable(naam));
        klaar(true);
    };
    ProgressiesViewModel vm(std::move(a), WerkPool::Gedeeld());
    vm.SetProgressieTypeNaam(methode);
    vm.Laad();
    vm.SetGeselecteerdTabIndex(tab);
    vm.SetGeselecteerdeProgressieIndex(0);
    // VDV_PROEF_UITLEG=<n> opens explanation n of the astrologer's level, b<n> of the beginner's.
    if (const char* uitleg = std::getenv("VDV_PROEF_UITLEG")) {
        const bool beginner = uitleg[0] == 'b';
        const auto n = static_cast<std::size_t>(std::atoi(uitleg + (beginner ? 1 : 0)));
        EducatieNiveaus& niveaus = *vm.Educatie();
        niveaus.SetToonBeginner(beginner);
        ObjectLijst& lijst = beginner ? *niveaus.BeginnerItems() : *niveaus.AstroloogItems();
        if (n < lijst.Grootte()) lijst.Op<EducatieRij>(n)->SetIsGeopend(true);
    }
    engine.rootContext()->setContextProperty(QStringLiteral("progressiesVm"), &vm);

    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
