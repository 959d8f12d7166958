// Schema creation and the migration of every older generation of the user database.
// Each fixture is built by an SQL script of that generation's tables with a few rows;
// the start-up sequence must bring it to the current format with the data intact and
// the integrity and foreign-key checks clean.
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;

// The current format, column by column, as the schema fixes it.
const std::set<std::string> MappenKolommen = {"Id",          "Naam",           "ParentMapId",
                                              "PincodeHash", "PincodeMislukt", "PincodeVergrendeldTot"};
// The sets are compared whole with the columns in the file, so one too many fails just like one
// missing; their order plays no part. The single Naam of the oldest generations is absent here, so
// it has to be gone after the migration.
const std::set<std::string> PersonenKolommen = {"Id",       "Voornaam",     "Tussenvoegsels", "Achternaam",
                                                "Notities", "AangemaaktOp", "MapId",          "IsTijdOnbekend"};
// HuisSystemeem is not in the list, so the migration has to remove it from generations 1 to 3. The
// names must match the stored ones letter for letter, including ZodiacSystemeem beside
// ComposietZodiacSysteem.
const std::set<std::string> HoroscopenKolommen = {"Id",
                                                  "PersoonId",
                                                  "Type",
                                                  "Label",
                                                  "GeboorteTijdUtc",
                                                  "TijdzoneId",
                                                  "Latitude",
                                                  "Longitude",
                                                  "Hoogte",
                                                  "Plaatsnaam",
                                                  "ZodiacSystemeem",
                                                  "Ayanamsa",
                                                  "DirectieWaarde",
                                                  "DirectieMethode",
                                                  "Vraag",
                                                  "OuderRadix1Id",
                                                  "OuderRadix2Id",
                                                  "Posities",
                                                  "Huizen",
                                                  "Asc",
                                                  "Mc",
                                                  "HeersersOverrideJson",
                                                  "HeersersOverrideVersie",
                                                  "ComposietZodiacSysteem",
                                                  "ComposietAyanamsa",
                                                  "ComposietZodiacOffset",
                                                  "ComposietHarmonischeFactor",
                                                  "AangemaaktOp",
                                                  "BerekendOp"};
// Titel is the column that generation 8 still lacks.
const std::set<std::string> NotitieKolommen = {"Id", "RadixId", "Tekst", "AangemaaktOp", "LaatstGewijzigdOp", "Titel"};
// MasterMislukt and MasterVergrendeldTot are what generation 6 lacks; before that the whole table
// is missing.
const std::set<std::string> BeveiligingKolommen = {
    "Id",           "MasterWachtwoordHash", "MasterWachtwoordSalt", "Iteraties",
    "AangemaaktOp", "MasterMislukt",        "MasterVergrendeldTot"};

// Generations, oldest first. Each one adds what the migration's probes look for, in
// the order the probes run:
//  1  old folder table PersoonMap; Personen with Naam and no MapId; charts with the
//     house-system column
//  2  the same with MapId on Personen
//  3  Mappen (no parent), Personen with name parts
//  4  nested folders; charts with direction value and method, question, ayanamsa;
//     the house-system column gone
//  5  parent charts; folder PINs
//  6  the master-password table; rulership override
//  7  the missing-time mark; master-password lock-out
//  8  notes without a title
//  9  notes with a title (schema 20): only the composite context is missing
constexpr int AantalGeneraties = 9;

// Builds the SQL of one generation, g from 1 to 9. Each condition adds or leaves out a piece of a
// statement, so a table is often opened in one line and closed several lines later. The rows are
// the same people, folders and charts throughout, which lets one test check all generations
// against nearly the same expectations.
std::string GeneratieScript(int g)
{
    std::string s;
    const bool oudeMap = g <= 2;
    if (oudeMap) {
        // The ids 3 and 7 leave gaps on purpose: a migration that numbered the folders anew would
        // give 1 and 2 and be noticed.
        s += "CREATE TABLE PersoonMap (Id INTEGER PRIMARY KEY AUTOINCREMENT, Naam TEXT NOT NULL);"
             "INSERT INTO PersoonMap (Id, Naam) VALUES (3, 'Familie'), (7, 'Klanten');";
    } else {
        s += "CREATE TABLE Mappen (Id INTEGER NOT NULL CONSTRAINT PK_Mappen PRIMARY KEY AUTOINCREMENT, Naam TEXT NOT "
             "NULL";
        // The opening bracket is still unclosed here; the columns of later generations are
        // appended before it is shut.
        if (g >= 4) s += ", ParentMapId INTEGER NULL";
        if (g >= 5)
            s += ", PincodeHash TEXT NULL, PincodeMislukt INTEGER NOT NULL DEFAULT 0, PincodeVergrendeldTot TEXT NULL";
        s += ");";
        // From generation 4 on, Klanten lies inside Familie. Before that there is no parent
        // column, so the insert must not name it.
        s += g >= 4 ? "INSERT INTO Mappen (Id, Naam, ParentMapId) VALUES (3, 'Familie', NULL), (7, 'Klanten', 3);"
                    : "INSERT INTO Mappen (Id, Naam) VALUES (3, 'Familie'), (7, 'Klanten');";
    }
    if (g <= 2) {
        s += "CREATE TABLE Personen (Id INTEGER PRIMARY KEY AUTOINCREMENT, Naam TEXT NOT NULL, Notities TEXT NULL, "
             "AangemaaktOp TEXT NOT NULL DEFAULT (datetime('now'))";
        // The only difference between generations 1 and 2 is this column, which is why the insert
        // below also comes in two forms.
        if (g == 2) s += ", MapId INTEGER NULL";
        s += ");";
        // Anna lies in folder 3 where folders can be recorded, and Bert in none. That covers both
        // a filled and an empty MapId.
        s += g == 2 ? "INSERT INTO Personen (Id, Naam, Notities, AangemaaktOp, MapId) VALUES "
                      "(10, 'Anna de Vries', 'notitie', '2020-01-02 03:04:05', 3), (11, 'Bert', NULL, "
                      "'2021-06-07 08:09:10', NULL);"
                    : "INSERT INTO Personen (Id, Naam, Notities, AangemaaktOp) VALUES "
                      "(10, 'Anna de Vries', 'notitie', '2020-01-02 03:04:05'), (11, 'Bert', NULL, "
                      "'2021-06-07 08:09:10');";
    } else {
        s += "CREATE TABLE Personen (Id INTEGER NOT NULL CONSTRAINT PK_Personen PRIMARY KEY AUTOINCREMENT, Voornaam "
             "TEXT NOT NULL DEFAULT '', Tussenvoegsels TEXT NULL, Achternaam TEXT NOT NULL DEFAULT '', Notities TEXT "
             "NULL, AangemaaktOp TEXT NOT NULL DEFAULT (datetime('now')), MapId INTEGER NULL";
        // The insert below does not name this column, so the default 0 fills it and one statement
        // serves generations 3 to 9.
        if (g >= 7) s += ", IsTijdOnbekend INTEGER NOT NULL DEFAULT 0";
        s += ");";
        // The name comes in parts here, while the oldest generations hold "Anna de Vries" in one
        // field; the expectation in the test differs accordingly.
        s += "INSERT INTO Personen (Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId) VALUES "
             "(10, 'Anna', 'de', 'Vries', 'notitie', '2020-01-02 03:04:05', 3), (11, 'Bert', NULL, '', NULL, "
             "'2021-06-07 08:09:10', NULL);";
    }
    // The columns that the chart table has in all nine generations; the conditions below put the
    // others between them.
    s +=
        "CREATE TABLE Horoscopen (Id INTEGER NOT NULL CONSTRAINT PK_Horoscopen PRIMARY KEY AUTOINCREMENT, PersoonId "
        "INTEGER NOT NULL, Type TEXT NOT NULL, Label TEXT NOT NULL, GeboorteTijdUtc TEXT NOT NULL, TijdzoneId TEXT NOT "
        "NULL, Latitude REAL NOT NULL, Longitude REAL NOT NULL, Hoogte REAL NOT NULL, Plaatsnaam TEXT NULL, "
        "ZodiacSystemeem INTEGER NOT NULL DEFAULT 0";
    // Present in generations 1 to 3 only, as the one chart column that has to disappear.
    if (g <= 3) s += ", HuisSystemeem INTEGER NOT NULL DEFAULT 0";
    if (g >= 4)
        s += ", DirectieWaarde REAL NOT NULL DEFAULT 0, DirectieMethode TEXT NOT NULL DEFAULT '', Vraag TEXT "
             "NULL, Ayanamsa INTEGER NOT NULL DEFAULT 0";
    if (g >= 5) s += ", OuderRadix1Id INTEGER NULL, OuderRadix2Id INTEGER NULL";
    s += ", Posities TEXT NULL, Huizen TEXT NULL, Asc REAL NULL, Mc REAL NULL";
    if (g >= 6) s += ", HeersersOverrideJson TEXT NULL, HeersersOverrideVersie INTEGER NULL";
    // Charts hang on their person with a cascade. A rebuild of Personen with foreign keys on could
    // therefore take the charts along, which the row comparison after the migration would show.
    s += ", AangemaaktOp TEXT NOT NULL DEFAULT (datetime('now')), BerekendOp TEXT NULL, CONSTRAINT "
         "FK_Horoscopen_Personen_PersoonId FOREIGN KEY (PersoonId) REFERENCES Personen (Id) ON DELETE CASCADE);";
    // Names only columns that exist in all generations, so one insert fits all. The first chart
    // has positions, a place and an Asc; the second leaves them NULL, to show that the migration
    // keeps NULL as NULL.
    s +=
        "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, Hoogte, "
        "Plaatsnaam, ZodiacSystemeem, Posities, Asc, AangemaaktOp) VALUES "
        "(20, 10, 'Geboortekaart', 'Radix Anna', '1980-05-17T06:30:00.0000000+02:00', 'Europe/Amsterdam', 52.37, "
        "4.89, 0, 'Amsterdam', 0, '[{\"punt\":\"Zon\",\"longitude\":56.5}]', 123.25, '2020-01-02 03:04:05'), "
        "(21, 11, 'Transit', 'Transit Bert', '2021-06-07T08:09:10.0000000+00:00', 'UTC', 51.5, -0.12, 10, NULL, 1, "
        "NULL, NULL, '2021-06-07 08:09:10');";
    if (g >= 6) {
        s += "CREATE TABLE BeveiligingInstellingen (Id INTEGER NOT NULL CONSTRAINT PK_BeveiligingInstellingen PRIMARY "
             "KEY AUTOINCREMENT, MasterWachtwoordHash TEXT NULL, MasterWachtwoordSalt TEXT NULL, Iteraties INTEGER NOT "
             "NULL DEFAULT 100000, AangemaaktOp TEXT NOT NULL DEFAULT (datetime('now'))";
        // Generation 6 stops before these two; they come with generation 7.
        if (g >= 7) s += ", MasterMislukt INTEGER NOT NULL DEFAULT 0, MasterVergrendeldTot TEXT NULL";
        // One row without an explicit id, so the test can check that the existing master password
        // row survives and is neither lost nor doubled.
        s += ");INSERT INTO BeveiligingInstellingen (MasterWachtwoordHash, MasterWachtwoordSalt, Iteraties) VALUES "
             "('hash', 'zout', 600000);";
    }
    // The note belongs to chart 20, so it also goes along when the chart table is rebuilt.
    if (g >= 8) {
        s += "CREATE TABLE Logboeknotities (Id INTEGER NOT NULL CONSTRAINT PK_Logboeknotities PRIMARY KEY "
             "AUTOINCREMENT, RadixId INTEGER NOT NULL, Tekst TEXT NOT NULL, AangemaaktOp TEXT NOT NULL, "
             "LaatstGewijzigdOp TEXT NULL";
        // The row does not name a title, so it is empty here. Generation 8 must reach the same
        // result by gaining the column.
        if (g >= 9) s += ", Titel TEXT NOT NULL DEFAULT ''";
        s += ", CONSTRAINT FK_Logboeknotities_Horoscopen_RadixId FOREIGN KEY (RadixId) REFERENCES Horoscopen (Id) ON "
             "DELETE CASCADE);INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp) VALUES (20, '[b]eerste[/b]', "
             "'2022-01-01T10:00:00.0000000Z');";
    }
    // Generation 1 gets version 12 and generation 9 gets 20, so all of them lie below the current
    // 21.
    s += "PRAGMA user_version = " + std::to_string(11 + g) + ";";
    return s;
}

// The code under test works through factory, while Bouw and the checks open the same file on
// connections of their own and so see what really reached the disk.
class SchemaTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
    std::shared_ptr<SqliteConnectionFactory> factory = std::make_shared<SqliteConnectionFactory>(platform, logger);
    SchemaInitializer schema{factory, logger};

    std::string Pad() { return platform->GetDatabasePath(); }

    void Bouw(const std::string& script) { OpenTest(Pad())->Exec(script); }

    // The start-up's calling order.
    void StartOp()
    {
        // Asked first, because CreateSchemaIfMissing makes the file and the answer would then be
        // yes for a new one too.
        const bool bestond = std::filesystem::exists(Pad());
        // MigratieNodig is asked only about an existing file; a new one skips the migration.
        const bool nodig = bestond && schema.MigratieNodig();
        // The create step runs for old databases too and is told, by the second argument, whether
        // a migration follows. The answer was taken before this step, as the tables it adds change
        // what the file looks like.
        schema.CreateSchemaIfMissing({}, !nodig);
        if (nodig) schema.MigreerSchema();
        // Last in the order, once tables and data have their final form.
        schema.PasWalToePersistent();
    }

    // What a new, a migrated and an untouched database must have in common. It reads through a
    // separate connection, so settings that belong to another connection do not count.
    void VerwachtHuidigFormaat()
    {
        auto c = OpenTest(Pad());
        EXPECT_EQ(Kolommen(*c, "Mappen"), MappenKolommen);
        EXPECT_EQ(Kolommen(*c, "Personen"), PersonenKolommen);
        EXPECT_EQ(Kolommen(*c, "Horoscopen"), HoroscopenKolommen);
        EXPECT_EQ(Kolommen(*c, "Logboeknotities"), NotitieKolommen);
        EXPECT_EQ(Kolommen(*c, "BeveiligingInstellingen"), BeveiligingKolommen);
        // The old folder table must be removed, not just copied from.
        EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'PersoonMap'"), 0);
        // The underscore in LIKE stands for any one character, which does no harm here: SQLite's
        // own indexes start with "sqlite_" and are not matched. The result is sorted by name, so
        // it can be compared as a list.
        EXPECT_EQ(
            Rijen(*c, "SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'IX_%' ORDER BY name"),
            (std::vector<std::string>{"IX_Horoscopen_PersoonId", "IX_Horoscopen_Type", "IX_Logboeknotities_RadixId",
                                      "IX_Mappen_ParentMapId", "IX_Personen_MapId"}));
        EXPECT_EQ(Getal(*c, "PRAGMA user_version"), 21);
        // Write-ahead mode is stored in the file, so a connection opened afterwards reports it
        // too.
        EXPECT_EQ(Tekst(*c, "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(IntegriteitsCheck(*c), "ok");
        // SQLite's integrity check does not look at foreign keys, so rows pointing to a lost
        // parent need this second check.
        EXPECT_TRUE(ForeignKeyCheck(*c).empty());
        // The probes must be satisfied afterwards; otherwise each start would migrate again.
        EXPECT_FALSE(schema.MigratieNodig());
    }
};

TEST_F(SchemaTest, NewFileGetsEveryTableVersionAndWal)
{
    StartOp();
    VerwachtHuidigFormaat();
    EXPECT_EQ(logger->Met("INFO", "[Schema] Schema gevalideerd / aangemaakt").size(), 1u);
    // A new file gets its form from the script alone, so no line about a migration may appear.
    EXPECT_TRUE(logger->Met("INFO", "[Schema] Migratie").empty());
}

TEST_F(SchemaTest, ScriptIsIdempotentAndACurrentDatabaseNeedsNoMigration)
{
    StartOp();
    // A full dump taken before the repeat, so that any difference counts, in the schema as well as
    // in the rows.
    const auto voor = Dump(*OpenTest(Pad()));
    EXPECT_FALSE(schema.MigratieNodig());
    // Called without arguments here, unlike in StartOp.
    schema.CreateSchemaIfMissing();
    schema.MigreerSchema(); // on a complete database: changes nothing
    schema.PasWalToePersistent();
    EXPECT_EQ(Dump(*OpenTest(Pad())), voor);
}

TEST_F(SchemaTest, EveryOlderGenerationMigratesWithItsDataIntact)
{
    for (int g = 1; g <= AantalGeneraties; ++g) {
        SCOPED_TRACE("generatie " + std::to_string(g));
        // Each generation starts from nothing. The companions go too, since a log of the previous
        // database beside a new file of the same name does not belong to it. Removing a file that
        // is not there is no error.
        std::filesystem::remove(Pad());
        std::filesystem::remove(Pad() + "-wal");
        std::filesystem::remove(Pad() + "-shm");
        Bouw(GeneratieScript(g));
        // Fatal, because StartOp would otherwise skip the migration and the checks below would
        // fail for an unclear reason.
        ASSERT_TRUE(schema.MigratieNodig());
        StartOp();
        VerwachtHuidigFormaat();

        auto c = OpenTest(Pad());
        // Folders keep their ids, whether they came from the old folder table or not.
        EXPECT_EQ(Rijen(*c, "SELECT Id, Naam FROM Mappen ORDER BY Id"),
                  (std::vector<std::string>{"3|Familie", "7|Klanten"}));
        // Persons keep ids and creation times; the one-field name of the oldest
        // generations becomes the first name.
        const std::string anna = g <= 2 ? "10|Anna de Vries|NULL||notitie|2020-01-02 03:04:05|"
                                        : "10|Anna|de|Vries|notitie|2020-01-02 03:04:05|";
        // Generation 1 had nowhere to record a folder, so Anna ends up outside the folders; from
        // generation 2 on, she stays in folder 3.
        const std::string annaMap = g == 1 ? "NULL" : "3";
        EXPECT_EQ(Rijen(*c, "SELECT Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, "
                            "IsTijdOnbekend FROM Personen ORDER BY Id"),
                  (std::vector<std::string>{anna + annaMap + "|0",
                                            std::string("11|Bert|NULL||NULL|2021-06-07 08:09:10|NULL|0")}));
        // The last columns show what the migration fills in where a generation lacked them: 0.0
        // for the value (a REAL column), an empty method, ayanamsa 0 and NULL for the composite
        // context.
        EXPECT_EQ(Rijen(*c,
                        "SELECT Id, PersoonId, Type, Label, GeboorteTijdUtc, Plaatsnaam, ZodiacSystemeem, Posities, "
                        "Asc, DirectieWaarde, DirectieMethode, Ayanamsa, ComposietZodiacSysteem FROM Horoscopen "
                        "ORDER BY Id"),
                  (std::vector<std::string>{
                      "20|10|Geboortekaart|Radix Anna|1980-05-17T06:30:00.0000000+02:00|Amsterdam|0|"
                      "[{\"punt\":\"Zon\",\"longitude\":56.5}]|123.25|0.0||0|NULL",
                      "21|11|Transit|Transit Bert|2021-06-07T08:09:10.0000000+00:00|NULL|1|NULL|NULL|0.0||0|NULL"}));
        // From generation 6 on, the fixture has one row, which must remain the only one. Before
        // that the table is new and must be empty.
        EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM BeveiligingInstellingen"), g >= 6 ? 1 : 0);
        if (g >= 8) {
            EXPECT_EQ(Rijen(*c, "SELECT RadixId, Tekst, Titel FROM Logboeknotities"),
                      (std::vector<std::string>{"20|[b]eerste[/b]|"}));
        }
        // The logger is not cleared between the passes, so after pass g there must be g lines:
        // exactly one migration each time.
        EXPECT_EQ(logger->Met("INFO", "[Schema] Migratie voltooid (").size(), static_cast<std::size_t>(g));
    }
}

TEST_F(SchemaTest, AFailingMigrationLeavesTheDatabaseExactlyAsItWas)
{
    // A person without a name cannot become a person with a NOT NULL first name: the
    // rebuild of Personen fails after the folders were already copied.
    auto script = GeneratieScript(1);
    // The text with ", Notities" behind it occurs only in the table Personen, not in PersoonMap,
    // so the replacement hits the right column.
    const std::string nietLeeg = "Naam TEXT NOT NULL, Notities";
    script.replace(script.find(nietLeeg), nietLeeg.size(), "Naam TEXT NULL, Notities");
    // Persons 10 and 11 can be migrated; number 12 cannot, so the rebuild breaks off on real data.
    Bouw(script + "INSERT INTO Personen (Id, Naam) VALUES (12, NULL);");
    const auto voor = Dump(*OpenTest(Pad()));
    // Called directly and not through StartOp, whose create step would add tables and so change
    // the dump that is compared below.
    EXPECT_THROW(schema.MigreerSchema(), SqliteFout);
    // Equal dumps mean that the folders already copied were undone too, so the whole migration has
    // to run in one transaction.
    EXPECT_EQ(Dump(*OpenTest(Pad())), voor);
    EXPECT_EQ(logger->Met("ERROR", "[Schema] Migratie mislukt — rollback").size(), 1u);
    EXPECT_TRUE(logger->Met("ERROR", "[Schema] Migratie mislukt — rollback")[0].HeeftFout);
    // The connection is handed back with foreign keys on again.
    auto c = factory->OpenWrite();
    // This setting belongs to a connection, and SQLite ignores a change to it inside a
    // transaction. Switching it off for a rebuild and on again therefore happens outside the
    // transaction, and the failing path has to do the second half as well.
    EXPECT_EQ(Getal(*c, "PRAGMA foreign_keys"), 1);
}

// A database written by a newer build must not be marked as older, or that build would later
// migrate it again.
TEST_F(SchemaTest, ANewerDatabaseKeepsItsVersion)
{
    StartOp();
    // One above the current 21; the tables themselves stay the same, so only the number can cause
    // the warnings.
    OpenTest(Pad())->Exec("PRAGMA user_version = 22");
    schema.CreateSchemaIfMissing();
    schema.MigreerSchema();
    EXPECT_EQ(Getal(*OpenTest(Pad()), "PRAGMA user_version"), 22);
    // One warning from each of the two calls. The StartOp before them ran on version 21 and adds
    // none.
    EXPECT_EQ(logger->Met("WARN", "[Schema] Database heeft schemaversie 22").size(), 2u);
}

TEST_F(SchemaTest, ColumnDefaultsAndCascadesOfAScriptCreatedDatabase)
{
    StartOp();
    // Opened through the factory because the cascades need foreign keys switched on, which SQLite
    // leaves off by default in a plain connection.
    auto c = factory->OpenWrite();
    // One row at each level of a chain: folder 1, folder 2 inside it, person 5 in that folder,
    // chart 8 and a note on it. The person is inserted without a name, so that the defaults have
    // to fill it.
    SqliteOpdracht(*c, "INSERT INTO Mappen (Id, Naam) VALUES (1, 'boven'); "
                       "INSERT INTO Mappen (Id, Naam, ParentMapId) VALUES (2, 'onder', 1); "
                       "INSERT INTO Personen (Id, MapId) VALUES (5, 2); "
                       "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, "
                       "Longitude, Hoogte) VALUES (8, 5, 'Geboortekaart', '', '2000-01-01T00:00:00.0000000+00:00', "
                       "'UTC', 0, 0, 0); "
                       "INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp) VALUES (8, 'x', '2024-01-01');")
        .VoerUit();
    // Both names come out empty and of type text; a column without its default would have shown
    // NULL.
    EXPECT_EQ(Rijen(*c, "SELECT Voornaam, Achternaam, typeof(Voornaam) FROM Personen"),
              (std::vector<std::string>{"||text"}));
    const auto aangemaakt = Tekst(*c, "SELECT AangemaaktOp FROM Horoscopen");
    EXPECT_EQ(aangemaakt.size(), 19u) << aangemaakt; // datetime('now'): 2024-03-01 12:34:56
    // With 19 characters and a space at index 10, the default has neither a "T" nor fractions of a
    // second, unlike the times stored in GeboorteTijdUtc.
    EXPECT_EQ(aangemaakt[10], ' ');
    // Only the top folder is deleted; the other four rows have to go through the cascades, level
    // by level.
    SqliteOpdracht(*c, "DELETE FROM Mappen WHERE Id = 1").VoerUit();
    for (const char* t : {"Mappen", "Personen", "Horoscopen", "Logboeknotities"}) {
        EXPECT_EQ(Getal(*c, std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
    }
}

// Reads the script without opening a database. It fails when the resource is not built into the
// program, which would otherwise first show when a database is created.
TEST_F(SchemaTest, ScriptResourceIsEmbedded)
{
    const auto script = SchemaInitializer::LeesSchemaResource();
    EXPECT_TRUE(script.starts_with("--"));
    // IF NOT EXISTS is what lets the same script run on a database that already has its tables.
    EXPECT_NE(script.find("CREATE TABLE IF NOT EXISTS \"Logboeknotities\""), std::string::npos);
}

} // namespace
} // namespace vdv
