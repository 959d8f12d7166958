#include "composition/SqliteDatabaseBestanden.h"

#include "composition/EigenSchema.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"

namespace vdv {

void SqliteDatabaseBestanden::OnlineKopie(const std::string& bron, const std::string& doel, std::stop_token ct)
{
    SqliteKopie::OnlineKopie(bron, doel, std::move(ct));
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
