#include "desktop/shell/DesktopPlatformService.h"

#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/QtTekst.h"
#include "platform/log/SternwaldLog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <future>

namespace vdv {

namespace {

bool OpUiDraad()
{
    auto* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

} // namespace

DesktopPlatformService::DesktopPlatformService(std::shared_ptr<IPlatformService> kaal)
    : DoorgeefPlatformService(std::move(kaal))
{
}

void DesktopPlatformService::ZetDialogHost(IDialogHost* host)
{
    host_.store(host);
}

void DesktopPlatformService::Toon(std::shared_ptr<BestandKiesDialogViewModel> dialoog, Antwoord antwoord)
{
    IDialogHost* host = host_.load();
    if (host == nullptr) {
        if (antwoord) antwoord(std::nullopt);
        return;
    }
    host->Toon(dialoog, [dialoog, antwoord = std::move(antwoord)] {
        if (antwoord) antwoord(dialoog->Resultaat());
    });
}

void DesktopPlatformService::KiesBestand(std::string_view titel, const std::vector<std::string>& extensies,
                                         Antwoord antwoord)
{
    Toon(std::make_shared<BestandKiesDialogViewModel>(BestandKiesDialogViewModel::Openen, QTekst(titel), extensies),
         std::move(antwoord));
}

void DesktopPlatformService::KiesMap(std::string_view titel, Antwoord antwoord)
{
    Toon(std::make_shared<BestandKiesDialogViewModel>(BestandKiesDialogViewModel::Map, QTekst(titel),
                                                      std::vector<std::string>{}),
         std::move(antwoord));
}

void DesktopPlatformService::KiesOpslagBestand(std::string_view titel, std::string_view voorgesteldeNaam,
                                               const std::vector<std::string>& extensies, Antwoord antwoord)
{
    Toon(std::make_shared<BestandKiesDialogViewModel>(BestandKiesDialogViewModel::Opslaan, QTekst(titel), extensies,
                                                      QTekst(voorgesteldeNaam)),
         std::move(antwoord));
}

std::optional<std::string>
DesktopPlatformService::Wacht(std::function<std::shared_ptr<BestandKiesDialogViewModel>()> maak)
{
    if (OpUiDraad()) {
        SternwaldLog::Error("[Dialog] Een kiezer die wacht kan niet op de UI-thread worden getoond");
        return std::nullopt;
    }
    auto* app = QCoreApplication::instance();
    if (app == nullptr || host_.load() == nullptr) return std::nullopt;
    auto belofte = std::make_shared<std::promise<std::optional<std::string>>>();
    auto uitkomst = belofte->get_future();
    // Only the posted call holds the promise: when the program ends before the dialog
    // answers, the promise goes with it and the waiting thread gets none instead of hanging.
    const bool gepost = QMetaObject::invokeMethod(
        app,
        [this, maak = std::move(maak), belofte = std::move(belofte)]() mutable {
            Toon(maak(), [belofte = std::move(belofte)](std::optional<std::string> pad) {
                belofte->set_value(std::move(pad));
            });
        },
        Qt::QueuedConnection);
    if (!gepost) return std::nullopt;
    try {
        return uitkomst.get();
    } catch (const std::future_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> DesktopPlatformService::PickFile(std::string_view title,
                                                            const std::vector<std::string>& extensions)
{
    return Wacht([titel = QTekst(title), extensions] {
        return std::make_shared<BestandKiesDialogViewModel>(BestandKiesDialogViewModel::Openen, titel, extensions);
    });
}

std::optional<std::string> DesktopPlatformService::PickFolder(std::string_view title)
{
    return Wacht([titel = QTekst(title)] {
        return std::make_shared<BestandKiesDialogViewModel>(BestandKiesDialogViewModel::Map, titel,
                                                            std::vector<std::string>{});
    });
}

std::optional<std::string> DesktopPlatformService::PickSaveFile(std::string_view title, std::string_view defaultName,
                                                                const std::vector<std::string>& extensions)
{
    return Wacht([titel = QTekst(title), naam = QTekst(defaultName), extensions] {
        return std::make_shared<BestandKiesDialogViewModel>(BestandKiesDialogViewModel::Opslaan, titel, extensions,
                                                            naam);
    });
}

} // namespace vdv
