// A small program that shows the local-space screen for the chart of 21 June 1990, 12:00 UT,
// Amsterdam, on the ephemeris files of the program, for looking at it under Xvfb.
//
//   vdv_localspace_proef <nl|en|de|fr> <width> <height> <picture.png> [scenario] [file]
//
//   kompas       the compass tab (the default)
//   ringen8      the compass with guide rings and 8 directions
//   achtergrond  the compass over a drawn floor plan, turned 90°, faded to 0.7
//   kaart        the map tab with the Sun's line selected
//   relocatie    the map tab seen from Lima (relocated), the Moon's line selected
//   educatie     the explanations tab
//   png, pdf     the compass exported to <file> (answering the save dialog), then shown
//   mercator     the map tab in the tile projection; the tile server is a loopback address
//                where nothing listens (as without a network), its warnings go to the
//                standard error
// In the other scenarios tiles are never fetched: the map shows the land outline.
#include "desktop/controls/LocalSpaceKaartControl.h"
#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/kit/Command.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/localspace/LocalSpaceViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/localspace/LocalSpaceLijnBerekening.h"
#include "support/VastleggendeLogger.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>
#include <QUrl>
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
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    LocalSpaceView { id: scherm; anchors.fill: parent; vm: localSpaceVm }
}
)";

// A floor plan of three rooms, its north wall marked.
std::string Plattegrond()
{
    QImage plan(1200, 900, QImage::Format_RGB32);
    plan.fill(QColor("#F4EEDC"));
    QPainter p(&plan);
    p.setPen(QPen(QColor("#303030"), 14));
    p.drawRect(60, 60, 1080, 780);
    p.drawLine(600, 60, 600, 840);
    p.drawLine(60, 450, 600, 450);
    p.setPen(QPen(QColor("#C03030"), 18));
    p.drawLine(60, 60, 1140, 60);
    p.end();
    const std::string pad = QDir::temp().filePath(QStringLiteral("vdv-plattegrond.png")).toStdString();
    plan.save(QString::fromStdString(pad));
    return pad;
}

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    // The program's calculation and screen services, as it registers them.
    ServiceContainer diensten;
    testhulp::VoegProgrammaDienstenToe(diensten);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s taal breedte hoogte uit.png [scenario] [bestand]\n", argv[0]);
        return 2;
    }
    LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const int breedte = args[2].toInt();
    const int hoogte = args[3].toInt();
    const QString scenario = args.size() > 5 ? args[5] : QStringLiteral("kompas");
    const std::string bestand = args.size() > 6 ? args[6].toStdString() : std::string();

    auto wielOmgeving = diensten.Geef<WielOmgevingPerTaal>();

    AppSettings instellingen;
    const auto r = testhulp::BerekenKaart1990(instellingen);
    auto kaart = std::make_shared<Radix>();
    kaart->Label = "Anna Jansen";
    kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    kaart->Latitude = 52.37;
    kaart->Longitude = 4.90;
    kaart->Plaatsnaam = "Amsterdam, Nederland";

    testhulp::HandmatigeUitvoerder pool;
    testhulp::GescripteDialogHost host;
    host.Antwoord = [bestand](DialoogViewModel& d) {
        static_cast<BestandKiesDialogViewModel&>(d).kies(QUrl::fromLocalFile(QString::fromStdString(bestand)));
    };
    LocalSpaceViewModel::Argumenten a;
    a.Ephemeris = diensten.Geef<IEphemerisService>();
    a.LijnBerekening = std::make_shared<LocalSpaceLijnBerekening>();
    a.Kaart = kaart;
    a.Posities = r.ActievePosities;
    a.Dialogen = &host;
    a.Sluiten = [] { testhulp::Meld("terug"); };
    a.OpenBestand = [](const std::string& pad) {
        testhulp::Meld("geopend " + pad);
        return true;
    };
    LocalSpaceViewModel vm(std::move(a), pool);
    vm.VolgWielOmgeving(wielOmgeving);
    vm.Herbereken();
    pool.VoerUitTotRust();

    int tab = 0;
    if (scenario == QLatin1String("ringen8")) {
        vm.SetToonHulpringen(true);
        vm.SetAantalKompasrichtingen(8);
    } else if (scenario == QLatin1String("achtergrond")) {
        vm.ZetAchtergrondPad(Plattegrond());
        pool.VoerUitTotRust();
        vm.DraaiAchtergrond();
        vm.SetAchtergrondTransparantie(0.7);
    } else if (scenario == QLatin1String("kaart")) {
        tab = 1;
        vm.SelecteerAzimut(0);
    } else if (scenario == QLatin1String("relocatie")) {
        tab = 1;
        GeoResultaat lima;
        lima.Name = "Lima";
        lima.Land = "PE";
        lima.Latitude = -12.05;
        lima.Longitude = -77.04;
        vm.KiesLocatie(lima);
        pool.VoerUitTotRust();
        vm.SelecteerAzimut(1);
    } else if (scenario == QLatin1String("mercator")) {
        tab = 1;
        vm.SetProjectie(1);
    } else if (scenario == QLatin1String("educatie")) {
        tab = 2;
    }

    TileFetcher::Opties tegelOpties{"http://127.0.0.1:9/", nullptr};
    tegelOpties.Waarschuw = [](std::string_view bericht, std::source_location) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(bericht.size()), bericht.data());
    };
    const auto fetcher = TileFetcher::Maak(std::move(tegelOpties));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);
    engine.rootContext()->setContextProperty(QStringLiteral("localSpaceVm"), &vm);
    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (auto* k = qobject_cast<LocalSpaceKaartControl*>(
            testhulp::ZoekItem(venster->contentItem(), QStringLiteral("LocalSpaceKaart"))))
        k->ZetTegelBron(scenario == QLatin1String("mercator") ? fetcher : nullptr);
    if (auto* tabs = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("localSpaceTabs")))
        tabs->setProperty("currentIndex", tab);
    if (scenario == QLatin1String("png") || scenario == QLatin1String("pdf")) {
        QTimer::singleShot(400, &app, [&vm, &pool, venster, scenario] {
            auto* doel = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("KompasExportDoel"));
            const QSizeF maat(doel->width(), doel->height());
            if (scenario == QLatin1String("png"))
                vm.OpslaanKompasCommand()->execute(maat);
            else
                vm.PdfKompasCommand()->execute(maat);
            pool.VoerUitTotRust();
            testhulp::Meld("status: " + vm.StatusTekst().toStdString() + " fout: " + vm.foutmelding().toStdString());
        });
    }
    testhulp::BewaarNaTekenen(venster, args[4]);
    return app.exec();
}
