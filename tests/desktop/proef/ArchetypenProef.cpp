// A small program that shows the archetypes and soul-evolution screen of a real chart (21
// June 1990 in Amsterdam, 12:00 UT, Placidus; or 10 March 1950 14:20 UT in Amsterdam, or 21
// July 1985 06:05 UT in Paris) on the ephemeris, with the planetary nodes switched on, for
// looking at the screen under Xvfb.
//
//   vdv_archetypen_proef [nl|en|de|fr] [picture.png] [tab] [width] [height] [1990|1950|1985]
//
// The tab is 0 to 12. With a picture name the window is saved to it once the screen's
// work has come back and it has been drawn, and the program ends.
#include "core/utilities/GraadNotatie.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/evolutionair/PlanetenKnopenService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

const char* const kVenster = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    ArchetypenZielsevolutieView { id: scherm; anchors.fill: parent; vm: schermVm }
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
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };
    const int tab = args.size() > 3 ? args[3].toInt() : 0;
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;

    testhulp::KaartOmgeving omgeving;
    auto radix = omgeving.Kaart("Anna de Vries");
    const QString welke = args.size() > 6 ? args[6] : QStringLiteral("1990");
    if (welke == QStringLiteral("1950")) {
        radix->GeboorteTijdUtc = DateTimeOffset(1950, 3, 10, 15, 20, 0, TimeSpan::FromHours(1));
        radix->Latitude = 52.37;
        radix->Longitude = 4.90;
    } else if (welke == QStringLiteral("1985")) {
        radix->GeboorteTijdUtc = DateTimeOffset(1985, 7, 21, 8, 5, 0, TimeSpan::FromHours(2));
        radix->TijdzoneId = "Europe/Paris";
        radix->Plaatsnaam = "Paris, France";
        radix->Latitude = 48.8566;
        radix->Longitude = 2.3522;
    } else {
        radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        radix->Latitude = 52.37;
        radix->Longitude = 4.90;
    }
    AppSettings s;
    const auto efemeride = diensten.Geef<IEphemerisService>();
    ChartAssembler& assembler = *diensten.Geef<ChartAssembler>();
    const ChartBerekeningResultaat kaart = assembler.Build(*radix, s, AspectConfiguratieBouwer::Bouw(s));

    ChartStateCache cache;
    testhulp::GescripteDialogHost dialogen;
    RulershipBaseViewModel::Argumenten a(kaart.Horizon);
    a.Kaart = omgeving.Bewijs(radix);
    a.Posities = kaart.ActievePosities;
    a.Huizen = kaart.Huizen;
    a.Analyzer = diensten.Geef<IPlaneetPatroonAnalyzer>();
    a.Cache = &cache;
    a.Instellingen = omgeving.Instellingen;
    a.WielData = testhulp::WielDataVan(kaart);
    a.Dialogen = &dialogen;

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    auto knopen = diensten.Geef<PlanetenKnopenService>();
    auto vm = std::make_unique<ArchetypenZielsevolutieViewModel>(std::move(a), efemeride, knopen, nullptr, std::nullopt,
                                                                 WerkPool::Gedeeld());
    vm->SetToonPlanetenKnopen(true);
    vm->SetActieveTabIndex(tab);
    engine.rootContext()->setContextProperty(QStringLiteral("schermVm"), vm.get());

    engine.loadData(QByteArray(kVenster));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) {
        // Waits for the four parts of the screen's work, then for the frame that shows them.
        auto* wacht = new QTimer(venster);
        wacht->setInterval(100);
        QObject::connect(wacht, &QTimer::timeout, venster, [venster, wacht, model = vm.get(), pad = args[2]] {
            if (model->IsBezig() || model->IsBezigLagen() || model->IsBezigZudozi() || model->IsBezigKnopen()) return;
            wacht->stop();
            QTimer::singleShot(300, venster, [venster, pad] { testhulp::BewaarNaTekenen(venster, pad); });
        });
        wacht->start();
    }
    const int uitkomst = app.exec();
    motor.reset();
    vm->Dispose();
    knopen->Sluit();
    return uitkomst;
}
