// A small program that shows the settings screen on settings in a temporary folder and the
// places database the build puts beside the program, for looking at it under Xvfb.
//
//   vdv_settings_proef [nl|en|de|fr] [picture.png] [width] [height] [scenario]
//
//   (none)     the form as it opens, at the top
//   onder      scrolled to the end: the default place and the buttons
//   siderisch  the sidereal zodiac chosen (ayanamsa and offset shown), Ophiuchus mode on
//   zoeken     "Utr" searched: the suggestions under the search box, scrolled to them
//   fout       a save that failed, scrolled to the message
//
// With a picture name the window is saved to it once it is drawn, and the program ends.
#include "desktop/instellingen/SettingsViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/ProefProgramma.h"
#include "infrastructure/places/GeoServiceRegistratie.h"
#include "localization/LocalizationService.h"
#include "services/settings/AppSettingsService.h"
#include "services/settings/InstellingenOpslaanFout.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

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
    SettingsView { id: scherm; anchors.fill: parent; vm: settingsVm }
}
)";

// The form's end in view (the ScrollView's Flickable moved to its bottom).
void ScrolNaarEinde(QQuickWindow* venster)
{
    auto* scroll = venster->findChild<QQuickItem*>(QStringLiteral("formulierScroll"));
    QObject* inhoud = scroll != nullptr ? scroll->property("contentItem").value<QObject*>() : nullptr;
    if (inhoud == nullptr) return;
    const double hoogte = inhoud->property("contentHeight").toDouble();
    const double zicht = inhoud->property("height").toDouble();
    inhoud->setProperty("contentY", std::max(0.0, hoogte - zicht));
}

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const QString pad = args.size() > 2 ? args[2] : QString();
    const int breedte = args.size() > 3 ? args[3].toInt() : 1280;
    const int hoogte = args.size() > 4 ? args[4].toInt() : 800;
    const QString scenario = args.size() > 5 ? args[5] : QString();

    test::TijdelijkeMap map;
    auto instellingen = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map.Pad()));
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/resources");
    auto geo = GeoServiceRegistratie::Maak(resources.toStdString(), GeoServiceRegistratie::VerwachteSha256());
    GeoServiceRegistratie::StartVoorladen(*geo);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    SettingsViewModel::Argumenten a;
    a.Instellingen = instellingen;
    a.Geo = geo;
    a.SlangendragerModus = scenario == QStringLiteral("siderisch");
    a.OnClose = [] { testhulp::Meld("gesloten"); };
    SettingsViewModel vm(std::move(a), WerkPool::Gedeeld());
    if (scenario == QStringLiteral("siderisch")) {
        vm.SetIsSiderisch(true);
        vm.SetAyanamsaIndex(3);
        vm.SetZodiacOffset(1.5);
    }
    engine.rootContext()->setContextProperty(QStringLiteral("settingsVm"), &vm);
    auto object = testhulp::MaakVenster(engine, kVenster, QUrl(QStringLiteral("qrc:/proef/Settings.qml")), &vm);
    if (!object) return 1;
    QQuickWindow* venster = object.get();
    venster->resize(breedte, hoogte);

    int wacht = 300;
    if (scenario == QStringLiteral("zoeken")) {
        vm.Plaats()->zoekCommand()->execute(QStringLiteral("Utr"));
        wacht = 2500;
    } else if (scenario == QStringLiteral("fout")) {
        // As the settings service fails when the folder refuses the temporary file.
        instellingen->ZetVoorSchrijfHaak([](const AppSettings&, std::stop_token) {
            throw InstellingenOpslaanFout(InstellingenOpslaanStap::NietAangemaakt,
                                          "Tijdelijk instellingenbestand kon niet worden aangemaakt",
                                          {"/home/anna/.config/Sternwald/instellingen.json.tmp"});
        });
        vm.OpslaanCommand()->execute();
        wacht = 1000;
    }
    QTimer::singleShot(wacht, &app, [venster, pad, scenario] {
        if (!scenario.isEmpty() && scenario != QStringLiteral("siderisch")) ScrolNaarEinde(venster);
        testhulp::Meld("klaar");
        if (!pad.isEmpty()) testhulp::BewaarNaTekenen(venster, pad);
    });
    const int uit = app.exec();
    vm.Dispose();
    return uit;
}
