#pragma once

// What the backup service needs of SQLite itself, for whole database files that may be
// open elsewhere. The composition library supplies the SQLite implementation; tests can
// supply another.

#include "core/base/Fouten.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace vdv {

// The file is damaged in a way that keeps SQLite from reading it (its log cannot be merged).
class BeschadigdeDatabaseFout : public IoFout {
public:
    using IoFout::IoFout;
};

class IDatabaseBestanden {
public:
    struct IntegriteitsMeting {
        // The first value of "PRAGMA integrity_check;" ("ok" for a sound file), none for
        // no row; unset when the file was locked.
        std::optional<std::string> Resultaat;
        // SQLite's busy (5) or locked (6) code when the check could not get at the file.
        int VergrendeldCode = 0;
    };

    virtual ~IDatabaseBestanden() = default;

    // A consistent copy of database "main" of `bron` (opened read-only) into `doel`,
    // created or replaced, in one pass and flushed to disk, as one self-contained file in
    // rollback-journal mode (readable without anything beside it). Failures are IoFout (or
    // a kind derived from it), a cancelled token a GeannuleerdFout.
    virtual void OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct) = 0;
    // The same copy of a candidate for a restore: a file nothing writes, which may lie on a
    // medium that cannot be written. Alone, it is opened read-only and taken as unchanging,
    // so nothing is read or made beside it. With a journal beside it (a "-wal" of committed
    // transactions not yet merged into it, a "-journal" of one that never ended) the copy
    // holds what SQLite reads when it opens the file as usual: the log applied, the
    // unfinished transaction rolled back; the candidate's folder is still only read. A file
    // SQLite finds damaged while it copies gives a BeschadigdeDatabaseFout, any other
    // failure to read it an IoFout, a failure to write beside `doel` a BestandOpslaanFout.
    virtual void KopieerKandidaat(const std::string& bron, const std::string& doel, std::stop_token ct) = 0;
    // Damage that keeps the check from finishing gives SQLite's message as the result;
    // other failures than a lock (a file that is no database) are raised.
    virtual IntegriteitsMeting ControleerIntegriteit(const std::string& pad) = 0;
    virtual std::int64_t LeesUserVersion(const std::string& pad) = 0;
    // Why the file's schema is not one this program made (its own, or an older generation
    // its migration brings up to date without losing rows), in Dutch; none when it is.
    // The file is only read. Failures to read it are raised like those of the check.
    virtual std::optional<std::string> SchemaAfwijking(const std::string& pad) = 0;
    // Brings the file, which no one else has open, to the program's current schema with
    // the start-up's own steps (the migration where it is needed, the schema script, the
    // write-ahead log); a file already at it is left as it is. Failures are raised.
    virtual void BrengOpSchema(const std::string& pad) = 0;
    // Why the rows of a file at the program's schema would not work as the user database,
    // in Dutch; none when they would. Teller: an AUTOINCREMENT counter or an id beyond the
    // 32-bit ids the program reads (every later save of that table would fail). Verwijzing:
    // a row whose foreign key names no row ("PRAGMA foreign_key_check"; a chart of a person
    // who is not there cannot be saved again). The file is only read.
    struct InhoudsAfwijking {
        enum class Soort { Teller, Verwijzing };
        Soort Soort_;
        std::string Tekst;
    };
    virtual std::optional<InhoudsAfwijking> InhoudAfwijking(const std::string& pad) = 0;

    // Held while a restore swaps the database file.
    class Verbindingsstop {
    public:
        virtual ~Verbindingsstop() = default;
    };
    // Stops every connection of this process to the database at `pad` for as long as the
    // returned object lives: new requests wait, the connections in use are waited for and
    // the idle ones closed, so nothing of this process has the file open. An IoFout when
    // connections in use do not come back within `wachttijd`.
    virtual std::unique_ptr<Verbindingsstop> StopVerbindingen(const std::string& pad,
                                                              std::chrono::milliseconds wachttijd) = 0;
    // Merges the write-ahead log into the file, so the file alone holds every committed
    // transaction; an IoFout when another connection keeps the log from being merged, a
    // BeschadigdeDatabaseFout when the file is too damaged to be read.
    virtual void Checkpoint(const std::string& pad) = 0;
};

} // namespace vdv
