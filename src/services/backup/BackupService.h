#pragma once

// Verified copies of the user database "vededuvezi.db": made, listed, exported, adopted,
// checked, pruned and restored. Copies of a database that may be open are made with
// SQLite's online backup (through IDatabaseBestanden), never by copying the file, and
// every new file is first written under a temporary name, flushed, checked (at least 1024
// bytes with the SQLite header) and only then moved into place.
//
// Backups are "vededuvezi_<UTC yyyyMMdd_HHmmss>_<reason>.db" (with "_2" ... "_9999" or
// "_<millisecond>" when the name is taken) in the backup folder: the settings' custom
// location when set, else the platform's. Backup, export, adoption, clean-up and restore
// exclude one another through one lock; listing and the integrity check do not take it.
// The two events are raised on the operation's thread while that lock is held: a
// subscriber that wants another locked operation must start it on another thread.
//
// Exit and daily backups are skipped when nothing changed: an exit backup when the change
// tracker says the database was not written in this run, a daily backup when the last
// automatic backup is not older than the database's last change, which is the newer of
// the modification times of the database file and its write-ahead log (committed writes
// may live only in the log for a long time).
//
// Every copy (a backup, an export, the safety copy) is one self-contained file in
// rollback-journal mode: it reads without a "-shm" beside it, from a CD, a read-only share
// or a write-protected stick too.
//
// A restore reads the backup once, read-only and as a file nothing changes (nothing is
// read or made beside it), into "<live>.restore.tmp"; a backup with a "-wal" or "-journal"
// beside it (a file taken from a disk after a crash) is read with that journal, in a private
// folder beside the copy, as SQLite opens it (committed transactions of the log in, an
// unfinished one rolled back). It checks that copy (integrity; the
// program's own schema or an older one its migration takes, table by table to the column
// definitions, with no trigger or view; a readable schema version), brings it to the
// program's own schema with the start-up's steps (so nothing of the program ever opens an
// older schema) and checks its rows (every AUTOINCREMENT counter and id within the program's
// 32-bit ids with room to spare, "PRAGMA foreign_key_check" clean); a backup that fails a
// check or its migration is refused before anything of the live database is touched. Then it stops every connection of
// this process to the live file (new store requests wait), makes the safety backup, merges the live database's
// write-ahead log into its file (a file too damaged for that keeps its log beside it, and
// the kept file stays), keeps that file under
// "<live>.pre-restore-<time>.db" (a second name for the same file, so the live name never
// goes missing) and replaces the live file in one atomic rename; only then do the
// connections go on, on the restored file. When the rename fails the original is put
// back. When the safety backup cannot be made the restore stops before the swap
// (VeiligheidsBackupMisluktFout): the current data always keeps its copy in the backup list.
// A live file too damaged for SQLite's copy is copied byte for byte instead (marked damaged):
// every connection is stopped then, so the file is not being written.
//
// A copy that fails takes what it wrote with it: the temporary file and the journal and
// log SQLite kept beside it; what a stopped process left of one goes at the next start
// (RuimOnderbrokenKopieenOp). An export refuses the live database and its "-wal", "-shm"
// and "-journal" as its target, by any name. Adopted files carry a mark in their name; the clean-up
// treats them as any other backup (only the copies made before a migration or restore
// are kept whatever their age).
//
// A backup that cannot be written (the folder cannot be made or written, the disk is full)
// fails with a BestandOpslaanFout naming the backup folder (an export: the chosen file) and
// the system's reason. An automatic backup (at exit, daily) that fails is kept in the
// settings (BackupInstellingen::MisluktAutomatisch) for the next start to tell the user.
//
// A backup is made after an integrity check of the live database; a copy of a damaged
// database is kept, with the mark "_beschadigd" in its name, the flag in its record and a
// warning in the log.

#include "core/base/Abonnees.h"
#include "core/base/Fouten.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "services/backup/IDatabaseBestanden.h"
#include "services/settings/AppSettingsService.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vdv {

// A restore that stopped because the copy of the current database could not be made;
// nothing was restored. The screens tell the user so in their own words.
class VeiligheidsBackupMisluktFout : public OngeldigeBewerkingFout {
public:
    explicit VeiligheidsBackupMisluktFout(const std::string& oorzaak);
};

class BackupService final : public IBackupService {
public:
    using Tijdbron = std::function<DateTime()>;

    // Null platform, settings, time source or database files are ArgumentNullFout
    // naming "platform", "settings", "tijd" or "bestanden".
    BackupService(std::shared_ptr<IPlatformService> platform, std::shared_ptr<AppSettingsService> settings,
                  Tijdbron tijd, std::shared_ptr<IDatabaseBestanden> bestanden,
                  std::shared_ptr<ISternwaldLogger> logger = nullptr,
                  std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr);

    std::optional<BackupBestand> MaakBackup(BackupReden reden, std::stop_token ct = {}) override;
    std::vector<BackupBestand> LijstBackups() override;
    void HerstelUit(const BackupBestand& backup, std::stop_token ct = {}) override;
    void Opruimen(std::stop_token ct = {}) override;
    // At start: removes what a stopped process left of a copy in the backup folders (the
    // temporary files and the journals beside them); no backup is touched. Raises nothing:
    // what cannot be cleaned up is logged.
    void RuimOnderbrokenKopieenOp() noexcept;
    void ExporteerNaar(std::string_view doelPad, std::stop_token ct = {}) override;
    IntegriteitResultaat ControleerIntegriteit() override;
    std::optional<BackupBestand> AdopteerBestaandBestand(std::string_view bronPad, BackupReden reden,
                                                         std::stop_token ct = {}) override;

    AbonnementId AbonneerHerstelVoltooid(HerstelVoltooidHandler handler) override;
    void OpzeggenHerstelVoltooid(AbonnementId id) override;
    AbonnementId AbonneerBackupGemaakt(BackupGemaaktHandler handler) override;
    void OpzeggenBackupGemaakt(AbonnementId id) override;

    // The mark in the name of a backup taken from a database that failed its integrity
    // check: "vededuvezi_20250314_081500_Handmatig_beschadigd.db".
    static constexpr const char* BeschadigdMerk = "beschadigd";
    // The mark in the name of an adopted file: "vededuvezi_20250314_081500_VoorMigratie_geadopteerd.db".
    // The clean-up keeps the copies made before a migration or a restore whatever their age,
    // but an adopted file only as long as any other backup.
    static constexpr const char* GeadopteerdMerk = "geadopteerd";

    std::string BackupMap();
    // Wait between the attempts to set the live file aside during a restore.
    void ZetHerstelWachttijd(std::chrono::milliseconds wachttijd) { herstelWachttijd_ = wachttijd; }
    // How long a restore waits for the connections in use to come back, per attempt.
    void ZetVerbindingsWachttijd(std::chrono::milliseconds wachttijd) { verbindingsWachttijd_ = wachttijd; }

    // Whether backups can be written into `map`: the folder is made when it is missing (mode
    // 0700) and a file is made in it and removed again. A BestandOpslaanFout of `map` with the
    // system's reason when not (no permission, a read-only disk, a full disk, a path through
    // a file).
    static void ToetsBackupMap(const std::string& map);

    // The record of a file that a restore may take: a backup's record when it is named like
    // one, else the file as a manual backup of its own modification time (an exported copy,
    // a backup renamed). The size is 0 when the file is not there.
    static BackupBestand KandidaatVoorHerstel(const std::string& pad);

    // The record of a file named like a backup; none for any other name.
    static std::optional<BackupBestand> LeesBackupBestand(const std::string& pad);
    static std::string UniekeBackupNaam(const std::string& map, const std::string& basis, DateTime nu);
    static int TelBackups(const std::string& map);

private:
    std::unique_lock<std::timed_mutex> NeemSlot(const std::stop_token& ct);
    // `meld` false leaves the BackupGemaakt event to the caller.
    std::optional<BackupBestand> MaakBackupKern(BackupReden reden, const std::stop_token& ct,
                                                const std::optional<std::string>& doelMap, bool meld = true);
    void OpruimenKern();
    void RuimOnderbrokenKopieenOpKern(const std::string& map);
    void ValideerSchemaVersieBackup(const std::string& backupPad);
    // Refuses a backup, read in its private copy `kopie`, that is damaged, not a database of
    // this program, or of a schema that cannot be read, with a message that says which.
    void ControleerBackupVoorHerstel(const std::string& kopie, const std::string& backupPad);
    // Refuses a backup whose copy, at the program's schema, holds rows the program could not
    // go on with (a counter out of bounds, a foreign key that names no row).
    void ControleerInhoudVoorHerstel(const std::string& kopie, const std::string& backupPad);
    // "<live>.pre-restore-<UTC yyyyMMdd_HHmmss>.db", with "_2", "_3" ... when taken.
    static std::string VrijeOpzijNaam(const std::string& live, DateTime nu);
    bool VeiligVerwijder(const std::string& pad, std::string_view reden);
    // The "-wal", "-shm" and "-journal" files SQLite may leave beside a copy.
    void VerwijderBegeleiders(const std::string& pad, std::string_view reden);
    // The online copy of `bron` into `tmp`, then the companions `reden` names removed; a
    // failed copy takes `tmp` and its companions with it.
    void KopieerNaarTmp(const std::string& bron, const std::string& tmp, const std::stop_token& ct,
                        std::string_view reden);
    // The safety copy of a live file SQLite cannot copy: the file as it is, marked damaged.
    BackupBestand KopieerBeschadigdeDatabase(const std::string& live, const std::optional<std::string>& doelMap);
    void MeldBackupGemaakt(const BackupBestand& b);
    // Keeps an automatic backup that failed in the settings, for the next start to tell.
    void OnthoudMisluktAutomatisch(BackupReden reden, const std::exception_ptr& fout) noexcept;
    // Rethrows the failure being handled as a BestandOpslaanFout of `map` when it is the
    // system's refusal to write there; any other failure as it is.
    [[noreturn]] static void GooiSchrijfFout(const std::string& map);
    void MeldHerstelVoltooid();

    std::shared_ptr<IPlatformService> platform_;
    std::shared_ptr<AppSettingsService> settings_;
    Tijdbron tijd_;
    std::shared_ptr<IDatabaseBestanden> bestanden_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
    std::timed_mutex slot_;
    std::chrono::milliseconds herstelWachttijd_{500};
    std::chrono::milliseconds verbindingsWachttijd_{5000};

    Abonnees<HerstelVoltooidHandler> herstelAbonnees_;
    Abonnees<BackupGemaaktHandler> backupAbonnees_;
};

} // namespace vdv
