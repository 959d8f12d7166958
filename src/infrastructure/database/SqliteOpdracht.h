#pragma once

// A command: SQL text of one or more statements with one list of named parameters,
// run on an open connection. Every value reaches SQLite as a bound parameter; the text
// itself is always a fixed text of the program.
//
//   SqliteOpdracht cmd(verbinding, "INSERT INTO T (A) VALUES ($A); SELECT last_insert_rowid();");
//   cmd.Param("$A", 5);
//   auto id = cmd.ScalarInt32();

#include "core/interfaces/IDbVerbinding.h"
#include "infrastructure/database/SqliteParameter.h"
#include "infrastructure/database/SqliteStatement.h"
#include "infrastructure/database/SqliteWaarde.h"

#include <string>

struct sqlite3;

namespace vdv {

class SqliteOpdracht {
public:
    SqliteOpdracht(sqlite3* db, std::string sql);
    SqliteOpdracht(const IDbVerbinding& verbinding, std::string sql)
        : SqliteOpdracht(verbinding.Handle(), std::move(sql))
    {
    }

    // Appends a parameter (absent values are NULL) and returns it.
    SqliteParameter& Param(std::string naam, SqliteWaarde waarde);
    const SqliteParameters& Parameters() const noexcept { return parameters_; }
    // Gives an existing parameter another value (or appends it when there is none).
    void Vervang(const std::string& naam, SqliteWaarde waarde);

    // Runs every statement in order, skipping rows; the rows changed, added up.
    int VoerUit();

    // Runs every statement in order; the first column of the first row that any of them
    // gives, NULL when none gives a row.
    SqliteWaarde Scalar();
    // The scalar as a 32-bit integer: NULL gives 0, text is read as a number.
    int ScalarInt32();
    std::int64_t ScalarInt64();

    // Runs the statements before the first one that has result columns and returns that
    // one, bound and ready to step. Statements after it are not run.
    SqliteStatement Lees();

private:
    sqlite3* db_;
    std::string sql_;
    SqliteParameters parameters_;
};

} // namespace vdv
