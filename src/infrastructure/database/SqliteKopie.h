#pragma once

// Whole-file operations on SQLite databases that may be open elsewhere: consistent
// copies through SQLite's online backup interface (never a file copy, which could catch
// a half-written page or miss what still sits in the write-ahead log), the integrity
// check and the schema version. Each opens its own direct connections, outside the pool.

#include <cstdint>
#include <map>
#include <stop_token>
#include <string>

namespace vdv {

class SqliteKopie {
public:
    SqliteKopie() = delete;

    // Copies database "main" of `bron` (opened read-only) into `doel` (created when
    // missing, replaced page by page when present) in one pass, then flushes `doel` to
    // disk. The destination is written without a rollback journal, so it is only ever a
    // fresh file of the caller's that a failed copy throws away; nothing is made beside it.
    // The copy is one self-contained file in rollback-journal mode (a source in
    // write-ahead-log mode would pass its mark on, and such a file can only be read where a
    // "-shm" can be made beside it), so it reads from a read-only medium too.
    // With `bronOnveranderlijk` the source is opened as a file nothing changes
    // (SqliteVerbinding::Modus::Onveranderlijk): a backup on a medium that cannot be written.
    // The caller removes the destination's -wal/-shm companions when it wants to.
    // SqliteFout on failure; GeannuleerdFout when `ct` is cancelled before the copy.
    static void OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct = {},
                            bool bronOnveranderlijk = false);

    // The first value of "PRAGMA integrity_check;" ("ok" for a sound file; empty when
    // there is no row). The file is opened read-only.
    static std::string IntegriteitsCheck(const std::string& pad);

    // "PRAGMA user_version;" of the file, read-only; 0 for an empty result.
    static std::int64_t LeesUserVersion(const std::string& pad);

    // Merges the write-ahead log into the database file and truncates the log, so the
    // file alone holds every committed transaction. Fails with SqliteFout when another
    // connection keeps the log from being checkpointed completely.
    static void CheckpointVolledig(const std::string& pad);

    // The number of rows of every table of the file, by table name: the check that a copy
    // holds what its source held. Nothing is written, but the file is opened for writing,
    // so the connection removes the "-wal" and "-shm" files it made when it closes.
    static std::map<std::string, std::int64_t> TelRijen(const std::string& pad);

    // Whether the file starts with the SQLite header and is at least one minimal page
    // long (1024 bytes): the check a freshly written copy must pass before it is moved
    // into place. Gives the size found through `grootte`.
    static bool LijktDatabase(const std::string& pad, std::int64_t& grootte);
};

} // namespace vdv
