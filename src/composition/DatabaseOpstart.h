#pragma once

// The whole start-up of the user database in one call, for the program's main:
//   1. the one-shot relocation of an old database file; when it cannot be made, this
//      run works on the old file (the platform service is wrapped to say so);
//   2. the registration of the core services (SternwaldKernRegistratie), and the folders
//      and files of the user's data made private where older versions left them open
//      (PriveGegevens);
//   3. the initialisation: a left-over "<db>.restore.tmp" removed with its journal; the "<db>.pre-restore-*"
//      files of a restore that was killed midway removed when they are only a second
//      name of the live file, else taken in as backups; a "-wal" file without its
//      database set aside (SQLite would delete it); the relocation's kept old file taken
//      in as a backup; for an existing file that needs a migration an integrity check
//      and a verified pre-migration backup (a file shorter than its header says is
//      damaged: without a write-ahead log at once, with one when the integrity check
//      fails); then the schema script, the migration and
//      the write-ahead log; the outcome recorded in the database status; and, once the
//      database is ready, a count of the folders whose PIN is still in the unsalted form.
// A new database is created at the platform's database path. The container stays open:
// the caller registers its own services in it afterwards.
//
// A database that needs a migration is migrated only with a verified copy of it to go
// back to. Without one (the file failed its integrity check, or the backup failed or did
// not pass its own check) nothing is changed and the status is that of a damaged
// database: DatabaseStatus::Corrupt with a MigratieZonderKopieFout as the error
// (Vergrendeld when another program held the file), for the repair window.
//
// Failures map to the statuses as follows: SQLite's busy and locked codes Vergrendeld; a
// file the user may not read or write (the system refused access, or SQLite could open
// it only for reading) GeenToegang; a missing file or folder NietGevonden; anything else,
// a folder at the database's path included, Corrupt.

#include "composition/ServiceContainer.h"
#include "core/interfaces/DatabaseToestand.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/SchemaBewaking.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

struct DatabaseOpstartOpties {
    // The acceptance build's guard (absent in every other run).
    std::optional<SchemaBewaking> SchemaBewaking_;
    // False when an acceptance build has chosen its database itself.
    bool Relocatie = true;
    // The folder of the log file, made private with the other folders of the user's data
    // (empty: no log folder).
    std::string LogMap;
};

struct DatabaseOpstartResultaat {
    std::shared_ptr<ServiceContainer> Diensten;
    // The platform service the services were built with (wrapped after a failed move).
    std::shared_ptr<IPlatformService> Platform;
    DatabaseToestand Toestand;
};

class DatabaseOpstart {
public:
    DatabaseOpstart() = delete;

    // The list of temporary files being written (TijdelijkeBestanden), in the user data
    // folder; Start removes what it names.
    static constexpr const char* TijdelijkeBestandenLijst = "tijdelijke-bestanden.lijst";

    static DatabaseOpstartResultaat Start(std::shared_ptr<IPlatformService> platform,
                                          std::shared_ptr<ISternwaldLogger> logger, DatabaseOpstartOpties opties = {});

    // Step 3 alone, on a container that AddSternwaldKern filled.
    static DatabaseToestand Initialiseer(ServiceContainer& diensten);

    // The status for a failure of the initialisation.
    static DatabaseStatus StatusVoor(const std::exception_ptr& fout);
};

} // namespace vdv
