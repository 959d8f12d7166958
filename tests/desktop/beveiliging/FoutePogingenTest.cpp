// Failed attempts written by two dialogs at the same moment, on a real user database: each
// dialog holds a copy of the folder (or of the security row) from before the other's
// failures, and every failure still counts.
#include "desktop/beveiliging/FoutePogingen.h"

#include "desktop/support/DatabaseOmgeving.h"

#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

// Two threads register failures through FoutePogingen on the same folder row and the same security
// row, and the stored totals are read back afterwards. Both work from copies made before the
// other's failures, so the full total is reached only if failures are added to the stored count
// and not to the copy. The other case has no stored row at all.
const DateTime Nu(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);

TEST(FoutePogingenTest, TwoDialogsFailingAtOnceOnTheDatabaseBothCount)
{
    testhulp::DatabaseOmgeving db;
    const auto map = db.NieuweMap("Klanten");
    BeveiligingInstellingen rij;
    rij.MasterWachtwoordHash = "hash";
    rij.MasterWachtwoordSalt = "zout";
    rij.Iteraties = 1000;
    db.Beveiliging->Upsert(rij);
    const BeveiligingInstellingen opgeslagen = *db.Beveiliging->Get();
    const PogingDialogViewModel::Klok klok = [] { return Nu; };

    constexpr int PerDialoog = 15;
    // The copies are made inside the lambda, so each thread has its own; the database, the
    // originals and the clock are shared.
    const auto dialoog = [&] {
        PersoonMap inHand = *map;
        BeveiligingInstellingen masterInHand = opgeslagen;
        for (int i = 0; i < PerDialoog; ++i) {
            FoutePogingen::LegMapVast(*db.Mappen, inHand, 1, klok, {});
            FoutePogingen::LegMasterVast(*db.Beveiliging, masterInHand, 1, klok, {});
        }
    };
    std::thread a(dialoog), b(dialoog);
    a.join();
    b.join();

    const auto mapNu = db.Mappen->GetById(map->Id);
    EXPECT_EQ(mapNu->PincodeMislukt, 2 * PerDialoog);
    // 2 * 15 = 30 failures is past the ten from which a lock-out lasts an hour. With the clock
    // standing still, the end is the same whichever thread writes last.
    EXPECT_EQ(mapNu->PincodeVergrendeldTot, Nu.AddHours(1));
    EXPECT_EQ(mapNu->Naam, "Klanten") << "only the count and the lock are written";
    const auto masterNu = db.Beveiliging->Get();
    EXPECT_EQ(masterNu->MasterMislukt, 2 * PerDialoog);
    EXPECT_EQ(masterNu->MasterVergrendeldTot, Nu.AddHours(1));
    EXPECT_EQ(masterNu->MasterWachtwoordHash, "hash");
}

TEST(FoutePogingenTest, ARowDeletedMeanwhileIsNotWrittenBack)
{
    testhulp::DatabaseOmgeving db;
    auto map = db.NieuweMap("Weg");
    PersoonMap inHand = *map;
    db.Mappen->Delete(map->Id);
    BeveiligingInstellingen masterInHand;
    masterInHand.MasterWachtwoordHash = "hash";
    const PogingDialogViewModel::Klok klok = [] { return Nu; };
    // The answer still counts, 0 in hand plus 3 new, so a dialog has a state to show although
    // nothing is stored.
    EXPECT_EQ(FoutePogingen::LegMapVast(*db.Mappen, inHand, 3, klok, {}).Mislukt, 3);
    EXPECT_EQ(FoutePogingen::LegMasterVast(*db.Beveiliging, masterInHand, 3, klok, {}).Mislukt, 3);
    EXPECT_EQ(db.Mappen->GetById(map->Id), nullptr);
    EXPECT_EQ(db.Beveiliging->Get(), nullptr) << "a master password turned off stays off";
}

} // namespace
} // namespace vdv
