#pragma once

// The main window's view model as the program makes it: its services from the service
// container, the PIN dialogs and the security orchestrator over the given dialog host, the
// side bar's person list, which asks its PINs through the same dialogs and opens charts
// through the main window.

#include "composition/ServiceContainer.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"

#include <memory>

namespace vdv {

class ITaakUitvoerder;

class HoofdvensterOpbouw {
public:
    HoofdvensterOpbouw() = delete;

    // `uitvoerder`: the worker pool of the screens and dialogs (the program's when null).
    static std::unique_ptr<MainWindowViewModel> Maak(std::shared_ptr<ServiceContainer> diensten,
                                                     IDialogHost& dialogHost, ITaakUitvoerder* uitvoerder = nullptr);
};

} // namespace vdv
