#pragma once

// Registers the core services in the container, all singletons built at their first
// request, in this order: logger, platform service, connection factory, schema
// initializer, change tracker, the five stores, settings service, database files, backup
// service, database status, security session, and then the calculation services
// (AddRekendiensten). Services of techniques that this build does not have yet are not
// registered.
//
// Nothing here touches a file or the database: the path line "[DB] Actief pad: " and the
// ephemeris folder lines are logged when those services are first requested.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/SchemaBewaking.h"

#include <memory>
#include <optional>
#include <string>

namespace vdv {

class SternwaldKernRegistratie {
public:
    SternwaldKernRegistratie() = delete;

    static ServiceContainer& AddSternwaldKern(ServiceContainer& diensten, std::shared_ptr<IPlatformService> platform,
                                              std::shared_ptr<ISternwaldLogger> logger,
                                              std::optional<SchemaBewaking> schemaBewaking = std::nullopt);

    // The calculation services alone, in this order: ephemeris service, pre-natal syzygy and
    // pre-natal chart services, time-zone service, aspect engine, chart assembler, planet
    // pattern analyzer, composite calculator, planetary nodes, life line, horary analysis
    // and the interpretation service. They take the container's logger (and the composite
    // calculator its settings service) when first built; their files ("ephe", "tzdb.nzd")
    // are in `bronnenMap`, by default the platform service's resources folder. The program
    // registers them through AddSternwaldKern; the look-at programs and the desktop
    // benchmarks register them over their own stores, so a new service is added here once.
    static ServiceContainer& AddRekendiensten(ServiceContainer& diensten,
                                              std::optional<std::string> bronnenMap = std::nullopt);
};

} // namespace vdv
