// A small program that shows the two-wheel screen on real charts of the ephemeris, for looking
// at it under Xvfb: Anna, 21 June 1990 12:00 UT in Amsterdam, and Bram, 10 March 1985 08:00 UT
// in Stockholm, in memory.
//
//   vdv_tweewielen_proef [nl|en|de|fr] [picture.png] [soort] [width] [height]
//
// soort: "huis" (Anna in both wheels, Placidus and Porphyry), "synastrie" (Anna left, Bram
// right), "kiezer" (the person picker open over the screen), "export" (Anna and Bram in the
// export screen, opened by the print button), "exportfout" (the same, then saved into a folder
// that does not exist: the failure in the status line), "exportleeg" (the export screen without
// charts).
// With a picture name the window is saved to it once it has been drawn, and the program ends.
#include "desktop/kit/WerkPool.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/tweewielen/TweeWielenExportViewModel.h"
#include "desktop/tweewielen/TweeWielenViewModel.h"
#include "localization/LocalizationService.h"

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

const QByteArray kWielen = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    TweeWielenView { id: scherm; anchors.fill: parent; vm: wielenVm }
}
)";

const QByteArray kExport = R"(
import QtQuick
import QtQuick.Controls
import Vededuvezi

ApplicationWindow {
    width: breedte
    height: hoogte
    visible: true
    title: scherm.vm.schermTitel
    TweeWielenExportView { id: scherm; anchors.fill: parent; vm: exportVm }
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
    const QString soort = args.size() > 3 ? args[3] : QStringLiteral("huis");
    const int breedte = args.size() > 4 ? args[4].toInt() : 1280;
    const int hoogte = args.size() > 5 ? args[5].toInt() : 800;

    testhulp::KaartOmgeving o;
    auto anna = o.Kaart("Anna");
    o.Personen->GetById(anna->PersoonId)->Achternaam = "de Vries";
    anna->Label = "Anna de Vries";
    anna->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    anna->Latitude = 52.37;
    anna->Longitude = 4.90;
    auto bram = o.Kaart("Bram");
    o.Personen->GetById(bram->PersoonId)->Achternaam = "Lindqvist";
    bram->Label = "Bram Lindqvist";
    bram->GeboorteTijdUtc = DateTimeOffset(1985, 3, 10, 8, 0, 0, TimeSpan::Zero());
    bram->Latitude = 59.33;
    bram->Longitude = 18.07;
    bram->Plaatsnaam = "Stockholm, Zweden";

    TweeWielenViewModel::Diensten d;
    d.Personen = o.Personen;
    d.Kaarten = o.Kaarten;
    d.Mappen = o.Mappen;
    d.PincodeDialogs = std::shared_ptr<IPincodeDialogService>(o.Orchestrator, &o.Orchestrator->Pincodes);
    d.Sessie = o.Sessie;
    d.Ephemeris = diensten.Geef<IEphemerisService>();
    d.Aspecten = diensten.Geef<IAspectEngine>();
    d.Instellingen = o.Instellingen;
    d.LaadKaart = [&o](int id, std::function<void(TweeWielenViewModel::Bewijs)> klaar) {
        klaar(o.Bewijs(o.Kaarten->GetById(id)));
    };

    auto motor = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *motor;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("breedte"), breedte);
    engine.rootContext()->setContextProperty(QStringLiteral("hoogte"), hoogte);

    d.Platform = o.Platform;
    TweeWielenViewModel vm(d);
    vm.Laad(o.Bewijs(anna), o.Personen->GetById(anna->PersoonId));
    if (soort == QStringLiteral("synastrie")) vm.ZetKaart(false, o.Personen->GetById(bram->PersoonId), o.Bewijs(bram));
    engine.rootContext()->setContextProperty(QStringLiteral("wielenVm"), &vm);

    std::unique_ptr<TweeWielenExportViewModel> export_;
    if (soort == QStringLiteral("export") || soort == QStringLiteral("exportfout")) {
        // Anna and Bram, through the screen's own print button once both wheels are there.
        vm.ZetKaart(false, o.Personen->GetById(bram->PersoonId), o.Bewijs(bram));
        QTimer::singleShot(1500, &vm, [&vm] { vm.afdrukkenCommand()->execute(); });
        if (soort == QStringLiteral("exportfout")) {
            o.Platform->ZetOpslaanPad((o.Map.Pad() / "verdwenen map" / "Anna en Bram.pdf").string());
            QTimer::singleShot(2500, &vm, [&vm] {
                if (vm.exportScherm()) vm.exportScherm()->exporteerPdfCommand()->execute();
            });
        }
        engine.loadData(kWielen);
    } else if (soort == QStringLiteral("exportleeg")) {
        TweeWielenExportViewModel::Argumenten a;
        a.NaamLinks = a.NaamRechts = QStringLiteral("Anna de Vries");
        a.HuisVerschillen = {{QStringLiteral("☉"), 10, 9}};
        export_ =
            std::make_unique<TweeWielenExportViewModel>(std::move(a), o.Instellingen, nullptr, WerkPool::Gedeeld());
        engine.rootContext()->setContextProperty(QStringLiteral("exportVm"), export_.get());
        engine.loadData(kExport);
    } else {
        engine.loadData(kWielen);
    }
    if (engine.rootObjects().isEmpty()) return 1;
    auto* venster = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (soort == QStringLiteral("kiezer")) QTimer::singleShot(300, &vm, [&vm] { vm.KiesAndereRadix(false); });
    if (args.size() > 2 && args[2].endsWith(QStringLiteral(".png"))) {
        // The export's page comes after the wheels, its wait and its rasterising.
        if (soort == QStringLiteral("export") || soort == QStringLiteral("exportfout"))
            QTimer::singleShot(soort == QStringLiteral("export") ? 3500 : 5000, &vm,
                               [venster, pad = args[2]] { testhulp::BewaarNaTekenen(venster, pad); });
        else
            testhulp::BewaarNaTekenen(venster, args[2]);
    }
    const int uitkomst = app.exec();
    motor.reset(); // the layout goes before the view model it shows
    return uitkomst;
}
