#pragma once

// Opens the connections to the user database, one per store operation. The path is
// asked from the platform service on every open, never cached. Every connection comes
// from the process-wide pool (or is opened new) and runs the pragma text of its kind
// right after it is handed out:
//
//   read:  busy_timeout 5000 ms, synchronous NORMAL
//   write: the same plus foreign_keys ON and secure_delete ON
//
// A write connection to a file that SQLite could open only for reading (the user may not
// write it) is refused with SqliteFout SQLITE_READONLY.
//
// With a schema guard, a connection that finds another user_version is refused with
// SchemaVersieAfwijkingException after the guard's handler has been called. Any failure
// while opening is logged as "[DB] Verbinding openen mislukt: <file name>" and raised
// unchanged. Safe to use from any thread.

#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/SchemaBewaking.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace vdv {

class SqliteConnectionFactory final : public IDbConnectionFactory {
public:
    static constexpr const char* LeesPragmas = "PRAGMA busy_timeout=5000; PRAGMA synchronous=NORMAL;";
    static constexpr const char* SchrijfPragmas =
        "PRAGMA busy_timeout=5000; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON; PRAGMA secure_delete=ON;";

    // A null platform service is an ArgumentNullFout naming "platform"; a null logger
    // discards.
    explicit SqliteConnectionFactory(std::shared_ptr<IPlatformService> platform,
                                     std::shared_ptr<ISternwaldLogger> logger = nullptr,
                                     std::optional<SchemaBewaking> schemaBewaking = std::nullopt);

    std::unique_ptr<IDbVerbinding> OpenRead(std::stop_token ct = {}) override;
    std::unique_ptr<IDbVerbinding> OpenWrite(std::stop_token ct = {}) override;

    std::vector<std::unique_ptr<IDbVerbinding>> OpenReadMeerdere(std::size_t aantal, std::stop_token ct = {}) override;

    std::unique_ptr<SqliteVerbinding> Open(bool voorSchrijven, std::stop_token ct = {});

    const std::optional<SchemaBewaking>& Bewaking() const noexcept { return bewaking_; }

    // The version check on an open connection (Open runs it when there is a guard).
    void ControleerSchema(SqliteVerbinding& conn, const SchemaBewaking& bewaking);

private:
    // The pragmas and the schema check on a connection just lent; throws when either fails.
    void Bereid(std::unique_ptr<SqliteVerbinding>& conn, bool voorSchrijven, const std::string& pad);

    std::shared_ptr<IPlatformService> platform_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::optional<SchemaBewaking> bewaking_;
};

} // namespace vdv
