// A small program that shows the faces ring, the planetary-hours strip and the
// zodiacal-releasing timeline of a real chart (21 June 1990, 12:00 UT in Amsterdam, the
// classical faces, the planetary day of the birth and the releasing from the Lot of Spirit
// over 90 years), for looking at the three canvases under Xvfb.
//
//   vdv_vlakken_proef [nl|en|de|fr] [picture.png] [width] [height] [dark]
//
// With a picture name the window is saved to it once it has been drawn, and the program ends;
// "dark" shows the canvases on the dark theme's colours.
#include "core/calculation/PlanetaireUrenBerekening.h"
#include "desktop/controls/HeerschapWaarden.h"
#include "desktop/controls/ZRPerioden.h"
#include "desktop/kit/QtMoment.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/ProefProgramma.h"
#include "localization/LocalizationService.h"
#include "services/duiding/GezichtenTabel.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>
#include <vector>

// Makes the linker keep the statically linked QML plugin. Without this reference, "import
// Vededuvezi" in the window text could find no such module at run time. The macro declares the
// plugin's symbols, so it stays outside any namespace.
Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

// The bare names such as breedte, gezichten and zrPerioden are context properties that main sets.
// They are looked up by name at run time, so a rename on one side only still compiles and shows up
// as a QML ReferenceError. The ring takes the height the two strips leave: at 800 high, 800 - 24
// margins - 24 spacing - 90 - 110 = 552.
const QByteArray kVenster = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

ApplicationWindow {
    width: breedte
    height: hoogte
    visible: true
    color: donker ? "#202020" : "#FFFFFF"
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        GezichtenRingCanvas {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 320
            segmenten: gezichten
            voorgrond: donker ? "#E0E0E0" : "#37474F"
        }
        PlanetaryHoursCanvas {
            Layout.fillWidth: true
            Layout.preferredHeight: 90
            uren: planetaireUren
            referentieDatum: peilmoment
        }
        ZRTijdlijnCanvas {
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            perioden: zrPerioden
            referentieDatum: zrReferentie
            voorgrond: donker ? "#FFFFFF" : "#000000"
        }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    const QStringList args = app.arguments();
    // Arguments are positional and args[0] is the program name, so "dark" counts only as the
    // fifth, after a language, a picture, a width and a height.
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const QString pad = args.size() > 2 ? args[2] : QString();
    // The default applies only when the argument is absent; text that is not a number gives 0 from
    // toInt.
    const int breedte = args.size() > 3 ? args[3].toInt() : 1280;
    const int hoogte = args.size() > 4 ? args[4].toInt() : 800;
    const bool donker = args.size() > 5 && args[5] == QStringLiteral("dark");

    const AppSettings instellingen;
    const ChartBerekeningResultaat kaart = testhulp::BerekenKaart1990(instellingen);
    const DateTimeOffset geboorte(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    const GeoLocation amsterdam{52.37, 4.90, 0.0};

    EphemerisService efemeris("/usr/share/libswe/ephe");
    const auto dag = ChronocratorService::HaalPlanetaireDagMomenten(efemeris, geboorte, amsterdam);
    // The vector is shared and const, so the QVariant below holds another reference to the same
    // hours and uren stays usable for the report.
    const PlanetaireUrenPtr uren = std::make_shared<const std::vector<PlanetairUurSegment>>(
        PlanetaireUrenBerekening::BerekenUren(dag, amsterdam.Longitude));

    const double geest = ZodiacalReleasingService::BerekenLotLongitude(
        kaart.ActievePosities.Vector(), kaart.Huizen.Vector(), true, ZodiacalReleasingBron::LotVanGeest);
    const DateTime start = geboorte.UtcDateTime();
    // The span runs from 21 June 1990 to 21 June 2080, both 12:00 UTC, and starts from the lot
    // longitude computed just above.
    const ZRPeriodenPtr zr = std::make_shared<const std::vector<ZRPeriode>>(
        ZodiacalReleasingService().Bereken(start, start.AddYears(90), 2, false, geest));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlContext* context = engine.rootContext();
    // The context properties are set before loadData, because the bindings are first evaluated
    // during the load and would otherwise meet undefined names.
    context->setContextProperty(QStringLiteral("breedte"), breedte);
    context->setContextProperty(QStringLiteral("hoogte"), hoogte);
    context->setContextProperty(QStringLiteral("donker"), donker);
    context->setContextProperty(
        QStringLiteral("gezichten"),
        QVariant::fromValue(GezichtSegmentenPtr(std::make_shared<const std::vector<GezichtSegment>>(
            GezichtenTabel::AlleSegmenten(DecanatenSysteem::Klassiek)))));
    context->setContextProperty(QStringLiteral("planetaireUren"), QVariant::fromValue(uren));
    context->setContextProperty(QStringLiteral("peilmoment"), QtMoment(geboorte));
    context->setContextProperty(QStringLiteral("zrPerioden"), QVariant::fromValue(zr));
    // A fixed date inside the 90 years, not the clock, so the timeline's reference stays the same
    // on every run.
    context->setContextProperty(QStringLiteral("zrReferentie"),
                                QtMoment(DateTimeOffset(2026, 12, 28, 0, 0, 0, TimeSpan::Zero())));
    engine.loadData(kVenster);
    // loadData reports no result itself; a QML error leaves the list of root objects empty, and
    // the program ends with code 1.
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    testhulp::Meld(std::to_string(uren->size()) + " uren, " + std::to_string(zr->size()) + " perioden, geest " +
                   std::to_string(geest));
    // The test is case-sensitive, so "x.PNG" or a placeholder such as "-" just leaves the window
    // open. The request is made before exec, since drawing needs the event loop.
    if (pad.endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, pad);
    return app.exec();
}
