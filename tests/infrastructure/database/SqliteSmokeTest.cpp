// SQLite as built by the distribution: a file database in write-ahead-log mode
// with the FTS5 full-text module.
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace {

// Closes on each way out of the scope, also when a failed ASSERT returns early. Closing a null
// handle does nothing.
struct Db {
    sqlite3* handle = nullptr;
    ~Db() { sqlite3_close(handle); }
};

// Gives an empty string when there is no row. The text is copied before the finalize, which ends
// the life of SQLite's own buffer.
std::string Scalar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::string value;
    if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
}

TEST(SqliteSmoke, FileDatabaseWithWalAndFts5)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vdv-sqlite-smoke-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "smoke.db";
    // A file left by an earlier run would make the CREATE below fail.
    std::filesystem::remove(path);
    {
        Db db;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(Scalar(db.handle, "PRAGMA journal_mode=WAL"), "wal");
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(db.handle,
                               "CREATE VIRTUAL TABLE plaatsen USING fts5(naam);"
                               "INSERT INTO plaatsen(naam) VALUES ('Amsterdam'), ('Rotterdam'), ('Den Haag');",
                               nullptr, nullptr, &err),
                  SQLITE_OK)
            << (err ? err : "");
        sqlite3_free(err);
        // The star makes it a prefix search, and the default tokenizer ignores case, so rotter
        // finds Rotterdam.
        EXPECT_EQ(Scalar(db.handle, "SELECT naam FROM plaatsen WHERE plaatsen MATCH 'rotter*'"), "Rotterdam");
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    // Runs after the inner block has closed the database.
    std::filesystem::remove_all(folder);
}

} // namespace
