#include "composition/SqliteDatabaseBestanden.h"

#include "composition/EigenSchema.h"
#include "core/base/BestandOpslaanFout.h"
#include "core/bestanden/PriveOpslag.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vdv {

namespace fs = std::filesystem;

void SqliteDatabaseBestanden::OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct)
{
    SqliteKopie::OnlineKopie(bron, doel, std::move(ct));
}

namespace {

// The journal SQLite may have left beside a database: the write-ahead log of a file in that
// mode, or the rollback journal of a transaction that never ended.
bool HeeftJournaal(const std::string& pad)
{
    std::error_code ec;
    for (const char* deel : {"-wal", "-journal"}) {
        if (fs::exists(pad + deel, ec)) return true;
    }
    return false;
}

// `van` byte for byte into `naar`, a new file of mode 0600. A failure to read `van` is an
// IoFout of the candidate; one to write `naar` a BestandOpslaanFout of `naar`.
void KopieerBytes(const std::string& van, const std::string& naar, const std::stop_token& ct)
{
    const int in = ::open(van.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw IoFout("Kan " + van + " niet lezen: " + std::strerror(errno));
    const int uit = ::open(naar.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PriveOpslag::BestandModus);
    if (uit < 0) {
        const int fout = errno;
        ::close(in);
        throw BestandOpslaanFout(naar, fout);
    }
    std::vector<char> blok(1 << 20);
    for (;;) {
        if (ct.stop_requested()) {
            ::close(in);
            ::close(uit);
            throw GeannuleerdFout();
        }
        const ssize_t n = ::read(in, blok.data(), blok.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int fout = errno;
            ::close(in);
            ::close(uit);
            throw IoFout("Kan " + van + " niet lezen: " + std::strerror(fout));
        }
        if (n == 0) break;
        for (ssize_t geschreven = 0; geschreven < n;) {
            const ssize_t w = ::write(uit, blok.data() + geschreven, static_cast<std::size_t>(n - geschreven));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                const int fout = errno;
                ::close(in);
                ::close(uit);
                throw BestandOpslaanFout(naar, fout);
            }
            geschreven += w;
        }
    }
    ::close(in);
    if (::close(uit) != 0) throw BestandOpslaanFout(naar, errno);
}

// The private folder of a candidate and its journal, beside the copy being made; it goes
// with everything in it when the object goes.
class Werkmap {
public:
    explicit Werkmap(std::string pad) : pad_(std::move(pad))
    {
        std::error_code ec;
        fs::remove_all(pad_, ec);
        if (::mkdir(pad_.c_str(), PriveOpslag::MapModus) != 0) throw BestandOpslaanFout(pad_, errno);
    }
    ~Werkmap()
    {
        std::error_code ec;
        fs::remove_all(pad_, ec);
    }
    Werkmap(const Werkmap&) = delete;
    Werkmap& operator=(const Werkmap&) = delete;

    const std::string& Pad() const noexcept { return pad_; }

private:
    std::string pad_;
};

} // namespace

void SqliteDatabaseBestanden::KopieerKandidaat(const std::string& bron, const std::string& doel, std::stop_token ct)
{
    try {
        if (!HeeftJournaal(bron)) {
            SqliteKopie::OnlineKopie(bron, doel, std::move(ct), true);
            return;
        }
        // A journal beside the file holds part of what the file is: committed transactions
        // not yet merged into it (a log), or the pages an unfinished transaction overwrote
        // (a rollback journal). Read as unchanging, the file would lose the first and keep
        // the second. The file and its journal are therefore copied into a private folder,
        // where SQLite opens them as it opens any database (the log read, the transaction
        // rolled back), and the copy is taken from there; the candidate's own folder, which
        // may not be writable, is only read.
        if (ct.stop_requested()) throw GeannuleerdFout();
        const Werkmap map(doel + WerkmapAchtervoegsel);
        const std::string kopie = map.Pad() + "/kandidaat.db";
        KopieerBytes(bron, kopie, ct);
        std::error_code ec;
        for (const char* deel : {"-wal", "-journal"}) {
            if (fs::exists(bron + deel, ec)) KopieerBytes(bron + deel, kopie + deel, ct);
        }
        {
            // The first read recovers the file: the log is taken in, a hot journal rolled back.
            const auto c = SqliteVerbinding::OpenDirect(kopie, SqliteVerbinding::Modus::LezenSchrijven);
            SqliteOpdracht(*c, "PRAGMA schema_version;").Scalar();
        }
        SqliteKopie::OnlineKopie(kopie, doel, std::move(ct));
    } catch (const SqliteFout& f) {
        if (f.Code() == 11) throw BeschadigdeDatabaseFout(f.what());
        throw;
    }
}

IDatabaseBestanden::IntegriteitsMeting SqliteDatabaseBestanden::ControleerIntegriteit(const std::string& pad)
{
    try {
        return {SqliteKopie::IntegriteitsCheck(pad), 0};
    } catch (const SqliteFout& f) {
        if (f.Code() == 5 || f.Code() == 6) return {std::nullopt, f.Code()};
        // Damage that stops the check itself is its answer too.
        if (f.Code() == 11) return {f.SqliteBericht(), 0};
        throw;
    }
}

std::int64_t SqliteDatabaseBestanden::LeesUserVersion(const std::string& pad)
{
    return SqliteKopie::LeesUserVersion(pad);
}

std::optional<std::string> SqliteDatabaseBestanden::SchemaAfwijking(const std::string& pad)
{
    return EigenSchema::Afwijking(pad);
}

void SqliteDatabaseBestanden::BrengOpSchema(const std::string& pad)
{
    EigenSchema::BrengOpSchema(pad);
}

namespace {

std::string Naam(const std::string& naam)
{
    std::string uit = "\"";
    for (char c : naam) uit += c == '"' ? std::string("\"\"") : std::string(1, c);
    return uit + "\"";
}

} // namespace

std::optional<IDatabaseBestanden::InhoudsAfwijking> SqliteDatabaseBestanden::InhoudAfwijking(const std::string& pad)
{
    using Soort = InhoudsAfwijking::Soort;
    const auto c = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LeesAlleen);
    // The counters: SQLite gives the next row of an AUTOINCREMENT table the larger of its
    // counter and its largest id, plus one.
    const bool heeftTellers =
        SqliteOpdracht(*c, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'")
            .ScalarInt64() > 0;
    if (heeftTellers) {
        auto r = SqliteOpdracht(*c, "SELECT name, seq, typeof(seq) FROM sqlite_sequence").Lees();
        while (r.Stap()) {
            const std::string tabel = r.Tekst(0);
            if (r.Tekst(2) != "integer" || r.Int64(1) < 0 || r.Int64(1) > GrootsteTeller) {
                return InhoudsAfwijking{Soort::Teller, "teller van tabel " + tabel + " staat op " + r.Tekst(1) +
                                                           ", de grens is " + std::to_string(GrootsteTeller)};
            }
        }
    }
    std::vector<std::string> tabellen;
    {
        auto r = SqliteOpdracht(*c, "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                                    "AND wr = 0 AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")
                     .Lees();
        while (r.Stap()) tabellen.push_back(r.Tekst(0));
    }
    for (const auto& tabel : tabellen) {
        const auto grootste = SqliteOpdracht(*c, "SELECT max(rowid) FROM " + Naam(tabel)).ScalarInt64();
        if (grootste > GrootsteTeller) {
            return InhoudsAfwijking{Soort::Teller, "grootste id van tabel " + tabel + " is " +
                                                       std::to_string(grootste) + ", de grens is " +
                                                       std::to_string(GrootsteTeller)};
        }
    }
    // Every foreign key names a row that is there.
    auto r = SqliteOpdracht(*c, "PRAGMA foreign_key_check;").Lees();
    if (r.Stap()) {
        return InhoudsAfwijking{Soort::Verwijzing, "rij " + r.Tekst(1) + " van tabel " + r.Tekst(0) +
                                                       " verwijst naar een rij van tabel " + r.Tekst(2) +
                                                       " die er niet is"};
    }
    return std::nullopt;
}

namespace {

class PoolStop final : public IDatabaseBestanden::Verbindingsstop {
public:
    explicit PoolStop(SqliteVerbindingsPool::Stop stop) : stop_(std::move(stop)) {}

private:
    SqliteVerbindingsPool::Stop stop_;
};

} // namespace

std::unique_ptr<IDatabaseBestanden::Verbindingsstop>
SqliteDatabaseBestanden::StopVerbindingen(const std::string& pad, std::chrono::milliseconds wachttijd)
{
    return std::make_unique<PoolStop>(SqliteVerbindingsPool::Gedeeld().StopVerbindingen(pad, wachttijd));
}

void SqliteDatabaseBestanden::Checkpoint(const std::string& pad)
{
    try {
        SqliteKopie::CheckpointVolledig(pad);
    } catch (const SqliteFout& f) {
        // SQLITE_CORRUPT and SQLITE_NOTADB: waiting will not help.
        if (f.Code() == 11 || f.Code() == 26) throw BeschadigdeDatabaseFout(f.what());
        throw;
    }
}

} // namespace vdv
