// A small program that shows the persons management screen on its own, over a user database
// in a temporary folder with a few folders, persons and charts, so it can be looked at
// (under Xvfb, with screenshots) before the main window opens it.
//
//   vdv_beheer_proef [scenario] [nl|en|de|fr]
//
//   kies       "Familie" with "Johanna Visser" chosen and her natal chart selected (default)
//   verwijder  deleting "Familie" asked: the question with the count of all persons below
//   bewerk     the name editor of "Johanna Visser" and the rename of "Familie"
//   vervang    a new PIN for "Kliënten" (PIN 2468): its current PIN is asked first
//   kiezer     the person picker on the same database, "Familie" and "Johanna Visser" chosen
//
// The outcome of every step is printed.
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/support/DatabaseOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>
#include <string>

// Fills a temporary user database with sample folders, persons and charts, then shows one of two
// screens on it: the person picker for "kiezer", the management screen for any other scenario.
// Both view models are built over the same repositories, PIN dialog service and session. Loading
// comes first, and the selections and edits of a scenario run in its callback, because they look
// up rows by the ids kept while filling. The event loop then runs, and its result is the exit
// code.
Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

using testhulp::Meld;

int main(int argc, char** argv)
{
    // Without an argument this is "kies". An unknown word is not refused: the management screen
    // loads, prints "geladen" and no scenario step follows.
    const std::string scenario = argc > 1 ? argv[1] : "kies";
    testhulp::ProefApplicatie app(argc, argv);
    LocalizationService::Instance().SetLanguage(argc > 2 ? argv[2] : "nl");

    // Declared before the engine, the view models and the window, so it is destroyed after them
    // and the repositories outlast the screens that use them.
    testhulp::DatabaseOmgeving opslag;
    const auto familie = opslag.NieuweMap("Familie");
    const auto neven = opslag.NieuweMap("Neven", familie->Id);
    // Three levels deep, so a count below "Familie" has to descend: Johanna and Piet are in it,
    // Karel is in "Neven" and Diederik in "Verre neven", which makes four persons.
    const auto verre = opslag.NieuweMap("Verre neven", neven->Id);
    const auto klienten = opslag.NieuweMap("Kliënten");
    opslag.ZetPincode(*klienten, "2468");
    opslag.NieuweMap("Oud", klienten->Id);
    opslag.NieuweMap("Vrienden");
    // Kept, unlike the other persons, because the scenarios find her row by her Id. Her three
    // charts have different types, while Karel, Diederik and Zeno have none, which gives the empty
    // chart list too.
    const auto johanna = opslag.NieuwePersoon("Johanna", std::nullopt, "Visser", familie->Id,
                                              {{ChartType::Geboortekaart, "Johanna Visser"},
                                               {ChartType::ZonneReturn, "Zonnerevolutie 2026"},
                                               {ChartType::Transit, "Transits januari"}});
    opslag.NieuwePersoon("Piet", "de", "Boer", familie->Id, {{ChartType::Geboortekaart, "Piet de Boer"}});
    opslag.NieuwePersoon("Karel", std::nullopt, "Anker", neven->Id, {});
    opslag.NieuwePersoon("Diederik", std::nullopt, "Ver", verre->Id, {});
    opslag.NieuwePersoon("Anneke", std::nullopt, "Smit", klienten->Id, {{ChartType::Geboortekaart, "Anneke Smit"}});
    // No folder at all, the case of a person outside the folder tree.
    opslag.NieuwePersoon("Zeno", std::nullopt, "Zwerver", std::nullopt, {});

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);
    auto pincode = std::make_shared<DesktopPincodeDialogService>(opslag.Mappen, opslag.Beveiliging, opslag.Sessie,
                                                                 opslag.db.logger, host, WerkPool::Gedeeld());
    PersonenBeheerViewModel::Diensten d;
    d.Personen = opslag.Personen;
    d.Kaarten = opslag.Radices;
    d.Mappen = opslag.Mappen;
    d.PincodeDialogs = pincode;
    d.Sessie = opslag.Sessie;
    // The callbacks only print, so closing the screen or editing a chart shows up as a line of
    // output and the window stays.
    d.OnSluiten = [] { Meld("terug"); };
    d.OnBewerktRadix = [](int id) { Meld("bewerk kaart " + std::to_string(id)); };
    d.OnMapGewijzigd = [] { Meld("mappen gewijzigd"); };
    d.Logger = opslag.db.logger;
    PersonenBeheerViewModel vm(d);

    PersoonKiezerViewModel::Diensten k;
    k.Personen = opslag.Personen;
    k.Kaarten = opslag.Radices;
    k.Mappen = opslag.Mappen;
    k.PincodeDialogs = pincode;
    k.Sessie = opslag.Sessie;
    k.OnGekozen = [](std::shared_ptr<Radix> kaart) { Meld("gekozen: " + kaart->Label); };
    k.OnAnnuleer = [] { Meld("geannuleerd"); };
    // Built in every scenario but loaded only for "kiezer".
    PersoonKiezerViewModel kiezer(k);
    if (scenario == "kiezer") {
        auto kiezerVenster = testhulp::MaakVenster(engine, R"(
            import QtQuick
            import QtQuick.Controls
            import Vededuvezi
            ApplicationWindow {
                id: venster
                required property var vm
                width: 560; height: 420; visible: true
                PersoonKiezerView { x: 40; y: 30; vm: venster.vm }
            }
        )",
                                                   QUrl(QStringLiteral("qrc:/proef/Kiezer.qml")), &kiezer);
        if (!kiezerVenster) return 1;
        DialogOwner::ZetHoofdvenster(kiezerVenster.get());
        // The folder and the person exist as rows only after loading, so both are looked up in the
        // callback. The person is looked up after the folder has been chosen.
        kiezer.Laad([&](std::exception_ptr) {
            kiezer.setGeselecteerdMapItem(kiezer.ZoekMapItem(familie->Id));
            kiezer.setGeselecteerdePersoon(kiezer.ZoekPersoonRij(johanna->Id));
        });
        const int uit = QGuiApplication::exec();
        // Cleared while the window still exists, since it is destroyed when this block is left.
        DialogOwner::ZetHoofdvenster(nullptr);
        return uit;
    }

    auto venster = testhulp::MaakVenster(engine, R"(
        import QtQuick
        import QtQuick.Controls
        import Vededuvezi
        ApplicationWindow {
            id: venster
            required property var vm
            width: 900; height: 640; visible: true
            title: vm.schermTitel
            PersonenBeheerView { anchors.fill: parent; vm: venster.vm }
        }
    )",
                                         QUrl(QStringLiteral("qrc:/proef/Beheer.qml")), &vm);
    if (!venster) return 1;
    DialogOwner::ZetHoofdvenster(venster.get());

    // Call this only after vm.Laad has succeeded: the row found for Johanna is dereferenced
    // without a check.
    const auto kiesJohanna = [&](std::function<void()> daarna) {
        vm.personenPaneel()->ZetGeselecteerdePersoon(vm.personenPaneel()->ZoekPersoonRij(johanna->Id)->Persoon());
        // The charts may arrive after kiesJohanna has returned, so daarna is captured by value; a
        // reference to the parameter would dangle by then.
        vm.horoscopenPaneel()->LaadHoroscopen([&vm, daarna](std::exception_ptr) {
            if (vm.horoscopenPaneel()->horoscopenVanPersoon()->Grootte() > 0)
                vm.horoscopenPaneel()->ZetGeselecteerdeHoroscoop(
                    vm.horoscopenPaneel()->horoscopenVanPersoon()->Op<KaartRij>(0));
            // Runs with or without charts. The test is needed because "kies" and "verwijder" pass
            // {}, and calling an empty std::function throws.
            if (daarna) daarna();
        });
    };

    vm.Laad([&](std::exception_ptr fout) {
        if (fout) {
            Meld("laden mislukt");
            return;
        }
        Meld("geladen");
        if (scenario == "kies") kiesJohanna({});
        if (scenario == "verwijder") {
            // No folder is chosen here first, so the question concerns the panel's own selection
            // after loading. Its text is read in the callback, once the question has been
            // prepared.
            vm.mappenPaneel()->VraagVerwijderMap([&](std::exception_ptr) {
                Meld("vraag: " + vm.mappenPaneel()->waarschuwingPersonenInMapTekst().toStdString());
                kiesJohanna({});
            });
        }
        if (scenario == "bewerk") {
            // Both editors open only after the person is selected and her charts are in, so that
            // selection cannot come after the start of editing.
            kiesJohanna([&] {
                vm.personenPaneel()->StartPersoonBewerken();
                vm.mappenPaneel()->StartMapBewerken();
            });
        }
        if (scenario == "vervang") {
            // The session is unlocked for this folder beforehand, so the line printed at the end
            // tells whether replacing the PIN left it unlocked ("vergrendeld: nee") or locked it
            // again ("ja").
            opslag.Sessie->Ontgrendel(klienten->Id);
            vm.mappenPaneel()->ZetGeselecteerdeMap(vm.mappenPaneel()->ZoekMapItem(klienten->Id)->Map());
            vm.mappenPaneel()->StelPincodeIn([&](std::exception_ptr f) {
                // "klaar" means only that no exception came back, not that a new PIN was stored.
                Meld(std::string("pincode ") + (f ? "mislukt" : "klaar") +
                     ", vergrendeld: " + (opslag.Sessie->IsOntgrendeld(klienten->Id) ? "nee" : "ja"));
            });
        }
    });

    const int uitkomst = QGuiApplication::exec();
    DialogOwner::ZetHoofdvenster(nullptr);
    return uitkomst;
}
