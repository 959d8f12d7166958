#include "infrastructure/database/SqliteVerbinding.h"

#include "core/base/Fouten.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"

#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace vdv {

namespace {

// Checks the stop token every this many virtual-machine instructions.
constexpr int VoortgangInterval = 1000;

sqlite3* OpenHandle(const std::string& pad, int vlaggen)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(pad.c_str(), &db, vlaggen, nullptr);
    if (rc != SQLITE_OK) {
        const std::string bericht = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
        const int systeem = db != nullptr ? sqlite3_system_errno(db) : 0;
        sqlite3_close_v2(db);
        throw SqliteFout(code, bericht, systeem);
    }
    return db;
}

// The "file:" address of a path, every byte outside the unreserved ones written as %XX, so
// that "?", "#" and "%" in a name stay part of it.
std::string BestandsUri(const std::string& pad, const char* parameters)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : pad) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri.push_back('%');
            uri.push_back(Hex[c >> 4]);
            uri.push_back(Hex[c & 0x0F]);
        }
    }
    return uri + "?" + parameters;
}

} // namespace

SqliteVerbinding::SqliteVerbinding(std::string pad, sqlite3* db, bool gepoold, SqliteVerbindingsPool::Lening lening)
    : pad_(std::move(pad)), db_(db), gepoold_(gepoold), lening_(lening)
{
}

std::unique_ptr<SqliteVerbinding> SqliteVerbinding::OpenGepoold(const std::string& pad, std::stop_token ct)
{
    return std::move(OpenGepoold(pad, 1, std::move(ct)).front());
}

std::vector<std::unique_ptr<SqliteVerbinding>> SqliteVerbinding::OpenGepoold(const std::string& pad, std::size_t aantal,
                                                                             std::stop_token ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
    auto& pool = SqliteVerbindingsPool::Gedeeld();
    auto leningen = pool.NeemMeerdere(pad, aantal, ct);
    std::vector<std::unique_ptr<SqliteVerbinding>> uit;
    uit.reserve(aantal);
    std::size_t i = 0;
    try {
        for (; i < leningen.size(); ++i) {
            auto& lening = leningen[i];
            if (lening.Handle == nullptr) {
                lening.Handle = OpenHandle(pad, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE);
                // The open has created the file when it was missing; the handle belongs to
                // the file the path names now (nothing can replace it while the loan is
                // counted).
                lening.Bestand = SqliteVerbindingsPool::IdVan(pad);
                // No memory-mapped reading (SQLite's default): a page read through a mapping
                // stays in the process's memory for as long as the handle lives in the pool,
                // and loading the person list reads every page of the file, on several
                // handles at once.
            }
            uit.emplace_back(new SqliteVerbinding(pad, lening.Handle, true, lening));
            uit.back()->ZetAnnulering(ct);
        }
    } catch (...) {
        // The connections made so far go back when `uit` goes; the other loans here.
        for (; i < leningen.size(); ++i) pool.GeefTerug(pad, leningen[i]);
        throw;
    }
    return uit;
}

std::unique_ptr<SqliteVerbinding> SqliteVerbinding::OpenDirect(const std::string& pad, Modus modus, int wachttijdMs)
{
    int vlaggen = SQLITE_OPEN_PRIVATECACHE;
    switch (modus) {
    case Modus::LeesAlleen:
        vlaggen |= SQLITE_OPEN_READONLY;
        break;
    case Modus::LezenSchrijven:
        vlaggen |= SQLITE_OPEN_READWRITE;
        break;
    case Modus::Aanmaken:
        vlaggen |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Modus::Onveranderlijk:
        vlaggen |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        break;
    }
    // A relative path is taken from the working folder, as SQLite takes a plain name.
    const std::string naam =
        modus == Modus::Onveranderlijk
            ? BestandsUri(pad.empty() || pad.front() == '/' ? pad : std::filesystem::absolute(pad).string(),
                          "immutable=1")
            : pad;
    auto* db = OpenHandle(naam, vlaggen);
    sqlite3_busy_timeout(db, wachttijdMs);
    return std::unique_ptr<SqliteVerbinding>(new SqliteVerbinding(pad, db, false, {}));
}

SqliteVerbinding::~SqliteVerbinding()
{
    if (db_ == nullptr) return;
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    if (!gepoold_) {
        sqlite3_close_v2(db_);
        return;
    }
    // A connection that comes back inside a transaction (an operation that failed
    // between BEGIN and COMMIT without its own rollback) must not carry it to the next
    // user; a statement left unfinalised means the handle is not clean, so it is closed.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    bool schoon = hergebruik_ && sqlite3_get_autocommit(db_) != 0 && sqlite3_next_stmt(db_, nullptr) == nullptr;
    // The next user runs its own open pragmas; foreign-key enforcement is switched off
    // again so that a read connection never inherits it from an earlier writer.
    if (schoon) schoon = sqlite3_exec(db_, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    SqliteVerbindingsPool::Gedeeld().GeefTerug(pad_, lening_, schoon);
}

bool SqliteVerbinding::IsAlleenLezen() const noexcept
{
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteVerbinding::Exec(std::string_view sql)
{
    const std::string tekst(sql);
    char* fout = nullptr;
    const int rc = sqlite3_exec(db_, tekst.c_str(), nullptr, nullptr, &fout);
    if (rc != SQLITE_OK) {
        const std::string bericht = fout != nullptr ? fout : sqlite3_errstr(rc);
        sqlite3_free(fout);
        if ((rc & 0xFF) == SQLITE_INTERRUPT) throw GeannuleerdFout();
        throw SqliteFout(sqlite3_extended_errcode(db_), bericht);
    }
}

void SqliteVerbinding::ZetAnnulering(std::stop_token ct)
{
    annulering_ = std::move(ct);
    if (annulering_.stop_possible()) {
        sqlite3_progress_handler(db_, VoortgangInterval, &SqliteVerbinding::Voortgang, this);
    } else {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    }
}

int SqliteVerbinding::Voortgang(void* zelf) noexcept
{
    return static_cast<SqliteVerbinding*>(zelf)->annulering_.stop_requested() ? 1 : 0;
}

} // namespace vdv
