/*
 * Works through a text of several SQL statements one at a time: each prepared statement hands back
 * the text after it, and one parameter list serves them all. A later statement is compiled only
 * once the earlier ones have run, so it can use a table they created.
 */
#include "infrastructure/database/SqliteOpdracht.h"

#include "core/base/Fouten.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace vdv {

namespace {

// A fraction is cut towards zero (2.9 gives 2). Text must be a number from start to end: "12"
// reads, while "12 " and "+12" are a FormaatFout.
std::int64_t AlsInt64(const SqliteWaarde& w)
{
    if (std::holds_alternative<std::monostate>(w)) return 0;
    if (const auto* i = std::get_if<std::int64_t>(&w)) return *i;
    if (const auto* d = std::get_if<double>(&w)) {
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(*d >= -9.2e18 && *d <= 9.2e18)) throw OverloopFout("Waarde past niet in 64 bits");
        return static_cast<std::int64_t>(*d);
    }
    const auto& s = std::get<std::string>(w);
    std::int64_t uit = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), uit);
    if (ec != std::errc{} || p != s.data() + s.size()) throw FormaatFout("Geen geheel getal: '" + s + "'");
    return uit;
}

} // namespace

SqliteOpdracht::SqliteOpdracht(sqlite3* db, std::string sql) : db_(db), sql_(std::move(sql))
{
    if (db == nullptr) throw ArgumentNullFout("db");
}

// The reference points into the vector, so a later Param may invalidate it. With two entries of
// one name the first is bound; Vervang changes that one.
SqliteParameter& SqliteOpdracht::Param(std::string naam, SqliteWaarde waarde)
{
    parameters_.push_back({std::move(naam), std::move(waarde)});
    return parameters_.back();
}

void SqliteOpdracht::Vervang(const std::string& naam, SqliteWaarde waarde)
{
    for (auto& p : parameters_) {
        if (p.Naam == naam) {
            p.Waarde = std::move(waarde);
            return;
        }
    }
    Param(naam, std::move(waarde));
}

int SqliteOpdracht::VoerUit()
{
    int totaal = 0;
    std::string_view rest = sql_;
    while (!rest.empty()) {
        SqliteStatement stmt(db_, rest, &rest);
        if (stmt.IsLeeg()) continue;
        stmt.BindAlle(parameters_);
        stmt.VoerUit();
        totaal += stmt.Wijzigingen();
    }
    return totaal;
}

SqliteWaarde SqliteOpdracht::Scalar()
{
    SqliteWaarde resultaat;
    bool gevonden = false;
    std::string_view rest = sql_;
    while (!rest.empty()) {
        SqliteStatement stmt(db_, rest, &rest);
        if (stmt.IsLeeg()) continue;
        stmt.BindAlle(parameters_);
        // The value is copied before the statement steps on. In "INSERT ...; SELECT
        // last_insert_rowid();" the INSERT gives no row, so the SELECT supplies the result.
        if (stmt.Stap() && !gevonden && stmt.HeeftKolommen()) {
            resultaat = stmt.Waarde(0);
            gevonden = true;
        }
        stmt.VoerUit();
    }
    return resultaat;
}

int SqliteOpdracht::ScalarInt32()
{
    const auto w = AlsInt64(Scalar());
    if (w < std::numeric_limits<int>::min() || w > std::numeric_limits<int>::max()) {
        throw OverloopFout("Waarde past niet in 32 bits: " + std::to_string(w));
    }
    return static_cast<int>(w);
}

std::int64_t SqliteOpdracht::ScalarInt64()
{
    return AlsInt64(Scalar());
}

SqliteStatement SqliteOpdracht::Lees()
{
    std::string_view rest = sql_;
    while (!rest.empty()) {
        SqliteStatement stmt(db_, rest, &rest);
        if (stmt.IsLeeg()) continue;
        stmt.BindAlle(parameters_);
        // Checked before any step, so the caller's first Stap gives the first row.
        if (stmt.HeeftKolommen()) return stmt;
        stmt.VoerUit();
    }
    return SqliteStatement(db_, "");
}

} // namespace vdv
