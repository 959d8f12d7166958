// A small program that shows the shared form parts side by side (date picker with its month
// grid open, time field with a good and a wrong time, decimal box, expander, place search
// with two suggestions, education panel, symbol legend), for looking at them under Xvfb or
// as a picture.
//
//   vdv_form_proef [nl|en|de|fr] [picture.png] [donker] [paneel]
//
// With "paneel" it shows the chart settings panel on default display settings instead, its
// point and aspect lists open, in a window as tall as the panel.
//
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "desktop/kaart/ChartSettingsPanelViewModel.h"
#include "desktop/localization/StringsObject.h"
#include "desktop/stijl/Lettertypen.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

const char* const kVenster = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

ApplicationWindow {
    width: 900
    height: 640
    visible: true
    title: "Formulieronderdelen"
    ListModel {
        id: plaatsen
        ListElement { tekst: "Amsterdam, Noord-Holland"; land: "NL"; latitude: 52.37022; longitude: 4.89517 }
        ListElement { tekst: "Amstelveen, Noord-Holland"; land: "NL"; latitude: 52.30083; longitude: 4.86389 }
    }
    QtObject {
        id: educatie
        property string titel: "Wat laat een secundaire directie zien?"
        property bool isGeopend: true
        property var alineas: [{ tekst: "Dag voor een jaar", isKop: true },
            { tekst: "Elke dag na de geboorte staat voor een levensjaar. De posities van die dag vormen de kaart van dat jaar.", isKop: false }]
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 24
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 300
            spacing: 10
            Label { text: "DatumKiezer" }
            DatumKiezer { id: kiezer; Layout.fillWidth: true; datum: new Date(1990, 5, 21) }
            Label { text: "TijdVeld" }
            RowLayout {
                TijdVeld { tijd: "14:30" }
                TijdVeld { tijd: "25:10" }
            }
            Label { text: "DecimaalSpinBox" }
            DecimaalSpinBox { van: 0.30; tot: 0.55; stap: 0.01; decimalen: 2; waarde: 0.42; Layout.preferredWidth: 90 }
            Uitklapper {
                Layout.fillWidth: true
                titel: "Uitklapper"
                open: true
                Label { text: "Inhoud van de uitklapper" }
            }
            Item { Layout.preferredHeight: 260 }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 300
            spacing: 10
            PlaatsZoekVeld { Layout.fillWidth: true; zoekterm: "Ams"; suggesties: plaatsen; toonSuggesties: true }
            EducatiePaneel { rij: educatie; Layout.fillWidth: true }
            SymbolenLegendaPaneel {
                Layout.fillWidth: true
                open: true
                symbolen: [{ symbool: "\u2295", naam: "Domicilie", uitleg: "" },
                           { symbool: "\u2296", naam: "Val", uitleg: "" }]
            }
        }
    }
    Component.onCompleted: kiezer.kalender.open()
}
)";

const char* const kPaneel = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: 640
    height: 1500
    visible: true
    title: "ChartSettingsPanel"
    Row {
        anchors.fill: parent
        ChartSettingsPanel { id: a; vm: paneelVm; width: 300; height: parent.height }
        ChartSettingsPanel { id: b; vm: paneelVm; width: 300; height: parent.height }
    }
    Component.onCompleted: {
        const open = (p, namen, aan) => {
            for (const n of namen) {
                const s = zoek(p, n)
                if (s) s.open = aan
            }
        }
        open(b, ["sectieKleurenschema", "sectieLagen", "sectieMiniPanelen", "sectieOverig"], false)
        open(b, ["sectiePlaneten", "sectieLijnachtig", "sectieMajeureAspecten", "sectieVasteSterren"], true)
    }
    function zoek(item, naam) {
        if (item.objectName === naam) return item
        const kinderen = item.children !== undefined ? item.children : []
        for (let i = 0; i < kinderen.length; ++i) {
            const r = zoek(kinderen[i], naam)
            if (r) return r
        }
        if (item.contentItem && item.contentItem !== item) {
            const r = zoek(item.contentItem, naam)
            if (r) return r
        }
        return null
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    QQuickStyle::setStyle(QStringLiteral("Universal"));
    QGuiApplication app(argc, argv);
    Lettertypen::Installeer();
    StringsObject::RegistreerVoorQml();
    const QStringList args = app.arguments();
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    if (args.contains(QStringLiteral("donker"))) {
        QPalette palet = QGuiApplication::palette();
        palet.setColor(QPalette::Window, QColor("#202020"));
        QGuiApplication::setPalette(palet);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const bool paneel = args.contains(QStringLiteral("paneel"));
    if (paneel) {
        auto* vm = new ChartSettingsPanelViewModel(
            std::make_shared<ChartDisplaySettings>(), false, false, {}, {}, {}, nullptr, std::nullopt,
            std::vector<VasteSterInstelling>{{"Algol", "Algol", true}, {"Spica", "Spica", false}}, &app);
        engine.rootContext()->setContextProperty(QStringLiteral("paneelVm"), vm);
    }
    engine.loadData(paneel ? kPaneel : kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) {
        const QString pad = args[2];
        QTimer::singleShot(800, &app, [venster, pad] {
            const bool ok = venster->grabWindow().save(pad);
            std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(pad));
            QCoreApplication::exit(ok ? 0 : 1);
        });
    }
    return app.exec();
}
