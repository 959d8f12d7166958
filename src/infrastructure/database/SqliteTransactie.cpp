#include "infrastructure/database/SqliteTransactie.h"

#include "infrastructure/database/SqliteFout.h"

#include <sqlite3.h>

namespace vdv {

namespace {

void Voer(const IDbVerbinding& v, const char* sql)
{
    const int rc = sqlite3_exec(v.Handle(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) SqliteFout::Gooi(v.Handle(), rc);
}

} // namespace

SqliteTransactie::SqliteTransactie(const IDbVerbinding& verbinding, Soort soort) : verbinding_(verbinding)
{
    Voer(verbinding_, soort == Soort::Direct ? "BEGIN IMMEDIATE" : "BEGIN");
    actief_ = true;
}

SqliteTransactie::~SqliteTransactie()
{
    if (!actief_) return;
    sqlite3_progress_handler(verbinding_.Handle(), 0, nullptr, nullptr);
    if (sqlite3_get_autocommit(verbinding_.Handle()) == 0)
        sqlite3_exec(verbinding_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransactie::Commit()
{
    if (!actief_) return;
    Voer(verbinding_, "COMMIT");
    actief_ = false;
}

void SqliteTransactie::Rollback()
{
    if (!actief_) return;
    actief_ = false;
    // A cancelled stop token must not interrupt the rollback itself.
    sqlite3_progress_handler(verbinding_.Handle(), 0, nullptr, nullptr);
    // SQLite may have rolled back by itself already (after some errors); then there is
    // no transaction left and ROLLBACK would fail.
    if (sqlite3_get_autocommit(verbinding_.Handle()) != 0) return;
    Voer(verbinding_, "ROLLBACK");
}

} // namespace vdv
