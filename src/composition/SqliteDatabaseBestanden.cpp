#include "composition/SqliteDatabaseBestanden.h"

#include "composition/EigenSchema.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"

#include <string>
#include <vector>

namespace vdv {

void SqliteDatabaseBestanden::OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct)
{
    SqliteKopie::OnlineKopie(bron, doel, std::move(ct));
}

void SqliteDatabaseBestanden::KopieerKandidaat(const std::string& bron, const std::string& doel, std::stop_token ct)
{
    try {
        SqliteKopie::OnlineKopie(bron, doel, std::move(ct), true);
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
