#include "composition/SqliteDatabaseBestanden.h"

#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"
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
        throw;
    }
}

std::int64_t SqliteDatabaseBestanden::LeesUserVersion(const std::string& pad)
{
    return SqliteKopie::LeesUserVersion(pad);
}

void SqliteDatabaseBestanden::LeegVerbindingsPools()
{
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
}

void SqliteDatabaseBestanden::Checkpoint(const std::string& pad)
{
    SqliteKopie::CheckpointVolledig(pad);
}

} // namespace vdv
