#include "infrastructure/database/SqliteKopie.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/base/Fouten.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace vdv {

namespace {

// A failure on the copy's side (its folder cannot be written, the disk is full) as the
// system's refusal to write `doel`; any other as SQLite's own error.
[[noreturn]] void GooiDoelFout(sqlite3* db, int rc, const std::string& doel)
{
    const int primair = rc & 0xFF;
    const int systeem = db != nullptr ? sqlite3_system_errno(db) : 0;
    const bool schrijven =
        primair == SQLITE_FULL || primair == SQLITE_IOERR || primair == SQLITE_CANTOPEN || primair == SQLITE_READONLY;
    if (schrijven && systeem != 0) throw BestandOpslaanFout(doel, systeem);
    if (primair == SQLITE_FULL) throw BestandOpslaanFout(doel, ENOSPC);
    SqliteFout::Gooi(db, rc);
}

} // namespace

void SqliteKopie::OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct,
                              bool bronOnveranderlijk)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
    const auto van = SqliteVerbinding::OpenDirect(bron, bronOnveranderlijk ? SqliteVerbinding::Modus::Onveranderlijk
                                                                           : SqliteVerbinding::Modus::LeesAlleen);
    {
        std::unique_ptr<SqliteVerbinding> naar;
        try {
            naar = SqliteVerbinding::OpenDirect(doel, SqliteVerbinding::Modus::Aanmaken);
        } catch (const SqliteFout& f) {
            if (f.SysteemFout() != 0) throw BestandOpslaanFout(doel, f.SysteemFout());
            throw;
        }
        // Without a rollback journal: a copy that stops midway is of no use whatever it
        // holds (every caller writes a fresh file and discards a failed one), and a process
        // killed during the copy leaves no "-journal" beside it.
        naar->Exec("PRAGMA journal_mode=OFF;");
        sqlite3_backup* b = sqlite3_backup_init(naar->Handle(), "main", van->Handle(), "main");
        if (b == nullptr) SqliteFout::Gooi(naar->Handle(), sqlite3_errcode(naar->Handle()));
        const int stap = sqlite3_backup_step(b, -1);
        const int einde = sqlite3_backup_finish(b);
        if (stap != SQLITE_DONE) GooiDoelFout(naar->Handle(), stap == SQLITE_OK ? einde : stap, doel);
        if (einde != SQLITE_OK) GooiDoelFout(naar->Handle(), einde, doel);
    }
    // The copied first page carries the source's journal mode in its header (bytes 18 and 19,
    // the file format's write and read version: 2 for the write-ahead log, 1 for the rollback
    // journal), and a file marked for the log can only be read where a "-shm" can be made
    // beside it. The copy was written directly, with no log of its own, so marking it 1 is
    // what SQLite's own switch to the rollback journal writes there; done on the bytes,
    // nothing is made beside the copy.
    {
        const int fd = ::open(doel.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) throw BestandOpslaanFout(doel, errno);
        unsigned char versies[2] = {0, 0};
        const bool gelezen = ::pread(fd, versies, sizeof versies, 18) == static_cast<ssize_t>(sizeof versies);
        bool goed = gelezen;
        if (gelezen && (versies[0] != 1 || versies[1] != 1)) {
            const unsigned char rollback[2] = {1, 1};
            goed = ::pwrite(fd, rollback, sizeof rollback, 18) == static_cast<ssize_t>(sizeof rollback);
        }
        const int fout = errno;
        ::close(fd);
        if (!goed) throw BestandOpslaanFout(doel, fout != 0 ? fout : EIO);
    }
    // SQLite syncs the copy when its transaction commits; the explicit fsync also covers
    // a file system that the connection's sync settings would leave behind.
    const int fd = ::open(doel.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string SqliteKopie::IntegriteitsCheck(const std::string& pad)
{
    const auto c = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LeesAlleen);
    const auto w = SqliteOpdracht(*c, "PRAGMA integrity_check;").Scalar();
    if (const auto* s = std::get_if<std::string>(&w)) return *s;
    return {};
}

std::int64_t SqliteKopie::LeesUserVersion(const std::string& pad)
{
    const auto c = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LeesAlleen);
    return SqliteOpdracht(*c, "PRAGMA user_version;").ScalarInt64();
}

void SqliteKopie::CheckpointVolledig(const std::string& pad)
{
    const auto c = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LezenSchrijven);
    // A connection learns that the file is in write-ahead-log mode only when it first
    // reads it; before that the checkpoint does nothing and still reports success.
    SqliteOpdracht(*c, "PRAGMA schema_version;").Scalar();
    int logFrames = 0;
    int gekopieerd = 0;
    const int rc = sqlite3_wal_checkpoint_v2(c->Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &gekopieerd);
    if (rc != SQLITE_OK) SqliteFout::Gooi(c->Handle(), rc);
    if (logFrames > 0 && gekopieerd < logFrames) {
        throw SqliteFout(SQLITE_BUSY, "het write-ahead log van " + pad + " is niet volledig samengevoegd");
    }
}

std::map<std::string, std::int64_t> SqliteKopie::TelRijen(const std::string& pad)
{
    const auto c = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LezenSchrijven);
    std::vector<std::string> tabellen;
    {
        auto r = SqliteOpdracht(*c, "SELECT name FROM sqlite_master WHERE type = 'table'").Lees();
        while (r.Stap()) tabellen.push_back(r.Tekst(0));
    }
    std::map<std::string, std::int64_t> tellingen;
    for (const auto& t : tabellen) {
        std::string naam = "\"";
        for (char ch : t) naam += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        naam += '"';
        tellingen[t] = SqliteOpdracht(*c, "SELECT COUNT(*) FROM " + naam).ScalarInt64();
    }
    return tellingen;
}

bool SqliteKopie::LijktDatabase(const std::string& pad, std::int64_t& grootte)
{
    grootte = 0;
    std::ifstream in(pad, std::ios::binary | std::ios::ate);
    if (!in) return false;
    grootte = static_cast<std::int64_t>(in.tellg());
    if (grootte < 1024) return false;
    in.seekg(0);
    std::array<char, 16> kop{};
    in.read(kop.data(), kop.size());
    return in && std::memcmp(kop.data(), "SQLite format 3", 16) == 0;
}

} // namespace vdv
