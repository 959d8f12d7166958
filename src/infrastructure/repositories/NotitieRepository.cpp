/*
 * Keeps the notes of a chart in Logboeknotities with one statement per call. Reads go through
 * NotitieMapper, whose column list and ordinals belong together; writes bind the fields by name.
 * The stop token is used only while a connection is being opened. The tracker is marked after the
 * statement has run, so a statement that throws marks nothing.
 */
#include "infrastructure/repositories/NotitieRepository.h"

#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/repositories/NotitieMapper.h"
#include "infrastructure/repositories/RepositoryHelpers.h"

namespace vdv {

NotitieRepository::NotitieRepository(std::shared_ptr<IDbConnectionFactory> factory,
                                     std::shared_ptr<IDatabaseWijzigingTracker> tracker)
    : factory_(std::move(factory)), tracker_(std::move(tracker))
{
    if (!factory_) throw ArgumentNullFout("factory");
}

std::vector<std::shared_ptr<Notitie>> NotitieRepository::GetByRadix(int radixId, std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    // The newest note comes first; notes with the same creation moment fall back on the higher Id,
    // so their order is the same on each read.
    SqliteOpdracht cmd(*conn, std::string("SELECT ") + NotitieMapper::Kolommen +
                                  " FROM Logboeknotities WHERE RadixId = $id ORDER BY AangemaaktOp DESC, Id DESC");
    cmd.Param("$id", radixId);
    std::vector<std::shared_ptr<Notitie>> uit;
    auto r = cmd.Lees();
    while (r.Stap()) uit.push_back(NotitieMapper::Map(r, 0));
    return uit;
}

std::shared_ptr<Notitie> NotitieRepository::Add(std::shared_ptr<Notitie> notitie, std::stop_token ct)
{
    if (!notitie) throw ArgumentNullFout("notitie");
    // Set before the binding below, so that the row and the caller's object hold the same moment.
    if (notitie->AangemaaktOp == DateTime::MinValue()) notitie->AangemaaktOp = DateTime::UtcNow();
    const auto conn = factory_->OpenWrite(ct);
    // The insert and last_insert_rowid() share one command because SQLite keeps that rowid per
    // connection; ScalarInt32 hands it back as the new Id.
    SqliteOpdracht cmd(*conn, "INSERT INTO Logboeknotities (RadixId, Tekst, Titel, AangemaaktOp, LaatstGewijzigdOp) "
                              "VALUES ($RadixId, $Tekst, $Titel, $AangemaaktOp, $LaatstGewijzigdOp); "
                              "SELECT last_insert_rowid();");
    SqliteHelpers::Param(cmd, "$RadixId", notitie->RadixId);
    SqliteHelpers::Param(cmd, "$Tekst", notitie->Tekst);
    SqliteHelpers::Param(cmd, "$Titel", notitie->Titel);
    SqliteHelpers::ParamDt(cmd, "$AangemaaktOp", notitie->AangemaaktOp);
    SqliteHelpers::ParamDt(cmd, "$LaatstGewijzigdOp", notitie->LaatstGewijzigdOp);
    notitie->Id = cmd.ScalarInt32();
    RepositoryHelpers::Markeer(tracker_);
    return notitie;
}

void NotitieRepository::Update(const Notitie& notitie, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // RadixId and AangemaaktOp are not in the statement: an edit can neither move a note to
    // another chart nor change its creation moment, whatever the object holds.
    SqliteOpdracht cmd(*conn, "UPDATE Logboeknotities SET Tekst = $Tekst, Titel = $Titel, "
                              "LaatstGewijzigdOp = $LaatstGewijzigdOp WHERE Id = $Id");
    SqliteHelpers::Param(cmd, "$Tekst", notitie.Tekst);
    SqliteHelpers::Param(cmd, "$Titel", notitie.Titel);
    SqliteHelpers::ParamDt(cmd, "$LaatstGewijzigdOp", notitie.LaatstGewijzigdOp);
    SqliteHelpers::Param(cmd, "$Id", notitie.Id);
    // An Id without a row changes nothing, marks nothing and is not reported to the caller.
    if (cmd.VoerUit() > 0) RepositoryHelpers::Markeer(tracker_);
}

void NotitieRepository::Delete(int id, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    if (SqliteHelpers::Exec(*conn, "DELETE FROM Logboeknotities WHERE Id = $id", {{"$id", std::int64_t{id}}}) > 0) {
        RepositoryHelpers::Markeer(tracker_);
    }
}

} // namespace vdv
