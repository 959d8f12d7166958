#pragma once

// An error reported by SQLite. It is an IoFout (the database could not be read or
// written), so callers that handle file failures handle database failures too; the
// result codes tell the kinds apart (SQLITE_BUSY 5 and SQLITE_LOCKED 6 mean another
// connection holds the lock, SQLITE_CORRUPT 11 and SQLITE_NOTADB 26 a damaged file).
//
// The message is "SQLite-fout <code>: '<SQLite's own message>'", so texts such as
// "no such table" or "duplicate column name" can be looked for in it.

#include "core/base/Fouten.h"

#include <string>
#include <string_view>

struct sqlite3;

namespace vdv {

class SqliteFout : public IoFout {
public:
    // `systeemFout` is the operating system's error number behind the failure (0 when
    // there was none or it is not known).
    SqliteFout(int uitgebreideCode, std::string_view sqliteBericht, int systeemFout = 0);

    // The primary result code (the low byte of the extended code).
    int Code() const noexcept { return uitgebreideCode_ & 0xFF; }
    int UitgebreideCode() const noexcept { return uitgebreideCode_; }
    // SQLite's own text, without the prefix.
    const std::string& SqliteBericht() const noexcept { return sqliteBericht_; }
    // errno of the failing system call (EACCES for a file the user may not open, EISDIR
    // for a folder at the path), as SQLite reported it; 0 when unknown.
    int SysteemFout() const noexcept { return systeemFout_; }

    // Raises the error of `rc` with the connection's message (when `db` is given and
    // still describes it). SQLITE_INTERRUPT is raised as GeannuleerdFout: connections
    // are only interrupted for a cancelled stop token.
    [[noreturn]] static void Gooi(sqlite3* db, int rc);

private:
    int uitgebreideCode_;
    std::string sqliteBericht_;
    int systeemFout_ = 0;
};

} // namespace vdv
