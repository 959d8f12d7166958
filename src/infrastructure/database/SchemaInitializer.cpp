/*
 * Creates missing tables from the embedded script and rebuilds or extends older ones, deciding by
 * probes what a file still lacks. Each public step borrows its own connection from the factory and
 * lets it go at the end, so the database itself is all that passes from one step to the next. The
 * probe list in MigratieNodig and the statements in MigreerSchema form a pair: a change made in
 * one has to be detectable by the other, or older files keep their old form. The version number is
 * written in one place, StempelVersie, which both the script step and the migration use.
 */
#include "infrastructure/database/SchemaInitializer.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "embedded/SchemaScript.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteTransactie.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>

namespace vdv {

namespace {

void Exec(const IDbVerbinding& conn, const std::string& sql)
{
    SqliteOpdracht(conn, sql).VoerUit();
}

// Only the message is lowered, so `deel` must be given in lower case or it never matches. The text
// is searched because SQLite reports these cases under its general error code, which does not tell
// them apart.
bool BerichtBevat(const SqliteFout& fout, std::string_view deel)
{
    std::string bericht = fout.SqliteBericht();
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can have with non-ASCII text.
    std::transform(bericht.begin(), bericht.end(), bericht.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return bericht.find(deel) != std::string::npos;
}

// Runs `sql`, taking a SQLite error whose message holds one of the texts as "already
// so" (a table that is gone, a column that exists or is absent).
template <class... T> void ExecNegeer(const IDbVerbinding& conn, const std::string& sql, T... teksten)
{
    try {
        Exec(conn, sql);
    } catch (const SqliteFout& f) {
        // The fold tries the texts one by one; with two texts it reads as "first or second". Any
        // other error goes on unchanged. An ignored failure undoes just its own statement, so the
        // surrounding transaction stays usable.
        if (!(BerichtBevat(f, teksten) || ...)) throw;
    }
}

} // namespace

SchemaInitializer::SchemaInitializer(std::shared_ptr<IDbConnectionFactory> factory,
                                     std::shared_ptr<ISternwaldLogger> logger)
    : factory_(std::move(factory)), logger_(std::move(logger))
{
    // The constructor parameters have been moved from at this point, so the checks look at the
    // members.
    if (!factory_) throw ArgumentNullFout("factory");
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
}

std::string SchemaInitializer::LeesSchemaResource()
{
    const auto bytes = embedded::SchemaScript();
    // Stops before any SQL runs, since an empty script would create no tables.
    if (bytes.empty()) {
        throw OngeldigeBewerkingFout(std::string("Embedded resource niet gevonden: ") +
                                     std::string(SchemaResourceNaam) +
                                     ". Controleer dat het schemascript als ingebedde resource in het programma is "
                                     "opgenomen.");
    }
    // The length is passed along because the embedded bytes need not end in a zero.
    std::string tekst(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (tekst.starts_with("\xEF\xBB\xBF")) tekst.erase(0, 3);
    return tekst;
}

int SchemaInitializer::KolomProbe(const IDbVerbinding& conn, std::string_view tabel, std::string_view kolom)
{
    SqliteOpdracht cmd(conn, "SELECT COUNT(*) FROM pragma_table_info($tabel) WHERE name=$kolom");
    cmd.Param("$tabel", std::string(tabel));
    cmd.Param("$kolom", std::string(kolom));
    return cmd.ScalarInt32();
}

int SchemaInitializer::TabelProbe(const IDbVerbinding& conn, std::string_view tabel)
{
    SqliteOpdracht cmd(conn, "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=$tabel");
    cmd.Param("$tabel", std::string(tabel));
    return cmd.ScalarInt32();
}

// Can be repeated: a second run meets "duplicate column name" and passes. A missing table is not
// ignored, so the table has to exist first. Identifiers cannot be bound in ALTER TABLE, hence the
// joined text; pass fixed names only.
void SchemaInitializer::TryAlterAddColumn(const IDbVerbinding& conn, std::string_view tabel, std::string_view definitie)
{
    ExecNegeer(conn, "ALTER TABLE " + std::string(tabel) + " ADD COLUMN " + std::string(definitie),
               "duplicate column name");
}

// A file at 20, or a new one at 0, becomes 21; one at 22 stays 22 and gives a warning. Inside a
// transaction the new number is rolled back with the rest.
void SchemaInitializer::StempelVersie(const IDbVerbinding& conn)
{
    const auto huidig = SqliteOpdracht(conn, "PRAGMA user_version;").ScalarInt64();
    if (huidig == HuidigSchemaVersie) return;
    if (huidig > HuidigSchemaVersie) {
        logger_->Waarschuwing("[Schema] Database heeft schemaversie " + std::to_string(huidig) +
                              ", nieuwer dan deze build (" + std::to_string(HuidigSchemaVersie) +
                              "): versie blijft staan");
        return;
    }
    Exec(conn, "PRAGMA user_version = " + std::to_string(HuidigSchemaVersie));
}

void SchemaInitializer::CreateSchemaIfMissing(std::stop_token ct, bool stempelVersie)
{
    // Read before the connection is opened, so that a missing script fails without touching the
    // database.
    const auto script = LeesSchemaResource();
    const auto conn = factory_->OpenWrite(ct);
    Exec(*conn, script);
    // Skipped when a migration is still due; a stamp here would give the current number to tables
    // that are still old.
    if (stempelVersie) StempelVersie(*conn);
    logger_->Info("[Schema] Schema gevalideerd / aangemaakt");
}

bool SchemaInitializer::MigratieNodig(std::stop_token ct)
{
    const auto conn = factory_->OpenRead(ct);
    struct Probe {
        std::string_view Tabel;
        std::string_view Kolom; // empty: table probe
        bool RaaktBijAanwezig;  // hits when the count is above 0 (else when it is 0)
    };
    // One column can stand for those added with it: OuderRadix1Id also covers OuderRadix2Id,
    // because the migration adds both in one transaction. A new migration step needs a row here
    // unless an existing row already covers it.
    static constexpr Probe probes[] = {
        {"PersoonMap", "", true},
        {"Personen", "Voornaam", false},
        {"Mappen", "ParentMapId", false},
        {"Horoscopen", "DirectieWaarde", false},
        {"Horoscopen", "DirectieMethode", false},
        {"Horoscopen", "Vraag", false},
        {"Horoscopen", "Ayanamsa", false},
        {"Horoscopen", "OuderRadix1Id", false},
        {"Mappen", "PincodeHash", false},
        {"Mappen", "PincodeMislukt", false},
        {"BeveiligingInstellingen", "", false},
        {"Horoscopen", "HeersersOverrideJson", false},
        {"Personen", "IsTijdOnbekend", false},
        {"BeveiligingInstellingen", "MasterMislukt", false},
        {"Logboeknotities", "", false},
        {"Logboeknotities", "Titel", false},
        {"Horoscopen", "ComposietZodiacSysteem", false},
    };
    for (const auto& p : probes) {
        const int n = p.Kolom.empty() ? TabelProbe(*conn, p.Tabel) : KolomProbe(*conn, p.Tabel, p.Kolom);
        // The first hit decides. PersoonMap with count 1 is a hit, as the migration would have
        // dropped it; Personen.Voornaam with count 0 is a hit, as the migration would have created
        // it.
        if (p.RaaktBijAanwezig ? n > 0 : n == 0) return true;
    }
    return false;
}

void SchemaInitializer::MigreerSchema(std::stop_token ct)
{
    logger_->Info("[Schema] Migratie gestart");
    const auto start = std::chrono::steady_clock::now();
    const auto conn = factory_->OpenWrite(ct);
    Exec(*conn, "PRAGMA foreign_keys=OFF");
    SqliteTransactie tx(*conn, SqliteTransactie::Soort::Direct);
    try {
        const auto& c = *conn;
        Exec(c, "CREATE TABLE IF NOT EXISTS Mappen (Id INTEGER NOT NULL CONSTRAINT PK_Mappen PRIMARY KEY "
                "AUTOINCREMENT, Naam TEXT NOT NULL)");
        // The Ids are kept, so existing MapId values still point to the same row. If Id 3 is
        // already in Mappen, that row stays and the old one is skipped. Mappen was created just
        // above, so "no such table" can only mean PersoonMap.
        ExecNegeer(c, "INSERT OR IGNORE INTO Mappen (Id, Naam) SELECT Id, Naam FROM PersoonMap", "no such table");

        // Rebuilds the table under a temporary name, copies the rows, then swaps the names. Other
        // tables refer to Personen by name and the Ids are copied, so their references still fit
        // afterwards.
        if (KolomProbe(c, "Personen", "Voornaam") == 0) {
            Exec(c, "DROP TABLE IF EXISTS Personen_nieuw");
            Exec(c, "CREATE TABLE Personen_nieuw (Id INTEGER NOT NULL CONSTRAINT PK_Personen PRIMARY KEY "
                    "AUTOINCREMENT, Voornaam TEXT NOT NULL DEFAULT '', Tussenvoegsels TEXT NULL, Achternaam TEXT "
                    "NOT NULL DEFAULT '', Notities TEXT NULL, AangemaaktOp TEXT NOT NULL DEFAULT (datetime('now')), "
                    "MapId INTEGER NULL)");
            const int heeftNaam = KolomProbe(c, "Personen", "Naam");
            const int heeftMapId = KolomProbe(c, "Personen", "MapId");
            if (heeftNaam >= 1) {
                if (heeftMapId > 0) {
                    // The old name is not split: "Jan de Vries" goes whole into Voornaam, and
                    // Achternaam gets its default ''.
                    Exec(c, "INSERT INTO Personen_nieuw (Id, Voornaam, Notities, AangemaaktOp, MapId) "
                            "SELECT Id, Naam, Notities, AangemaaktOp, MapId FROM Personen");
                } else {
                    // Selecting a MapId that the old table lacks would fail the statement; left
                    // out, it becomes NULL.
                    Exec(c, "INSERT INTO Personen_nieuw (Id, Voornaam, Notities, AangemaaktOp) "
                            "SELECT Id, Naam, Notities, AangemaaktOp FROM Personen");
                }
            }
            Exec(c, "DROP TABLE Personen");
            Exec(c, "ALTER TABLE Personen_nieuw RENAME TO Personen");
        }
        // Only after the copy into Mappen above. Its absence also silences the first probe of
        // MigratieNodig.
        Exec(c, "DROP TABLE IF EXISTS PersoonMap");

        TryAlterAddColumn(c, "Mappen", "ParentMapId INTEGER NULL");
        // SQLite adds a NOT NULL column only with a non-null default, which existing rows then
        // show.
        TryAlterAddColumn(c, "Horoscopen", "DirectieWaarde REAL NOT NULL DEFAULT 0");
        TryAlterAddColumn(c, "Horoscopen", "DirectieMethode TEXT NOT NULL DEFAULT ''");
        TryAlterAddColumn(c, "Horoscopen", "Vraag TEXT NULL");
        TryAlterAddColumn(c, "Horoscopen", "Ayanamsa INTEGER NOT NULL DEFAULT 0");
        // Here absence is the wanted state, so either text counts as done.
        ExecNegeer(c, "ALTER TABLE Horoscopen DROP COLUMN HuisSystemeem", "no such column", "no column named");
        TryAlterAddColumn(c, "Horoscopen", "OuderRadix1Id INTEGER NULL");
        TryAlterAddColumn(c, "Horoscopen", "OuderRadix2Id INTEGER NULL");
        TryAlterAddColumn(c, "Mappen", "PincodeHash TEXT NULL");
        TryAlterAddColumn(c, "Mappen", "PincodeMislukt INTEGER NOT NULL DEFAULT 0");
        TryAlterAddColumn(c, "Mappen", "PincodeVergrendeldTot TEXT NULL");
        // Leaves out the two Master columns added further down, so new and older tables get them
        // by the same statements. This has to run before those statements.
        Exec(c, "CREATE TABLE IF NOT EXISTS BeveiligingInstellingen (Id INTEGER NOT NULL CONSTRAINT "
                "PK_BeveiligingInstellingen PRIMARY KEY AUTOINCREMENT, MasterWachtwoordHash TEXT NULL, "
                "MasterWachtwoordSalt TEXT NULL, Iteraties INTEGER NOT NULL DEFAULT 100000, AangemaaktOp TEXT NOT "
                "NULL DEFAULT (datetime('now')))");
        TryAlterAddColumn(c, "Horoscopen", "HeersersOverrideJson TEXT NULL");
        TryAlterAddColumn(c, "Horoscopen", "HeersersOverrideVersie INTEGER NULL");
        // Has to follow the rebuild of Personen: Personen_nieuw lacks this column, and one added
        // earlier would be lost with the old table.
        TryAlterAddColumn(c, "Personen", "IsTijdOnbekend INTEGER NOT NULL DEFAULT 0");
        TryAlterAddColumn(c, "BeveiligingInstellingen", "MasterMislukt INTEGER NOT NULL DEFAULT 0");
        TryAlterAddColumn(c, "BeveiligingInstellingen", "MasterVergrendeldTot TEXT NULL");
        Exec(c, "CREATE TABLE IF NOT EXISTS Logboeknotities (Id INTEGER NOT NULL CONSTRAINT PK_Logboeknotities "
                "PRIMARY KEY AUTOINCREMENT, RadixId INTEGER NOT NULL, Tekst TEXT NOT NULL, Titel TEXT NOT NULL "
                "DEFAULT '', AangemaaktOp TEXT NOT NULL, LaatstGewijzigdOp TEXT NULL, CONSTRAINT "
                "FK_Logboeknotities_Horoscopen_RadixId FOREIGN KEY (RadixId) REFERENCES Horoscopen (Id) ON DELETE "
                "CASCADE)");
        Exec(c, "CREATE INDEX IF NOT EXISTS IX_Logboeknotities_RadixId ON Logboeknotities (RadixId)");
        // For files whose Logboeknotities predates Titel; a table just created above already has
        // it, and the duplicate is ignored.
        TryAlterAddColumn(c, "Logboeknotities", "Titel TEXT NOT NULL DEFAULT ''");
        TryAlterAddColumn(c, "Horoscopen", "ComposietZodiacSysteem INTEGER NULL");
        TryAlterAddColumn(c, "Horoscopen", "ComposietAyanamsa INTEGER NULL");
        TryAlterAddColumn(c, "Horoscopen", "ComposietZodiacOffset REAL NULL");
        TryAlterAddColumn(c, "Horoscopen", "ComposietHarmonischeFactor INTEGER NULL");
        // Inside the transaction, so the number and the tables it describes are committed or
        // undone together.
        StempelVersie(c);
        tx.Commit();
    } catch (...) {
        logger_->Fout("[Schema] Migratie mislukt — rollback", std::current_exception());
        try {
            tx.Rollback();
        } catch (...) {
            // The first failure is the one the caller needs; SQLite has already undone
            // what it could not keep.
        }
        try {
            Exec(*conn, "PRAGMA foreign_keys=ON");
        } catch (...) {
        }
        throw;
    }
    Exec(*conn, "PRAGMA foreign_keys=ON");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    logger_->Info("[Schema] Migratie voltooid (" + std::to_string(ms.count()) + " ms)");
}

void SchemaInitializer::PasWalToePersistent(std::stop_token ct)
{
    const auto conn = factory_->OpenWrite(ct);
    // WAL mode is recorded in the database file, so later connections find it without asking.
    // SQLite cannot switch to it inside a transaction.
    Exec(*conn, "PRAGMA journal_mode=WAL");
    Exec(*conn, "PRAGMA foreign_keys=ON");
    // The two indexes on columns that the oldest databases get only from the migration.
    Exec(*conn, "CREATE INDEX IF NOT EXISTS IX_Personen_MapId     ON Personen   (MapId)");
    Exec(*conn, "CREATE INDEX IF NOT EXISTS IX_Mappen_ParentMapId ON Mappen     (ParentMapId)");
    // IF NOT EXISTS looks at the index name alone: an existing index of that name is kept,
    // whatever columns it covers.
    Exec(*conn, "CREATE INDEX IF NOT EXISTS IX_Horoscopen_Type    ON Horoscopen (Type)");
}

} // namespace vdv
