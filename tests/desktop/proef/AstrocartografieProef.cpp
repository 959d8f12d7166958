// A small program that shows the astrocartography screen of a real chart (21 June 1990,
// 12:00 UT, Amsterdam) for looking at it under Xvfb. The tile server is a loopback address
// where nothing listens, so the map works as it does without a network: every tile fails
// and the land outline stays.
//
//   vdv_astrocartografie_proef [nl|en|de|fr] [picture.png] [width] [height] [scenario]
//
// Scenarios: "radix" (the natal lines, the default); "gekozen" (dragged west, zoomed in
// twice, Venus' MC line clicked, parans on, two planets off); "mercator"; "vergelijken"
// (the solar return of 2026 over the natal lines); "ccg" (cyclocartography, the animation
// run a month forward at 30 days a second); "educatie" (the explanations, the first open);
// "parans" (parans on, no line chosen); "datumgrens" (flat, zoom 5 over the date line at
// 65° N). The chart is that of 1950-03-10 14:20 UT in Amsterdam with VDV_PROEF_KAART=1950,
// of 1985-07-21 06:05 UT in Paris with VDV_PROEF_KAART=1985.
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "desktop/astrocartografie/AstrocartoPlaneetToggle.h"
#include "desktop/astrocartografie/AstrocartografieViewModel.h"
#include "desktop/controls/AstrocartografieControl.h"
#include "desktop/controls/wereldkaart/TileFetcher.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"

#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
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
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    AstrocartografieView { id: scherm; anchors.fill: parent; vm: astroVm }
}
)";

void Muis(QQuickWindow* venster, QEvent::Type type, QPointF p)
{
    QMouseEvent e(type, p, p, venster->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(venster, &e);
}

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
    const QString scenario = args.size() > 5 ? args[5] : QStringLiteral("radix");

    const auto fetcher = TileFetcher::Maak({"http://127.0.0.1:9/", nullptr});
    auto kaart = std::make_shared<Radix>();
    kaart->Label = "Anna de Vries";
    kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    kaart->Latitude = 52.37;
    kaart->Longitude = 4.90;
    if (qgetenv("VDV_PROEF_KAART") == "1950") {
        kaart->Label = "Amsterdam 1950";
        kaart->GeboorteTijdUtc = DateTimeOffset(1950, 3, 10, 14, 20, 0, TimeSpan::Zero());
    } else if (qgetenv("VDV_PROEF_KAART") == "1985") {
        kaart->Label = "Paris 1985";
        kaart->GeboorteTijdUtc = DateTimeOffset(1985, 7, 21, 6, 5, 0, TimeSpan::Zero());
        kaart->Latitude = 48.8566;
        kaart->Longitude = 2.3522;
    }

    AstrocartografieViewModel::Argumenten a;
    a.Efemeride = diensten.Geef<IEphemerisService>();
    a.Kaart = kaart;
    a.Sluiten = [] { std::printf("terug\n"); };
    a.SolaarZoekerOpenen = [] { std::printf("solaar\n"); };
    a.LunaarZoekerOpenen = [] { std::printf("lunaar\n"); };
    a.Nu = DateTimeOffset(2026, 12, 29, 12, 0, 0, TimeSpan::Zero());
    testhulp::HandmatigeUitvoerder pool;
    AstrocartografieViewModel vm(std::move(a), pool);
    if (scenario == QLatin1String("vergelijken")) vm.SetBronModus(AstrocartografieBronModus::Vergelijken);
    if (scenario == QLatin1String("ccg")) vm.SetBronModus(AstrocartografieBronModus::Ccg);
    if (scenario == QLatin1String("mercator")) vm.SetProjectie(1);
    vm.Herlaad();
    pool.VoerUitEnLever();

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);
    engine.rootContext()->setContextProperty(QStringLiteral("astroVm"), &vm);
    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    auto* control = qobject_cast<AstrocartografieControl*>(
        testhulp::ZoekItem(venster->contentItem(), QStringLiteral("KaartControl")));
    if (control == nullptr) return 1;
    control->ZetTegelBron(fetcher);

    QTimer::singleShot(300, venster, [&] {
        if (scenario == QLatin1String("gekozen")) {
            // Dragged 120 pixels to the right (the map goes west), then two levels in.
            const QPointF midden = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
            Muis(venster, QEvent::MouseButtonPress, midden);
            Muis(venster, QEvent::MouseMove, midden + QPointF(60, 0));
            Muis(venster, QEvent::MouseMove, midden + QPointF(120, 0));
            Muis(venster, QEvent::MouseButtonRelease, midden + QPointF(120, 0));
            control->zoomUit();
            control->zoomUit();
            control->zoomUit();
            vm.ZoomInCommand()->execute();
            vm.SetParansZichtbaar(true);
            const auto& lijnen = *vm.ZichtbareLijnen();
            for (std::size_t i = 0; i < lijnen.size(); ++i)
                if (lijnen[i].Punt == AstroPoint::Venus && lijnen[i].Type == LijnType::MC)
                    vm.SelecteerLijn(static_cast<int>(i));
            auto toggles = vm.PlaneetToggles()->Als<AstrocartoPlaneetToggle>();
            toggles[8]->SetZichtbaar(false);
            toggles[9]->SetZichtbaar(false);
            pool.VoerUitEnLever();
        }
        if (scenario == QLatin1String("parans")) vm.SetParansZichtbaar(true);
        if (scenario == QLatin1String("datumgrens")) control->zoomNaarLocatie(65.0, 179.0, 5);
        if (scenario == QLatin1String("ccg")) {
            vm.SetCcgSnelheidIndex(3);
            vm.StartCcg();
            for (int i = 0; i < 20; ++i) vm.CcgStap(); // one second at 30 days a second
            vm.StopCcg();
            vm.Herlaad();
            pool.VoerUitEnLever();
        }
        if (scenario == QLatin1String("educatie")) {
            if (auto* tabs = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("astroTabs")))
                tabs->setProperty("currentIndex", 1);
            if (auto* rij = vm.Educatie()->AstroloogItems()->Op<EducatieRij>(0)) rij->setProperty("isGeopend", true);
        }
        testhulp::Meld(std::to_string(vm.ZichtbareLijnen() ? vm.ZichtbareLijnen()->size() : 0) + " lijnen, zoom " +
                       std::to_string(control->Zoom()) + ", " + vm.CcgDatumTekst().toStdString() +
                       ", status: " + vm.StatusTekst().toStdString());
        if (pad.endsWith(QStringLiteral(".png")))
            QTimer::singleShot(1200, venster, [venster, pad] { testhulp::BewaarNaTekenen(venster, pad); });
    });
    const int uitkomst = app.exec();
    motor.reset();
    return uitkomst;
}
