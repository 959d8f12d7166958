/*
 * Wraps one prepared statement from compiling through binding and stepping to finalising. The
 * usual order is BindAlle, then Stap until it returns false, with the column readers used on the
 * current row. Reset makes the statement ready for another run. An empty statement holds a null
 * handle, which binding, stepping and counting treat as nothing to do.
 */
#include "infrastructure/database/SqliteStatement.h"

#include "core/base/Fouten.h"
#include "infrastructure/database/SqliteFout.h"

#include <limits>
#include <sqlite3.h>
#include <utility>

namespace vdv {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql, std::string_view* rest) : db_(db)
{
    if (db == nullptr) throw ArgumentNullFout("db");
    const char* staart = nullptr;
    // The length is passed along because a view into a longer text has no terminating zero at its
    // end.
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &staart);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        SqliteFout::Gooi(db, rc);
    }
    if (rest != nullptr) {
        // For "BEGIN; COMMIT" the tail starts after the semicolon, so 6 characters are used and "
        // COMMIT" is left.
        const auto gebruikt = staart == nullptr ? sql.size() : static_cast<std::size_t>(staart - sql.data());
        *rest = sql.substr(gebruikt);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

// The source is left with a null handle, which its destructor finalises without effect, so the
// statement is finalised once.
SqliteStatement::SqliteStatement(SqliteStatement&& ander) noexcept
    : db_(ander.db_), stmt_(std::exchange(ander.stmt_, nullptr)), klaar_(ander.klaar_)
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& ander) noexcept
{
    // Without this test, moving an object onto itself would finalise the handle and then keep it.
    if (this != &ander) {
        sqlite3_finalize(stmt_);
        db_ = ander.db_;
        stmt_ = std::exchange(ander.stmt_, nullptr);
        klaar_ = ander.klaar_;
    }
    return *this;
}

void SqliteStatement::BindAlle(const SqliteParameters& parameters)
{
    if (stmt_ == nullptr) return;
    const int aantal = sqlite3_bind_parameter_count(stmt_);
    // SQLite numbers parameters from 1, and a name used twice in the statement has one number.
    for (int i = 1; i <= aantal; ++i) {
        const char* naam = sqlite3_bind_parameter_name(stmt_, i);
        if (naam == nullptr) throw OngeldigeBewerkingFout("Naamloze parameter in SQL-opdracht");
        const SqliteParameter* gevonden = nullptr;
        for (const auto& p : parameters) {
            if (p.Naam == naam) {
                gevonden = &p;
                break;
            }
        }
        if (gevonden == nullptr) throw OngeldigeBewerkingFout(std::string("Geen waarde voor parameter ") + naam);
        Bind(i, gevonden->Waarde);
    }
}

// SQLite refuses a new value once stepping has begun, until Reset. Bound values survive a Reset.
void SqliteStatement::Bind(int index, const SqliteWaarde& waarde)
{
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(waarde)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (const auto* i = std::get_if<std::int64_t>(&waarde)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (const auto* d = std::get_if<double>(&waarde)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else {
        const auto& s = std::get<std::string>(waarde);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the statement may outlive the parameter
        // list, as the one returned by SqliteOpdracht::Lees does.
        rc = sqlite3_bind_text64(stmt_, index, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) SqliteFout::Gooi(db_, rc);
}

bool SqliteStatement::Stap()
{
    if (stmt_ == nullptr || klaar_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Stepping a finished statement again would make SQLite restart it, and an INSERT would add
    // its row twice. Set before the error is thrown, so a failed statement stays stopped as well.
    klaar_ = true;
    if (rc == SQLITE_DONE) return false;
    SqliteFout::Gooi(db_, rc);
}

void SqliteStatement::VoerUit()
{
    while (Stap()) {
    }
}

void SqliteStatement::Reset()
{
    // The result is ignored because sqlite3_reset repeats the error of the last step, which Stap
    // has already thrown.
    if (stmt_ != nullptr) sqlite3_reset(stmt_);
    klaar_ = false;
}

int SqliteStatement::Wijzigingen() const noexcept
{
    // The counter belongs to the connection and keeps the count of the last write. After an UPDATE
    // of 3 rows, a SELECT would otherwise report 3 again.
    if (stmt_ == nullptr || sqlite3_stmt_readonly(stmt_)) return 0;
    return sqlite3_changes(db_);
}

bool SqliteStatement::HeeftKolommen() const noexcept
{
    return stmt_ != nullptr && sqlite3_column_count(stmt_) > 0;
}

// Like the other column readers, this needs a current row, so the last Stap must have returned
// true.
bool SqliteStatement::IsNull(int o) const noexcept
{
    return sqlite3_column_type(stmt_, o) == SQLITE_NULL;
}

std::int64_t SqliteStatement::Int64(int o) const noexcept
{
    return sqlite3_column_int64(stmt_, o);
}

int SqliteStatement::Int32(int o) const
{
    // Read in 64 bits first, since sqlite3_column_int would silently drop the upper half.
    const auto w = sqlite3_column_int64(stmt_, o);
    if (w < std::numeric_limits<int>::min() || w > std::numeric_limits<int>::max()) {
        throw OverloopFout("Waarde past niet in 32 bits: " + std::to_string(w));
    }
    return static_cast<int>(w);
}

double SqliteStatement::Double(int o) const noexcept
{
    return sqlite3_column_double(stmt_, o);
}

std::string SqliteStatement::Tekst(int o) const
{
    const auto* tekst = sqlite3_column_text(stmt_, o);
    if (tekst == nullptr) return {};
    // Asked after the text, so that it is the byte length of the UTF-8 form; zero bytes inside the
    // text are kept.
    const int lengte = sqlite3_column_bytes(stmt_, o);
    return std::string(reinterpret_cast<const char*>(tekst), static_cast<std::size_t>(lengte));
}

std::string_view SqliteStatement::TekstView(int o) const
{
    const auto* tekst = sqlite3_column_text(stmt_, o);
    if (tekst == nullptr) return {};
    return std::string_view(reinterpret_cast<const char*>(tekst),
                            static_cast<std::size_t>(sqlite3_column_bytes(stmt_, o)));
}

SqliteWaarde SqliteStatement::Waarde(int o) const
{
    // The type is asked before any reader runs, because it is undefined after a conversion.
    switch (sqlite3_column_type(stmt_, o)) {
    case SQLITE_INTEGER:
        return Int64(o);
    case SQLITE_FLOAT:
        return Double(o);
    case SQLITE_NULL:
        return {};
    // Text and blobs both come back as a string.
    default:
        return Tekst(o);
    }
}

} // namespace vdv
