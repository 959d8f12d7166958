// A small program that shows the notes screen of one chart in a window, with a few notes
// in memory (bold, italic, underlined and struck-through text, an edited one, one with an
// HTML tag that must show as text) and a hand-made wheel, for looking at the screen and
// its editor under Xvfb while the main window does not open it yet.
//
//   vdv_notities_proef [nl|en|de|fr] [picture.png] [leeg]
//
// With a picture name the window is saved to it once it has been drawn, and the program
// ends; "leeg" shows the chart without notes.
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "support/GeheugenNotities.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>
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
    width: 1280
    height: 800
    visible: true
    title: scherm.vm.schermTitel
    NotitiesView { id: scherm; anchors.fill: parent; vm: notitiesVm }
}
)";

DateTime Utc(int j, int m, int d, int u, int min)
{
    return DateTime(j, m, d, u, min, 0, 0, DateTimeKind::Utc);
}

std::shared_ptr<const ChartRenderData> Wiel()
{
    auto data = std::make_shared<ChartRenderData>();
    data->Asc = 195.4;
    data->Mc = 106.2;
    data->Posities = Lijst<PuntPositie>{
        PuntPositie{AstroPoint::Zon, 84.1, 0, 1, 0.955},       PuntPositie{AstroPoint::Maan, 312.6, 0, 1, 13.1},
        PuntPositie{AstroPoint::Mercurius, 71.9, 0, 1, 1.2},   PuntPositie{AstroPoint::Venus, 45.3, 0, 1, 1.1},
        PuntPositie{AstroPoint::Mars, 6.8, 0, 1, 0.7},         PuntPositie{AstroPoint::Jupiter, 102.4, 0, 1, 0.23},
        PuntPositie{AstroPoint::Saturnus, 293.9, 0, 1, -0.05}, PuntPositie{AstroPoint::Uranus, 278.1, 0, 1, -0.03},
        PuntPositie{AstroPoint::Neptunus, 283.6, 0, 1, -0.02}, PuntPositie{AstroPoint::Pluto, 225.9, 0, 1, -0.02},
    };
    std::vector<HuisCusp> huizen;
    for (int h = 1; h <= 12; ++h) {
        const double basis = h <= 6 ? 195.4 + (h - 1) * 28.0 : 15.4 + (h - 7) * 28.0;
        huizen.push_back(HuisCusp{h, std::fmod(basis, 360.0)});
    }
    huizen[9].Longitude = 106.2;
    huizen[3].Longitude = 286.2;
    data->Huizen = Lijst<HuisCusp>(std::move(huizen));
    return data;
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

    testhulp::KaartOmgeving omgeving;
    auto kaart = omgeving.Kaart("Anna de Vries");
    auto notities = std::make_shared<test::GeheugenNotities>();
    if (!args.contains(QStringLiteral("leeg"))) {
        notities->Voeg(kaart->Id, "Eerste indruk: [b]sterke Tweelingen-Zon[/b], praat makkelijk.", "",
                       Utc(2024, 1, 8, 9, 15));
        auto bewerkt = notities->Voeg(kaart->Id,
                                      "Saturnus-transit over de Maan: [i]terugtrekken[/i], [u]rust nemen[/u].\n"
                                      "Afspraak verzet naar maart.",
                                      "Saturnus over de Maan", Utc(2024, 2, 2, 14, 0));
        bewerkt->LaatstGewijzigdOp = Utc(2024, 2, 20, 18, 42);
        notities->Update(*bewerkt);
        notities->Voeg(kaart->Id,
                       "Zonnereturn besproken. [s]Verhuizing[/s] gaat niet door. <img src=\"http://x/y.png\"> blijft "
                       "tekst.",
                       "", Utc(2024, 6, 15, 11, 30));
    }

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    QmlDialogHost dialogen(engine);
    NotitiesViewModel::Argumenten a;
    a.Thema = omgeving.Bewijs(kaart);
    a.Repo = notities;
    a.OnClose = [] { std::printf("gesloten\n"); };
    a.RenderData = Wiel();
    NotitiesViewModel vm(a, NotitiesViewModel::LeesNotities(*notities, kaart->Id), WerkPool::Gedeeld(), dialogen);
    vm.VolgWielOmgeving(diensten.Geef<WielOmgevingPerTaal>());
    engine.rootContext()->setContextProperty(QStringLiteral("notitiesVm"), &vm);

    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    DialogOwner::ZetHoofdvenster(venster);
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
