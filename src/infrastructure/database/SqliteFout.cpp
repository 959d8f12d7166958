#include "infrastructure/database/SqliteFout.h"

#include <sqlite3.h>

namespace vdv {

SqliteFout::SqliteFout(int uitgebreideCode, std::string_view sqliteBericht, int systeemFout)
    : IoFout("SQLite-fout " + std::to_string(uitgebreideCode & 0xFF) + ": '" + std::string(sqliteBericht) + "'"),
      uitgebreideCode_(uitgebreideCode), sqliteBericht_(sqliteBericht), systeemFout_(systeemFout)
{
}

void SqliteFout::Gooi(sqlite3* db, int rc)
{
    if ((rc & 0xFF) == SQLITE_INTERRUPT) throw GeannuleerdFout();
    // The connection's message belongs to its most recent failing call; when it reports
    // another code (a failure outside the connection), the generic text of rc is used.
    if (db != nullptr && sqlite3_errcode(db) == (rc & 0xFF)) {
        throw SqliteFout(sqlite3_extended_errcode(db), sqlite3_errmsg(db), sqlite3_system_errno(db));
    }
    throw SqliteFout(rc, sqlite3_errstr(rc));
}

} // namespace vdv
