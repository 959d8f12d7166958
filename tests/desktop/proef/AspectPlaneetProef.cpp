// A small program that shows the main window on a real chart (the ephemeris files of the
// system, persons and charts in memory) with the aspect or planet settings open, or the chart
// after a save of them, and saves a picture of it. For looking at the layouts under Xvfb.
//
//   vdv_aspectplaneet_proef <scenario> <nl|en|de|fr> <width> <height> <picture.png>
//
//   aspecten<n>   the aspect settings on tab n (0 general, 1 major, 2 minor)
//   planeten<n>   the planet settings on tab n (0 planets … 7 fixed stars)
//   kaart         the chart screen as it opens
//   orbs          the chart screen after the aspect settings saved orbs of 1° for the major
//                 aspects and switched the minor ones off
//   punten        the chart screen after the planet settings hid every point but the planets
#include "core/utilities/GraadNotatie.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/instellingen/AspectInstellingRij.h"
#include "desktop/instellingen/AspectInstellingenViewModel.h"
#include "desktop/instellingen/PlaneetInstellingRij.h"
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s scenario taal breedte hoogte uit.png\n", argv[0]);
        return 2;
    }
    const std::string scenario = argv[1];
    testhulp::ProefApplicatie app(argc, argv);
    GraadNotatie::TekenSymboolLeverancier = [](Zodiac teken) -> std::optional<std::string> {
        return AstroTeksten::TekenSymbool(teken);
    };
    testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); });
    LocalizationService::Instance().SetLanguage(argv[2]);
    // 21 June 1990, 12:00 in Amsterdam (summer time, UTC+2).
    auto kaart = o.Kaarten.Kaart("Anna Jansen");
    kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2));
    kaart->Latitude = 52.3676;
    kaart->Longitude = 4.9041;
    kaart->Plaatsnaam = "Amsterdam";
    kaart->TijdzoneId = "Europe/Amsterdam";
    kaart->Label = "Anna Jansen";
    o.Open(kaart);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    std::unique_ptr<QQuickWindow> venster(
        VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), o.Vm.get()));
    if (!venster) return 1;
    venster->resize(std::stoi(argv[3]), std::stoi(argv[4]));
    venster->setPosition(0, 0);
    venster->show();

    const auto tab = [&](std::string_view stam) {
        return scenario.size() > stam.size() ? std::stoi(scenario.substr(stam.size())) : 0;
    };
    if (scenario.rfind("aspecten", 0) == 0 || scenario == "orbs") {
        o.Vm->Commando("openAspectInstellingenCommand")->execute();
        o.Draai();
        if (auto* a = qobject_cast<AspectInstellingenViewModel*>(o.Vm->currentView())) {
            if (scenario == "orbs") {
                for (auto* r : a->MajeurRijen()) r->SetOrb(1);
                for (auto* r : a->MineurRijen()) r->SetGebruikAspect(false);
                a->OpslaanCommand()->execute();
            } else {
                a->SetActiefTabIndex(tab("aspecten"));
            }
        }
    }
    if (scenario.rfind("planeten", 0) == 0 || scenario == "punten") {
        o.Vm->Commando("openPlaneetInstellingenCommand")->execute();
        o.Draai();
        if (auto* p = qobject_cast<PlaneetInstellingenViewModel*>(o.Vm->currentView())) {
            if (scenario == "punten") {
                using G = PlaneetInstellingenViewModel::Groep;
                for (G g : {G::Asteroiden, G::Plutoiden, G::Centauren, G::Maanpunten, G::BerekendePunten})
                    for (auto* r : p->Rijen(g)) r->SetTonenInTekening(false);
                p->OpslaanCommand()->execute();
            } else {
                p->SetActiefTabIndex(tab("planeten"));
            }
        }
    }
    // Work that a save starts runs as the program's pool would run it.
    QTimer pomp;
    QObject::connect(&pomp, &QTimer::timeout, [&] { o.Draai(); });
    pomp.start(50);
    const QString uit = QString::fromLocal8Bit(argv[5]);
    const int wacht =
        qEnvironmentVariableIsSet("VDV_PROEF_WACHT") ? qEnvironmentVariableIntValue("VDV_PROEF_WACHT") : 1800;
    QTimer::singleShot(wacht, venster.get(), [&] {
        venster->grabWindow().save(uit);
        for (const auto& regel : o.Logger->Met("ERROR")) std::printf("ERROR %s\n", regel.Tekst.c_str());
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
