// A small program that shows the composite screen for two real births on the ephemeris, for
// looking at the screen under Xvfb: Anna, 21 June 1990 12:00 UT in Amsterdam, and Bram,
// 3 March 1985 06:30 UT in Rotterdam.
//
//   vdv_composiet_proef [nl|en|de|fr] [picture.png] [tab] [width] [height] [composiet|davison] [beginner]
//
// The tab is 0 to 10; `beginner` 1 shows the education tab's beginner level with its first
// item open. With a picture name the window is saved to it once it has been drawn, and the
// program ends. VDV_RAPPORT_PDF=<file> writes the screen's printed report there once it is
// computed; VDV_AFDRUK_PDF=<file> prints it through the screen's print command onto Qt's PDF
// printer writing that file.
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/support/GescriptePrintDialoog.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdlib>
#include <fstream>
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
    ComposietHoroscoopView { id: scherm; anchors.fill: parent; vm: composietVm }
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
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;
    const bool davison = args.size() > 6 && args[6] == QStringLiteral("davison");
    const bool beginner = args.size() > 7 && args[7] == QStringLiteral("1");

    // The degrees show the sign glyphs, as in the program.
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };
    testhulp::KaartOmgeving omgeving;
    auto anna = omgeving.Kaart("Anna de Vries");
    anna->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 14, 0, 0, TimeSpan::FromHours(2));
    anna->Latitude = 52.37;
    anna->Longitude = 4.90;
    auto bram = omgeving.Kaart("Bram Jansen");
    bram->GeboorteTijdUtc = DateTimeOffset(1985, 3, 3, 7, 30, 0, TimeSpan::FromHours(1));
    bram->Latitude = 51.92;
    bram->Longitude = 4.48;
    bram->Plaatsnaam = "Rotterdam, Nederland";

    diensten.RegistreerInstantie(omgeving.Instellingen);
    ComposietHoroscoopViewModel::Argumenten a;
    a.Bron1 = omgeving.Bewijs(anna);
    a.Bron2 = omgeving.Bewijs(bram);
    a.IsDavison = davison;
    a.Sluiten = [] {};
    a.SlaOp = [](std::shared_ptr<Radix>, ComposietHoroscoopViewModel::Afgerond klaar) { klaar(nullptr); };
    a.OpenBronkaart = [](std::shared_ptr<Radix>) {};
    a.ExporteerCsv = [](QString, QString, std::function<void(bool)> klaar) { klaar(true); };
    auto d = ComposietHoroscoopViewModel::Diensten::Uit(diensten);
    d.PrintDialoog = nullptr;
    const char* afdrukPad = std::getenv("VDV_AFDRUK_PDF");
    if (afdrukPad) {
        auto dialoog = std::make_shared<testhulp::GescriptePrintDialoog>();
        dialoog->Printer = testhulp::GescriptePrintDialoog::PdfPrinter(afdrukPad);
        d.PrintDialoog = dialoog;
    }

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    ComposietHoroscoopViewModel vm(std::move(a), std::move(d), WerkPool::Gedeeld());
    vm.VolgWielOmgeving(diensten.Geef<WielOmgevingPerTaal>());
    vm.setGeselecteerdTabIndex(tab);
    if (beginner) {
        vm.educatie()->SetToonBeginner(true);
        vm.educatie()->BeginnerItems()->Op<EducatieRij>(0)->SetIsGeopend(true);
    } else {
        vm.educatie()->AstroloogItems()->Op<EducatieRij>(0)->SetIsGeopend(true);
    }
    engine.rootContext()->setContextProperty(QStringLiteral("composietVm"), &vm);
    vm.Bereken([&vm, afdrukPad](std::exception_ptr fout) {
        if (fout) return;
        if (const char* pad = std::getenv("VDV_RAPPORT_PDF")) {
            const auto rapport = vm.Rapport();
            if (rapport) {
                const pdf::PdfBytes bytes = (*rapport)();
                std::ofstream(pad, std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            }
        }
        if (afdrukPad) vm.afdrukkenCommand()->execute();
    });

    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) testhulp::BewaarNaTekenen(venster, args[2]);
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
