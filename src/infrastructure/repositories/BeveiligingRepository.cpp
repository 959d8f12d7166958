/*
 * Keeps the master-password settings in one table row, each call on a connection of its own from
 * the factory. Upsert writes the settings as a whole, while WerkMasterStandBij reads the row, lets
 * a callback change it and writes back the failure count and lock time within one transaction.
 * Changes are reported to the tracker after the statement, or the commit, has succeeded.
 */
#include "infrastructure/repositories/BeveiligingRepository.h"

#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/database/SqliteTransactie.h"
#include "infrastructure/repositories/BeveiligingMapper.h"
#include "infrastructure/repositories/RepositoryHelpers.h"

namespace vdv {

BeveiligingRepository::BeveiligingRepository(std::shared_ptr<IDbConnectionFactory> factory,
                                             std::shared_ptr<IDatabaseWijzigingTracker> tracker)
    : factory_(std::move(factory)), tracker_(std::move(tracker))
{
    // Checked once here, so the methods can use the factory without a test of their own.
    if (!factory_) throw ArgumentNullFout("factory");
}

std::shared_ptr<BeveiligingInstellingen> BeveiligingRepository::Get(std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    // BeveiligingMapper reads by position, so the order of these columns must match its offsets 0
    // to 6.
    auto r = SqliteOpdracht(*conn, "SELECT Id, MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties, AangemaaktOp, "
                                   "MasterMislukt, MasterVergrendeldTot FROM BeveiligingInstellingen LIMIT 1")
                 .Lees();
    // Null tells the caller that no settings are stored.
    if (!r.Stap()) return nullptr;
    return BeveiligingMapper::Map(r, 0);
}

void BeveiligingRepository::Upsert(const BeveiligingInstellingen& instellingen, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // An Id of 0 or less counts as no row and selects the INSERT; a positive one selects the
    // UPDATE of that row.
    const int bestaand = RepositoryHelpers::ScalarInt(*conn, "SELECT Id FROM BeveiligingInstellingen LIMIT 1");
    SqliteOpdracht cmd(
        *conn, bestaand <= 0 ? "INSERT INTO BeveiligingInstellingen (MasterWachtwoordHash, MasterWachtwoordSalt, "
                               "Iteraties, MasterMislukt, MasterVergrendeldTot) VALUES ($MasterWachtwoordHash, "
                               "$MasterWachtwoordSalt, $Iteraties, $MasterMislukt, $MasterVergrendeldTot)"
                             : "UPDATE BeveiligingInstellingen SET MasterWachtwoordHash = $MasterWachtwoordHash, "
                               "MasterWachtwoordSalt = $MasterWachtwoordSalt, Iteraties = $Iteraties, MasterMislukt = "
                               "$MasterMislukt, MasterVergrendeldTot = $MasterVergrendeldTot WHERE Id = $Id");
    // Both statements use the same names for these five values, so one set of bindings serves
    // either. The failure count and lock time come from the object too, whatever the row holds at
    // that moment.
    SqliteHelpers::Param(cmd, "$MasterWachtwoordHash", sqlitewaarde::Van(instellingen.MasterWachtwoordHash));
    SqliteHelpers::Param(cmd, "$MasterWachtwoordSalt", sqlitewaarde::Van(instellingen.MasterWachtwoordSalt));
    SqliteHelpers::Param(cmd, "$Iteraties", instellingen.Iteraties);
    SqliteHelpers::Param(cmd, "$MasterMislukt", instellingen.MasterMislukt);
    SqliteHelpers::ParamDt(cmd, "$MasterVergrendeldTot", instellingen.MasterVergrendeldTot);
    // Only the UPDATE text contains $Id, so this follows the same condition that chose the
    // statement.
    if (bestaand > 0) SqliteHelpers::Param(cmd, "$Id", bestaand);
    cmd.VoerUit();
    RepositoryHelpers::Markeer(tracker_);
}

// Two failed attempts at the same time are counted one after the other: with a stored count of 2
// the first callback sees 2 and stores 3, the second sees 3 and stores 4. Without the shared
// transaction both could store 3.
std::shared_ptr<BeveiligingInstellingen>
BeveiligingRepository::WerkMasterStandBij(const std::function<void(BeveiligingInstellingen&)>& wijzig,
                                          std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // Immediate: the write lock is taken before the read, so no other writer comes between.
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    // The row outlives the block, but the reader does not: it is gone before the UPDATE and the
    // commit run.
    std::shared_ptr<BeveiligingInstellingen> rij;
    {
        auto r =
            SqliteOpdracht(*conn, "SELECT Id, MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties, AangemaaktOp, "
                                  "MasterMislukt, MasterVergrendeldTot FROM BeveiligingInstellingen LIMIT 1")
                .Lees();
        if (r.Stap()) rij = BeveiligingMapper::Map(r, 0);
    }
    // Without a row the callback is not called and there is nothing to commit.
    if (!rij) return nullptr;
    // The callback runs while the write lock is held, so other writers wait for it. If it throws,
    // the UPDATE is not reached.
    wijzig(*rij);
    // Only these two columns are written. Another field changed by the callback shows in the
    // returned object but not in the table.
    SqliteOpdracht cmd(*conn, "UPDATE BeveiligingInstellingen SET MasterMislukt = $MasterMislukt, "
                              "MasterVergrendeldTot = $MasterVergrendeldTot WHERE Id = $Id");
    SqliteHelpers::Param(cmd, "$MasterMislukt", rij->MasterMislukt);
    SqliteHelpers::ParamDt(cmd, "$MasterVergrendeldTot", rij->MasterVergrendeldTot);
    SqliteHelpers::Param(cmd, "$Id", rij->Id);
    cmd.VoerUit();
    tx.Commit();
    // After the commit, so that the tracker hears only of a change that is stored.
    RepositoryHelpers::Markeer(tracker_);
    return rij;
}

void BeveiligingRepository::Verwijder(std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // An already empty table gives 0 deleted rows, and then no change is reported.
    if (SqliteHelpers::Exec(*conn, "DELETE FROM BeveiligingInstellingen") > 0) RepositoryHelpers::Markeer(tracker_);
}

} // namespace vdv
