/*
 * Stores and loads charts as rows of Horoscopen, with the SQL built from RadixMapper's column
 * lists so that queries and mapping keep one column order. Reads open a read connection and turn
 * rows into charts through the mapper; writes open a write connection and mark the change tracker
 * last, once the row is stored. Update and Delete wrap their several statements in a transaction,
 * while Add relies on a single insert. The static members work on a connection the caller already
 * holds.
 */
#include "infrastructure/repositories/RadixRepository.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/database/SqliteHelpers.h"
#include "infrastructure/database/SqliteTransactie.h"
#include "infrastructure/repositories/RadixMapper.h"
#include "infrastructure/repositories/RepositoryHelpers.h"
#include "infrastructure/repositories/WeesRadixOpruiming.h"

namespace vdv {

namespace {

// A row for which Map gives none is left out, so the result can be shorter than the number of
// rows; the query's order is kept.
std::vector<std::shared_ptr<Radix>> LeesAlle(SqliteOpdracht& cmd, ISternwaldLogger* logger)
{
    std::vector<std::shared_ptr<Radix>> uit;
    auto r = cmd.Lees();
    while (r.Stap()) {
        if (auto x = RadixMapper::Map(r, 0, logger)) uit.push_back(std::move(x));
    }
    return uit;
}

} // namespace

RadixRepository::RadixRepository(std::shared_ptr<IDbConnectionFactory> factory,
                                 std::shared_ptr<IDatabaseWijzigingTracker> tracker,
                                 std::shared_ptr<ISternwaldLogger> logger)
    : factory_(std::move(factory)), tracker_(std::move(tracker)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    // Tests the member, because the parameter has already been moved from and is empty here.
    if (!factory_) throw ArgumentNullFout("factory");
}

std::vector<std::shared_ptr<Radix>> RadixRepository::LeesVanPersoon(const IDbVerbinding& conn, int personId,
                                                                    ISternwaldLogger* logger)
{
    SqliteOpdracht cmd(conn, std::string("SELECT ") + RadixMapper::Kolommen +
                                 " FROM Horoscopen WHERE PersoonId = $id ORDER BY Type, AangemaaktOp DESC");
    cmd.Param("$id", personId);
    return LeesAlle(cmd, logger);
}

std::vector<std::shared_ptr<Radix>> RadixRepository::GetByPerson(int personId, std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    return LeesVanPersoon(*conn, personId, logger_.get());
}

std::vector<std::shared_ptr<Radix>> RadixRepository::GetByType(ChartType type, std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    SqliteOpdracht cmd(*conn, std::string("SELECT ") + RadixMapper::Kolommen +
                                  " FROM Horoscopen WHERE Type = $type ORDER BY AangemaaktOp DESC");
    cmd.Param("$type", NaamOfGetal(type));
    return LeesAlle(cmd, logger_.get());
}

std::shared_ptr<Radix> RadixRepository::GetById(int id, std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    SqliteOpdracht cmd(*conn, std::string("SELECT ") + RadixMapper::Kolommen + " FROM Horoscopen WHERE Id = $id");
    cmd.Param("$id", id);
    auto r = cmd.Lees();
    // Null has two causes for the caller: no row with this Id, or a row that Map could not use.
    if (!r.Stap()) return nullptr;
    return RadixMapper::Map(r, 0, logger_.get());
}

// The caller's own object gets the new Id and is returned, not a copy.
std::shared_ptr<Radix> RadixRepository::Add(std::shared_ptr<Radix> chart, std::stop_token ct)
{
    if (!chart) throw ArgumentNullFout("chart");
    RadixMapper::LeesUitgesteld(*chart);
    const auto conn = factory_->OpenWrite(ct);
    VoerInsertUit(*conn, *chart);
    RepositoryHelpers::Markeer(tracker_);
    return chart;
}

// Does not mark the tracker or load deferred cache cells beforehand; a caller other than Add has
// to see to both.
void RadixRepository::VoerInsertUit(const IDbVerbinding& conn, Radix& chart)
{
    // Both statements run on one connection, since last_insert_rowid() is kept per connection; the
    // scalar result is the new Id.
    SqliteOpdracht cmd(conn, std::string("INSERT INTO Horoscopen (") + RadixMapper::KolommenZonderId + ") VALUES (" +
                                 RadixMapper::ParametersZonderId + "); SELECT last_insert_rowid();");
    RadixMapper::BindNonId(cmd, chart);
    chart.Id = cmd.ScalarInt32();
}

void RadixRepository::Update(const Radix& chart, std::stop_token ct)
{
    RadixMapper::LeesUitgesteld(chart);
    const auto conn = factory_->OpenWrite(ct);
    // The old cells read below and the update share this transaction, so a text that is kept is
    // the one the row holds at that moment.
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    std::string zet;
    {
        const std::string kolommen = RadixMapper::KolommenZonderId;
        std::size_t begin = 0;
        // Turns "PersoonId, Type" into "PersoonId = $PersoonId, Type = $Type": the first separator
        // is at 9, so the next name begins at 11. This needs every parameter to be named after its
        // column. After the last name begin lies past the end and the loop stops.
        while (begin < kolommen.size()) {
            auto eind = kolommen.find(", ", begin);
            if (eind == std::string::npos) eind = kolommen.size();
            const auto kolom = kolommen.substr(begin, eind - begin);
            if (!zet.empty()) zet += ", ";
            zet += kolom + " = $" + kolom;
            begin = eind + 2;
        }
    }
    SqliteOpdracht cmd(*conn, "UPDATE Horoscopen SET " + zet + " WHERE Id = $Id");
    RadixMapper::BindNonId(cmd, chart);
    SqliteHelpers::Param(cmd, "$Id", chart.Id);
    // The flag dates from when the chart was read, so the stored text is tested again; if it is
    // now readable or gone, the value bound by BindNonId stands. Vervang must come after
    // BindNonId, as it replaces a bound parameter.
    if (!chart.HeersersOverride && chart.HeersersOverrideOnleesbaar) {
        SqliteOpdracht oud(*conn, "SELECT HeersersOverrideJson FROM Horoscopen WHERE Id = $Id");
        oud.Param("$Id", chart.Id);
        const auto w = oud.Scalar();
        if (const auto* tekst = std::get_if<std::string>(&w); tekst && RadixMapper::IsOnleesbareOverride(*tekst)) {
            cmd.Vervang("$HeersersOverrideJson", *tekst);
        }
    }
    if (chart.AangemaaktOp == DateTime{}) {
        // A creation date that could not be read stays as it was stored.
        SqliteOpdracht oud(*conn, "SELECT AangemaaktOp FROM Horoscopen WHERE Id = $Id");
        oud.Param("$Id", chart.Id);
        // The stored value goes back as read, without parsing; when there is none, the bound date
        // stands.
        if (const auto w = oud.Scalar(); !std::holds_alternative<std::monostate>(w)) cmd.Vervang("$AangemaaktOp", w);
    }
    // An unknown Id changes 0 rows: no error, and the tracker stays unmarked.
    const int gewijzigd = cmd.VoerUit();
    tx.Commit();
    if (gewijzigd > 0) RepositoryHelpers::Markeer(tracker_);
}

void RadixRepository::Delete(int id, std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    const SqliteParameters p{{"$id", std::int64_t{id}}};
    SqliteHelpers::Exec(*conn, "DELETE FROM Logboeknotities WHERE RadixId = $id", p);
    const int verwijderd = SqliteHelpers::Exec(*conn, "DELETE FROM Horoscopen WHERE Id = $id", p);
    // Has to follow the delete, because only then does this chart count as missing for the charts
    // that name it as parent.
    WeesRadixOpruiming::WisWeesOuderReferenties(*conn);
    tx.Commit();
    if (verwijderd > 0) RepositoryHelpers::Markeer(tracker_);
}

} // namespace vdv
