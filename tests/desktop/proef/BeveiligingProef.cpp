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
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/beveiliging/SecurityOrchestrator.h"
#include "desktop/dialogen/QmlDialogHost.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/StringsObject.h"
#include "desktop/shell/VensterFabriek.h"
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
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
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
    const std::string scenario = argc > 1 ? argv[1] : "invoer";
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

    auto familie = std::make_shared<PersoonMap>();
    familie->Naam = "Familie";
    familie = mappen->Add(familie);
    if (scenario != "instellen") {
        familie->PincodeHash = PincodeHelper::Hash(familie->Id, "2468");
        if (scenario == "vergrendeld") familie->PincodeMislukt = 2;
        mappen->Update(*familie);
    }
    auto anna = std::make_shared<Persoon>();
    anna->Voornaam = "Anna";
    anna->MapId = familie->Id;
    anna = personen->Add(anna);
    auto kaart = std::make_shared<Radix>();
    kaart->PersoonId = anna->Id;
    kaart->Label = "Geboortekaart Anna";
    kaart = radices->Add(kaart);
    if (scenario == "invoer-master" || scenario == "beheren") {
        const auto h = MasterWachtwoordHelper::Hash("Het oude wachtwoord");
        BeveiligingInstellingen b;
        b.MasterWachtwoordHash = h.Hash;
        b.MasterWachtwoordSalt = h.Salt;
        b.Iteraties = h.Iteraties;
        beveiliging->Upsert(b);
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    MainWindowViewModel hoofdVm;
    std::unique_ptr<QQuickWindow> venster(
        VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), &hoofdVm));
    if (!venster) return 1;
    DialogOwner::ZetHoofdvenster(venster.get());
    venster->show();

    QmlDialogHost host(engine);
    auto pincode = std::make_shared<DesktopPincodeDialogService>(mappen, beveiliging, sessie, db.logger, host,
                                                                 WerkPool::Gedeeld());
    auto orchestrator = std::make_shared<SecurityOrchestrator>(
        SecurityOrchestrator::Diensten{personen, radices, mappen, beveiliging, pincode, sessie, db.logger}, host,
        WerkPool::Gedeeld());
    KaartToegangsPoort::Venster v;
    v.ZetStatus = [](const QString& t) { Meld("status: " + t.toStdString()); };
    KaartToegangsPoort poort(orchestrator, radices, personen, mappen, db.logger, WerkPool::Gedeeld(), v);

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
