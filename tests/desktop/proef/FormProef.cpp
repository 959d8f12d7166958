// A small program that shows the shared form parts side by side (date picker with its month
// grid open, time field with a good and a wrong time, decimal box, expander, place search
// with two suggestions, education panel, symbol legend), for looking at them under Xvfb or
// as a picture.
//
//   vdv_form_proef [nl|en|de|fr] [picture.png] [donker] [paneel] [eind|begin]
//
// With "eind" or "begin" the date picker holds 31 December 9999 or 1 January of year 1, the
// ends of the years the program computes with.
//
// With "paneel" it shows the chart settings panel on default display settings instead, its
// point and aspect lists open, in a window as tall as the panel. With "wiel" or "wiel-planeet"
// it shows the wheel of 21 June 1990, 12:00 UTC in Amsterdam with the mirror-point rings on,
// the pointer on its first mirror point (or its first planet) so that its tooltip shows.
// With "dashboard" it shows that chart's dashboard page in preview, in the standard layout.
//
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "core/calculation/ElementAnalyse.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "core/settings/AppSettings.h"
#include "desktop/controls/ChartWheelControl.h"
#include "desktop/kaart/ChartSettingsPanelViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/ProefProgramma.h"
#include "localization/LocalizationService.h"
#include "rendering/GlyphLettertypen.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

// Links in the static QML plugin by its class name. Nothing in the C++ code refers to it
// otherwise, so without this line `import Vededuvezi` in the layouts below could not find the
// module's types.
Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

// The layout shown when no mode word is given. It reads the context property `grensJaar`, so that
// must be set before loading. Months count from 0 in JavaScript, so (1990, 5, 21) is 21 June. Year
// 1 goes through setFullYear because the Date constructor takes years 0 to 99 as 19xx: new Date(1,
// 0, 1) would be 1 January 1901. The calendar is opened only in onCompleted, when all parts exist.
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
            DatumKiezer {
                id: kiezer
                Layout.fillWidth: true
                datum: {
                    const d = new Date(1990, 5, 21)
                    if (grensJaar === 9999) { d.setFullYear(9999, 11, 31) }
                    if (grensJaar === 1) { d.setFullYear(1, 0, 1) }
                    return d
                }
            }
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

// Two views on one view model, side by side: `a` stays as it opens, while `b` gets its sections
// folded or opened once the window is complete. `zoek` searches depth first by objectName through
// the children, then through a contentItem if the item has one that is not itself. A name it can't
// find gives null and is skipped, so a renamed section stays as it was without an error.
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
        ChartSettingsPanelView { id: a; vm: paneelVm; width: 300; height: parent.height }
        ChartSettingsPanelView { id: b; vm: paneelVm; width: 300; height: parent.height }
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

// The objectName "wiel" is the key by which main finds the control again to move the pointer, so
// the two must stay equal. The three names on the right of the bindings are context properties
// that main sets before loading.
const char* const kWiel = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: 800
    height: 800
    visible: true
    title: "Horoscoopwiel"
    Horoscoopwiel {
        objectName: "wiel"
        anchors.fill: parent
        chartData: wielData
        settings: wielInstellingen
        omgeving: wielOmgeving
    }
}
)";

// The QtObject plays the part of the view model, with the chart parts taken from context
// properties and the rest fixed text that follows neither the language nor the chart. Its 14:00 is
// the chart's 12:00 UTC in Dutch summer time. In `vm: vm` the right side is the id, as ids are
// looked up before an item's own properties. The names after `dashboard.` and the layout keys must
// match the maps built in main; a wrong one gives undefined.
const char* const kDashboard = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: 1123
    height: 794
    visible: true
    title: "DashboardPreview"
    QtObject {
        id: vm
        property bool isEditModus: false
        property color dashboardAchtergrondKleur: "white"
        property var dashboardEffectiefRenderData: wielData
        property var dashboardRenderData: wielData
        property var dashboardWielInstellingen: wielInstellingen
        property var dashboardElementenInstellingen: wielInstellingen
        property var dashboardPosities: dashboard.posities
        property var dashboardHuizen: dashboard.huizen
        property var dashboardElementenData: dashboard.elementen
        property var dashboardModaliteitenData: dashboard.modaliteiten
        property var dashboardPolariteitenData: dashboard.polariteiten
        property string dashboardPersoonNaam: "Anna de Vries"
        property bool dashboardHeeftRadixLabel: true
        property string dashboardRadixLabel: "Radix"
        property string dashboardDatumTijd: "21 juni 1990 14:00"
        property string dashboardPlaatsnaam: "Amsterdam, Nederland"
        property string dashboardHuisSystemNaam: "Placidus"
        property color dashboardTekstKleur: "#202020"
        property color dashboardGrijsKleur: "#707070"
        property bool dashboardBedrijfsgegevensZichtbaar: true
        property string dashboardBedrijfsgegevensVoorbeeldTekst: "Astrologiepraktijk De Sterren · Amsterdam"
        property var dashboardWielLayout: dashboard.layouts["Wiel"]
        property var dashboardMetadataLayout: dashboard.layouts["Metadata"]
        property var dashboardAspectgridLayout: dashboard.layouts["Aspectgrid"]
        property var dashboardPlaneetverdelingLayout: dashboard.layouts["Planeetverdeling"]
        property var dashboardPlaneetpositiesLayout: dashboard.layouts["Planeetposities"]
        property var dashboardPolariteitenLayout: dashboard.layouts["Polariteiten"]
        property var dashboardElementenLayout: dashboard.layouts["Elementen"]
        property var dashboardModaliteitenLayout: dashboard.layouts["Modaliteiten"]
        property var dashboardBedrijfsgegevensLayout: dashboard.layouts["Bedrijfsgegevens"]
    }
    Rectangle { anchors.fill: parent; color: "#606060" }
    DashboardPreview { anchors.fill: parent; anchors.margins: 20; vm: vm; omgeving: wielOmgeving }
}
)";

// Calculates the chart afresh on each call and returns it as shared, read-only data, so the
// variants that carry it to QML share one object instead of copying the chart.
std::shared_ptr<const ChartRenderData> ProefKaart()
{
    AppSettings instellingen;
    // The mirror-point mode is the one departure from the default settings. The wheel's pointer
    // step needs mirror points to aim at and does nothing when the control has none.
    instellingen.Spiegelpunten = SpiegelpuntInstellingen{SpiegelpuntModus::KreeftSteenbok};
    return testhulp::WielDataVan(testhulp::BerekenKaart1990(instellingen));
}

} // namespace

// Prepares the context properties for the chosen mode, loads one layout and runs the event loop.
// The order matters: language and palette first, then the properties, then the layout, because its
// bindings are evaluated while it loads.
int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    const QStringList args = app.arguments();
    // The first word is always taken as the language, so a mode word has to come after it. Mode
    // words are found at any place, but a picture name counts only as the second word: `nl wiel`
    // shows the wheel without saving, `nl uit.png wiel` saves it.
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    if (args.contains(QStringLiteral("donker"))) {
        QPalette palet = QGuiApplication::palette();
        // Only the window colour changes; the other palette roles keep the values they had.
        palet.setColor(QPalette::Window, QColor("#202020"));
        QGuiApplication::setPalette(palet);
    }

    // Declared after `app`, so it is destroyed before it. The view model and the wheel
    // surroundings made below have the application as parent and so outlive the layout that is
    // bound to them.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // 9999 for "eind", otherwise 1 for "begin", otherwise 0, which leaves the picker on 21 June
    // 1990. With both words "eind" wins.
    engine.rootContext()->setContextProperty(QStringLiteral("grensJaar"), args.contains(QStringLiteral("eind")) ? 9999
                                                                          : args.contains(QStringLiteral("begin")) ? 1
                                                                                                                   : 0);
    const bool paneel = args.contains(QStringLiteral("paneel"));
    if (paneel) {
        auto* vm = new ChartSettingsPanelViewModel(
            std::make_shared<ChartDisplaySettings>(), false, false, {}, {}, {}, nullptr, std::nullopt,
            std::vector<VasteSterInstelling>{{"Algol", "Algol", true}, {"Spica", "Spica", false}}, &app);
        engine.rootContext()->setContextProperty(QStringLiteral("paneelVm"), vm);
    }
    // `contains` compares whole words, so "wiel-planeet" does not count as "wiel" and both have to
    // be asked for.
    const bool wiel = args.contains(QStringLiteral("wiel")) || args.contains(QStringLiteral("wiel-planeet"));
    if (wiel) {
        auto settings = std::make_shared<ChartDisplaySettings>(ChartDisplaySettings::Default().ShallowCopy());
        settings->Layers->ZetAntisciaRing(true);
        settings->Layers->ZetContraAntisciaRing(true);
        engine.rootContext()->setContextProperty(QStringLiteral("wielData"), QVariant::fromValue(ProefKaart()));
        // As the program does: the glyph fonts and the texts of the language.
        auto context = std::make_shared<WielContext>();
        context->Lettertypen = GlyphLettertypen::LaadIngebedde(NullSternwaldLogger::Instance());
        auto* omgeving = new WielOmgevingPerTaal(std::move(context), &app);
        // The surroundings are asked for once, for the language at this moment, which is why
        // SetLanguage has to come earlier.
        engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), omgeving->Huidig());
        // A QVariant keeps the exact type it is given, so the pointer is first turned into one to
        // const settings. The move leaves `settings` empty: changes to the layers belong above
        // this line.
        engine.rootContext()->setContextProperty(
            QStringLiteral("wielInstellingen"),
            QVariant::fromValue(std::shared_ptr<const ChartDisplaySettings>(std::move(settings))));
    }
    const bool dashboard = args.contains(QStringLiteral("dashboard"));
    if (dashboard) {
        // One calculation feeds the wheel, the tables and the counts, so they all show the same
        // chart.
        const auto kaart = ProefKaart();
        engine.rootContext()->setContextProperty(QStringLiteral("wielData"), QVariant::fromValue(kaart));
        engine.rootContext()->setContextProperty(
            QStringLiteral("wielInstellingen"),
            QVariant::fromValue(std::shared_ptr<const ChartDisplaySettings>(
                std::make_shared<ChartDisplaySettings>(ChartDisplaySettings::Default().ShallowCopy()))));
        auto context = std::make_shared<WielContext>();
        context->Lettertypen = GlyphLettertypen::LaadIngebedde(NullSternwaldLogger::Instance());
        auto* omgeving = new WielOmgevingPerTaal(std::move(context), &app);
        engine.rootContext()->setContextProperty(QStringLiteral("wielOmgeving"), omgeving->Huidig());
        // The same ten points go to all three counts below, so elements, modalities and polarities
        // are counted over one and the same set.
        const std::set<AstroPoint> planeten{
            AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
            AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
        const std::vector<PuntPositie> posities(kaart->Posities.begin(), kaart->Posities.end());
        // Each of the nine zones is dereferenced below without a test, so this relies on the
        // standard layout filling them all. The variants hold copies, so `d` need not outlive this
        // block.
        const DashboardZoneLayout d = DashboardLayoutRecept::Standaard();
        QVariantMap layouts{{"Metadata", QVariant::fromValue(*d.Metadata)},
                            {"Aspectgrid", QVariant::fromValue(*d.Aspectgrid)},
                            {"Wiel", QVariant::fromValue(*d.Wiel)},
                            {"Planeetverdeling", QVariant::fromValue(*d.Planeetverdeling)},
                            {"Planeetposities", QVariant::fromValue(*d.Planeetposities)},
                            {"Polariteiten", QVariant::fromValue(*d.Polariteiten)},
                            {"Elementen", QVariant::fromValue(*d.Elementen)},
                            {"Modaliteiten", QVariant::fromValue(*d.Modaliteiten)},
                            {"Bedrijfsgegevens", QVariant::fromValue(*d.Bedrijfsgegevens)}};
        // In QML this map becomes an object with a property for each key, which is how the layout
        // can write `dashboard.posities` and `dashboard.layouts["Wiel"]`.
        engine.rootContext()->setContextProperty(
            QStringLiteral("dashboard"),
            QVariantMap{{"layouts", layouts},
                        {"posities", QVariant::fromValue(PuntPositieLijst(kaart->Posities))},
                        {"huizen", QVariant::fromValue(HuisCuspLijst(kaart->Huizen))},
                        {"elementen", QVariant::fromValue(ElementAnalyse::TelElementen(posities, planeten))},
                        {"modaliteiten", QVariant::fromValue(ElementAnalyse::TelModaliteiten(posities, planeten))},
                        {"polariteiten", QVariant::fromValue(ElementAnalyse::TelPolariteiten(posities, planeten))}});
    }
    // One layout is loaded, even when several mode words are given: the panel goes before the
    // wheel, and the wheel before the dashboard.
    engine.loadData(paneel ? kPaneel : wiel ? kWiel : dashboard ? kDashboard : kVenster);
    // loadData returns no result. When a layout fails to load, the list of root objects stays
    // empty, and the program stops here instead of waiting in the event loop without a window.
    if (engine.rootObjects().isEmpty()) return 1;
    // The cast holds because each of the four layouts has an ApplicationWindow as its root; a new
    // layout must keep to that.
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    // The pointer step lies inside this test too, so without a picture name the pointer is not
    // moved.
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) {
        if (wiel) {
            // Once drawn, the pointer goes to the first mirror point or planet.
            const bool planeet = args.contains(QStringLiteral("wiel-planeet"));
            // A real pointer move: the window repeats the pointer's hover at every frame.
            QTimer::singleShot(400, &app, [venster, planeet] {
                // Runs from the event loop, after the enclosing block has ended, hence the
                // captures by value.
                auto* control = venster->findChild<ChartWheelControl*>(QStringLiteral("wiel"));
                if (!control) return;
                QPointF punt;
                // A hit list can be absent or empty. The pointer then stays where it is, and the
                // picture is still asked for, as that call stands outside this timer.
                if (planeet && control->PlaneetHits() && !control->PlaneetHits()->empty())
                    punt = QPointF(control->PlaneetHits()->front().X, control->PlaneetHits()->front().Y);
                else if (!planeet && control->SpiegelHits() && !control->SpiegelHits()->empty())
                    punt = QPointF(control->SpiegelHits()->front().X, control->SpiegelHits()->front().Y);
                else
                    return;
                // The hits are in the control's own coordinates, while the event below needs those
                // of the window. Here the wheel fills the window, but the conversion keeps the
                // point right if the layout gets a margin.
                const QPointF inVenster = control->mapToScene(punt);
                // A move without a button pressed counts as hovering, which is what brings up the
                // tooltip. The event goes to the window, which passes it on to the item under the
                // point.
                QMouseEvent beweging(QEvent::MouseMove, inVenster, inVenster, venster->mapToGlobal(inVenster),
                                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                // sendEvent delivers at once and does not take ownership, so the event can live on
                // the stack.
                QGuiApplication::sendEvent(venster, &beweging);
            });
        }
        testhulp::BewaarNaTekenen(venster, args[2]);
    }
    return app.exec();
}
