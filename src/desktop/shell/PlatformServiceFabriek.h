#pragma once

// The platform service of this system and, in an acceptance build, the database that
// build works on. The build kind is a constant of the build: 1 for the ordinary program
// (no database choice, no notices, no restart), 4 for an acceptance build, whose platform
// service is wrapped so that it uses the database its choice gives.

#include "core/interfaces/IPlatformService.h"
#include "infrastructure/database/AccDatabaseUitkomst.h"
#include "infrastructure/database/SchemaBewaking.h"

#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class PlatformServiceFabriek {
public:
    using KeuzeFunctie = std::function<AccDatabaseUitkomst(IPlatformService& kaal)>;

    static constexpr int BouwSoort = 1;
    // The schema version the acceptance build's guard requires.
    static constexpr std::int64_t VereisteSchemaVersie = 21;

    PlatformServiceFabriek() = delete;

    // Linux: application "Vededuvezi", data folder "Sternwald".
    static std::shared_ptr<IPlatformService> MaakKaal();
    // Build kind 4: the service of the acceptance database the choice function gives for
    // `kaal` (chosen once per process); any other kind: `kaal` itself.
    static std::shared_ptr<IPlatformService> Wikkel(int bouwSoort, std::shared_ptr<IPlatformService> kaal,
                                                    const KeuzeFunctie& keuze);
    // The choice made, or none (always none in an ordinary build).
    static std::optional<AccDatabaseUitkomst> AccKeuze();
    // The acceptance build on the shared database watches its schema and restarts when it
    // changes; none otherwise.
    static std::optional<SchemaBewaking> AccSchemaBewaking(int bouwSoort,
                                                           const std::optional<AccDatabaseUitkomst>& keuze);
    // The choice by the shared and the local folder of `kaal`, made once.
    static AccDatabaseUitkomst AccDatabase(IPlatformService& kaal);
    static AccDatabaseUitkomst AccDatabaseEenmaal(IPlatformService& kaal, const KeuzeFunctie& keuze);

    static void ZetTerugVoorToets();
};

} // namespace vdv
