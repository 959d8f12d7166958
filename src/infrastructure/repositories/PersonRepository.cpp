/*
 * Stores persons and puts them together with their charts. Reads map a row with PersoonMapper,
 * leave out a row that gives no person, and hang the charts on the rest with VoegHoroscoopToe.
 * Writes that touch several tables run in one transaction on one connection, and the tracker is
 * marked only after the commit. A chart's cached lists may still have to be fetched over a
 * separate connection, so they are loaded before a write connection is taken.
 */
#include "infrastructure/repositories/PersonRepository.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/database/SqliteTransactie.h"
#include "infrastructure/repositories/PersoonMapper.h"
#include "infrastructure/repositories/RadixMapper.h"
#include "infrastructure/repositories/RadixRepository.h"
#include "infrastructure/repositories/RepositoryHelpers.h"
#include "infrastructure/repositories/WeesRadixOpruiming.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <thread>
#include <unordered_map>

namespace vdv {

// Delete dereferences logger_ without a check, so a missing logger has to be replaced here by
// OfNull.
PersonRepository::PersonRepository(std::shared_ptr<IDbConnectionFactory> factory,
                                   std::shared_ptr<IDatabaseWijzigingTracker> tracker,
                                   std::shared_ptr<ISternwaldLogger> logger)
    : factory_(std::move(factory)), tracker_(std::move(tracker)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    if (!factory_) throw ArgumentNullFout("factory");
}

int PersonRepository::Count(std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    return RepositoryHelpers::ScalarInt(*conn, "SELECT COUNT(*) FROM Personen");
}

std::vector<std::shared_ptr<Persoon>> PersonRepository::GetAll(std::stop_token ct)
{
    // A large list reads its charts in contiguous ranges of person ids, one connection and
    // thread per range. The count decides how many connections; they are taken together
    // (OpenReadMeerdere), never one while another is held, or a restore that waits for
    // the connections held would wait for this list while the list waits for the restore.
    constexpr std::size_t PersonenPerDraad = 1000;
    std::vector<std::unique_ptr<IDbVerbinding>> verbindingen;
    verbindingen.push_back(factory_->OpenRead(ct));
    const auto personen = static_cast<std::size_t>(
        std::max(0, RepositoryHelpers::ScalarInt(*verbindingen[0], "SELECT COUNT(*) FROM Personen")));
    // The smallest of the three wins: 5400 persons on 16 cores give min(16, 8, 5) = 5 connections,
    // while 1999 persons give 1 and stay on the first connection. hardware_concurrency may return
    // 0 when the number is unknown, hence the max with 1. Rows may come or go after the count;
    // that only shifts the number of threads, as the ranges are cut from the ids really read.
    const std::size_t draden = std::min<std::size_t>(
        {static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency())), 8, personen / PersonenPerDraad});
    if (draden > 1) {
        verbindingen.clear();
        verbindingen = factory_->OpenReadMeerdere(draden, ct);
    }
    const IDbVerbinding& conn = *verbindingen.front();
    std::vector<std::shared_ptr<Persoon>> lijst;
    std::unordered_map<int, Persoon*> index;
    {
        // The block ends this reader before the same connection is used again for the charts.
        auto r = SqliteOpdracht(conn, std::string("SELECT ") + PersoonMapper::Kolommen +
                                          " FROM Personen ORDER BY Achternaam, Voornaam")
                     .Lees();
        while (r.Stap()) {
            auto p = PersoonMapper::Map(r, 0, logger_.get());
            if (!p) continue;
            // The index holds plain pointers to persons owned by lijst. They stay valid when the
            // vector grows, because only the shared_ptr moves and not the person. The entry is
            // made before the move below empties p.
            index[p->Id] = p.get();
            lijst.push_back(std::move(p));
        }
    }
    if (lijst.empty()) return lijst;

    // The charts, in query order per person. No two ranges share a person, so each
    // person's charts are appended by one thread only, in the order of the query. Their
    // cached positions and cusps stay in the table until a chart is asked for them: they
    // are most of the data, and a list of persons shows none of them.
    std::vector<int> ids;
    ids.reserve(lijst.size());
    for (const auto& p : lijst) ids.push_back(p->Id);
    // The list is ordered by name, but the ranges need ascending ids. Sorting a separate vector
    // leaves the order of the result alone.
    std::sort(ids.begin(), ids.end());
    // Reads the charts of one range, both ends included, or of everyone when no range is given.
    // Threads run this at the same time on different connections: they only look things up in
    // index, and each changes only the persons of its own range. The cache sources are made once
    // per call and shared by the charts read in it.
    const auto leesBereik = [&](const IDbVerbinding& c, std::optional<std::pair<int, int>> bereik) {
        const auto bronnen = RadixMapper::CacheBronnen::Over(factory_, logger_);
        SqliteOpdracht cmd(c, std::string("SELECT ") + RadixMapper::KolommenUitgesteld + " FROM Horoscopen" +
                                  (bereik ? " WHERE PersoonId BETWEEN $van AND $tot" : "") +
                                  " ORDER BY PersoonId, Type, AangemaaktOp DESC");
        if (bereik) {
            cmd.Param("$van", bereik->first);
            cmd.Param("$tot", bereik->second);
        }
        auto r = cmd.Lees();
        while (r.Stap()) {
            // The person is looked up before the chart is mapped, so charts of nobody
            // cost nothing.
            const auto persoon = r.Int64(1);
            // The bounds are tested before the cast, since a 64-bit id cut down to 32 bits could
            // hit somebody else: 4294967297 would become 1. A person row that was left out above
            // is missing from index too, so its charts are dropped here.
            const auto it =
                persoon >= INT_MIN && persoon <= INT_MAX ? index.find(static_cast<int>(persoon)) : index.end();
            if (it == index.end()) continue;
            if (auto x = RadixMapper::MapUitgesteld(r, 0, logger_.get(), bronnen))
                it->second->VoegHoroscoopToe(std::move(x));
        }
    };
    if (verbindingen.size() <= 1) {
        leesBereik(conn, std::nullopt);
        return lijst;
    }
    // One slot per connection, made before the threads start, so each thread writes only its own
    // element and no lock is needed.
    std::vector<std::exception_ptr> fouten(verbindingen.size());
    {
        std::vector<std::jthread> werkers;
        // Rounded up so that no id is left over: 5401 ids over 5 connections give (5401 + 4) / 5 =
        // 1081, and the last range runs from 4324 to 5400.
        const std::size_t stuk = (ids.size() + verbindingen.size() - 1) / verbindingen.size();
        // The second condition stops when the ids run out before the connections do. With 6 ids
        // left for 5 connections the piece is 2, and the fourth range would start at 6, past the
        // end.
        for (std::size_t d = 0; d < verbindingen.size() && d * stuk < ids.size(); ++d) {
            const std::size_t van = d * stuk;
            const std::size_t tot = std::min(ids.size(), van + stuk) - 1;
            // d, van and tot are copied because they change or end with each turn of the loop. The
            // rest may be captured by reference, since the jthreads join at the end of the
            // enclosing block, before those variables go.
            werkers.emplace_back([&, d, van, tot] {
                try {
                    leesBereik(*verbindingen[d], std::pair{ids[van], ids[tot]});
                } catch (...) {
                    // An exception that left the thread function would end the program through
                    // std::terminate, so it is carried over to the calling thread.
                    fouten[d] = std::current_exception();
                }
            });
        }
    }
    // The threads have been joined here. The failure of the lowest range is thrown and later ones
    // are dropped; a list that lacks part of its charts is not returned.
    for (const auto& f : fouten) {
        if (f) std::rethrow_exception(f);
    }
    return lijst;
}

std::vector<std::shared_ptr<Persoon>> PersonRepository::GetAllZonderHoroscopen(std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    std::vector<std::shared_ptr<Persoon>> lijst;
    auto r = SqliteOpdracht(*conn, std::string("SELECT ") + PersoonMapper::Kolommen +
                                       " FROM Personen ORDER BY Achternaam, Voornaam")
                 .Lees();
    while (r.Stap()) {
        RepositoryHelpers::StopAlsGeannuleerd(ct);
        if (auto p = PersoonMapper::Map(r, 0, logger_.get())) lijst.push_back(std::move(p));
    }
    return lijst;
}

// Reads the persons of one folder, or those without a folder when mapId is empty. Rows that do not
// map still count towards the LIMIT, so fewer than hoogstens persons can come back although the
// folder holds more.
std::vector<std::shared_ptr<Persoon>> PersonRepository::GetByMap(std::optional<int> mapId, std::size_t hoogstens,
                                                                 std::stop_token ct)
{
    std::vector<std::shared_ptr<Persoon>> lijst;
    if (hoogstens == 0) return lijst;
    const auto conn = factory_->OpenRead(ct);
    // In SQL a comparison with NULL is never true, so "no folder" needs IS NULL instead of a bound
    // value. $map exists only in the other form and is bound only then.
    SqliteOpdracht cmd(*conn, std::string("SELECT ") + PersoonMapper::Kolommen + " FROM Personen WHERE " +
                                  (mapId ? "MapId = $map" : "MapId IS NULL") +
                                  " ORDER BY Achternaam, Voornaam LIMIT $n");
    if (mapId) cmd.Param("$map", *mapId);
    // SQLite's LIMIT takes a signed 64-bit count; more than that is every row.
    cmd.Param("$n", static_cast<std::int64_t>(std::min<std::size_t>(hoogstens, INT64_MAX)));
    auto r = cmd.Lees();
    while (r.Stap()) {
        RepositoryHelpers::StopAlsGeannuleerd(ct);
        if (auto p = PersoonMapper::Map(r, 0, logger_.get())) lijst.push_back(std::move(p));
    }
    return lijst;
}

// Gives null both when the row does not exist and when PersoonMapper leaves it out. The person's
// reader is closed by the inner block before the charts are read on the same connection.
std::shared_ptr<Persoon> PersonRepository::GetById(int id, std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    std::shared_ptr<Persoon> p;
    {
        SqliteOpdracht cmd(*conn, std::string("SELECT ") + PersoonMapper::Kolommen + " FROM Personen WHERE Id = $id");
        cmd.Param("$id", id);
        auto r = cmd.Lees();
        if (r.Stap()) p = PersoonMapper::Map(r, 0, logger_.get());
    }
    if (!p) return nullptr;
    for (auto& radix : RadixRepository::LeesVanPersoon(*conn, id, logger_.get())) p->VoegHoroscoopToe(std::move(radix));
    return p;
}

// Writes the new Id into persoon at once, even when the surrounding transaction may still roll
// back. A caller that must keep its object untouched on failure passes a copy, as AddMetKaart
// does.
void PersonRepository::VoerInsertUit(const IDbVerbinding& conn, Persoon& persoon)
{
    SqliteOpdracht cmd(conn, "INSERT INTO Personen (Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, "
                             "MapId, IsTijdOnbekend) VALUES ($Voornaam, $Tussenvoegsels, $Achternaam, $Notities, "
                             "$AangemaaktOp, $MapId, $IsTijdOnbekend); SELECT last_insert_rowid();");
    SqliteHelpers::Param(cmd, "$Voornaam", persoon.Voornaam);
    SqliteHelpers::Param(cmd, "$Tussenvoegsels", sqlitewaarde::Van(persoon.Tussenvoegsels));
    SqliteHelpers::Param(cmd, "$Achternaam", persoon.Achternaam);
    SqliteHelpers::Param(cmd, "$Notities", sqlitewaarde::Van(persoon.Notities));
    SqliteHelpers::ParamDt(cmd, "$AangemaaktOp", persoon.AangemaaktOp);
    SqliteHelpers::Param(cmd, "$MapId", sqlitewaarde::Van(persoon.MapId));
    SqliteHelpers::Param(cmd, "$IsTijdOnbekend", sqlitewaarde::Van(persoon.IsTijdOnbekend));
    persoon.Id = cmd.ScalarInt32();
}

// Stores the person row alone; charts already attached to the object are not written.
std::shared_ptr<Persoon> PersonRepository::Add(std::shared_ptr<Persoon> persoon, std::stop_token ct)
{
    if (!persoon) throw ArgumentNullFout("persoon");
    const auto conn = factory_->OpenWrite(ct);
    VoerInsertUit(*conn, *persoon);
    RepositoryHelpers::Markeer(tracker_);
    return persoon;
}

std::shared_ptr<Persoon> PersonRepository::AddMetKaart(std::shared_ptr<Persoon> persoon, std::shared_ptr<Radix> kaart,
                                                       std::stop_token ct)
{
    if (!persoon) throw ArgumentNullFout("persoon");
    if (!kaart) throw ArgumentNullFout("kaart");
    RepositoryHelpers::StopAlsGeannuleerd(ct);
    // A deferred list opens a read connection of its own when it is asked for. Loading both lists
    // here keeps that from happening during the insert, with the write connection already held.
    RadixMapper::LeesUitgesteld(*kaart);
    const auto conn = factory_->OpenWrite(ct);
    // The Ids are given to the objects only after the commit, so a failed store leaves
    // them as they came.
    Persoon opgeslagen = *persoon;
    Radix kaartKopie = *kaart;
    {
        SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
        // The person goes first, because the chart row needs the Id that this insert produces.
        VoerInsertUit(*conn, opgeslagen);
        kaartKopie.PersoonId = opgeslagen.Id;
        RadixRepository::VoerInsertUit(*conn, kaartKopie);
        tx.Commit();
    }
    persoon->Id = opgeslagen.Id;
    kaart->PersoonId = kaartKopie.PersoonId;
    kaart->Id = kaartKopie.Id;
    // Attached only after the commit, so a failed store does not leave the person holding a chart
    // that has no row.
    persoon->VoegHoroscoopToe(kaart);
    RepositoryHelpers::Markeer(tracker_);
    return persoon;
}

void PersonRepository::Update(const Persoon& persoon, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // AangemaaktOp is left out on purpose of the statement's contract with PersoonMapper: an
    // unreadable date is held as the minimum date-time, and writing that back would destroy the
    // stored text. Charts are not written either.
    SqliteOpdracht cmd(*conn, "UPDATE Personen SET Voornaam = $Voornaam, Tussenvoegsels = $Tussenvoegsels, Achternaam "
                              "= $Achternaam, Notities = $Notities, MapId = $MapId, IsTijdOnbekend = $IsTijdOnbekend "
                              "WHERE Id = $Id");
    SqliteHelpers::Param(cmd, "$Voornaam", persoon.Voornaam);
    SqliteHelpers::Param(cmd, "$Tussenvoegsels", sqlitewaarde::Van(persoon.Tussenvoegsels));
    SqliteHelpers::Param(cmd, "$Achternaam", persoon.Achternaam);
    SqliteHelpers::Param(cmd, "$Notities", sqlitewaarde::Van(persoon.Notities));
    SqliteHelpers::Param(cmd, "$MapId", sqlitewaarde::Van(persoon.MapId));
    SqliteHelpers::Param(cmd, "$IsTijdOnbekend", sqlitewaarde::Van(persoon.IsTijdOnbekend));
    SqliteHelpers::Param(cmd, "$Id", persoon.Id);
    if (cmd.VoerUit() > 0) RepositoryHelpers::Markeer(tracker_);
}

void PersonRepository::Delete(int id, std::stop_token ct)
{
    RepositoryHelpers::StopAlsGeannuleerd(ct);
    const auto conn = factory_->OpenWrite(ct);
    int verwijderd = 0;
    {
        SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
        const SqliteParameters p{{"$id", std::int64_t{id}}};
        // The notes are found through Horoscopen, so they must go while the chart rows still
        // exist; after the next statement the subquery would find none.
        SqliteHelpers::Exec(
            *conn, "DELETE FROM Logboeknotities WHERE RadixId IN (SELECT Id FROM Horoscopen WHERE PersoonId = $id)", p);
        SqliteHelpers::Exec(*conn, "DELETE FROM Horoscopen WHERE PersoonId = $id", p);
        // References to the charts dangle only once the charts are gone, so this follows their
        // deletion, in the same transaction.
        WeesRadixOpruiming::ScrubWeesReferenties(*conn);
        verwijderd = SqliteHelpers::Exec(*conn, "DELETE FROM Personen WHERE Id = $id", p);
        tx.Commit();
    }
    // Outside the transaction block because SQLite refuses VACUUM inside a transaction. Only the
    // count of the person row decides whether the change is marked and the file compacted.
    if (verwijderd > 0) {
        RepositoryHelpers::Markeer(tracker_);
        WeesRadixOpruiming::VacuumEnCheckpoint(*conn, *logger_, "verwijderen persoon " + std::to_string(id));
    }
}

} // namespace vdv
