/*
 * Stores the folders of the table Mappen, which form a tree through ParentMapId, together with the
 * state of their PIN codes. Update refuses a move that would close a loop in that tree, and Delete
 * removes a folder with its subfolders, persons, horoscopes and logbook notes in one transaction.
 * WerkPincodeStandBij changes the failure count and lock time by reading and writing under one
 * write lock. The tracker is told after a change has gone through.
 */
#include "infrastructure/repositories/MapRepository.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/database/SqliteTransactie.h"
#include "infrastructure/repositories/PersoonMapMapper.h"
#include "infrastructure/repositories/RepositoryHelpers.h"
#include "infrastructure/repositories/WeesRadixOpruiming.h"

#include <exception>

namespace vdv {

namespace {

// Shared by Add and Update, whose statements must both use these five parameter names. A new
// column has to be added to both statements as well as here. $Id is left to Update, since an
// INSERT gets its id from the table.
void BindVelden(SqliteOpdracht& cmd, const PersoonMap& map)
{
    SqliteHelpers::Param(cmd, "$Naam", map.Naam);
    SqliteHelpers::Param(cmd, "$ParentMapId", sqlitewaarde::Van(map.ParentMapId));
    SqliteHelpers::Param(cmd, "$PincodeHash", sqlitewaarde::Van(map.PincodeHash));
    SqliteHelpers::Param(cmd, "$PincodeMislukt", map.PincodeMislukt);
    SqliteHelpers::ParamDt(cmd, "$PincodeVergrendeldTot", map.PincodeVergrendeldTot);
}

} // namespace

MapRepository::MapRepository(std::shared_ptr<IDbConnectionFactory> factory, std::shared_ptr<ISternwaldLogger> logger,
                             std::shared_ptr<IDatabaseWijzigingTracker> tracker)
    : factory_(std::move(factory)), logger_(NullSternwaldLogger::OfNull(std::move(logger))),
      tracker_(std::move(tracker))
{
    // Only the factory is required. The logger was replaced through OfNull above, so the methods
    // use it without a null test.
    if (!factory_) throw ArgumentNullFout("factory");
}

std::vector<std::shared_ptr<PersoonMap>> MapRepository::GetAll(std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    auto r = SqliteOpdracht(*conn, std::string("SELECT ") + PersoonMapMapper::Kolommen + " FROM Mappen ORDER BY Naam")
                 .Lees();
    std::vector<std::shared_ptr<PersoonMap>> uit;
    while (r.Stap()) {
        // A row for which the mapper gives no object is left out, and the remaining folders are
        // still returned.
        if (auto m = PersoonMapMapper::Map(r, 0, logger_.get())) uit.push_back(std::move(m));
    }
    return uit;
}

std::shared_ptr<PersoonMap> MapRepository::GetById(int id, std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    SqliteOpdracht cmd(*conn, std::string("SELECT ") + PersoonMapMapper::Kolommen + " FROM Mappen WHERE Id = $id");
    cmd.Param("$id", id);
    auto r = cmd.Lees();
    if (!r.Stap()) return nullptr;
    // Null can thus mean that no row has this id or that the mapper gave no object for it.
    return PersoonMapMapper::Map(r, 0, logger_.get());
}

std::shared_ptr<PersoonMap> MapRepository::Add(std::shared_ptr<PersoonMap> map, std::stop_token ct)
{
    if (!map) throw ArgumentNullFout("map");
    const auto conn = factory_->OpenWrite(ct);
    SqliteOpdracht cmd(*conn, "INSERT INTO Mappen (Naam, ParentMapId, PincodeHash, PincodeMislukt, "
                              "PincodeVergrendeldTot) VALUES ($Naam, $ParentMapId, $PincodeHash, $PincodeMislukt, "
                              "$PincodeVergrendeldTot); SELECT last_insert_rowid();");
    BindVelden(cmd, *map);
    // The command inserts and then asks for the new row id on the same connection, which matters
    // because SQLite keeps last_insert_rowid per connection. The caller's own object receives the
    // id, replacing any it had.
    map->Id = cmd.ScalarInt32();
    RepositoryHelpers::Markeer(tracker_);
    return map;
}

void MapRepository::Update(const PersoonMap& map, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // The lock is taken before the loop check, so no other writer can move an ancestor between the
    // check and the UPDATE.
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    // A folder without a parent is a root and cannot close a loop. Otherwise, with 1 above 2 above
    // 3, moving 1 under 3 collects 3, 2 and 1, finds 1 and is refused; moving 3 under 1 collects
    // only 1 and is allowed. The set starts with the new parent itself, so a folder cannot become
    // its own parent either.
    if (map.ParentMapId) {
        // The new parent and all its ancestors; UNION stops at a cycle already stored.
        SqliteOpdracht cyclus(*conn, "WITH RECURSIVE voorouders(Id) AS (SELECT $ParentMapId UNION "
                                     "SELECT m.ParentMapId FROM Mappen m JOIN voorouders v ON m.Id = v.Id "
                                     "WHERE m.ParentMapId IS NOT NULL) "
                                     "SELECT COUNT(*) FROM voorouders WHERE Id = $Id");
        cyclus.Param("$ParentMapId", *map.ParentMapId);
        cyclus.Param("$Id", map.Id);
        if (cyclus.ScalarInt32() > 0) {
            throw ArgumentFout("Map " + std::to_string(map.Id) + " kan niet in zichzelf of in een eigen submap " +
                                   "worden geplaatst (bovenliggende map " + std::to_string(*map.ParentMapId) + ").",
                               "map");
        }
    }
    SqliteOpdracht cmd(*conn, "UPDATE Mappen SET Naam = $Naam, ParentMapId = $ParentMapId, PincodeHash = $PincodeHash, "
                              "PincodeMislukt = $PincodeMislukt, PincodeVergrendeldTot = $PincodeVergrendeldTot "
                              "WHERE Id = $Id");
    BindVelden(cmd, map);
    SqliteHelpers::Param(cmd, "$Id", map.Id);
    const int gewijzigd = cmd.VoerUit();
    tx.Commit();
    // An unknown id updates no row; that raises no error and reports no change.
    if (gewijzigd > 0) RepositoryHelpers::Markeer(tracker_);
}

// Gives null, without calling the callback, when the folder cannot be read. Otherwise it returns
// the object as the callback left it, although only the two PIN state columns are stored.
std::shared_ptr<PersoonMap> MapRepository::WerkPincodeStandBij(int id, const std::function<void(PersoonMap&)>& wijzig,
                                                               std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // Immediate: the write lock is taken before the read, so no other writer comes between.
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    // The inner block closes the reader before the UPDATE and the commit run.
    std::shared_ptr<PersoonMap> map;
    {
        SqliteOpdracht lees(*conn, std::string("SELECT ") + PersoonMapMapper::Kolommen + " FROM Mappen WHERE Id = $id");
        lees.Param("$id", id);
        auto r = lees.Lees();
        if (r.Stap()) map = PersoonMapMapper::Map(r, 0, logger_.get());
    }
    if (!map) return nullptr;
    wijzig(*map);
    SqliteOpdracht cmd(*conn, "UPDATE Mappen SET PincodeMislukt = $PincodeMislukt, PincodeVergrendeldTot = "
                              "$PincodeVergrendeldTot WHERE Id = $Id");
    SqliteHelpers::Param(cmd, "$PincodeMislukt", map->PincodeMislukt);
    SqliteHelpers::ParamDt(cmd, "$PincodeVergrendeldTot", map->PincodeVergrendeldTot);
    // Bound to the argument and not to map->Id, so a callback that changes the Id cannot redirect
    // the write.
    SqliteHelpers::Param(cmd, "$Id", id);
    cmd.VoerUit();
    tx.Commit();
    RepositoryHelpers::Markeer(tracker_);
    return map;
}

// Works depth first and must run inside the caller's transaction, because an exception halfway
// leaves deletions that have to be rolled back. The result counts only the row of this folder
// itself; the counts of the subfolders are dropped.
int MapRepository::VerwijderMapRecursief(const IDbVerbinding& conn, int id, int niveau,
                                         std::unordered_set<int>& bezocht)
{
    // The set is shared by the whole recursion. A folder has one parent, so meeting it twice means
    // a loop: with 1 under 2 and 2 under 1, the walk goes 1, 2 and throws at the second 1.
    if (!bezocht.insert(id).second) throw OngeldigeBewerkingFout("Cycle gedetecteerd bij map " + std::to_string(id));
    // Delete starts at level 1, so the chosen folder itself counts as a level. The limit also
    // bounds the depth of the call stack.
    if (niveau > MaxNiveaus) throw OngeldigeBewerkingFout("Map-hiërarchie dieper dan 100 niveaus");
    const SqliteParameters p{{"$id", std::int64_t{id}}};
    // The ids are collected first, so no query on Mappen is still open when the recursion deletes
    // from that table.
    std::vector<int> kinderen;
    {
        SqliteOpdracht cmd(conn, "SELECT Id FROM Mappen WHERE ParentMapId = $id");
        cmd.Param("$id", id);
        auto r = cmd.Lees();
        while (r.Stap()) kinderen.push_back(r.Int32(0));
    }
    // Subfolders go first, so no folder row is removed while another still names it as parent.
    for (const int kind : kinderen) VerwijderMapRecursief(conn, kind, niveau + 1, bezocht);
    // The order runs from the dependent rows upward. Notes are found through horoscopes and
    // horoscopes through persons, so deleting the persons first would leave these subqueries empty
    // and the rows behind.
    SqliteHelpers::Exec(conn,
                        "DELETE FROM Logboeknotities WHERE RadixId IN (SELECT Id FROM Horoscopen WHERE PersoonId IN "
                        "(SELECT Id FROM Personen WHERE MapId = $id))",
                        p);
    SqliteHelpers::Exec(conn, "DELETE FROM Horoscopen WHERE PersoonId IN (SELECT Id FROM Personen WHERE MapId = $id)",
                        p);
    // Runs once the horoscopes of this folder are gone, on the same connection, so its changes
    // belong to the same transaction.
    WeesRadixOpruiming::ScrubWeesReferenties(conn);
    SqliteHelpers::Exec(conn, "DELETE FROM Personen WHERE MapId = $id", p);
    return SqliteHelpers::Exec(conn, "DELETE FROM Mappen WHERE Id = $id", p);
}

void MapRepository::Delete(int id, std::stop_token ct)
{
    // Cancellation is tested before the work starts; the recursion gets no token and runs to its
    // end or to an error.
    RepositoryHelpers::StopAlsGeannuleerd(ct);
    const auto conn = factory_->OpenWrite(ct);
    int verwijderd = 0;
    {
        // The block ends the transaction before the clean-up below, since SQLite does not run
        // VACUUM inside one.
        SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
        try {
            std::unordered_set<int> bezocht;
            verwijderd = VerwijderMapRecursief(*conn, id, 1, bezocht);
            tx.Commit();
        } catch (...) {
            logger_->Fout("[DB] Fout bij verwijderen map " + std::to_string(id) + " — rollback",
                          std::current_exception());
            // A failing rollback is swallowed so that the rethrow below still passes on the error
            // that caused it.
            try {
                tx.Rollback();
            } catch (...) {
            }
            throw;
        }
    }
    // If no folder row was deleted, nothing is reported and the costly compaction is skipped.
    if (verwijderd > 0) {
        RepositoryHelpers::Markeer(tracker_);
        WeesRadixOpruiming::VacuumEnCheckpoint(*conn, *logger_, "verwijderen map " + std::to_string(id));
    }
}

} // namespace vdv
