// A small program that shows the horary analysis screen of a real question chart (15 March
// 2023, 09:20 UT in Amsterdam, Regiomontanus) on the ephemeris, for looking at the screen
// under Xvfb.
//
//   vdv_uurhoek_proef [nl|en|de|fr] [picture.png] [width] [height] [open] [londen [yyyy-MM-ddTHH:mm]]
//
// With a number n as the fifth argument the education group is open, with its first n topics,
// and the page is scrolled to it; with -1 the page is scrolled to the perfection rows and with
// -2 to the judgement. With a picture name the window is saved to it once it has been
// drawn, and the program ends. With "londen" last the chart is a question of 26 August 2024,
// 06:00 UT in London, whose Mercury stations before its sextile to Jupiter (a refranation), or
// one asked in London at the universal time that follows.
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"

#include <QDateTime>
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
    UurhoekAnalyseView { id: scherm; anchors.fill: parent; vm: schermVm }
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
    const int breedte = args.size() > 3 ? args[3].toInt() : 1280;
    const int hoogte = args.size() > 4 ? args[4].toInt() : 800;
    const int open = args.size() > 5 ? args[5].toInt() : 0;

    testhulp::KaartOmgeving omgeving;
    omgeving.Instellingen->WerkBij([](AppSettings& s) { s.HuisSysteem = HouseSystem::Regiomontanus; });
    auto kaart = omgeving.Kaart("Anna de Vries", ChartType::Horary);
    kaart->Label = "Sollicitatie";
    kaart->GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero());
    kaart->Latitude = 52.37;
    kaart->Longitude = 4.89;
    if (args.size() > 6 && args[6] == QStringLiteral("londen")) {
        kaart->Label = "Huwelijk";
        kaart->GeboorteTijdUtc = DateTimeOffset(2024, 8, 26, 6, 0, 0, TimeSpan::Zero());
        if (args.size() > 7) {
            const QDateTime t = QDateTime::fromString(args[7], Qt::ISODate);
            kaart->GeboorteTijdUtc = DateTimeOffset(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                                    t.time().minute(), 0, TimeSpan::Zero());
        }
        kaart->TijdzoneId = "Europe/London";
        kaart->Latitude = 51.5074;
        kaart->Longitude = -0.1278;
        kaart->Plaatsnaam = "London, United Kingdom";
    }
    const AppSettings& s = *omgeving.Instellingen->Huidig();
    ChartAssembler& assembler = *diensten.Geef<ChartAssembler>();
    const ChartBerekeningResultaat uitkomst = assembler.Build(*kaart, s, AspectConfiguratieBouwer::Bouw(s));

    UurhoekAnalyseViewModel::Argumenten a;
    a.Kaart = kaart;
    a.Posities = uitkomst.ActievePosities;
    a.Huizen = uitkomst.Huizen;
    std::vector<Aspect> aspecten = uitkomst.Aspecten.Vector();
    for (const Aspect& x : uitkomst.Spiegelpunten) aspecten.push_back(x);
    a.Aspecten = Lijst<Aspect>(std::move(aspecten));
    a.Asc = uitkomst.Asc;
    a.Mc = uitkomst.Mc;
    a.Dienst = diensten.Geef<IUurhoekAnalyseService>();
    a.Instellingen = omgeving.Instellingen;
    a.AspectEngine = diensten.Geef<IAspectEngine>();
    auto vm = UurhoekAnalyseViewModel::Maak(std::move(a), WerkPool::Gedeeld());
    if (auto* items = vm->property("educatieItems").value<ObjectLijst*>())
        for (int i = 0; i < open && i < items->count(); ++i)
            if (auto* rij = qobject_cast<EducatieRij*>(items->at(i))) rij->SetIsGeopend(true);

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);
    engine.rootContext()->setContextProperty(QStringLiteral("schermVm"), vm.get());
    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    // The education group opens once the page is laid out; the page then scrolls to it.
    if (open > 0)
        QTimer::singleShot(800, venster, [venster] {
            QQuickItem* groep = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("educatieGroep"));
            if (!groep) return testhulp::Meld("no education group");
            groep->setProperty("open", true);
            QTimer::singleShot(400, venster, [venster, groep] {
                for (QQuickItem* i = groep->parentItem(); i; i = i->parentItem())
                    if (i->inherits("QQuickFlickable")) {
                        const QPointF plek = groep->mapToItem(i->property("contentItem").value<QQuickItem*>(), {0, 0});
                        i->setProperty("contentY", plek.y());
                        break;
                    }
            });
        });
    if (open < 0)
        QTimer::singleShot(1200, venster, [venster, open] {
            QQuickItem* groep = testhulp::ZoekItem(venster->contentItem(), open == -1 ? QStringLiteral("perfectieGroep")
                                                                                      : QStringLiteral("oordeelGroep"));
            if (!groep) return testhulp::Meld("no group to scroll to");
            for (QQuickItem* i = groep->parentItem(); i; i = i->parentItem())
                if (i->inherits("QQuickFlickable")) {
                    const QPointF plek = groep->mapToItem(i->property("contentItem").value<QQuickItem*>(), {0, 0});
                    i->setProperty("contentY", plek.y());
                    break;
                }
        });
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png")))
        QTimer::singleShot(open != 0 ? 1600 : 600, venster,
                           [venster, pad = args[2]] { testhulp::BewaarNaTekenen(venster, pad); });
    const int uitkomstCode = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    vm->Dispose();
    return uitkomstCode;
}
