#pragma once

// Moves the user database once from the user data folder, where earlier builds kept
// it, to the database path of this build. Runs at the very start, before any service
// exists and before the database is opened.
//
// The old file's write-ahead log is merged into it first (a log that cannot be merged
// stops the move), so the file alone holds every committed row. The copy is made with
// SQLite's online backup into "<new>.migrating" and moved to the new name only when it
// passes its integrity check and holds as many rows in every table as the old file; the
// old file is then renamed to "<old>.pre-migration.db" (taken in as a backup at the next
// initialisation, and perhaps the only one), and its -wal/-shm are removed only once that
// kept file is seen to hold every row as well.
//
// When the move cannot be made (the old file fails its integrity check, or a step fails
// with an I/O, SQLite or access error) while the new place holds no database, the
// user's data is still only at the old place: MigreerIndienNodig then returns the old
// path, and the start-up must use it for this run instead of starting on an empty
// database. The next start tries the move again.

#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <memory>
#include <optional>
#include <string>

namespace vdv {

class DatabaseLocationMigrator {
public:
    explicit DatabaseLocationMigrator(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // None when the platform's database path is the one to use; otherwise the path of
    // the old database that this run must work on.
    std::optional<std::string> MigreerIndienNodig(IPlatformService& platform);

private:
    void Log(const std::string& tekst);

    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
