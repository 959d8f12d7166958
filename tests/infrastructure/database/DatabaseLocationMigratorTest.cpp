// The one-shot move of the user database from the user data folder to this build's
// database path.
#include "infrastructure/database/DatabaseLocationMigrator.h"

#include "infrastructure/hulp/DbInspectie.h"
#include "support/TestPlatform.h"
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

class RelocatieTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    TestPlatform platform{map.Pad()};
    std::shared_ptr<VastleggendeLogger> logger = std::make_shared<VastleggendeLogger>();
    DatabaseLocationMigrator migrator{logger};

    std::string Oud() { return (fs::path(platform.GetUserDataPath()) / "vededuvezi.db").string(); }
    std::string Nieuw() { return platform.GetDatabasePath(); }

    void MaakDatabase(const std::string& pad, int rijen)
    {
        auto c = OpenTest(pad);
        c->Exec("PRAGMA journal_mode=WAL; CREATE TABLE Personen (Id INTEGER PRIMARY KEY, Voornaam TEXT);");
        c->Exec("BEGIN");
        for (int i = 0; i < rijen; ++i) {
            c->Exec("INSERT INTO Personen (Voornaam) VALUES ('persoon " + std::to_string(i) +
                    " met een wat langere naam zodat er meerdere pagina''s nodig zijn')");
        }
        c->Exec("COMMIT");
    }
    std::vector<std::string> Regels()
    {
        std::vector<std::string> uit;
        for (const auto& r : logger->Regels()) uit.push_back(r.Tekst);
        return uit;
    }
};

TEST_F(RelocatieTest, NothingToDoCases)
{
    // Same place.
    platform.ZetDatabasePad(Oud());
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Regels(), std::vector<std::string>{"[Migratie] Oude en nieuwe locatie vallen samen — niets te doen"});

    // Neither file.
    platform.ZetDatabasePad((map.Pad() / "documenten" / "vededuvezi.db").string());
    logger->Wis();
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Regels(), std::vector<std::string>{"[Migrator] Geen bestaande database gevonden — nieuwe installatie"});

    // Both files: the old one stays where it is.
    MaakDatabase(Oud(), 1);
    MaakDatabase(Nieuw(), 2);
    std::ofstream(Nieuw() + ".migrating") << "restant";
    logger->Wis();
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Regels(), std::vector<std::string>{"[Migrator] Database al op nieuwe locatie: " + Nieuw()});
    EXPECT_TRUE(fs::exists(Oud()));
    EXPECT_FALSE(fs::exists(Nieuw() + ".migrating"));
    EXPECT_EQ(Getal(*OpenTest(Nieuw()), "SELECT COUNT(*) FROM Personen"), 2);
}

TEST_F(RelocatieTest, SuccessfulMoveKeepsTheDataAndSetsTheOldFileAside)
{
    MaakDatabase(Oud(), 300);
    // Leave real -wal/-shm companions beside the old file, as a crashed old build would.
    {
        auto c = OpenTest(Oud());
        c->Exec("PRAGMA wal_autocheckpoint=0; INSERT INTO Personen (Voornaam) VALUES ('laatste');");
        fs::copy_file(Oud() + "-wal", map / "wal.kopie");
        fs::copy_file(Oud() + "-shm", map / "shm.kopie");
    }
    fs::copy_file(map / "wal.kopie", Oud() + "-wal", fs::copy_options::overwrite_existing);
    fs::copy_file(map / "shm.kopie", Oud() + "-shm", fs::copy_options::overwrite_existing);
    std::ofstream(Nieuw() + ".migrating") << "restant van een eerdere poging";

    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_FALSE(fs::exists(Oud()));
    EXPECT_FALSE(fs::exists(Oud() + "-wal"));
    EXPECT_FALSE(fs::exists(Oud() + "-shm"));
    EXPECT_FALSE(fs::exists(Nieuw() + ".migrating"));
    EXPECT_TRUE(fs::exists(Oud() + ".pre-migration.db"));
    auto c = OpenTest(Nieuw());
    EXPECT_EQ(Getal(*c, "SELECT COUNT(*) FROM Personen"), 301);
    EXPECT_EQ(Tekst(*c, "SELECT Voornaam FROM Personen ORDER BY Id DESC LIMIT 1"), "laatste");
    EXPECT_EQ(IntegriteitsCheck(*c), "ok");
    EXPECT_EQ(Regels(), (std::vector<std::string>{"[Migrator] Migratie starten: " + Oud() + " → " + Nieuw(),
                                                  "[Migrator] Database succesvol gekopieerd naar: " + Nieuw(),
                                                  "[Migrator] Oude database hernoemd naar: " + Oud() +
                                                      ".pre-migration.db (wordt later geadopteerd als backup)"}));
}

TEST_F(RelocatieTest, ADamagedOldFileIsNotMovedAndThisRunUsesIt)
{
    MaakDatabase(Oud(), 400);
    {
        auto c = OpenTest(Oud());
        c->Exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE;");
    }
    // Overwrite the middle of the file: a b-tree page of Personen.
    {
        std::fstream f(Oud(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 * 3 + 100);
        const std::string rommel(3000, '\x5A');
        f.write(rommel.data(), static_cast<std::streamsize>(rommel.size()));
    }
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::optional<std::string>(Oud()));
    EXPECT_TRUE(fs::exists(Oud()));
    EXPECT_FALSE(fs::exists(Nieuw()));
    EXPECT_FALSE(fs::exists(Nieuw() + ".migrating"));
    EXPECT_EQ(logger->Met("INFO", "[Migrator] Deze sessie gebruikt de database op de oude locatie: " + Oud()).size(),
              1u);
}

TEST_F(RelocatieTest, AFailingCopyLeavesTheOldFileAndThisRunUsesIt)
{
    MaakDatabase(Oud(), 5);
    // The new folder cannot be created: a file stands where it should be.
    const auto blokkade = map.Pad() / "geblokkeerd";
    std::ofstream(blokkade) << "geen map";
    platform.ZetDatabasePad((blokkade / "vededuvezi.db").string());
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::optional<std::string>(Oud()));
    EXPECT_EQ(Getal(*OpenTest(Oud()), "SELECT COUNT(*) FROM Personen"), 5);
    EXPECT_EQ(logger->Met("INFO", "[Migrator] Migratie mislukt — app gebruikt oude locatie als fallback: ").size(), 1u);

    // The next start, with the way clear, moves it.
    platform.ZetDatabasePad((map.Pad() / "documenten" / "vededuvezi.db").string());
    EXPECT_EQ(migrator.MigreerIndienNodig(platform), std::nullopt);
    EXPECT_EQ(Getal(*OpenTest(Nieuw()), "SELECT COUNT(*) FROM Personen"), 5);
}

} // namespace
} // namespace vdv
