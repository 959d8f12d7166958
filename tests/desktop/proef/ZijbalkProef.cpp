// A small program that shows the side bar of the main window on its own, over a user
// database in a temporary folder with a few folders, persons and charts, so it can be
// looked at (under Xvfb, with screenshots) before the main window hosts it.
//
//   vdv_zijbalk_proef [scenario] [nl|en|de|fr]
//
//   groepen   the folder tree with "Familie" and its subfolder "Neven" open (default)
//   zoek      the search "an": the flat result list with the folder of each person
//   kies      "Karel Anker" chosen: his charts in the panel below
//   slot      the locked folder "Kliënten" clicked: the PIN entry (PIN 2468)
//   verwijder deleting "Zeno Zwerver": the question that always comes first
//   veel      10,000 more persons in "Vrienden", the folder open, to scroll through
//
// Opening a chart and the outcome of every step are printed.
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/support/DatabaseOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

using testhulp::Meld;

int main(int argc, char** argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "groepen";
    testhulp::ProefApplicatie app(argc, argv);
    LocalizationService::Instance().SetLanguage(argc > 2 ? argv[2] : "nl");

    testhulp::DatabaseOmgeving opslag;
    const auto familie = opslag.NieuweMap("Familie");
    const auto neven = opslag.NieuweMap("Neven", familie->Id);
    const auto klienten = opslag.NieuweMap("Kliënten");
    opslag.ZetPincode(*klienten, "2468");
    const auto vrienden = opslag.NieuweMap("Vrienden");
    opslag.NieuwePersoon("Johanna", std::nullopt, "Visser", familie->Id,
                         {{ChartType::Geboortekaart, "Johanna Visser"}});
    opslag.NieuwePersoon("Piet", std::nullopt, "de Boer", familie->Id, {});
    opslag.NieuwePersoon("Karel", std::nullopt, "Anker", neven->Id,
                         {{ChartType::ZonneReturn, "Zonnerevolutie 2026"}, {ChartType::Geboortekaart, "Karel Anker"}});
    opslag.NieuwePersoon("Anneke", std::nullopt, "Smit", klienten->Id, {{ChartType::Geboortekaart, "Anneke Smit"}});
    const auto zeno = opslag.NieuwePersoon("Zeno", std::nullopt, "Zwerver", std::nullopt, {});
    if (scenario == "veel") {
        for (int i = 0; i < 10000; ++i)
            opslag.NieuwePersoon("Vriend", std::nullopt, "Nummer " + std::to_string(10000 + i), vrienden->Id, {});
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);
    auto pincode = std::make_shared<DesktopPincodeDialogService>(opslag.Mappen, opslag.Beveiliging, opslag.Sessie,
                                                                 opslag.db.logger, host, WerkPool::Gedeeld());
    PersonenLijstViewModel::Diensten d;
    d.Personen = opslag.Personen;
    d.Kaarten = opslag.Radices;
    d.Mappen = opslag.Mappen;
    d.PincodeDialogs = pincode;
    d.Sessie = opslag.Sessie;
    d.OnOpenKaart = [](int id) { Meld("open kaart " + std::to_string(id)); };
    d.DialogHost = &host;
    PersonenLijstViewModel vm(d);

    auto venster = testhulp::MaakVenster(engine, R"(
        import QtQuick
        import QtQuick.Controls
        import Vededuvezi
        ApplicationWindow {
            id: venster
            required property var vm
            width: 300; height: 720; visible: true
            PersonenLijstView { anchors.fill: parent; vm: venster.vm }
        }
    )",
                                         QUrl(QStringLiteral("qrc:/proef/Zijbalk.qml")), &vm);
    if (!venster) return 1;
    DialogOwner::ZetHoofdvenster(venster.get());

    vm.Laad([&](std::exception_ptr fout) {
        if (fout) {
            Meld("laden mislukt");
            return;
        }
        Meld("geladen");
        if (scenario == "groepen" || scenario == "kies") {
            vm.WisselGroep(vm.ZoekGroep(familie->Id));
            vm.WisselGroep(vm.ZoekGroep(neven->Id));
        }
        if (scenario == "zoek") vm.setZoekterm(QStringLiteral("an"));
        if (scenario == "kies") {
            for (auto* rij : vm.ZoekGroep(neven->Id)->personen()->Als<PersoonRij>()) vm.KiesPersoon(rij->Persoon());
        }
        if (scenario == "slot") vm.WisselGroep(vm.ZoekGroep(klienten->Id));
        if (scenario == "verwijder") vm.VerwijderPersoon(zeno);
        if (scenario == "veel") {
            for (auto* groep : vm.groepen()->Als<MapGroep>())
                if (groep->naam() == QStringLiteral("Vrienden")) vm.WisselGroep(groep);
        }
    });

    const int uitkomst = QGuiApplication::exec();
    DialogOwner::ZetHoofdvenster(nullptr);
    return uitkomst;
}
