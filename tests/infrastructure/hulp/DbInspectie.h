#pragma once

// Reading a test database directly: scalars, the column names of a table, a text dump
// of the whole schema and content (to show that something changed nothing), and the
// two checks every reliability test ends with.

#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <memory>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace vdv::testhulp {

inline std::unique_ptr<SqliteVerbinding> OpenTest(const std::string& pad)
{
    return SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::Aanmaken);
}

inline std::int64_t Getal(const IDbVerbinding& c, const std::string& sql)
{
    return SqliteOpdracht(c, sql).ScalarInt64();
}

inline std::string Tekst(const IDbVerbinding& c, const std::string& sql)
{
    const auto w = SqliteOpdracht(c, sql).Scalar();
    if (const auto* s = std::get_if<std::string>(&w)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&w)) return std::to_string(*i);
    return {};
}

inline std::vector<std::string> Rijen(const IDbVerbinding& c, const std::string& sql)
{
    std::vector<std::string> uit;
    auto r = SqliteOpdracht(c, sql).Lees();
    const int n = sqlite3_column_count(r.Handle());
    while (r.Stap()) {
        std::string rij;
        for (int i = 0; i < n; ++i) {
            if (i) rij += '|';
            rij += r.IsNull(i) ? std::string("NULL") : r.Tekst(i);
        }
        uit.push_back(rij);
    }
    return uit;
}

inline std::set<std::string> Kolommen(const IDbVerbinding& c, const std::string& tabel)
{
    const auto rijen = Rijen(c, "SELECT name FROM pragma_table_info('" + tabel + "')");
    return {rijen.begin(), rijen.end()};
}

// Schema objects and every row of every table, as text.
inline std::vector<std::string> Dump(const IDbVerbinding& c)
{
    auto uit = Rijen(c, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
    for (const auto& t : Rijen(c, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                                  "ORDER BY name")) {
        for (auto& r : Rijen(c, "SELECT * FROM \"" + t + "\" ORDER BY rowid")) uit.push_back(t + ": " + r);
    }
    uit.push_back("user_version " + Tekst(c, "PRAGMA user_version"));
    return uit;
}

inline std::string IntegriteitsCheck(const IDbVerbinding& c)
{
    return Tekst(c, "PRAGMA integrity_check");
}

inline std::vector<std::string> ForeignKeyCheck(const IDbVerbinding& c)
{
    return Rijen(c, "PRAGMA foreign_key_check");
}

} // namespace vdv::testhulp
