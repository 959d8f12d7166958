// The core registration and the start-up of the user database.
#include "composition/DatabaseOpstart.h"
#include "composition/SternwaldKernRegistratie.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IDatabaseStatusService.h"
#include "core/interfaces/IDuidingService.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteConnectionFactory.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "infrastructure/hulp/OudsteGeneratie.h"
#include "services/chart/ChartAssembler.h"
#include "services/evolutionair/PlanetenKnopenService.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

// Checks two stages of the program's start inside a temporary folder. The first tests fill a
// ServiceContainer through AddSternwaldKern and judge it by instance identity, registration order
// and log lines; the later ones call DatabaseOpstart::Start and judge the returned state, the
// services and the files on disk. The fixture is built anew for each test, and map has to be
// declared before platform, which is constructed from its path. The logger keeps what it received
// during the whole test, so a test that counts the lines of a second start passes a fresh one. The
// Linux test at the end stands outside the fixture.
class OpstartTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::shared_ptr<TestPlatform> platform = std::make_shared<TestPlatform>(map.Pad());
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
};

TEST_F(OpstartTest, RegistrationIsLazyAndEveryServiceASingleton)
{
    ServiceContainer d;
    SternwaldKernRegistratie::AddSternwaldKern(d, platform, logger);
    // Both checks have to come before the first Geef: resolving SchemaInitializer already writes
    // the path line.
    EXPECT_FALSE(fs::exists(platform->GetDatabasePath()));
    EXPECT_TRUE(logger->Regels().empty());

    const auto schema = d.Geef<SchemaInitializer>();
    EXPECT_EQ(schema.get(), d.Geef<SchemaInitializer>().get());
    EXPECT_EQ(logger->Met("INFO", "[DB] Actief pad: " + platform->GetDatabasePath()).size(), 1u);
    // The container hands out the interface, so the cast shows which concrete factory is behind it
    // and gives access to Bewaking. The assert stops the test before a null pointer would be used.
    const auto factory = std::dynamic_pointer_cast<SqliteConnectionFactory>(d.Geef<IDbConnectionFactory>());
    ASSERT_NE(factory, nullptr);
    EXPECT_FALSE(factory->Bewaking().has_value());
    // The text is cut off before the path, so a second line naming another path would be counted
    // here too.
    EXPECT_EQ(logger->Met("INFO", "[DB] Actief pad: ").size(), 1u);

    EXPECT_EQ(d.Geef<IPersonRepository>().get(), d.Geef<IPersonRepository>().get());
    EXPECT_EQ(d.Geef<AppSettingsService>().get(), d.Geef<AppSettingsService>().get());
    // The very object passed to AddSternwaldKern comes back, so a change made to the test's
    // platform is seen by the services as well.
    EXPECT_EQ(d.Geef<IPlatformService>().get(), platform.get());

    // The chart assembler needs the ephemeris service: its two lines, once, with the
    // missing folder reported as False.
    d.Geef<ChartAssembler>();
    // The assembler has already built this service; asking for it directly must not write the two
    // lines again.
    d.Geef<IEphemerisService>();
    const auto ephe = (fs::path(platform->GetResourcesPath()) / "ephe").string();
    EXPECT_EQ(logger->Met("INFO", "Ephemeris pad: " + ephe).size(), 1u);
    EXPECT_EQ(logger->Met("INFO", "Ephemeris map bestaat: False").size(), 1u);

    // Registraties returns the names in order of registration. The size check guards the three
    // index reads that follow it.
    const auto namen = d.Registraties();
    ASSERT_GE(namen.size(), 3u);
    EXPECT_EQ(namen[0], "vdv::ISternwaldLogger");
    EXPECT_EQ(namen[1], "vdv::IPlatformService");
    EXPECT_EQ(namen[2], "vdv::IDbConnectionFactory");
    // A type that was not registered gives an exception, not a null pointer.
    EXPECT_THROW(d.Geef<int>(), SleutelNietGevondenFout);
}

TEST_F(OpstartTest, ThePrenatalServicesBuildTheEphemerisServiceFirst)
{
    ServiceContainer d;
    SternwaldKernRegistratie::AddSternwaldKern(d, platform, logger);
    // Nothing in this test asks for the ephemeris service itself, so its path line can only come
    // from building it as a dependency. The count of one further down, after the prenatal chart
    // service is resolved, shows that both use the same instance.
    const auto syzygy = d.Geef<IPreNatalSyzygyService>();
    EXPECT_EQ(logger->Met("INFO", "Ephemeris pad: ").size(), 1u);
    EXPECT_EQ(syzygy.get(), d.Geef<IPreNatalSyzygyService>().get());
    EXPECT_EQ(d.Geef<IPrenataleKaartService>().get(), d.Geef<IPrenataleKaartService>().get());
    EXPECT_EQ(logger->Met("INFO", "Ephemeris map bestaat: ").size(), 1u);
    EXPECT_EQ(d.Geef<IPlaneetPatroonAnalyzer>().get(), d.Geef<IPlaneetPatroonAnalyzer>().get());
    const auto namen = d.Registraties();
    // Gives the index of a name in the registration order; a name that is absent gives
    // namen.size() and no error.
    const auto plaats = [&](const std::string& naam) {
        return std::find(namen.begin(), namen.end(), naam) - namen.begin();
    };
    // The order is pinned by offsets, not by fixed indexes: with the ephemeris service at 7, the
    // syzygy service must be at 8 and the prenatal chart service at 9. A registration added before
    // this group does no harm, one inserted inside it fails the test.
    EXPECT_EQ(plaats("vdv::IPreNatalSyzygyService"), plaats("vdv::IEphemerisService") + 1);
    EXPECT_EQ(plaats("vdv::IPrenataleKaartService"), plaats("vdv::IEphemerisService") + 2);
    EXPECT_EQ(plaats("vdv::IPlaneetPatroonAnalyzer"), plaats("vdv::ChartAssembler") + 1);
}

TEST_F(OpstartTest, ThePlanetaryNodesAreOneInstanceOnTheResourcesEphemerisFolder)
{
    ServiceContainer d;
    SternwaldKernRegistratie::AddSternwaldKern(d, platform, logger);
    const auto knopen = d.Geef<PlanetenKnopenService>();
    ASSERT_NE(knopen, nullptr);
    EXPECT_EQ(knopen.get(), d.Geef<PlanetenKnopenService>().get());
    // Joining the path parts leaves no slash at the end, so the one that Pad returns is added by
    // hand.
    EXPECT_EQ(knopen->Pad(), (fs::path(platform->GetResourcesPath()) / "ephe").string() + "/");
}

TEST_F(OpstartTest, TheHoraryAnalysisIsOneInstanceBeforeTheInterpretationService)
{
    ServiceContainer d;
    SternwaldKernRegistratie::AddSternwaldKern(d, platform, logger);
    const auto uurhoek = d.Geef<IUurhoekAnalyseService>();
    ASSERT_NE(uurhoek, nullptr);
    EXPECT_EQ(uurhoek.get(), d.Geef<IUurhoekAnalyseService>().get());
    // Pins the length of the list, so adding or dropping an entry fails here even when the
    // registration is unchanged.
    EXPECT_EQ(uurhoek->BenodigdeVasteSterren().size(), 53u);
    const auto namen = d.Registraties();
    const auto plaats = [&](const std::string& naam) {
        return std::find(namen.begin(), namen.end(), naam) - namen.begin();
    };
    // As the next test requires the interpretation service to be last, this makes the horary
    // analysis the last but one: with 30 names, indexes 28 and 29.
    EXPECT_EQ(plaats("vdv::IUurhoekAnalyseService") + 1, plaats("vdv::IDuidingService"));
}

TEST_F(OpstartTest, TheInterpretationServiceComesLastAndLogsThroughTheSharedLogger)
{
    ServiceContainer d;
    SternwaldKernRegistratie::AddSternwaldKern(d, platform, logger);
    EXPECT_EQ(d.Registraties().back(), "vdv::IDuidingService");
    const auto duiding = d.Geef<IDuidingService>();
    EXPECT_EQ(duiding.get(), d.Geef<IDuidingService>().get());
    // An unsupported chart type is enough to get a log line, so the chart data can stay empty. The
    // line arriving in the fixture's logger proves that the service was given that one.
    duiding->GenereerDuiding({}, {}, {}, ChartType::Transit, ZodiacSystem::Tropisch);
    EXPECT_EQ(logger->Met("INFO", "[Duiding] Niet beschikbaar: kaarttype Transit wordt niet ondersteund.").size(), 1u);
}

TEST_F(OpstartTest, ANewDatabaseIsCreatedInTheDataFolder)
{
    // What a restore that was killed during its copy leaves: the copy and its journal.
    std::ofstream(platform->GetDatabasePath() + ".restore.tmp") << "restant van een herstel";
    // SQLite names a rollback journal after its database with "-journal" added, so the copy's
    // journal has to be cleared under its own name.
    std::ofstream(platform->GetDatabasePath() + ".restore.tmp-journal") << "journal van de kopie";
    auto r = DatabaseOpstart::Start(platform, logger);
    EXPECT_EQ(r.Toestand.Status, DatabaseStatus::Ok);
    EXPECT_EQ(r.Toestand.HuidigPad, platform->GetDatabasePath());
    EXPECT_FALSE(fs::exists(platform->GetDatabasePath() + ".restore.tmp"));
    EXPECT_FALSE(fs::exists(platform->GetDatabasePath() + ".restore.tmp-journal"));
    auto c = OpenTest(platform->GetDatabasePath());
    // The schema number and the WAL mode are both stored in the database file, which is why a
    // separate connection can read them. The Linux test at the end expects the same 21, so a new
    // schema version changes both places.
    EXPECT_EQ(Getal(*c, "PRAGMA user_version"), 21);
    EXPECT_EQ(Tekst(*c, "PRAGMA journal_mode"), "wal");
    // The stores work on it.
    auto personen = r.Diensten->Geef<IPersonRepository>();
    auto p = std::make_shared<Persoon>();
    p->Voornaam = "Eerste";
    personen->Add(p);
    EXPECT_EQ(personen->Count(), 1);
    EXPECT_EQ(r.Diensten->Geef<IDatabaseStatusService>()->Status(), DatabaseStatus::Ok);
}

TEST_F(OpstartTest, AnOldGenerationIsBackedUpAndMigratedAndTheRelocationLeftoverAdopted)
{
    // The relocation's kept old file, from an earlier start.
    OpenTest(platform->GetUserDataPath() + "/vededuvezi.db.pre-migration.db")->Exec("CREATE TABLE X (A)");
    // The fixed Id lets the same row be fetched after the migration, where the old Naam has become
    // Voornaam.
    OpenTest(platform->GetDatabasePath())
        ->Exec(OudsteGeneratie() + "INSERT INTO Personen (Id, Naam) VALUES (4, 'Oud');");
    auto r = DatabaseOpstart::Start(platform, logger);
    ASSERT_EQ(r.Toestand.Status, DatabaseStatus::Ok) << logger->Met("ERROR").size();
    EXPECT_EQ(r.Diensten->Geef<IPersonRepository>()->GetById(4)->Voornaam, "Oud");
    const auto backups = r.Diensten->Geef<IBackupService>()->LijstBackups();
    // One is the copy made before the migration, the other the adopted leftover. Both carry the
    // reason VoorMigratie, so only their contents can tell them apart.
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].Reden, BackupReden::VoorMigratie);
    EXPECT_EQ(backups[1].Reden, BackupReden::VoorMigratie);
    EXPECT_FALSE(fs::exists(platform->GetUserDataPath() + "/vededuvezi.db.pre-migration.db"));
    // One of them is the copy made before the migration: the old format.
    int oudFormaat = 0;
    // The comparison is evaluated before the addition, so a backup adds 0 or 1. The leftover holds
    // only table X and adds 0; the copy in the old format has PersoonMap and adds 1.
    for (const auto& b : backups) {
        oudFormaat += Getal(*OpenTest(b.Pad), "SELECT COUNT(*) FROM sqlite_master WHERE name='PersoonMap'") > 0;
    }
    EXPECT_EQ(oudFormaat, 1);
}

TEST_F(OpstartTest, AFailedRelocationWorksOnTheOldFileInsteadOfAnEmptyOne)
{
    OpenTest(platform->GetUserDataPath() + "/vededuvezi.db")
        ->Exec("CREATE TABLE Personen (Id INTEGER PRIMARY KEY, Voornaam TEXT NOT NULL DEFAULT '', Tussenvoegsels "
               "TEXT, Achternaam TEXT NOT NULL DEFAULT '', Notities TEXT, AangemaaktOp TEXT NOT NULL DEFAULT "
               "(datetime('now')), MapId INTEGER, IsTijdOnbekend INTEGER NOT NULL DEFAULT 0);"
               "INSERT INTO Personen (Voornaam) VALUES ('Bewaard');");
    // The new folder cannot be made: a file stands in its way.
    std::ofstream(map / "blokkade") << "x";
    // A path below a regular file cannot be created by any user, whereas a folder closed by its
    // permissions would not stop a test run as root.
    platform->ZetDatabasePad(map / "blokkade/vededuvezi.db");
    auto r = DatabaseOpstart::Start(platform, logger);
    EXPECT_EQ(r.Toestand.Status, DatabaseStatus::Ok);
    // The path in use has to be read from r.Platform: the test's own platform was given the
    // blocked path.
    EXPECT_EQ(r.Platform->GetDatabasePath(), platform->GetUserDataPath() + "/vededuvezi.db");
    const auto lijst = r.Diensten->Geef<IPersonRepository>()->GetAll();
    // An empty new database would also report Ok; the kept person is what proves that the old file
    // is open.
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0]->Voornaam, "Bewaard");
}

TEST_F(OpstartTest, FoldersWithAnUnsaltedPinAreCountedOnceTheDatabaseIsReady)
{
    // The unsalted form is 64 hexadecimal digits (here SHA-256 of "test", in either case);
    // the salted form, a text of another length and a folder without PIN do not count.
    ASSERT_EQ(DatabaseOpstart::Start(platform, logger).Toestand.Status, DatabaseStatus::Ok);
    // The first start has to come before this, because it creates the table Mappen. Rows a and b
    // count. Row d has 63 digits, and row e has 64 characters but ends in g, so a check on length
    // alone would arrive at 3 instead of 2.
    OpenTest(platform->GetDatabasePath())
        ->Exec("INSERT INTO Mappen (Naam, PincodeHash) VALUES "
               "('a', '9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08'),"
               "('b', '9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08'),"
               "('c', 'pbkdf2$600000$c2FsdA==$a2V5'),"
               "('d', '9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a0'),"
               "('e', '9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a0g'),"
               "('f', NULL)");
    // A second logger keeps the two starts apart: this one must hold the warning, the fixture's
    // must not.
    const auto opnieuw = std::make_shared<VastleggendeLogger>();
    ASSERT_EQ(DatabaseOpstart::Start(platform, opnieuw).Toestand.Status, DatabaseStatus::Ok);
    EXPECT_EQ(opnieuw->Met("WARN", "[Pincode]").size(), 1u);
    EXPECT_EQ(opnieuw->Met("WARN", "[Pincode] Waarschuwing: 2 mappen hebben nog v1-SHA256-hash").size(), 1u);
    // After "[DB] Initialisatie geslaagd".
    const auto lijnen = opnieuw->Lijnen();
    const auto klaar = std::find(lijnen.begin(), lijnen.end(), "INFO [DB] Initialisatie geslaagd");
    const auto telling = std::find_if(lijnen.begin(), lijnen.end(),
                                      [](const std::string& l) { return l.starts_with("WARN [Pincode]"); });
    // Without the success line klaar would be end() and the comparison would fail. That the
    // warning exists is already settled by the counts above.
    EXPECT_LT(klaar, telling);
    // The first start had no folders: no line.
    EXPECT_TRUE(logger->Met("", "[Pincode]").empty());
}

TEST_F(OpstartTest, AnUnusableDatabaseIsRecordedInTheStatus)
{
    // The file exists but lacks the SQLite header, so opening it gives result code 26,
    // SQLITE_NOTADB, which is the code in the expected log line.
    std::ofstream(platform->GetDatabasePath()) << std::string(4096, 'x');
    auto r = DatabaseOpstart::Start(platform, logger);
    EXPECT_EQ(r.Toestand.Status, DatabaseStatus::Corrupt);
    EXPECT_NE(r.Toestand.LaatsteFout, nullptr);
    // Start returns normally with a corrupt database, and its container must still deliver the
    // status service, with the same verdict as the returned state.
    EXPECT_EQ(r.Diensten->Geef<IDatabaseStatusService>()->Status(), DatabaseStatus::Corrupt);
    EXPECT_EQ(logger->Met("ERROR", "[DB] Database corrupt (code 26)").size(), 1u);
}

} // namespace
} // namespace vdv

#include "platform/linux/LinuxPlatformService.h"

namespace vdv {
namespace {

TEST(LinuxOpstartTest, TheLinuxServiceGetsItsDatabaseInTheDocumentsDataFolder)
{
    TijdelijkeMap home;
    // Omgeving answers nullopt for every name and Home is the temporary folder, so the environment
    // of the machine running the test cannot redirect the paths.
    auto platform = std::make_shared<LinuxPlatformService>(
        "vededuvezi", "Sternwald",
        LinuxPlatformService::Systeem{.Omgeving = [](std::string_view) { return std::optional<std::string>(); },
                                      .Home = home.Pad().string(),
                                      .ProgrammaMap = "/opt/vededuvezi"});
    auto r = DatabaseOpstart::Start(platform, std::make_shared<VastleggendeLogger>());
    ASSERT_EQ(r.Toestand.Status, DatabaseStatus::Ok);
    const auto pad = home.Pad() / "Documents" / "Sternwald" / "vededuvezi.db";
    EXPECT_EQ(r.Toestand.HuidigPad, pad.string());
    EXPECT_TRUE(fs::exists(pad));
    EXPECT_EQ(Getal(*OpenTest(pad.string()), "PRAGMA user_version"), 21);
    // The settings file goes to the configuration folder.
    r.Diensten->Geef<AppSettingsService>()->WerkBij([](AppSettings&) {});
    // The change passed to WerkBij is empty, yet the file must be there afterwards: saving does
    // not depend on a setting having a new value.
    EXPECT_TRUE(fs::exists(home.Pad() / ".config" / "vededuvezi" / "instellingen.json"));
}

} // namespace
} // namespace vdv
