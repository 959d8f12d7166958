// A small program that shows the live chart on the real ephemeris at Amsterdam, following
// the clock, for looking at it under Xvfb.
//
//   vdv_livehoroscoop_proef [nl|en|de|fr] [picture.png] [tab 0..4] [width] [height] [zoek]
//
// With a picture name the window is saved to it once the chart is computed and drawn, and
// the program ends. With a search text the place search is run for it (the places are a
// fixed list: Amsterdam, Paris, New York) and its suggestions are shown. The tabs are the
// positions, planets, aspects, houses and wheel settings.
#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/live/LiveHoroscoopViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastePlaatsen.h"
#include "support/VastleggendeLogger.h"

#include <QQmlApplicationEngine>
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
    id: raam
    required property var vm
    visible: true
    title: scherm.vm.schermTitel
    LiveHoroscoopView { id: scherm; anchors.fill: parent; vm: raam.vm }
}
)";

GeoResultaat Plaats(const char* naam, const char* land, const char* zone, double lat, double lon)
{
    GeoResultaat g;
    g.Name = naam;
    g.Land = land;
    g.TijdzoneId = zone;
    g.Latitude = lat;
    g.Longitude = lon;
    return g;
}

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    // The program's calculation and screen services, as it registers them.
    ServiceContainer diensten;
    testhulp::VoegProgrammaDienstenToe(diensten);
    // As the program does at start-up: the tables' longitudes end in the sign's glyph.
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };
    const QStringList args = app.arguments();
    if (args.size() > 1) LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const QString pad = args.size() > 2 ? args[2] : QString();
    const int tab = args.size() > 3 ? args[3].toInt() : 0;
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;

    test::TijdelijkeMap map;
    auto plaatsen = std::make_shared<test::VastePlaatsen>();
    plaatsen->Plaatsen = {Plaats("Amsterdam", "NL", "Europe/Amsterdam", 52.3676, 4.9041),
                          Plaats("Paris", "FR", "Europe/Paris", 48.8566, 2.3522),
                          Plaats("New York", "US", "America/New_York", 40.7128, -74.006)};
    LiveHoroscoopViewModel::Argumenten a{"Amsterdam", "Europe/Amsterdam", 52.3676, 4.9041, false, std::nullopt};
    LiveHoroscoopViewModel::Diensten d;
    d.Ephemeris = diensten.Geef<IEphemerisService>();
    d.Aspecten = diensten.Geef<IAspectEngine>();
    d.Instellingen = std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map.Pad()));
    d.Geo = plaatsen;
    d.Tijdzones = diensten.Geef<ITimezoneService>();
    LiveHoroscoopViewModel vm(std::move(a), std::move(d), WerkPool::Gedeeld());
    vm.VolgWielOmgeving(diensten.Geef<WielOmgevingPerTaal>());

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    auto object = testhulp::MaakVenster(engine, kVenster, QUrl(QStringLiteral("qrc:/proef/Live.qml")), &vm);
    if (!object) return 1;
    QQuickWindow* venster = object.get();
    venster->resize(breedte, hoogte);
    vm.setActieveTab(tab);
    if (args.size() > 6) vm.zoekPlaatsCommand()->execute(args[6]);
    vm.Laad([venster, pad](std::exception_ptr) {
        testhulp::Meld("geladen");
        if (!pad.isEmpty()) testhulp::BewaarNaTekenen(venster, pad);
    });
    const int uit = app.exec();
    vm.Dispose();
    return uit;
}
