#pragma once

// The engine side of starting the program, before the first window: the platform
// service, the user database (relocation, registration of the core services,
// initialisation) and the place search.

#include "composition/DatabaseOpstart.h"
#include "core/interfaces/IGeoService.h"

#include <memory>

namespace vdv {

struct OpstartResultaat {
    std::shared_ptr<ServiceContainer> Diensten;
    std::shared_ptr<IPlatformService> Platform;
    DatabaseToestand Database;
};

class Opstart {
public:
    Opstart() = delete;

    // Never throws for a database that cannot be opened: the outcome is in `Database`
    // (the program then offers repair instead of its main window).
    static OpstartResultaat Start(std::shared_ptr<IPlatformService> platform, std::shared_ptr<ISternwaldLogger> logger);
};

} // namespace vdv
