// A small program that shows the astrocartography map of a real chart (21 June 1990,
// 12:00 UT, Amsterdam): the lines of the ten planets and Chiron, their parans, the
// cyclocartography lines of 1 January 2027, with Venus' MC line selected. The tile
// server is a loopback address where nothing listens, so the map works as it does
// without a network: every tile fails and the land outline stays.
//
//   vdv_kaart_proef [nl|en|de|fr] [picture.png] [width] [height] [mercator] [zoom] [pan]
//
// "pan" moves the map east for a second and a half, a frame every 20 ms. The tile
// fetcher's warnings go to the standard error.
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "core/astrocartography/ParanBerekenaar.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/controls/AstrocartografieControl.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "services/astrocartography/CcgLijnBerekenaar.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

const QByteArray kVenster = R"(
import QtQuick
import Vededuvezi

Window {
    width: breedte
    height: hoogte
    visible: true
    color: "#000000"
    AstrocartografieControl {
        objectName: "kaart"
        anchors.fill: parent
        lijnen: kaartLijnen
        parans: kaartParans
        paransZichtbaar: true
        ccgLijnen: kaartCcg
        projectie: mercator ? 1 : 0
        omgeving: wielOmgeving
    }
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
    const int breedte = args.size() > 3 ? args[3].toInt() : 1280;
    const int hoogte = args.size() > 4 ? args[4].toInt() : 800;
    const bool mercator = args.size() > 5 && args[5] == QStringLiteral("mercator");
    const int zoom = args.size() > 6 ? args[6].toInt() : 2;
    const bool pannen = args.size() > 7 && args[7] == QStringLiteral("pan");

    // Nothing listens on the discard port of the loopback address: every tile fails. No
    // disk cache: the program's folder is left alone.
    TileFetcher::Opties opties{"http://127.0.0.1:9/", nullptr};
    opties.Waarschuw = [](std::string_view bericht, std::source_location) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(bericht.size()), bericht.data());
    };
    const auto fetcher = TileFetcher::Maak(std::move(opties));

    auto efemeris = diensten.Geef<IEphemerisService>();
    Radix radix;
    radix.GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    const std::vector<AstroPoint> punten{AstroPoint::Zon,      AstroPoint::Maan,   AstroPoint::Mercurius,
                                         AstroPoint::Venus,    AstroPoint::Mars,   AstroPoint::Jupiter,
                                         AstroPoint::Saturnus, AstroPoint::Uranus, AstroPoint::Neptunus,
                                         AstroPoint::Pluto,    AstroPoint::Chiron};
    const auto lijnen = efemeris->BerekenAstrocartografie(radix.GeboorteTijdUtc, punten);
    const auto parans = ParanBerekenaar::BerekenParans(lijnen);
    const std::vector<AstroPoint> tien(punten.begin(), punten.end() - 1);
    const auto ccg =
        CcgLijnBerekenaar(efemeris).Bereken(radix, DateTimeOffset(2027, 1, 1, 0, 0, 0, TimeSpan::Zero()), tien);

    WielOmgeving& omgeving = *diensten.Geef<WielOmgevingPerTaal>()->Huidig();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("breedte"), breedte);
    context->setContextProperty(QStringLiteral("hoogte"), hoogte);
    context->setContextProperty(QStringLiteral("mercator"), mercator);
    context->setContextProperty(QStringLiteral("wielOmgeving"), &omgeving);
    context->setContextProperty(
        QStringLiteral("kaartLijnen"),
        QVariant::fromValue(LijnenPtr(std::make_shared<const std::vector<AstrocartografieLijn>>(lijnen))));
    context->setContextProperty(QStringLiteral("kaartParans"),
                                QVariant::fromValue(ParansPtr(std::make_shared<const std::vector<Paran>>(parans))));
    context->setContextProperty(
        QStringLiteral("kaartCcg"),
        QVariant::fromValue(LijnenPtr(std::make_shared<const std::vector<AstrocartografieLijn>>(ccg))));
    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    auto* kaart = venster->findChild<AstrocartografieControl*>(QStringLiteral("kaart"));
    if (kaart == nullptr) return 1;
    kaart->ZetTegelBron(fetcher);
    kaart->zoomNaarLocatie(52.37, 4.90, zoom);
    for (std::size_t i = 0; i < lijnen.size(); ++i)
        if (lijnen[i].Punt == AstroPoint::Venus && lijnen[i].Type == LijnType::MC)
            kaart->SetGeselecteerdeLijn(static_cast<int>(i));
    testhulp::Meld(std::to_string(lijnen.size()) + " lijnen, " + std::to_string(parans.size()) + " parans, " +
                   std::to_string(ccg.size()) + " ccg-lijnen");
    if (pannen) {
        auto* stap = new QTimer(venster);
        QObject::connect(stap, &QTimer::timeout, kaart, [kaart, lon = 4.90, zoom]() mutable {
            lon += 0.5;
            kaart->zoomNaarLocatie(52.37, lon, zoom);
        });
        stap->start(20);
        QTimer::singleShot(1500, stap, &QTimer::stop);
    }
    // The tiles' failed requests come back quickly; the picture is taken after them.
    if (pad.endsWith(QStringLiteral(".png")))
        QTimer::singleShot(pannen ? 2000 : 1500, venster, [venster, pad] { testhulp::BewaarNaTekenen(venster, pad); });
    return app.exec();
}
