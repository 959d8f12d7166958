/*
 * Moves the database from its old folder to the platform's current path in steps that each leave a
 * complete database under one of the known names. The copy grows under a temporary name, is
 * compared with the old file and only then gets the final name; after that the old file is set
 * aside. The return value tells the caller which path to open: none means the platform's own path,
 * a value means the old one for this run. File errors are logged and turned into that answer,
 * other errors are passed on.
 */
#include "infrastructure/database/DatabaseLocationMigrator.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsBestandsfout.h"
#include "core/bestanden/Bestandsbewerking.h"
#include "core/bestanden/PriveOpslag.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

DatabaseLocationMigrator::DatabaseLocationMigrator(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(std::move(logger))
{
    // A null logger is replaced here, which is why Log can call it without a check.
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
}

void DatabaseLocationMigrator::Log(const std::string& tekst)
{
    logger_->Info(tekst);
}

std::optional<std::string> DatabaseLocationMigrator::MigreerIndienNodig(IPlatformService& platform)
{
    const std::string oud = (fs::path(platform.GetUserDataPath()) / "vededuvezi.db").string();
    const std::string nieuw = platform.GetDatabasePath();
    // The comparison is on the text of the paths; equal paths must stop here, since the steps
    // below would otherwise treat one file as both source and target.
    if (oud == nieuw) {
        Log("[Migratie] Oude en nieuwe locatie vallen samen — niets te doen");
        return std::nullopt;
    }
    // A leftover under this name comes from a run that stopped before the final rename, so it may
    // be half filled and is not reused. It is removed before the check on the new path, so it also
    // goes when that database already exists. For /n/x.db the name is /n/x.db.migrating, in the
    // same folder as the target.
    const std::string marker = nieuw + ".migrating";
    {
        std::error_code ec;
        fs::remove(marker, ec);
        if (ec) Log("[Migrator] Kon .migrating bestand niet verwijderen: " + ec.message());
    }
    // An existing file at the new path wins, even if the old one is still there, so newer data is
    // not replaced by older.
    if (fs::exists(nieuw)) {
        Log("[Migrator] Database al op nieuwe locatie: " + nieuw);
        return std::nullopt;
    }
    if (!fs::exists(oud)) {
        Log("[Migrator] Geen bestaande database gevonden — nieuwe installatie");
        return std::nullopt;
    }
    Log("[Migrator] Migratie starten: " + oud + " → " + nieuw);
    try {
        PriveOpslag::MaakMap(fs::path(nieuw).parent_path().string());
        // The old file is checked before anything is merged or copied; on a bad result it stays as
        // it was and remains in use for this run.
        const std::string check = SqliteKopie::IntegriteitsCheck(oud);
        if (check != "ok") {
            Log("[Migrator] Integriteitscontrole mislukt (" + check +
                ") — migratie overgeslagen, bootstrap-guard handelt dit af");
            Log("[Migrator] Deze sessie gebruikt de database op de oude locatie: " + oud);
            return oud;
        }
        // Rows committed to the old file's write-ahead log are not in the file itself yet:
        // they are merged first, so the file alone holds them when it is set aside as the
        // copy of the old place. A log that cannot be merged completely stops the move.
        SqliteKopie::CheckpointVolledig(oud);
        {
            std::error_code ec;
            const auto wal = oud + "-wal";
            if (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0 && !ec) {
                throw IoFout("het write-ahead log van " + oud + " kon niet volledig worden samengevoegd");
            }
        }
        // Counted after the merge, and used twice as the reference: for the copy and later for the
        // file that is set aside.
        const auto inhoud = SqliteKopie::TelRijen(oud);
        PriveOpslag::MaakBestand(marker);
        SqliteKopie::OnlineKopie(oud, marker);
        const bool kopieCompleet =
            SqliteKopie::IntegriteitsCheck(marker) == "ok" && SqliteKopie::TelRijen(marker) == inhoud;
        // Side files carry the temporary name and would not follow the rename. They are removed
        // before the completeness test, so a rejected copy leaves none behind either.
        for (const char* deel : {"-wal", "-shm", "-journal"}) {
            std::error_code ec;
            fs::remove(marker + deel, ec);
        }
        if (!kopieCompleet) throw IoFout("de kopie " + marker + " houdt niet wat de oude database houdt");
        // From here on the new path holds a checked database, so a later failure in this block
        // ends without a fallback to the old path.
        Bestandsbewerking::VerplaatsZonderOverschrijven(marker, nieuw);
        Log("[Migrator] Database succesvol gekopieerd naar: " + nieuw);
        const std::string bewaard = oud + ".pre-migration.db";
        Bestandsbewerking::VerplaatsZonderOverschrijven(oud, bewaard);
        Log("[Migrator] Oude database hernoemd naar: " + bewaard + " (wordt later geadopteerd als backup)");
        // The old log goes only once the kept file is known to hold everything without it.
        bool bewaardCompleet = false;
        try {
            // SQLite looks for a log named after the file it opens, so the log still named after
            // the old path is not read here. Equal counts therefore show that the renamed file
            // holds the rows by itself.
            bewaardCompleet = SqliteKopie::TelRijen(bewaard) == inhoud;
        } catch (const std::exception& e) {
            Log(std::string("[Migrator] Bewaarde oude database niet leesbaar: ") + e.what());
        }
        if (!bewaardCompleet) {
            Log("[Migrator] Bewaarde oude database onvolledig: " + oud + "-wal blijft staan");
            return std::nullopt;
        }
        for (const char* deel : {"-wal", "-shm"}) {
            const std::string pad = oud + deel;
            std::error_code ec;
            if (fs::exists(pad, ec)) {
                // A failed removal is only logged, as both databases are already complete without
                // these files.
                fs::remove(pad, ec);
                if (ec) Log("[Migrator] Kon WAL-bestand niet verwijderen: " + pad + " — " + ec.message());
            }
        }
        return std::nullopt;
    } catch (...) {
        const auto fout = std::current_exception();
        // For an error of another kind the temporary file stays behind; the next start removes it.
        if (!IsBestandsfout(fout)) throw;
        Log("[Migrator] Migratie mislukt — app gebruikt oude locatie als fallback: " + FoutBericht(fout));
        std::error_code ec;
        // After a completed rename the temporary name no longer exists and there is nothing to
        // clear.
        if (fs::exists(marker, ec)) {
            fs::remove(marker, ec);
            if (ec) Log("[Migrator] Opruimen .migrating-bestand mislukt: " + ec.message());
        }
        // The copy reached the new name before the failure: the data is there.
        if (fs::exists(nieuw, ec)) return std::nullopt;
        Log("[Migrator] Deze sessie gebruikt de database op de oude locatie: " + oud);
        return oud;
    }
}

} // namespace vdv
