#pragma once

// One prepared SQLite statement: binds parameters, steps through its rows and reads
// columns. Move-only; the statement is finalised when the object goes.
//
// Column readers take a zero-based ordinal. Reading follows SQLite's own conversions
// (an INTEGER column read as a double, a REAL read as text), with one check of our
// own: Int32 refuses a value outside 32 bits with OverloopFout instead of cutting it.

#include "infrastructure/database/SqliteParameter.h"
#include "infrastructure/database/SqliteWaarde.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vdv {

class SqliteStatement {
public:
    // Prepares the first statement of `sql`. `rest`, when given, receives the text after
    // it. Text holding only blanks or comments gives an empty statement (IsLeeg).
    SqliteStatement(sqlite3* db, std::string_view sql, std::string_view* rest = nullptr);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& ander) noexcept;
    SqliteStatement& operator=(SqliteStatement&& ander) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsLeeg() const noexcept { return stmt_ == nullptr; }
    sqlite3_stmt* Handle() const noexcept { return stmt_; }

    // Binds every parameter the statement names from the list (by exact name). Names in
    // the list that the statement does not use are ignored, so one list can serve all
    // statements of a command; a parameter of the statement without a value is an
    // OngeldigeBewerkingFout.
    void BindAlle(const SqliteParameters& parameters);
    void Bind(int index, const SqliteWaarde& waarde);

    // Runs to the next row: true when there is one, false when the statement is done
    // (and stays false until Reset: a finished statement is never run again by accident).
    bool Stap();
    // Steps to the end, skipping rows.
    void VoerUit();
    void Reset();

    // Rows changed by this statement (0 for a statement that only reads).
    int Wijzigingen() const noexcept;
    bool HeeftKolommen() const noexcept;

    bool IsNull(int o) const noexcept;
    std::int64_t Int64(int o) const noexcept;
    int Int32(int o) const;
    double Double(int o) const noexcept;
    std::string Tekst(int o) const;
    // The column's text without a copy; valid until the next step, reset or read of the
    // same column in another form. Empty for NULL.
    std::string_view TekstView(int o) const;
    SqliteWaarde Waarde(int o) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool klaar_ = false;
};

} // namespace vdv
