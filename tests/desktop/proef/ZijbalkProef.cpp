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
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/dialogen/QmlDialogHost.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/StringsObject.h"
#include "desktop/personen/PersonenLijstViewModel.h"
#include "desktop/stijl/Lettertypen.h"
#include "desktop/stijl/Vensterstijl.h"
#include "infrastructure/hulp/TestDatabase.h"
#include "infrastructure/repositories/BeveiligingRepository.h"
#include "infrastructure/repositories/MapRepository.h"
#include "infrastructure/repositories/PersonRepository.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "localization/LocalizationService.h"
#include "services/beveiliging/BeveiligingSessie.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

void Meld(const std::string& tekst)
{
    std::printf("%s\n", tekst.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "groepen";
    vdv::Vensterstijl::Kies();
    QGuiApplication app(argc, argv);
    LocalizationService::Instance().SetLanguage(argc > 2 ? argv[2] : "nl");
    Lettertypen::Installeer();
    StringsObject::RegistreerVoorQml();

    testhulp::TestDatabase db;
    auto mappen = std::make_shared<MapRepository>(db.factory, db.logger, db.tracker);
    auto personen = std::make_shared<PersonRepository>(db.factory, db.tracker);
    auto radices = std::make_shared<RadixRepository>(db.factory, db.tracker);
    auto beveiliging = std::make_shared<BeveiligingRepository>(db.factory, db.tracker);
    auto sessie = std::make_shared<BeveiligingSessie>(db.logger);

    const auto map = [&](const std::string& naam, std::optional<int> ouder) {
        auto m = std::make_shared<PersoonMap>();
        m->Naam = naam;
        m->ParentMapId = ouder;
        return mappen->Add(m);
    };
    const auto familie = map("Familie", std::nullopt);
    const auto neven = map("Neven", familie->Id);
    const auto klienten = map("Kliënten", std::nullopt);
    klienten->PincodeHash = PincodeHelper::Hash(klienten->Id, "2468");
    mappen->Update(*klienten);
    map("Vrienden", std::nullopt);
    const auto persoon = [&](const std::string& voor, const std::string& achter, std::optional<int> mapId,
                             std::vector<std::pair<ChartType, std::string>> kaarten) {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = voor;
        p->Achternaam = achter;
        p->MapId = mapId;
        p = personen->Add(p);
        for (const auto& [type, label] : kaarten) {
            auto k = std::make_shared<Radix>();
            k->PersoonId = p->Id;
            k->Type = type;
            k->Label = label;
            k->Plaatsnaam = "Utrecht, Nederland";
            radices->Add(k);
        }
        return p;
    };
    persoon("Johanna", "Visser", familie->Id, {{ChartType::Geboortekaart, "Johanna Visser"}});
    persoon("Piet", "de Boer", familie->Id, {});
    persoon("Karel", "Anker", neven->Id,
            {{ChartType::ZonneReturn, "Zonnerevolutie 2026"}, {ChartType::Geboortekaart, "Karel Anker"}});
    persoon("Anneke", "Smit", klienten->Id, {{ChartType::Geboortekaart, "Anneke Smit"}});
    const auto zeno = persoon("Zeno", "Zwerver", std::nullopt, {});
    if (scenario == "veel") {
        const auto vrienden = mappen->GetAll();
        const auto doel =
            std::find_if(vrienden.begin(), vrienden.end(), [](const auto& m) { return m->Naam == "Vrienden"; });
        for (int i = 0; i < 10000; ++i) persoon("Vriend", "Nummer " + std::to_string(10000 + i), (*doel)->Id, {});
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);
    auto pincode = std::make_shared<DesktopPincodeDialogService>(mappen, beveiliging, sessie, db.logger, host,
                                                                 WerkPool::Gedeeld());
    PersonenLijstViewModel::Diensten d;
    d.Personen = personen;
    d.Kaarten = radices;
    d.Mappen = mappen;
    d.PincodeDialogs = pincode;
    d.Sessie = sessie;
    d.OnOpenKaart = [](int id) { Meld("open kaart " + std::to_string(id)); };
    d.DialogHost = &host;
    PersonenLijstViewModel vm(d);

    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls
        import Vededuvezi
        ApplicationWindow {
            id: venster
            required property var vm
            width: 300; height: 720; visible: true
            PersonListView { anchors.fill: parent; vm: venster.vm }
        }
    )",
                      QUrl(QStringLiteral("qrc:/proef/Zijbalk.qml")));
    if (component.isError()) {
        Meld(component.errorString().toStdString());
        return 1;
    }
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("vm"), QVariant::fromValue<QObject*>(&vm)}}));
    auto* venster = qobject_cast<QQuickWindow*>(object.get());
    if (!venster) {
        Meld(component.errorString().toStdString());
        return 1;
    }
    DialogOwner::ZetHoofdvenster(venster);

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
