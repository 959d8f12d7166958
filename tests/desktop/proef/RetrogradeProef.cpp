// A small program that shows the retrograde periods screen of a year on the real
// ephemeris, with times in Amsterdam, for looking at it under Xvfb.
//
//   vdv_retrograde_proef [nl|en|de|fr] [picture.png] [tab 0..3] [width] [height] [year]
//
// With a picture name the window is saved to it once the year is computed and drawn, and
// the program ends.
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/retrograde/RetrogradePeriodesViewModel.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

const QByteArray kVenster = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    visible: true
    title: scherm.vm.schermTitel
    RetrogradePeriodesView { id: scherm; anchors.fill: parent; vm: retrogradeVm }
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
    const QString pad = args.size() > 2 ? args[2] : QString();
    const int tab = args.size() > 3 ? args[3].toInt() : 0;
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    RetrogradePeriodesViewModel::Argumenten a;
    a.Ephemeris = diensten.Geef<IEphemerisService>();
    a.Zone = KaartTijdzone::VoorZone("Europe/Amsterdam", KaartTijdzoneBron::Tijdzones(), 4.9);
    a.OnClose = [] { std::printf("gesloten\n"); };
    RetrogradePeriodesViewModel vm(std::move(a), WerkPool::Gedeeld());
    if (args.size() > 6) vm.SetJaar(args[6].toInt());
    engine.rootContext()->setContextProperty(QStringLiteral("retrogradeVm"), &vm);
    auto object = testhulp::MaakVenster(engine, kVenster, QUrl(QStringLiteral("qrc:/proef/Retrograde.qml")), &vm);
    if (!object) return 1;
    QQuickWindow* venster = object.get();
    venster->resize(breedte, hoogte);
    if (QObject* tabs = venster->findChild<QObject*>(QStringLiteral("retrogradeTabs")))
        tabs->setProperty("currentIndex", tab);
    vm.Laad([venster, pad](std::exception_ptr) {
        testhulp::Meld("geladen");
        if (!pad.isEmpty()) testhulp::BewaarNaTekenen(venster, pad);
    });
    const int uit = app.exec();
    vm.Dispose();
    return uit;
}
