#pragma once

// Backups of the user database: made, listed, restored, pruned, exported, checked and
// adopted. Every copy is made with SQLite's online backup, never by copying the file.
// A failing subscriber is logged and does not undo the backup or the restore.

#include "core/enums/BackupReden.h"
#include "core/enums/IntegriteitResultaat.h"
#include "core/settings/BackupBestand.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vdv {

class IBackupService {
public:
    using AbonnementId = std::int64_t;
    // Sender, as in the events: the service that restored or made the backup.
    using HerstelVoltooidHandler = std::function<void(IBackupService& bron)>;
    using BackupGemaaktHandler = std::function<void(IBackupService& bron, const BackupBestand& backup)>;

    virtual ~IBackupService() = default;

    // The backup made; none when it is skipped (an exit backup after a run without
    // writes, a daily backup when nothing changed since the last one). A missing database
    // file is an error "Database niet gevonden: <path>".
    virtual std::optional<BackupBestand> MaakBackup(BackupReden reden, std::stop_token ct = {}) = 0;

    virtual std::vector<BackupBestand> LijstBackups() = 0;

    // Replaces the user database with the backup.
    virtual void HerstelUit(const BackupBestand& backup, std::stop_token ct = {}) = 0;

    // Removes the backups beyond the retention settings.
    virtual void Opruimen(std::stop_token ct = {}) = 0;

    // Writes a consistent copy of the database to a chosen file.
    virtual void ExporteerNaar(std::string_view doelPad, std::stop_token ct = {}) = 0;

    // NietBereikbaar when the check cannot reach the database (locked, for example).
    virtual IntegriteitResultaat ControleerIntegriteit() = 0;

    // Takes an existing database file into the backup folder as a backup.
    virtual std::optional<BackupBestand> AdopteerBestaandBestand(std::string_view bronPad, BackupReden reden,
                                                                 std::stop_token ct = {}) = 0;

    // Event HerstelVoltooid: raised after a successful restore.
    virtual AbonnementId AbonneerHerstelVoltooid(HerstelVoltooidHandler handler) = 0;
    virtual void OpzeggenHerstelVoltooid(AbonnementId id) = 0;

    // Event BackupGemaakt: raised with the record after each backup.
    virtual AbonnementId AbonneerBackupGemaakt(BackupGemaaktHandler handler) = 0;
    virtual void OpzeggenBackupGemaakt(AbonnementId id) = 0;
};

} // namespace vdv
