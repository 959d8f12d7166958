// The observable object list changes in place: a view keeps the delegates of every item
// that stays where it was.
#include "desktop/kit/ObjectLijst.h"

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

} // namespace
} // namespace vdv
