#pragma once

// An open SQLite connection that closes itself (or goes back to the pool) when the
// object goes. A connection carries the stop token of the operation that opened it:
// while the token is not cancelled nothing happens, once it is, the running statement
// is interrupted and fails with GeannuleerdFout.
//
// Pooled connections are read-write and create the file when it is missing; they use a
// private page cache. On return to the pool an open transaction is rolled back. Opening
// one waits while a restore has stopped the connections to the file.
// Direct connections (for copies, checks and the relocation) bypass the pool.

#include "core/interfaces/IDbVerbinding.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vdv {

class SqliteVerbinding final : public IDbVerbinding {
public:
    enum class Modus {
        LeesAlleen,     // the file must exist; nothing is written
        LezenSchrijven, // the file must exist
        Aanmaken,       // read-write, created when missing
        // Read-only, and taken as a file nothing changes (SQLite's "immutable"): no lock,
        // no "-shm" or "-wal" read or made beside it, so a file on a medium that cannot be
        // written (a CD, a read-only share, a write-protected stick) reads as well. Only
        // for a file no one writes while it is open: a backup, a copy the user chose.
        Onveranderlijk,
    };

    // Busy timeout of direct connections, in milliseconds.
    static constexpr int StandaardWachttijdMs = 5000;

    // A connection from the pool of `pad` (or a new one).
    static std::unique_ptr<SqliteVerbinding> OpenGepoold(const std::string& pad, std::stop_token ct = {});
    // `aantal` connections to `pad` lent together (SqliteVerbindingsPool::NeemMeerdere).
    static std::vector<std::unique_ptr<SqliteVerbinding>> OpenGepoold(const std::string& pad, std::size_t aantal,
                                                                      std::stop_token ct = {});
    // A connection of its own, closed on destruction.
    static std::unique_ptr<SqliteVerbinding> OpenDirect(const std::string& pad, Modus modus,
                                                        int wachttijdMs = StandaardWachttijdMs);

    ~SqliteVerbinding() override;
    SqliteVerbinding(const SqliteVerbinding&) = delete;
    SqliteVerbinding& operator=(const SqliteVerbinding&) = delete;

    sqlite3* Handle() const noexcept override { return db_; }
    const std::string& Pad() const noexcept { return pad_; }

    // Runs one or more statements without parameters (pragmas, fixed DDL).
    void Exec(std::string_view sql);

    // Replaces the stop token that interrupts this connection's statements.
    void ZetAnnulering(std::stop_token ct);

    // Whether SQLite opened the file for reading only (it does so silently for a file the
    // user may not write).
    bool IsAlleenLezen() const noexcept;
    // A pooled connection whose handle must not be lent again: it is closed when the
    // connection goes.
    void NietHergebruiken() noexcept { hergebruik_ = false; }

private:
    SqliteVerbinding(std::string pad, sqlite3* db, bool gepoold, SqliteVerbindingsPool::Lening lening);
    static int Voortgang(void* zelf) noexcept;

    std::string pad_;
    sqlite3* db_ = nullptr;
    bool gepoold_ = false;
    bool hergebruik_ = true;
    SqliteVerbindingsPool::Lening lening_; // of a pooled connection
    std::stop_token annulering_;
};

} // namespace vdv
