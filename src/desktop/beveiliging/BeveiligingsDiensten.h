#pragma once

// The PIN dialog service and the security orchestrator of the program, made from the
// service container: its repositories, its logger and its one security session, so that
// a lock anywhere lapses every proof. A new pair for each window that shows their dialogs
// (the main window), with that window's dialog host.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <memory>

namespace vdv {

struct BeveiligingsDiensten {
    std::shared_ptr<IPincodeDialogService> Pincode;
    std::shared_ptr<ISecurityOrchestrator> Orchestrator;

    // `uitvoerder` runs the dialogs' checks (the program's worker pool).
    static BeveiligingsDiensten Maak(ServiceContainer& diensten, IDialogHost& host, ITaakUitvoerder& uitvoerder);
};

} // namespace vdv
