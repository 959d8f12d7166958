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
