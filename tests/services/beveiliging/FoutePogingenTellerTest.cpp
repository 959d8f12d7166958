// Counting failed PIN and master-password attempts: the lock-out table (0-2 none, 3-5 30 s,
// 6-9 5 min, 10+ 1 h after the clock's time), the copy in hand when the row is gone, and two
// dialogs that fail at the same moment.
#include "services/beveiliging/FoutePogingenTeller.h"

#include "support/GeheugenRepositories.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace vdv {
namespace {

// A fixed clock makes the end of a lock-out exact: 30 seconds from here is 12:00:30, with no
// tolerance needed in the comparison.
const DateTime Nu(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
const FoutePogingenTeller::Klok Klok = [] { return Nu; };

// The one security row, kept under a lock as a transaction would keep it.
class GeheugenBeveiliging final : public IBeveiligingRepository {
public:
    // Hands out a copy, so changing the result does not change the stored row. Without a row it
    // returns null.
    std::shared_ptr<BeveiligingInstellingen> Get(std::stop_token = {}) override
    {
        std::lock_guard slot(slot_);
        return rij_ ? std::make_shared<BeveiligingInstellingen>(*rij_) : nullptr;
    }
    void Upsert(const BeveiligingInstellingen& b, std::stop_token = {}) override
    {
        std::lock_guard slot(slot_);
        rij_ = std::make_shared<BeveiligingInstellingen>(b);
        ++Schrijfbeurten;
    }
    // Reads, changes and writes under one hold of the lock, so two threads cannot both start from
    // the same count. The callback runs while the lock is held and must not call back into this
    // repository, because std::mutex is not recursive. Without a row the callback is not run and
    // no write is counted.
    std::shared_ptr<BeveiligingInstellingen> WerkMasterStandBij(const std::function<void(BeveiligingInstellingen&)>& w,
                                                                std::stop_token = {}) override
    {
        std::lock_guard slot(slot_);
        if (!rij_) return nullptr;
        w(*rij_);
        ++Schrijfbeurten;
        return std::make_shared<BeveiligingInstellingen>(*rij_);
    }
    void Verwijder(std::stop_token = {}) override
    {
        std::lock_guard slot(slot_);
        rij_.reset();
    }

    // Counts each Upsert and each update that found a row. It is raised under the lock but read
    // without it, so read it when no other thread is writing.
    int Schrijfbeurten = 0;

private:
    std::mutex slot_;
    std::shared_ptr<BeveiligingInstellingen> rij_;
};

// Runs every case twice, once for a folder PIN and once for the master password, because both must
// follow the same table.
TEST(FoutePogingenTellerTest, TheStoredCountRisesWithTheLockOutTable)
{
    // The stored count beforehand, the failures added, the count expected afterwards and the end
    // of the lock-out, which is empty when there is none.
    struct Geval {
        int eerder;
        int aantal;
        int mislukt;
        std::optional<DateTime> tot;
    };
    // Most cases sit on an edge of the table: 2 + 1 = 3 starts the 30 seconds, 5 + 1 = 6 the five
    // minutes and 9 + 1 = 10 the hour. 0 + 4 adds several failures in one call, and 0 + 0 shows
    // that adding nothing locks nothing.
    const Geval gevallen[] = {
        {0, 1, 1, std::nullopt},      {1, 1, 2, std::nullopt},     {2, 1, 3, Nu.AddSeconds(30)},
        {5, 1, 6, Nu.AddMinutes(5)},  {8, 1, 9, Nu.AddMinutes(5)}, {9, 1, 10, Nu.AddHours(1)},
        {0, 4, 4, Nu.AddSeconds(30)}, {0, 0, 0, std::nullopt},
    };
    for (const Geval& g : gevallen) {
        test::GeheugenMappen mappen;
        auto map = mappen.Maak("Klanten");
        map->PincodeMislukt = g.eerder;
        // A separate object, so setting its count to 0 leaves the stored folder at the earlier
        // count. With 5 stored and 1 added the answer must be 6; counting on the copy would give
        // 1.
        PersoonMap inHand = *map;
        inHand.PincodeMislukt = 0; // the dialog's copy is older: the stored count counts
        const auto stand = FoutePogingenTeller::TelMap(mappen, inHand, g.aantal, Klok);
        EXPECT_EQ(stand, (FoutePogingenTeller::Stand{g.mislukt, g.tot})) << g.eerder << " + " << g.aantal;
        EXPECT_EQ(mappen.GetById(map->Id)->PincodeMislukt, g.mislukt);
        EXPECT_EQ(inHand.PincodeMislukt, g.mislukt) << "the copy in hand takes what was stored";

        GeheugenBeveiliging beveiliging;
        BeveiligingInstellingen rij;
        rij.Id = 1;
        rij.MasterMislukt = g.eerder;
        beveiliging.Upsert(rij);
        BeveiligingInstellingen masterInHand = rij;
        masterInHand.MasterMislukt = 0;
        EXPECT_EQ(FoutePogingenTeller::TelMaster(beveiliging, masterInHand, g.aantal, Klok),
                  (FoutePogingenTeller::Stand{g.mislukt, g.tot}))
            << "master " << g.eerder << " + " << g.aantal;
        EXPECT_EQ(beveiliging.Get()->MasterMislukt, g.mislukt);
    }
}

TEST(FoutePogingenTellerTest, AGoneRowCountsOnTheCopyInHandAndIsNotBroughtBack)
{
    test::GeheugenMappen mappen;
    PersoonMap weg;
    weg.Id = 42;
    weg.PincodeMislukt = 2;
    // Folder 42 was never stored, so the count goes on in the copy: 2 + 1 = 3, and the next call
    // reaches 4 because the first one wrote its result back into the copy.
    EXPECT_EQ(FoutePogingenTeller::TelMap(mappen, weg, 1, Klok), (FoutePogingenTeller::Stand{3, Nu.AddSeconds(30)}));
    EXPECT_EQ(FoutePogingenTeller::TelMap(mappen, weg, 1, Klok), (FoutePogingenTeller::Stand{4, Nu.AddSeconds(30)}));
    EXPECT_EQ(mappen.GetById(42), nullptr);

    // The master password was turned off while the dialog was open: it stays off.
    GeheugenBeveiliging beveiliging;
    BeveiligingInstellingen masterInHand;
    masterInHand.Id = 1;
    masterInHand.MasterWachtwoordHash = "hash";
    EXPECT_EQ(FoutePogingenTeller::TelMaster(beveiliging, masterInHand, 1, Klok).Mislukt, 1);
    EXPECT_EQ(FoutePogingenTeller::TelMaster(beveiliging, masterInHand, 1, Klok).Mislukt, 2);
    EXPECT_EQ(beveiliging.Get(), nullptr);
    // No write of either kind took place, so the row was not put back, not even for a moment
    // between the calls.
    EXPECT_EQ(beveiliging.Schrijfbeurten, 0);
}

TEST(FoutePogingenTellerTest, TwoDialogsFailingAtOnceBothCount)
{
    test::GeheugenMappen mappen;
    auto map = mappen.Maak("Klanten");
    GeheugenBeveiliging beveiliging;
    BeveiligingInstellingen rij;
    rij.Id = 1;
    beveiliging.Upsert(rij);
    constexpr int PerDialoog = 200;
    const PersoonMap begin = *map;
    // Both threads run this with their own copies, which grow stale as the other thread counts.
    // The shared starting values are only read here, so they need no lock.
    const auto dialoog = [&] {
        PersoonMap inHand = begin;
        BeveiligingInstellingen masterInHand = rij;
        for (int i = 0; i < PerDialoog; ++i) {
            FoutePogingenTeller::TelMap(mappen, inHand, 1, Klok);
            FoutePogingenTeller::TelMaster(beveiliging, masterInHand, 1, Klok);
        }
    };
    std::thread a(dialoog), b(dialoog);
    a.join();
    b.join();
    // Two times 200 failures must give exactly 400. If the count were read and written in separate
    // steps, two threads could both turn 10 into 11 and one failure would be lost.
    EXPECT_EQ(mappen.GetById(map->Id)->PincodeMislukt, 2 * PerDialoog);
    EXPECT_EQ(beveiliging.Get()->MasterMislukt, 2 * PerDialoog);
}

} // namespace
} // namespace vdv
