// A small program that shows the backup window and the repair window the way the program
// shows them, over the program's own services on the home folder it is started with (its
// database, backups and settings under $HOME), with the open picker of "Restore from a
// file…" answering the file named on the command line. For looking at the windows under
// Xvfb (with screenshots) in a state set up from outside: a backup location on a read-only
// mount, a database folder that cannot be written, a hostile file to restore.
//
//   vdv_onderhoud_proef backup  [nl|en|de|fr] [file the open picker answers] [action]
//   vdv_onderhoud_proef herstel [nl|en|de|fr] [file the open picker answers] [action]
//
// "backup" opens the backup window over an empty main window; "herstel" shows the repair
// window for the state the start found the database in (any state, Ok too). The action,
// done a moment after the window shows, is what the user would press: "backupnu" (Back up
// now), "opslaan=<folder>" (that location typed and saved), "bestand" (Restore from a
// file…). The windows stay open until they are closed.
#include "desktop/diensten/DialogOwner.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/onderhoud/DatabaseHerstelViewModel.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProefProgramma.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "localization/LocalizationService.h"
#include "platform/log/SternwaldLog.h"
#include "platform/paden/DoorgeefPlatformService.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

using namespace vdv;

namespace {

// The open picker answers the file of the command line; every other call goes through.
class KiezendPlatform final : public DoorgeefPlatformService {
public:
    KiezendPlatform(std::shared_ptr<IPlatformService> echt, std::optional<std::string> open)
        : DoorgeefPlatformService(std::move(echt)), open_(std::move(open))
    {
    }
    std::optional<std::string> PickFile(std::string_view, const std::vector<std::string>&) override { return open_; }

private:
    std::optional<std::string> open_;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "backup";
    const std::string taal = argc > 2 ? argv[2] : "nl";
    const std::optional<std::string> open =
        argc > 3 && *argv[3] != '\0' ? std::optional<std::string>(argv[3]) : std::nullopt;
    const std::string actie = argc > 4 ? argv[4] : "";
    testhulp::ProefApplicatie app(argc, argv);
    const char* home = std::getenv("HOME");
    if (home == nullptr) return 2;
    SternwaldLog::Init((std::filesystem::path(home) / "debug.log").string());
    auto opstart = testhulp::StartProgrammaDiensten(home);
    testhulp::Meld("database: " + std::string(NaamOfGetal(opstart.Toestand.Status)));
    LocalizationService::Instance().SetLanguage(taal);
    auto platform = std::make_shared<KiezendPlatform>(opstart.Platform, open);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QmlDialogHost host(engine);
    std::unique_ptr<QQuickWindow> venster;
    testhulp::HoofdvensterOmgeving achter;
    // The empty main window sets a language of its own: the chosen one is set after it.
    LocalizationService::Instance().SetLanguage(taal);
    std::shared_ptr<BackupEnHerstelDialogViewModel> backup;
    std::unique_ptr<DatabaseHerstelViewModel> herstel;
    if (scenario == "herstel") {
        auto d = DatabaseHerstelViewModel::Diensten::Uit(*opstart.Diensten, opstart.Toestand,
                                                         (std::filesystem::path(home) / "debug.log").string(), host,
                                                         WerkPool::Gedeeld(), false);
        d.Platform = platform;
        herstel = std::make_unique<DatabaseHerstelViewModel>(std::move(d));
        venster.reset(
            VensterFabriek::Maak(engine, QStringLiteral("onderhoud/DatabaseHerstelWindow.qml"), herstel.get()));
        if (!venster) return 1;
        QObject::connect(herstel.get(), &DatabaseHerstelViewModel::klaar, &app, [&] {
            testhulp::Meld("resultaat: " + std::to_string(static_cast<int>(herstel->Resultaat())));
            venster->close();
        });
        DialogOwner::ZetHoofdvenster(venster.get());
        venster->show();
        herstel->Laad();
        if (actie == "bestand") QTimer::singleShot(1200, &app, [&] { herstel->herstelBestandCommand()->execute(); });
    } else {
        venster.reset(VensterFabriek::Maak(engine, QStringLiteral("hoofdvenster/MainWindow.qml"), achter.Vm.get()));
        if (!venster) return 1;
        DialogOwner::ZetHoofdvenster(venster.get());
        venster->show();
        auto d = BackupEnHerstelDialogViewModel::Diensten::Uit(*opstart.Diensten, host, WerkPool::Gedeeld(), false);
        d.Platform = platform;
        backup = std::make_shared<BackupEnHerstelDialogViewModel>(std::move(d));
        QMetaObject::invokeMethod(
            &app,
            [&] {
                host.Toon(backup, [] { testhulp::Meld("backup window closed"); });
                backup->Laad();
            },
            Qt::QueuedConnection);
        QTimer::singleShot(1200, &app, [&] {
            if (actie == "backupnu") backup->backupNuCommand()->execute();
            if (actie == "bestand") backup->herstelBestandCommand()->execute();
            if (actie.starts_with("opslaan=")) {
                backup->setAangepasteLocatie(QString::fromStdString(actie.substr(8)));
                backup->opslaanCommand()->execute();
            }
        });
    }
    const int uitkomst = QGuiApplication::exec();
    DialogOwner::ZetHoofdvenster(nullptr);
    return uitkomst;
}
