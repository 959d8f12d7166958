/*
 * Borrows connections from the pool and prepares each one before the caller sees it. Open serves a
 * single connection and OpenReadMeerdere a batch; both pass through Bereid, so a rule placed there
 * holds for both. When a step fails, the opening method logs it, lets go of what it holds and
 * passes the same exception on.
 */
#include "infrastructure/database/SqliteConnectionFactory.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/database/SchemaVersieAfwijkingException.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteOpdracht.h"

#include <cerrno>
#include <exception>
#include <sqlite3.h>
#include <string>

namespace vdv {

namespace {

// "/data/app/x.db" gives "x.db"; a path without a slash comes back whole.
std::string BestandsNaam(const std::string& pad)
{
    const auto slash = pad.find_last_of('/');
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

} // namespace

SqliteConnectionFactory::SqliteConnectionFactory(std::shared_ptr<IPlatformService> platform,
                                                 std::shared_ptr<ISternwaldLogger> logger,
                                                 std::optional<SchemaBewaking> schemaBewaking)
    : platform_(std::move(platform)), logger_(std::move(logger)), bewaking_(std::move(schemaBewaking))
{
    if (!platform_) throw ArgumentNullFout("platform");
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
}

std::unique_ptr<IDbVerbinding> SqliteConnectionFactory::OpenRead(std::stop_token ct)
{
    return Open(false, std::move(ct));
}

std::unique_ptr<IDbVerbinding> SqliteConnectionFactory::OpenWrite(std::stop_token ct)
{
    return Open(true, std::move(ct));
}

std::unique_ptr<SqliteVerbinding> SqliteConnectionFactory::Open(bool voorSchrijven, std::stop_token ct)
{
    // Outside the try, so a failure to obtain the path is not logged here.
    const std::string pad = platform_->GetDatabasePath();
    std::unique_ptr<SqliteVerbinding> conn;
    try {
        conn = SqliteVerbinding::OpenGepoold(pad, ct);
        Bereid(conn, voorSchrijven, pad);
        return conn;
    } catch (...) {
        logger_->Fout("[DB] Verbinding openen mislukt: " + BestandsNaam(pad), std::current_exception());
        // `conn` is declared outside the try so that it can be released here, before the caller
        // handles the exception.
        conn.reset();
        throw;
    }
}

std::vector<std::unique_ptr<IDbVerbinding>> SqliteConnectionFactory::OpenReadMeerdere(std::size_t aantal,
                                                                                      std::stop_token ct)
{
    const std::string pad = platform_->GetDatabasePath();
    std::vector<std::unique_ptr<IDbVerbinding>> uit;
    try {
        // All or nothing: if the third of five fails, the two in `uit` are cleared and the others
        // go with the loop's own range.
        for (auto& conn : SqliteVerbinding::OpenGepoold(pad, aantal, ct)) {
            Bereid(conn, false, pad);
            uit.push_back(std::move(conn));
        }
        return uit;
    } catch (...) {
        logger_->Fout("[DB] Verbinding openen mislukt: " + BestandsNaam(pad), std::current_exception());
        uit.clear();
        throw;
    }
}

void SqliteConnectionFactory::Bereid(std::unique_ptr<SqliteVerbinding>& conn, bool voorSchrijven,
                                     const std::string& pad)
{
    if (voorSchrijven && conn->IsAlleenLezen()) {
        // SQLite opens a file the user may not write for reading without a word, and
        // every save would fail later; a write connection says so at once.
        conn->NietHergebruiken();
        throw SqliteFout(SQLITE_READONLY, "de database kan alleen gelezen worden: geen schrijfrechten op " + pad,
                         EACCES);
    }
    // Before the version check, so that the busy timeout already applies when user_version is
    // read.
    conn->Exec(voorSchrijven ? SchrijfPragmas : LeesPragmas);
    if (bewaking_) ControleerSchema(*conn, *bewaking_);
}

// Any difference is refused: with 21 required, both 20 and 22 fail.
void SqliteConnectionFactory::ControleerSchema(SqliteVerbinding& conn, const SchemaBewaking& bewaking)
{
    const std::int64_t gevonden = SqliteOpdracht(conn, "PRAGMA user_version;").ScalarInt64();
    if (gevonden == bewaking.VereisteVersie) return;
    logger_->Waarschuwing("[Acc] de gedeelde database heeft nu schema " + std::to_string(gevonden) + ", deze build " +
                          std::to_string(bewaking.VereisteVersie) + ": geen verbinding");
    // Two tests, because the pointer may be null and the function it points to may be empty;
    // calling an empty std::function throws.
    if (bewaking.BijAfwijking && *bewaking.BijAfwijking) {
        try {
            (*bewaking.BijAfwijking)(gevonden);
        } catch (...) {
            // A failing handler is only logged, so the caller still gets the version exception.
            // When called through Bereid, that exception is logged once more by the opening
            // method.
            logger_->Fout("[Acc] afhandeling van de schema-afwijking mislukt", std::current_exception());
        }
    }
    throw SchemaVersieAfwijkingException(bewaking.VereisteVersie, gevonden);
}

} // namespace vdv
