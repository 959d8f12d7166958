// The shared pieces of the person and folder lists: the folder order, the chart row that
// masks what a locked folder hides, and the folder picker entry.
#include "core/base/Fouten.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/KaartRij.h"
#include "desktop/weergave/MapItem.h"
#include "desktop/weergave/MapSortering.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Covers the folder order, the folder picker entry and the chart row that hides its texts when a
// person's folder is locked. Map makes loose folders for the first two; the KaartRijTest fixture
// fills in-memory repositories for the third. There, access is worked out from the folders and the
// session by Herbouw, KaartRij::Bepaal turns a chart plus that access into row data, and a
// KaartRij shows the data in the current language.
std::shared_ptr<PersoonMap> Map(int id, std::string naam, std::optional<int> ouder = std::nullopt)
{
    auto m = std::make_shared<PersoonMap>();
    m->Id = id;
    m->Naam = std::move(naam);
    m->ParentMapId = ouder;
    return m;
}

// Reduces the folders to their ids, so one comparison covers both the order and which folders are
// left out.
std::vector<int> Ids(const MapSortering::Mappen& mappen)
{
    std::vector<int> ids;
    for (const auto& m : mappen) ids.push_back(m->Id);
    return ids;
}

TEST(MapSortering, TopFoldersByTheLanguagesOrderEachFollowedByItsOwnSortedChildren)
{
    // Hierarchisch is given no culture, so the language must be set before sorting.
    test::Taal taal("nl");
    // Worked out by hand for Dutch: letters first, accents second, case last with small
    // letters first; equal names keep their input order. Byte order would instead put every
    // capital first and "Émile" last.
    const MapSortering::Mappen mappen{
        Map(1, "zeta"),  Map(2, "Émile"),     Map(3, "eline"),     Map(4, "Fleur"),     Map(5, "alfa"), Map(6, "Alfa"),
        Map(7, "Fleur"), Map(10, "Zoë", 5),   Map(11, "appel", 5), Map(12, "diep", 11), // below a subfolder: not listed
        Map(13, "b", 4), Map(14, "wees", 99), // parent not in the list: not listed
    };
    // The top level runs alfa, Alfa, eline, Émile, Fleur, Fleur, zeta: "eline" precedes "Émile"
    // because l comes before m, whatever the accent. Folder 5 is followed by its children 11 and
    // 10, and folder 4 by 13 before the second Fleur. Of the twelve folders, 12 and 14 drop out.
    EXPECT_EQ(Ids(MapSortering::Hierarchisch(mappen)), (std::vector<int>{5, 11, 10, 6, 3, 2, 4, 13, 7, 1}));
}

TEST(MapSortering, AnEmptyListGivesNothing)
{
    EXPECT_TRUE(MapSortering::Hierarchisch({}).empty());
}

TEST(MapItem, IconTellsTheKindOfEntry)
{
    auto metPin = Map(1, "Geheim");
    metPin->PincodeHash = "hash";
    auto legePin = Map(2, "Open");
    legePin->PincodeHash = "";
    struct Geval {
        std::shared_ptr<PersoonMap> map;
        int diepte;
        QString icoon;
        bool sentinel;
        bool pin;
    } gevallen[] = {
        {nullptr, 0, QString(), true, false},
        {Map(3, "Top"), 0, QStringLiteral("📁"), false, false},
        {Map(4, "Sub", 3), 1, QStringLiteral("📂"), false, false},
        {metPin, 1, QStringLiteral("🔒"), false, true},
        {metPin, 0, QStringLiteral("🔒"), false, true},
        {legePin, 0, QStringLiteral("📁"), false, false},
    };
    // A null folder gives the sentinel entry, without an icon. A PIN outranks depth: metPin shows
    // the lock at depth 0 and at 1, while the other folders get a closed or an open folder by
    // depth.
    for (const auto& g : gevallen) {
        MapItem item(g.map, g.diepte, QStringLiteral("x"));
        EXPECT_EQ(item.icoon(), g.icoon) << g.diepte;
        EXPECT_EQ(item.isSentinel(), g.sentinel);
        EXPECT_EQ(item.heeftEigenPincode(), g.pin);
        // Depth decides this, not the parent: metPin has no ParentMapId, yet counts as a subfolder
        // at depth 1.
        EXPECT_EQ(item.isSub(), g.diepte > 0);
    }
}

TEST(MapItem, ReplacingTheShownNameIsAnnounced)
{
    MapItem item(Map(1, "A"), 0, QStringLiteral("A"));
    QSignalSpy spy(&item, &MapItem::weergavenaamChanged);
    item.ZetWeergavenaam(QStringLiteral("A (3)"));
    item.ZetWeergavenaam(QStringLiteral("A (3)"));
    // Setting the same name again must stay silent, so two calls give one signal.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(item.weergavenaam(), QStringLiteral("A (3)"));
}

// A person in an open folder, a person in a folder locked by a PIN, and a composite of
// their two natal charts that belongs to the first.
class KaartRijTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        open = mappen->Maak("Open");
        dicht = mappen->Maak("Dicht", std::nullopt, "hash");
        anna = personen->Maak("Anna", open->Id);
        bram = personen->Maak("Bram", dicht->Id);
        vanAnna = kaarten->Maak(anna->Id);
        vanAnna->Plaatsnaam = "Utrecht, Nederland";
        vanBram = kaarten->Maak(bram->Id);
        // Anna owns the composite and her folder is open; Bram's locked folder is reached through
        // the source chart vanBram.
        samen = kaarten->Maak(anna->Id, vanAnna->Id, vanBram->Id);
        samen->Label = "Anna & Bram";
        // Comes last, so that access is worked out with both folders present and Dicht still
        // locked.
        toegang.Herbouw(mappen->GetAll());
    }

    // Decides anew on each call from the current access, so a test can change that access between
    // calls.
    KaartRij::Gegevens Bepaal(const std::shared_ptr<Radix>& kaart)
    {
        return KaartRij::Bepaal(kaart, kaarten, personen, &toegang, {}, nullptr);
    }

    test::Taal taal{"nl"};
    std::shared_ptr<test::GeheugenMappen> mappen = std::make_shared<test::GeheugenMappen>();
    std::shared_ptr<test::GeheugenPersonen> personen = std::make_shared<test::GeheugenPersonen>();
    std::shared_ptr<test::GeheugenKaarten> kaarten = std::make_shared<test::GeheugenKaarten>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>();
    // Must stay declared after sessie: members are initialised in declaration order, and this one
    // is built from it.
    MapToegankelijkheid toegang{sessie};
    std::shared_ptr<PersoonMap> open, dicht;
    std::shared_ptr<Persoon> anna, bram;
    std::shared_ptr<Radix> vanAnna, vanBram, samen;
};

TEST_F(KaartRijTest, AChartWithAPersonFromALockedFolderIsMaskedButKeepsItsIdentity)
{
    EXPECT_FALSE(Bepaal(vanAnna).IsAfgeschermd);
    EXPECT_TRUE(Bepaal(vanBram).IsAfgeschermd);

    // The flag picks between two masked labels; the masked place is the same for both.
    const KaartRij zijbalk(Bepaal(samen), true);
    const KaartRij elders(Bepaal(samen), false);
    EXPECT_TRUE(zijbalk.IsAfgeschermd());
    EXPECT_EQ(zijbalk.Label(), QStringLiteral("Beveiligde kaart"));
    EXPECT_EQ(elders.Label(), QStringLiteral("Met een persoon uit een vergrendelde map"));
    EXPECT_EQ(zijbalk.Plaats(), QStringLiteral("Beveiligd met pincode"));
    EXPECT_EQ(elders.Plaats(), QStringLiteral("Beveiligd met pincode"));
    // Masking replaces texts, while id, type and the presence of both source charts still come
    // through.
    EXPECT_EQ(zijbalk.Id(), samen->Id);
    EXPECT_EQ(zijbalk.Type(), ChartType::Composiet);
    EXPECT_TRUE(zijbalk.HeeftBeideBronkaarten());

    const KaartRij eigen(Bepaal(vanAnna), true);
    EXPECT_EQ(eigen.Label(), QStringLiteral("Kaart van ") + QString::number(anna->Id));
    EXPECT_EQ(eigen.Plaats(), QStringLiteral("Utrecht, Nederland"));
    EXPECT_FALSE(eigen.HeeftBeideBronkaarten());
}

TEST_F(KaartRijTest, UnlockingTheFolderAndRebuildingUnmasks)
{
    sessie->Ontgrendel(dicht->Id);
    // Access was last built in SetUp, while the folder was locked, so it is rebuilt after
    // unlocking and before the row is decided.
    toegang.Herbouw(mappen->GetAll());
    const KaartRij rij(Bepaal(samen), true);
    EXPECT_FALSE(rij.IsAfgeschermd());
    EXPECT_EQ(rij.Label(), QStringLiteral("Anna & Bram"));
}

TEST_F(KaartRijTest, ALanguageSwitchShowsTheNewMaskedTextsWithoutANewRow)
{
    KaartRij rij(Bepaal(samen), true);
    // Both spies must be attached before VerversTaal, or its signals would go uncounted.
    QSignalSpy label(&rij, &KaartRij::labelChanged);
    QSignalSpy plaats(&rij, &KaartRij::plaatsChanged);
    LocalizationService::Instance().SetLanguage("en");
    rij.VerversTaal();
    // Exactly one signal per text: none would leave the old language on screen.
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(plaats.count(), 1);
    EXPECT_EQ(rij.label(), QStringLiteral("Protected chart"));
    EXPECT_EQ(rij.plaats(), QStringLiteral("Protected with PIN"));
}

TEST_F(KaartRijTest, RowsOfAListShareOnePassAndKeepTheirOrder)
{
    const auto rijen = KaartRij::BepaalAlle({samen, vanAnna, vanBram}, kaarten, personen, toegang, {});
    // Guards the indexing below.
    ASSERT_EQ(rijen.size(), 3u);
    // Results follow the input order, so samen stays first although its owner also has the chart
    // after it.
    EXPECT_EQ(rijen[0].Kaart, samen);
    EXPECT_TRUE(rijen[0].IsAfgeschermd);
    EXPECT_FALSE(rijen[1].IsAfgeschermd);
    EXPECT_TRUE(rijen[2].IsAfgeschermd);
}

TEST_F(KaartRijTest, MissingChartOrAccessIsRefused)
{
    EXPECT_THROW(KaartRij::Bepaal(nullptr, kaarten, personen, &toegang, {}, nullptr), ArgumentNullFout);
    // The chart is valid here, leaving the missing access as the cause of the error.
    EXPECT_THROW(KaartRij::Bepaal(samen, kaarten, personen, nullptr, {}, nullptr), ArgumentNullFout);
}

} // namespace
} // namespace vdv
