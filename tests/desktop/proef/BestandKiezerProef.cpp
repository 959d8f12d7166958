// A small program that opens the program's file dialog over a window of the program's look,
// through the dialog host and the platform service the program uses, with the title and the
// suggested name each export gives it, for trying it under Xvfb (xdotool for the keys and
// clicks). It prints what the dialog answered and whether the check box beneath was ticked.
//
//   vdv_bestandkiezer_proef <nl|en|de|fr> <width> <height> <kind> [person]
//
//   pdf, statistieken, transits, tweewielen, png, csv   the chart report, the statistics page,
//              the transits, the two wheels, a rulership snapshot, the direction table
//   db         the database copy of the backup window
//   open       an open picker for a picture
//   map        a folder picker
// The folders are the process's: HOME and XDG_DOCUMENTS_DIR.
#include "desktop/diensten/DialogOwner.h"
#include "desktop/kit/BestandsNaam.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/shell/DesktopPlatformService.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/support/ProefProgramma.h"
#include "localization/LocalizationService.h"
#include "platform/linux/LinuxPlatformService.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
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
    title: "Sternwald"
    property alias aangevinkt: vak.checked
    Column {
        x: 20
        y: 20
        spacing: 12
        Label { text: Strings.TitelExporteerPdf; font.pixelSize: Stijl.titelGrootte }
        CheckBox { id: vak; text: Strings.Ja }
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    testhulp::ProefApplicatie app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        testhulp::Meld("gebruik: vdv_bestandkiezer_proef <nl|en|de|fr> <breedte> <hoogte> <soort> [persoon]");
        return 2;
    }
    LocalizationService::Instance().SetLanguage(args[1].toStdString());
    const auto& t = LocalizationService::Instance().Strings();
    const QString soort = args[4];
    const QString persoon = args.size() > 5 ? args[5] : QStringLiteral("Anna Jansen");

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), args[2].toInt());
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), args[3].toInt());
    engine.loadData(kVenster);
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    DialogOwner::ZetHoofdvenster(venster);

    QmlDialogHost host(engine);
    auto platform = std::make_shared<DesktopPlatformService>(std::make_shared<LinuxPlatformService>("Vededuvezi"));
    platform->ZetDialogHost(&host);
    const auto antwoord = [venster](std::optional<std::string> pad) {
        testhulp::Meld("antwoord: " + (pad ? *pad : std::string("geen")));
        testhulp::Meld(std::string("vakje: ") + (venster->property("aangevinkt").toBool() ? "aan" : "uit"));
        QTimer::singleShot(300, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    };
    const auto opslaan = [&](std::string_view titel, const QString& naam, const char* extensie) {
        platform->KiesOpslagBestand(titel, StdTekst(naam), {extensie}, antwoord);
    };
    QTimer::singleShot(300, &app, [&] {
        if (soort == QStringLiteral("pdf"))
            opslaan(t.MenuExporteerPdf(), BestandsNaam::Voorstel(persoon, QTekst(t.BestandsnaamHoroscoop()), "pdf"),
                    "pdf");
        else if (soort == QStringLiteral("statistieken"))
            opslaan(t.MenuExporteerStatistieken(),
                    BestandsNaam::Voorstel(persoon, QTekst(t.BestandsnaamStatistieken()), "pdf"), "pdf");
        else if (soort == QStringLiteral("transits"))
            opslaan(t.TitelExporteerPdf(), BestandsNaam::Voorstel(persoon, QTekst(t.BestandsnaamTransits()), "pdf"),
                    "pdf");
        else if (soort == QStringLiteral("tweewielen"))
            opslaan(
                t.TitelExporteerPdf(),
                BestandsNaam::Voorstel({persoon, QStringLiteral("Bert")}, {QTekst(t.BestandsnaamTweeWielen())}, "pdf"),
                "pdf");
        else if (soort == QStringLiteral("png"))
            opslaan(t.TitelSchermafdrukOpslaan(), BestandsNaam::Voorstel(persoon, QTekst(t.MenuHeerschap()), "png"),
                    "png");
        else if (soort == QStringLiteral("csv"))
            opslaan(t.LabelExporteerCsv(),
                    BestandsNaam::Voorstel({persoon}, {QTekst(t.TabDirectietabel()), QStringLiteral("Naibod")}, "csv"),
                    "csv");
        else if (soort == QStringLiteral("db"))
            opslaan(t.BackupExporterenKnop(), QStringLiteral("vededuvezi_2026-12-31_0400.db"), "db");
        else if (soort == QStringLiteral("open"))
            platform->KiesBestand(t.LocalSpaceAchtergrondKiezen(), {"png", "jpg"}, antwoord);
        else
            platform->KiesMap(t.LabelKijkenIn(), antwoord);
    });
    return app.exec();
}
