#pragma once

// The security parts of a window: the PIN dialog service and the security orchestrator,
// made from the service container (its repositories, its logger and its one security
// session, so that a lock anywhere lapses every proof), and that session. A new set for each
// window that shows their dialogs (the main window), with that window's dialog host. Every
// screen that touches folders or charts takes them as a required argument: there is no
// "nothing is locked" without them.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <memory>

namespace vdv {

struct BeveiligingsDiensten {
    std::shared_ptr<IPincodeDialogService> Pincode;
    std::shared_ptr<ISecurityOrchestrator> Orchestrator;
    std::shared_ptr<IBeveiligingSessie> Sessie;

    // `uitvoerder` runs the dialogs' checks (the program's worker pool).
    static BeveiligingsDiensten Maak(ServiceContainer& diensten, IDialogHost& host, ITaakUitvoerder& uitvoerder);
};

} // namespace vdv
