#include "infrastructure/repositories/BeveiligingRepository.h"

#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/repositories/BeveiligingMapper.h"
#include "infrastructure/repositories/RepositoryHelpers.h"

namespace vdv {

BeveiligingRepository::BeveiligingRepository(std::shared_ptr<IDbConnectionFactory> factory,
                                             std::shared_ptr<IDatabaseWijzigingTracker> tracker)
    : factory_(std::move(factory)), tracker_(std::move(tracker))
{
    if (!factory_) throw ArgumentNullFout("factory");
}

std::shared_ptr<BeveiligingInstellingen> BeveiligingRepository::Get(std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    auto r = SqliteOpdracht(*conn, "SELECT Id, MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties, AangemaaktOp, "
                                   "MasterMislukt, MasterVergrendeldTot FROM BeveiligingInstellingen LIMIT 1")
                 .Lees();
    if (!r.Stap()) return nullptr;
    return BeveiligingMapper::Map(r, 0);
}

void BeveiligingRepository::Upsert(const BeveiligingInstellingen& instellingen, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    const int bestaand = RepositoryHelpers::ScalarInt(*conn, "SELECT Id FROM BeveiligingInstellingen LIMIT 1");
    SqliteOpdracht cmd(
        *conn, bestaand <= 0 ? "INSERT INTO BeveiligingInstellingen (MasterWachtwoordHash, MasterWachtwoordSalt, "
                               "Iteraties, MasterMislukt, MasterVergrendeldTot) VALUES ($MasterWachtwoordHash, "
                               "$MasterWachtwoordSalt, $Iteraties, $MasterMislukt, $MasterVergrendeldTot)"
                             : "UPDATE BeveiligingInstellingen SET MasterWachtwoordHash = $MasterWachtwoordHash, "
                               "MasterWachtwoordSalt = $MasterWachtwoordSalt, Iteraties = $Iteraties, MasterMislukt = "
                               "$MasterMislukt, MasterVergrendeldTot = $MasterVergrendeldTot WHERE Id = $Id");
    SqliteHelpers::Param(cmd, "$MasterWachtwoordHash", sqlitewaarde::Van(instellingen.MasterWachtwoordHash));
    SqliteHelpers::Param(cmd, "$MasterWachtwoordSalt", sqlitewaarde::Van(instellingen.MasterWachtwoordSalt));
    SqliteHelpers::Param(cmd, "$Iteraties", instellingen.Iteraties);
    SqliteHelpers::Param(cmd, "$MasterMislukt", instellingen.MasterMislukt);
    SqliteHelpers::ParamDt(cmd, "$MasterVergrendeldTot", instellingen.MasterVergrendeldTot);
    if (bestaand > 0) SqliteHelpers::Param(cmd, "$Id", bestaand);
    cmd.VoerUit();
    RepositoryHelpers::Markeer(tracker_);
}

void BeveiligingRepository::Verwijder(std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    if (SqliteHelpers::Exec(*conn, "DELETE FROM BeveiligingInstellingen") > 0) RepositoryHelpers::Markeer(tracker_);
}

} // namespace vdv
