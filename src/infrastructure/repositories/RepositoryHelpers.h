#pragma once

// Small pieces shared by the stores.

#include "core/base/Fouten.h"
#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbVerbinding.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/SqliteOpdracht.h"

#include <memory>
#include <stop_token>
#include <string>

namespace vdv {

class RepositoryHelpers {
public:
    RepositoryHelpers() = delete;

    // A scalar query as a 32-bit integer: NULL or no row gives 0.
    static int ScalarInt(const IDbVerbinding& conn, std::string sql, const SqliteParameters& parameters = {})
    {
        SqliteOpdracht cmd(conn, std::move(sql));
        for (const auto& p : parameters) cmd.Param(p.Naam, p.Waarde);
        return cmd.ScalarInt32();
    }

    static void Markeer(const std::shared_ptr<IDatabaseWijzigingTracker>& tracker)
    {
        if (tracker) tracker->MarkeerGewijzigd();
    }

    static void StopAlsGeannuleerd(const std::stop_token& ct)
    {
        if (ct.stop_requested()) throw GeannuleerdFout();
    }
};

} // namespace vdv
