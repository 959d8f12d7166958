#pragma once

// The stores and the security services that every person screen (the side bar, the picker,
// the management screen) reads, and the worker pool it reads them on. Each screen's
// Diensten adds what is its own.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <memory>

namespace vdv {

struct PersonenBronnen {
    std::shared_ptr<IPersonRepository> Personen;
    std::shared_ptr<IRadixRepository> Kaarten;
    std::shared_ptr<IMapRepository> Mappen;
    std::shared_ptr<IPincodeDialogService> PincodeDialogs;
    std::shared_ptr<IBeveiligingSessie> Sessie;
    ITaakUitvoerder* Uitvoerder = nullptr; // the program's pool when absent

    ITaakUitvoerder& UitvoerderOfPool() const;

    // The stores of the program's services, the window's PIN dialogs and session, its pool.
    static PersonenBronnen Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging,
                               ITaakUitvoerder& uitvoerder);
};

} // namespace vdv
