// The acceptance build's choice between the shared database, a copy and its own.
#include "infrastructure/database/AccDatabaseKeuze.h"

#include "core/base/Fouten.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;
namespace fs = std::filesystem;

// Each test gets its own temporary folder. Neither the shared database nor the build's own folder
// exists until a test or the code under test makes it, so "no shared file" is the starting state.
class AccTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
    // The three paths are built from map, which therefore has to be declared before them.
    std::string gedeeld = map / "gedeeld/vededuvezi.db";
    std::string eigen = map / "eigen";
    std::string eigenPad = map / "eigen/databasekopie/vededuvezi.db";

    // Brings the shared database to one row and a given schema version, and can be called again on
    // the same file: the table is made once and emptied each time. The name goes into the SQL as
    // it is, so it must not contain a quote.
    void Gedeeld(int versie, const std::string& naam)
    {
        fs::create_directories(fs::path(gedeeld).parent_path());
        auto c = OpenTest(gedeeld);
        c->Exec("CREATE TABLE IF NOT EXISTS T (A TEXT); DELETE FROM T; INSERT INTO T VALUES ('" + naam +
                "'); PRAGMA user_version = " + std::to_string(versie));
    }
};

// The third argument, 21, is the version to compare with. An equal version uses the shared file, a
// higher one (22) is refused, a lower one (20) leads to a copy.
TEST_F(AccTest, ChoiceByVersion)
{
    Gedeeld(21, "gedeeld");
    auto u = AccDatabaseKeuze::Bepaal(gedeeld, eigen, 21, logger);
    EXPECT_EQ(u, (AccDatabaseUitkomst{AccDatabaseSoort::Gedeeld, gedeeld, 21}));
    EXPECT_FALSE(u.IsKopie());
    EXPECT_EQ(logger->Met("INFO", "[Acc] gedeelde database (schema 21): " + gedeeld).size(), 1u);

    Gedeeld(22, "gedeeld");
    u = AccDatabaseKeuze::Bepaal(gedeeld, eigen, 21, logger);
    // The refused outcome still names the shared path and its version, and no copy is made.
    EXPECT_EQ(u, (AccDatabaseUitkomst{AccDatabaseSoort::SchemaTeOud, gedeeld, 22}));
    EXPECT_FALSE(fs::exists(eigenPad));

    // An older shared database: a fresh copy at every call, the shared one untouched.
    Gedeeld(20, "eerste");
    u = AccDatabaseKeuze::Bepaal(gedeeld, eigen, 21, logger);
    EXPECT_EQ(u, (AccDatabaseUitkomst{AccDatabaseSoort::Kopie, eigenPad, 20}));
    EXPECT_TRUE(u.IsKopie());
    EXPECT_TRUE(u.MeldtKopie());
    EXPECT_TRUE(u.WeigertHerstel());
    // Both sides change between the two calls: the copy gets an edit and the shared file a new
    // name. Reading "tweede" from the copy afterwards shows that it was replaced, edit included.
    OpenTest(eigenPad)->Exec("UPDATE T SET A = 'gewijzigd in de kopie'");
    Gedeeld(20, "tweede");
    AccDatabaseKeuze::Bepaal(gedeeld, eigen, 21, logger);
    EXPECT_EQ(Tekst(*OpenTest(eigenPad), "SELECT A FROM T"), "tweede");
    EXPECT_EQ(Tekst(*OpenTest(gedeeld), "SELECT A FROM T"), "tweede");
    // u still holds the first copy's outcome, since the second call's result was not kept. The
    // text form lists the derived answers next to the stored fields.
    EXPECT_EQ(u.ToString(), "AccDatabaseUitkomst { Soort = Kopie, DatabasePad = " + eigenPad +
                                ", GedeeldeVersie = 20, IsKopie = True, MeldtKopie = True, WeigertHerstel = True }");
}

TEST_F(AccTest, NoSharedFileAndAnUnreadableOne)
{
    // Nothing was created beforehand, so there is no version to report and the path is the build's
    // own.
    auto u = AccDatabaseKeuze::Bepaal(gedeeld, eigen, 21, logger);
    EXPECT_EQ(u, (AccDatabaseUitkomst{AccDatabaseSoort::EigenNieuw, eigenPad, std::nullopt}));
    EXPECT_TRUE(u.IsKopie());
    EXPECT_FALSE(u.WeigertHerstel());
    // The folder is made as part of the choice, so a new database can be created in it straight
    // away.
    EXPECT_TRUE(fs::is_directory(fs::path(eigenPad).parent_path()));
    // A missing version prints as nothing between the equals sign and the comma.
    EXPECT_EQ(u.ToString(), "AccDatabaseUitkomst { Soort = EigenNieuw, DatabasePad = " + eigenPad +
                                ", GedeeldeVersie = , IsKopie = True, MeldtKopie = False, WeigertHerstel = False }");

    fs::create_directories(fs::path(gedeeld).parent_path());
    // 4096 times 'x' does not begin with the header of an SQLite file, so no version can be read.
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the choice is made.
    std::ofstream(gedeeld) << std::string(4096, 'x');
    u = AccDatabaseKeuze::Bepaal(gedeeld, eigen, 21, logger);
    // An unreadable shared file is reported under its own path; it is not treated as absent, which
    // would have started a new database.
    EXPECT_EQ(u, (AccDatabaseUitkomst{AccDatabaseSoort::Onleesbaar, gedeeld, std::nullopt}));
    EXPECT_EQ(
        logger->Met("ERROR", "[Acc] de databasekeuze kon de gedeelde database of de eigen map niet lezen: " + gedeeld)
            .size(),
        1u);
    // An empty and a blank path are both refused, and the parameter name in the error must tell
    // which of the two was wrong.
    for (const auto& [a, b, naam] :
         {std::tuple{std::string(""), eigen, "gedeeldPad"}, std::tuple{gedeeld, std::string("  "), "eigenMap"}}) {
        try {
            AccDatabaseKeuze::Bepaal(a, b, 21);
            // Reached only when nothing was thrown.
            FAIL();
        } catch (const ArgumentFout& e) {
            EXPECT_EQ(e.ParamNaam(), naam);
        }
    }
}

} // namespace
} // namespace vdv

#include "infrastructure/database/AccDatabasePlatformService.h"
#include "support/TestPlatform.h"

namespace vdv {
namespace {

// The wrapper changes the paths of the plain platform by kind of database. On the shared file,
// backups go to the build's own folder, while the safety folder is the plain platform's backup
// folder.
TEST(AccPlatformTest, BackupAndSafetyFoldersPerKind)
{
    test::TijdelijkeMap t;
    auto kaal = std::make_shared<test::TestPlatform>(t.Pad());
    const auto gedeeld =
        AccDatabasePlatformService::Maak(kaal, {AccDatabaseSoort::Gedeeld, kaal->GetDatabasePath(), 21});
    EXPECT_EQ(gedeeld->GetDatabasePath(), kaal->GetDatabasePath());
    EXPECT_EQ(gedeeld->GetBackupsPath(), (t.Pad() / "lokaal" / "backups").string());
    EXPECT_EQ(gedeeld->GetHerstelVangnetPath(), std::optional<std::string>(kaal->GetBackupsPath()));
    EXPECT_EQ(gedeeld->GetUserDataPath(), kaal->GetUserDataPath());

    const auto kopiePad = (t.Pad() / "lokaal" / "databasekopie" / "vededuvezi.db").string();
    const auto kopie = AccDatabasePlatformService::Maak(kaal, {AccDatabaseSoort::Kopie, kopiePad, 20});
    EXPECT_EQ(kopie->GetDatabasePath(), kopiePad);
    // For a copy, the backups stand beside the copy, apart from the folder used with the shared
    // database.
    EXPECT_EQ(kopie->GetBackupsPath(), (t.Pad() / "lokaal" / "databasekopie" / "backups").string());
    // A copy has no safety folder at all.
    EXPECT_FALSE(kopie->GetHerstelVangnetPath().has_value());
    EXPECT_THROW(AccDatabasePlatformService(kaal, " ", "x", false), ArgumentFout);
    EXPECT_THROW(AccDatabasePlatformService::Maak(nullptr, {}), ArgumentNullFout);
}

} // namespace
} // namespace vdv
