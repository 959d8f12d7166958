// Restores while other threads of the same process save and read through the real stores.
// A save that returned after a restore returned must be in the live file; one that
// returned before a restore began must be in that restore's safety backup (taken while
// nothing could write); and every file must pass the integrity check.
#include "composition/DatabaseOpstart.h"
#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IPersonRepository.h"
#include "infrastructure/database/SqliteVerbindingsPool.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "services/backup/BackupService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using namespace testhulp;
using namespace test;

std::set<std::string> Namen(const std::string& pad)
{
    const auto rijen = Rijen(*OpenTest(pad), "SELECT Voornaam FROM Personen");
    return {rijen.begin(), rijen.end()};
}

TEST(HerstelTijdensGebruik, NoSaveIsLostAndNoFileDamaged)
{
    TijdelijkeMap map;
    auto platform = std::make_shared<TestPlatform>(map.Pad());
    auto logger = std::make_shared<VastleggendeLogger>();
    SqliteVerbindingsPool::Gedeeld().LeegAlles();
    const auto opstart = DatabaseOpstart::Start(platform, logger);
    ASSERT_EQ(opstart.Toestand.Status, DatabaseStatus::Ok);
    auto personen = opstart.Diensten->Geef<IPersonRepository>();
    auto backups = opstart.Diensten->Geef<IBackupService>();
    for (int i = 0; i < 20; ++i) {
        auto p = std::make_shared<Persoon>();
        p->Voornaam = "basis" + std::to_string(i);
        personen->Add(p);
    }
    const auto bron = *backups->MaakBackup(BackupReden::Handmatig);

    // One clock for every event, so that "returned before" and "began after" compare.
    std::atomic<long> klok{0};
    struct Opslag {
        std::string Naam;
        long Terug;
    };
    struct Herstel {
        long Begin = 0;
        long Terug = 0;
        std::string Veiligheid;
    };
    std::mutex slot;
    std::vector<Opslag> opslagen;
    std::vector<Herstel> herstellen;
    backups->AbonneerBackupGemaakt([&](IBackupService&, const BackupBestand& b) {
        std::lock_guard s(slot);
        if (b.Reden == BackupReden::VoorHerstel && !herstellen.empty()) herstellen.back().Veiligheid = b.Pad;
    });

    std::atomic<bool> stop{false};
    std::atomic<int> fouten{0};
    std::vector<std::jthread> draden;
    // The threads stop also when a restore throws, and each writer after a bounded number
    // of saves: a write-ahead log that readers keep from being merged only grows.
    struct Stopper {
        std::atomic<bool>& Stop;
        std::vector<std::jthread>& Draden;
        ~Stopper()
        {
            Stop = true;
            Draden.clear();
        }
    } stopper{stop, draden};
    constexpr int MaxOpslagen = 5000;
    for (int w = 0; w < 4; ++w) {
        draden.emplace_back([&, w] {
            for (int n = 0; !stop && n < MaxOpslagen; ++n) {
                try {
                    auto p = std::make_shared<Persoon>();
                    p->Voornaam = "w" + std::to_string(w) + "-" + std::to_string(n);
                    personen->Add(p);
                    const long t = ++klok;
                    std::lock_guard s(slot);
                    opslagen.push_back({p->Voornaam, t});
                } catch (...) {
                    ++fouten;
                }
            }
        });
    }
    for (int r = 0; r < 2; ++r) {
        draden.emplace_back([&] {
            while (!stop) {
                try {
                    personen->GetAll();
                    personen->Count();
                } catch (...) {
                    ++fouten;
                }
            }
        });
    }
    for (int i = 0; i < 6; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        {
            std::lock_guard s(slot);
            herstellen.push_back({++klok, 0, {}});
        }
        backups->HerstelUit(bron);
        std::lock_guard s(slot);
        herstellen.back().Terug = ++klok;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    draden.clear();
    SqliteVerbindingsPool::Gedeeld().LeegAlles();

    EXPECT_EQ(fouten, 0);
    const auto live = Namen(platform->GetDatabasePath());
    std::vector<std::set<std::string>> veilig;
    for (const auto& h : herstellen) {
        ASSERT_FALSE(h.Veiligheid.empty());
        EXPECT_EQ(IntegriteitsCheck(*OpenTest(h.Veiligheid)), "ok");
        veilig.push_back(Namen(h.Veiligheid));
    }
    EXPECT_EQ(IntegriteitsCheck(*OpenTest(platform->GetDatabasePath())), "ok");
    int nagekeken = 0;
    for (const auto& o : opslagen) {
        // The first restore that began after the save returned.
        std::size_t volgende = 0;
        while (volgende < herstellen.size() && herstellen[volgende].Begin < o.Terug) ++volgende;
        // A save that returned while a restore ran may be in either file.
        if (volgende > 0 && o.Terug < herstellen[volgende - 1].Terug) continue;
        ++nagekeken;
        if (volgende == herstellen.size()) {
            EXPECT_TRUE(live.contains(o.Naam)) << o.Naam << " is not in the live file";
        } else {
            EXPECT_TRUE(veilig[volgende].contains(o.Naam)) << o.Naam << " is not in safety backup " << volgende;
        }
    }
    EXPECT_GT(nagekeken, 0);
    // The restored file holds the backup's rows and what was saved after the last restore.
    EXPECT_TRUE(live.contains("basis0"));
}

} // namespace
} // namespace vdv
