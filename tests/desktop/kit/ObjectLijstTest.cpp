// The observable object list changes in place: a view keeps the delegates of every item
// that stays where it was; and it keeps Qt's model contract through every change (Qt's own
// checks, QAbstractItemModelTester, watch each step).
#include "desktop/kit/ObjectLijst.h"

#include "desktop/support/ModelToets.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(ObjectLijst, ReplacingTouchesOnlyWhatDiffers)
{
    QObject a, b, c, x;
    ObjectLijst lijst;
    lijst.Vervang(std::vector<QObject*>{&a, &b, &c});
    ASSERT_EQ(lijst.count(), 3);

    QSignalSpy gewijzigd(&lijst, &QAbstractItemModel::dataChanged);
    QSignalSpy weg(&lijst, &QAbstractItemModel::rowsRemoved);
    QSignalSpy erbij(&lijst, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&lijst, &QAbstractItemModel::modelReset);

    lijst.Vervang(std::vector<QObject*>{&a, &b, &c});
    EXPECT_EQ(gewijzigd.count() + weg.count() + erbij.count(), 0);

    // b is replaced in its place, c goes.
    lijst.Vervang(std::vector<QObject*>{&a, &x});
    ASSERT_EQ(gewijzigd.count(), 1);
    EXPECT_EQ(gewijzigd.at(0).at(0).value<QModelIndex>().row(), 1);
    ASSERT_EQ(weg.count(), 1);
    EXPECT_EQ(weg.at(0).at(1).toInt(), 2);
    EXPECT_EQ(lijst.at(1), &x);
    EXPECT_EQ(lijst.indexOf(&c), -1);

    lijst.Vervang(std::vector<QObject*>{&a, &x, &b, &c});
    ASSERT_EQ(erbij.count(), 1);
    EXPECT_EQ(erbij.at(0).at(1).toInt(), 2);
    EXPECT_EQ(erbij.at(0).at(2).toInt(), 3);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(lijst.data(lijst.index(3), Qt::UserRole).value<QObject*>(), &c);
    EXPECT_EQ(lijst.at(4), nullptr);
}

// A view handles each change on its own: rows replaced side by side are one change, a row
// that stays between them splits it.
TEST(ObjectLijst, RowsReplacedSideBySideAreOneChange)
{
    std::vector<QObject> oud(500), nieuw(500);
    const auto lijstVan = [](std::vector<QObject>& objecten) {
        std::vector<QObject*> uit;
        for (QObject& o : objecten) uit.push_back(&o);
        return uit;
    };
    ObjectLijst lijst;
    lijst.Vervang(lijstVan(oud));
    QSignalSpy gewijzigd(&lijst, &QAbstractItemModel::dataChanged);

    lijst.Vervang(lijstVan(nieuw));
    ASSERT_EQ(gewijzigd.count(), 1);
    EXPECT_EQ(gewijzigd.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(gewijzigd.at(0).at(1).value<QModelIndex>().row(), 499);
    EXPECT_EQ(lijst.at(499), &nieuw[499]);

    // Rows 1-2 and 4 replaced, 0 and 3 kept.
    std::vector<QObject*> deels = lijstVan(nieuw);
    deels[1] = &oud[1];
    deels[2] = &oud[2];
    deels[4] = &oud[4];
    gewijzigd.clear();
    lijst.Vervang(deels);
    ASSERT_EQ(gewijzigd.count(), 2);
    EXPECT_EQ(gewijzigd.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(gewijzigd.at(0).at(1).value<QModelIndex>().row(), 2);
    EXPECT_EQ(gewijzigd.at(1).at(0).value<QModelIndex>().row(), 4);
    EXPECT_EQ(gewijzigd.at(1).at(1).value<QModelIndex>().row(), 4);
    EXPECT_EQ(lijst.at(2), &oud[2]);
}

TEST(ObjectLijst, EveryChangeKeepsTheModelContract)
{
    QObject a, b, c, x;
    ObjectLijst lijst;
    test::ModelToets toets(lijst);
    lijst.Vervang(std::vector<QObject*>{&a, &b, &c});
    lijst.Vervang(std::vector<QObject*>{&a, &x}); // one replaced in place, one removed
    lijst.VoegToe(&c);
    lijst.Vervang(std::vector<QObject*>{&x, &a, &b, &c, &x}); // three replaced, two appended
    ASSERT_EQ(lijst.count(), 5);
    EXPECT_EQ(lijst.at(0), &x);
    EXPECT_EQ(lijst.at(4), &x);
    lijst.Wis();
    lijst.Wis();
    EXPECT_EQ(lijst.count(), 0);
    EXPECT_TRUE(toets.Bevindingen().isEmpty()) << toets.Bevindingen().join(QStringLiteral("\n")).toStdString();
}

} // namespace
} // namespace vdv
