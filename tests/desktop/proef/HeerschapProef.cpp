// A small program that shows the rulership or the dignities screen of a real chart (21 June
// 1990 in Amsterdam, at 12:00 UT by day or at 23:00 UT by night, Placidus) on the ephemeris,
// for looking at the screen under Xvfb.
//
//   vdv_heerschap_proef [nl|en|de|fr] [picture.png] [tab] [width] [height] [hour] [digniteiten|archetypen] [open]
//
// The tab is 0 to 7 (the dignities screen: 0 to 9), 30 the receptions' network (with the
// network switched on in the screen's settings). With a
// picture name the window is saved to it once it has been drawn, and the program ends. With a
// number n as the last argument the first n explanations of the education tab are open. With
// "archetypen" the rulership screen's education tab holds the archetypes screen's explanations, to
// read them in the same panel.
// VDV_PROEF_DATUM=<yyyy-mm-dd> sets the screen's reference date.
#include "core/utilities/GraadNotatie.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <QDate>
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
    %1View { id: scherm; anchors.fill: parent; vm: schermVm }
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
    // The sign glyphs of the degree texts, as the program installs them.
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };
    const int tab = args.size() > 3 ? args[3].toInt() : 0;
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;
    const int uur = args.size() > 6 ? args[6].toInt() : 12;
    const bool digniteiten = args.size() > 7 && args[7] == QStringLiteral("digniteiten");

    testhulp::KaartOmgeving omgeving;
    auto radix = omgeving.Kaart("Anna de Vries");
    radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, uur, 0, 0, TimeSpan::Zero());
    radix->Latitude = 52.37;
    radix->Longitude = 4.90;
    AppSettings s;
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

    const auto efemeride = diensten.Geef<IEphemerisService>();
    std::unique_ptr<RulershipBaseViewModel> vm;
    if (digniteiten)
        vm = std::make_unique<DigniteitenViewModel>(std::move(a), efemeride, std::nullopt, WerkPool::Gedeeld());
    else {
        auto heerschap =
            std::make_unique<HeerschapViewModel>(std::move(a), efemeride, std::nullopt, WerkPool::Gedeeld());
        if (tab == 30) heerschap->SetToonReceptiesNetwerk(true);
        vm = std::move(heerschap);
    }
    vm->SetActieveTabIndex(tab == 30 ? 3 : tab);
    if (const QDate datum = QDate::fromString(qEnvironmentVariable("VDV_PROEF_DATUM"), Qt::ISODate); datum.isValid())
        vm->SetReferentieDatum(datum);
    if (args.size() > 7 && args[7] == QStringLiteral("archetypen"))
        if (auto* niveaus = vm->property("educatie").value<EducatieNiveaus*>()) {
            const std::string taal = LocalizationService::Instance().LanguageCode();
            niveaus->Vul(HeersersEducatieContent::AstroloogArchetypen(taal),
                         HeersersEducatieContent::BeginnerArchetypen(taal));
        }
    if (args.size() > 8)
        if (auto* niveaus = vm->property("educatie").value<EducatieNiveaus*>())
            for (int i = 0; i < args[8].toInt() && i < niveaus->AstroloogItems()->rowCount(); ++i)
                if (auto* rij = qobject_cast<EducatieRij*>(niveaus->AstroloogItems()->at(i))) rij->SetIsGeopend(true);
    engine.rootContext()->setContextProperty(QStringLiteral("schermVm"), vm.get());

    engine.loadData(QString::fromUtf8(kVenster).arg(digniteiten ? "Digniteiten" : "Heerschap").toUtf8());
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    // The receptions' page is made once the window shows it: its network tab is chosen then.
    if (tab == 30)
        QTimer::singleShot(600, venster, [venster] {
            if (auto* tabs = testhulp::ZoekItem(venster->contentItem(), QStringLiteral("receptieTabs")))
                tabs->setProperty("currentIndex", 1);
            else
                testhulp::Meld("no receptions page");
        });
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png")))
        QTimer::singleShot(tab == 30 ? 900 : 0, venster,
                           [venster, pad = args[2]] { testhulp::BewaarNaTekenen(venster, pad); });
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
