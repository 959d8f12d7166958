#pragma once

// Registers the core services in the container, all singletons built at their first
// request, in this order: logger, platform service, connection factory, schema
// initializer, change tracker, the five stores, ephemeris service, pre-natal syzygy and
// pre-natal chart services, time-zone service, aspect engine, chart assembler, planet
// pattern analyzer, settings service, database files, backup service, database status,
// security session, composite calculator, horary analysis and the interpretation service. Services of
// techniques that this build does not have yet are not registered.
//
// Nothing here touches a file or the database: the path line "[DB] Actief pad: " and the
// ephemeris folder lines are logged when those services are first requested.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/SchemaBewaking.h"

#include <memory>
#include <optional>

namespace vdv {

class SternwaldKernRegistratie {
public:
    SternwaldKernRegistratie() = delete;

    static ServiceContainer& AddSternwaldKern(ServiceContainer& diensten, std::shared_ptr<IPlatformService> platform,
                                              std::shared_ptr<ISternwaldLogger> logger,
                                              std::optional<SchemaBewaking> schemaBewaking = std::nullopt);
};

} // namespace vdv
