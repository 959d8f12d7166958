/*
 * Shows the file and folder pickers through one dialog host, along two paths that use the same
 * dialog view model. The Kies... forms build it at once and pass it to Toon, which delivers the
 * result through a callback. The Pick... forms pass a function that builds it to Wacht, which
 * holds the calling thread until there is an answer. Both paths read the host from the same atomic
 * pointer, so ZetDialogHost has to come first: until then they answer none.
 */
#include "desktop/shell/DesktopPlatformService.h"

#include "desktop/dialogen/DialoogWachter.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/QtTekst.h"
#include "platform/log/SternwaldLog.h"

#include <QCoreApplication>

namespace vdv {

DesktopPlatformService::DesktopPlatformService(std::shared_ptr<IPlatformService> kaal)
    : DoorgeefPlatformService(std::move(kaal))
{
}

void DesktopPlatformService::ZetDialogHost(IDialogHost* host)
{
    // Only the pointer is exchanged atomically. The host is not owned here, and a call that has
    // already loaded it goes on using it after a change, so it must outlive those calls.
    host_.store(host);
}

void DesktopPlatformService::Toon(std::shared_ptr<BestandKiesDialogViewModel> dialoog, Antwoord antwoord)
{
    // Loaded once, so the null check and the call below use the same host even when another thread
    // changes it in between.
    IDialogHost* host = host_.load();
    if (host == nullptr) {
        if (antwoord) antwoord(std::nullopt);
        return;
    }
    // The closure shares ownership of the view model, so the result can still be read when the
    // host calls back. It is read at that moment, not when the picker is shown.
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
    // Tested before the host, so a call from the wrong thread is logged even while no host is set.
    if (DialoogWachter::OpUiDraad()) {
        SternwaldLog::Error("[Dialog] Een kiezer die wacht kan niet op de UI-thread worden getoond");
        return std::nullopt;
    }
    IDialogHost* host = host_.load();
    if (QCoreApplication::instance() == nullptr || host == nullptr) return std::nullopt;
    // The wait ends with the answer, with none when the picker did not open, and with none
    // when the host closes as the program ends, whatever the picker does.
    auto keuze = DialoogWachter::Vraag<BestandKiesDialogViewModel, std::optional<std::string>>(
        *host, std::move(maak), [](BestandKiesDialogViewModel& d) { return d.Resultaat(); });
    // Two levels of optional become one: the outer is empty when the wait ended without an answer,
    // the inner when the picker closed without a path. The caller gets none for both and cannot
    // tell them apart.
    return keuze ? std::move(*keuze) : std::nullopt;
}

std::optional<std::string> DesktopPlatformService::PickFile(std::string_view title,
                                                            const std::vector<std::string>& extensions)
{
    // The function owns copies of the title and extensions, so it does not depend on the caller's
    // arguments when it runs on another thread.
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
