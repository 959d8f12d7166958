// A small program that shows the lunar-return location finder for a chart of 14 June 1987,
// 07:30 UT, Amsterdam, with the search of the lunar returns of 2026 already run over the places database of this
// build tree (30,000 inhabitants and more), for looking at the screen under Xvfb.
//
//   vdv_lunaarlocatiezoeker_proef [nl|en|de|fr] [picture.png] [tab] [folded-out row] [width] [height]
//
// The tab is 0 (places) or 1 (explanations); the row, counted from 0, is shown folded out;
// VDV_PROEF_UITLEG=<n> (b<n>: of the beginner) opens explanation n.
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/PlacesDatabase.h"
#include "infrastructure/places/PlacesGeoService.h"
#include "localization/LocalizationService.h"
#include "places/GeonamesBouwPad.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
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
    LunaarLocatieZoekerView { id: scherm; anchors.fill: parent; vm: zoekerVm }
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
    const int tab = args.size() > 3 ? args[3].toInt() : 0;
    const int uitgeklapt = args.size() > 4 ? args[4].toInt() : 0;
    const int breedte = args.size() > 5 ? args[5].toInt() : 1280;
    const int hoogte = args.size() > 6 ? args[6].toInt() : 800;

    auto kaart = std::make_shared<Radix>();
    kaart->Label = "Anna de Vries";
    kaart->GeboorteTijdUtc = DateTimeOffset(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
    kaart->Latitude = 52.37;
    kaart->Longitude = 4.89;

    auto ephemeris = diensten.Geef<IEphemerisService>();
    auto geo = std::make_shared<PlacesGeoService>(PlacesDatabase::OpenBestand(VDV_GEONAMES_BOUWPAD));
    LunaarLocatieZoekerViewModel::Argumenten a;
    a.Evaluator = std::make_shared<const LunaarLocatieEvaluator>(ephemeris, geo, nullptr);
    a.Kaart = kaart;
    a.Jaar = 2026;
    a.Sluiten = [] { std::printf("gesloten\n"); };
    testhulp::HandmatigeUitvoerder pool;
    LunaarLocatieZoekerViewModel vm(std::move(a), pool);
    vm.SetThemaIndex(4);
    vm.SetTopPerReturn(10);
    vm.ZoekBesteLunaarLocaties();
    pool.VoerUitEnLever();
    // VDV_PROEF_UITLEG=<n> opens explanation n of the astrologer's level, b<n> of the beginner's.
    if (const char* uitleg = std::getenv("VDV_PROEF_UITLEG")) {
        const bool beginner = uitleg[0] == 'b';
        const auto n = static_cast<std::size_t>(std::atoi(uitleg + (beginner ? 1 : 0)));
        EducatieNiveaus& niveaus = *vm.Educatie();
        niveaus.SetToonBeginner(beginner);
        ObjectLijst& lijst = beginner ? *niveaus.BeginnerItems() : *niveaus.AstroloogItems();
        if (n < lijst.Grootte()) lijst.Op<EducatieRij>(n)->SetIsGeopend(true);
    }
    if (uitgeklapt >= 0 && static_cast<std::size_t>(uitgeklapt) < vm.Returns()->Grootte()) {
        auto* rij = vm.Returns()->Op<LunaarReturnRij>(static_cast<std::size_t>(uitgeklapt));
        rij->SetIsUitgeklapt(true);
        if (!rij->TopLocaties()->IsLeeg()) rij->TopLocaties()->Op<LocatieScoreRij>(0)->SetIsUitgeklapt(true);
    }

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);
    engine.rootContext()->setContextProperty(QStringLiteral("zoekerVm"), &vm);
    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (auto* tabs = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("zoekerTabs")))
        tabs->setProperty("currentIndex", tab);
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset();
    return uitkomst;
}
