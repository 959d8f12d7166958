#pragma once

// The platform service every part of the program receives: paths and the language come
// from the operating system's service it wraps, the file and folder pickers are the dialog
// host's, over the program's main window.
//
// The pickers of the contract block until the user has chosen, so they are for worker
// threads: the dialog is shown on the user-interface thread and the calling thread waits
// for the answer (DialoogWachter), which is none when the picker does not open and when
// the dialog host closes as the program ends, so no worker outlives the window. Called on the user-interface thread
// (where waiting would freeze the window) they show nothing and answer none; code there uses the Kies... forms, which
// answer through a callback.

#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "platform/paden/DoorgeefPlatformService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class IDialogHost;

class DesktopPlatformService final : public DoorgeefPlatformService {
public:
    using Antwoord = std::function<void(std::optional<std::string> pad)>;

    explicit DesktopPlatformService(std::shared_ptr<IPlatformService> kaal);

    // The host that shows the pickers; none until the user interface runs (the pickers then
    // answer none at once).
    void ZetDialogHost(IDialogHost* host);

    std::optional<std::string> PickFile(std::string_view title, const std::vector<std::string>& extensions) override;
    std::optional<std::string> PickFolder(std::string_view title) override;
    std::optional<std::string> PickSaveFile(std::string_view title, std::string_view defaultName,
                                            const std::vector<std::string>& extensions) override;

    // On the user-interface thread.
    void KiesBestand(std::string_view titel, const std::vector<std::string>& extensies, Antwoord antwoord);
    void KiesMap(std::string_view titel, Antwoord antwoord);
    void KiesOpslagBestand(std::string_view titel, std::string_view voorgesteldeNaam,
                           const std::vector<std::string>& extensies, Antwoord antwoord);

private:
    void Toon(std::shared_ptr<BestandKiesDialogViewModel> dialoog, Antwoord antwoord);
    std::optional<std::string> Wacht(std::function<std::shared_ptr<BestandKiesDialogViewModel>()> maak);

    std::atomic<IDialogHost*> host_{nullptr};
};

} // namespace vdv
