// A small program that shows the PIN and master-password dialogs the way the program shows
// them: over the main window, through the dialog host, from the security services working
// on a user database in a temporary folder. For looking at the dialogs (under Xvfb, with
// screenshots) while the screens that open them are not there yet.
//
//   vdv_beveiliging_proef <scenario> [nl|en|de|fr]
//
//   invoer         a chart in the PIN folder "Familie" (PIN 2468): the PIN entry
//   invoer-master  the same with a master password ("Het oude wachtwoord"): with the
//                  forgotten-PIN button, which leads to the master-password dialog
//   vergrendeld    the same folder with two failures stored: one wrong PIN locks it
//   instellen      a first PIN for a folder without one (no master password: the warning)
//   vervangen      replacing the PIN of "Familie": the current PIN first, then the new one
//   master         setting a first master password
//   beheren        managing the master password
//
// The outcome of the flow is printed; the window stays open until it is closed.
#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/beveiliging/SecurityOrchestrator.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/DatabaseOmgeving.h"
#include "desktop/support/ProefProgramma.h"
#include "localization/LocalizationService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

using testhulp::Meld;

int main(int argc, char** argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "invoer";
    testhulp::ProefApplicatie app(argc, argv);
    LocalizationService::Instance().SetLanguage(argc > 2 ? argv[2] : "nl");

    testhulp::DatabaseOmgeving opslag;
    const auto familie = opslag.NieuweMap("Familie");
    if (scenario != "instellen") {
        if (scenario == "vergrendeld") familie->PincodeMislukt = 2;
        opslag.ZetPincode(*familie, "2468");
    }
    auto anna = std::make_shared<Persoon>();
    anna->Voornaam = "Anna";
    anna->MapId = familie->Id;
    anna = opslag.Personen->Add(anna);
    auto kaart = std::make_shared<Radix>();
    kaart->PersoonId = anna->Id;
    kaart->Label = "Geboortekaart Anna";
    kaart = opslag.Radices->Add(kaart);
    if (scenario == "invoer-master" || scenario == "beheren") {
        const auto h = MasterWachtwoordHelper::Hash("Het oude wachtwoord");
        BeveiligingInstellingen b;
        b.MasterWachtwoordHash = h.Hash;
        b.MasterWachtwoordSalt = h.Salt;
        b.Iteraties = h.Iteraties;
        opslag.Beveiliging->Upsert(b);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // An empty main window behind the dialogs.
    testhulp::HoofdvensterOmgeving achter;
    LocalizationService::Instance().SetLanguage(argc > 2 ? argv[2] : "nl");
    std::unique_ptr<QQuickWindow> venster(
        VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), achter.Vm.get()));
    if (!venster) return 1;
    DialogOwner::ZetHoofdvenster(venster.get());
    venster->show();

    QmlDialogHost host(engine);
    auto pincode = std::make_shared<DesktopPincodeDialogService>(opslag.Mappen, opslag.Beveiliging, opslag.Sessie,
                                                                 opslag.db.logger, host, WerkPool::Gedeeld());
    auto orchestrator = std::make_shared<SecurityOrchestrator>(
        SecurityOrchestrator::Diensten{opslag.Personen, opslag.Radices, opslag.Mappen, opslag.Beveiliging, pincode,
                                       opslag.Sessie, opslag.db.logger},
        host, WerkPool::Gedeeld());
    KaartToegangsPoort::Venster v;
    v.ZetStatus = [](const FoutTekst& t) { Meld("status: " + t.Tekst().toStdString()); };
    KaartToegangsPoort poort(orchestrator, opslag.Radices, opslag.Personen, opslag.Mappen, opslag.db.logger,
                             WerkPool::Gedeeld(), v);

    QMetaObject::invokeMethod(
        &app,
        [&] {
            if (scenario.starts_with("invoer") || scenario == "vergrendeld") {
                poort.VraagKaartToegang(kaart, [](KaartToegangsPoort::Bewijs b) {
                    Meld(b ? "toegang: " + b->DragerNaam() : std::string("geen toegang"));
                });
                return;
            }
            WerkPool::Gedeeld().Voer([&, id = familie->Id] {
                try {
                    if (scenario == "instellen" || scenario == "vervangen") {
                        Meld(pincode->StelPincodeIn(id) ? "pincode ingesteld" : "geen nieuwe pincode");
                    } else {
                        Meld(std::string("master: ") + std::string(NaamOfGetal(orchestrator->BeheerMaster())));
                    }
                } catch (const std::exception& e) {
                    Meld(std::string("fout: ") + e.what());
                }
            });
        },
        Qt::QueuedConnection);
    const int uitkomst = QGuiApplication::exec();
    DialogOwner::ZetHoofdvenster(nullptr);
    return uitkomst;
}
