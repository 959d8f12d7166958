// A small program that shows the time-lords screen of a real chart (21 June 1990 in
// Amsterdam, at 12:00 UT by day or at 23:00 UT by night, Placidus) on the ephemeris, with
// every list switched on (the sect's total too), for looking at the screen under Xvfb.
//
//   vdv_tijdsheren_proef [nl|en|de|fr] [picture.png] [tab] [width] [height] [hour] [scroll]
//
// The tab is 0 to 7; `scroll` moves the page to its end and the time-lords, circumambulation
// or settings tab down by that many pixels. With a picture name the window is saved to it
// once it has been drawn, and the program ends.
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/TijdsherenViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "services/settings/AppSettingsService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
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
    TijdsherenView { id: scherm; anchors.fill: parent; vm: tijdsherenVm }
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
    const int tab = args.size() > 3 ? args[3].toInt() : 3;
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;
    const int uur = args.size() > 6 ? args[6].toInt() : 12;
    const int scroll = args.size() > 7 ? args[7].toInt() : 0;

    testhulp::KaartOmgeving omgeving;
    omgeving.Instellingen->WerkBij([](AppSettings& s) {
        HeersersInstellingen h;
        TijdsherenInstellingen t;
        t.FirdariaTonen = t.DecennialsTonen = t.AgesOfManTonen = t.CircumambulatieTonen = true;
        t.ToonSectAggregaatScore = true;
        h.Tijdsheren = t;
        s.HeersersTijdsheren = h;
    });
    auto radix = omgeving.Kaart("Anna de Vries");
    radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, uur, 0, 0, TimeSpan::Zero());
    radix->Latitude = 52.37;
    radix->Longitude = 4.90;
    AppSettings s;
    auto efemeris = diensten.Geef<IEphemerisService>();
    ChartAssembler& assembler = *diensten.Geef<ChartAssembler>();
    const ChartBerekeningResultaat kaart = assembler.Build(*radix, s, AspectConfiguratieBouwer::Bouw(s));

    ChartStateCache cache;
    cache.ZetActieveAsc(kaart.Asc);
    cache.ZetActieveMc(kaart.Mc);
    RulershipBaseViewModel::Argumenten a(kaart.Horizon);
    a.Kaart = omgeving.Bewijs(radix);
    a.Posities = kaart.ActievePosities;
    a.Huizen = kaart.Huizen;
    a.Analyzer = diensten.Geef<IPlaneetPatroonAnalyzer>();
    a.Cache = &cache;
    a.Instellingen = omgeving.Instellingen;
    a.WielData = testhulp::WielDataVan(kaart);
    TijdsherenViewModel::Eigen eigen;
    eigen.Ephemeris = efemeris;

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    TijdsherenViewModel vm(std::move(a), std::move(eigen), WerkPool::Gedeeld());
    vm.SetActieveTabIndex(tab);
    engine.rootContext()->setContextProperty(QStringLiteral("tijdsherenVm"), &vm);

    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    // The rows come from the pool; the picture waits for them (and for the scroll).
    if (scroll > 0)
        QTimer::singleShot(1200, venster, [venster, scroll] {
            // Through the item tree: the tab pages are made when first shown, not as object
            // children of the window.
            // The page to its end, where it scrolls (the tabs then have their full height).
            if (auto* pagina = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("schermScroll")))
                pagina->setProperty("contentY", std::max(0.0, pagina->property("contentHeight").toDouble() -
                                                                  pagina->property("height").toDouble()));
            for (auto* naam : {"tijdsherenTab", "circumTabel", "instellingenTab"})
                if (auto* vlak = testhulp::ZoekItem(venster->contentItem(), QString::fromLatin1(naam))) {
                    // A list scrolls itself; a scroll view through its flickable.
                    QObject* flick = vlak->metaObject()->indexOfProperty("contentY") >= 0
                                         ? vlak
                                         : vlak->property("contentItem").value<QObject*>();
                    if (flick) flick->setProperty("contentY", scroll);
                }
        });
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png")))
        QTimer::singleShot(1500, venster, [venster, pad = args[2]] { testhulp::BewaarNaTekenen(venster, pad); });
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
