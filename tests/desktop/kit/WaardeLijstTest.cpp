// The kit's list models keep Qt's model contract through every change (Qt's own checks,
// QAbstractItemModelTester, watch each step), and tell a view what it needs: a value list
// replaced whole resets once and announces a new count only when it differs, appended rows
// arrive as one insertion at the end.
#include "desktop/kit/WaardeLijst.h"

#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/ModelToets.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

QList<QVariant> Rijen(std::initializer_list<const char*> teksten)
{
    QList<QVariant> uit;
    for (const char* t : teksten) uit.append(QString::fromLatin1(t));
    return uit;
}

std::string Bevindingen(const test::ModelToets& toets)
{
    return toets.Bevindingen().join(QStringLiteral("\n")).toStdString();
}

TEST(WaardeLijst, EveryChangeKeepsTheModelContractAndSaysWhatChanged)
{
    WaardeLijst lijst;
    test::ModelToets toets(lijst);
    QSignalSpy reset(&lijst, &QAbstractItemModel::modelReset);
    QSignalSpy erbij(&lijst, &QAbstractItemModel::rowsInserted);
    QSignalSpy aantal(&lijst, &WaardeLijst::countChanged);

    lijst.Vervang({}); // empty stays empty: nothing to tell
    EXPECT_EQ(reset.count() + aantal.count(), 0);

    lijst.Vervang(Rijen({"a", "b", "c"}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(aantal.count(), 1);

    lijst.Vervang(Rijen({"x", "y", "z"})); // the same count: a reset, no count notice
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(aantal.count(), 1);
    EXPECT_EQ(lijst.at(1), QVariant(QStringLiteral("y")));
    EXPECT_EQ(lijst.data(lijst.index(2), Qt::UserRole), QVariant(QStringLiteral("z")));
    EXPECT_FALSE(lijst.at(3).isValid());
    EXPECT_FALSE(lijst.data(lijst.index(0), Qt::DisplayRole).isValid());

    lijst.VoegToe(Rijen({"p", "q"}));
    ASSERT_EQ(erbij.count(), 1);
    EXPECT_EQ(erbij.at(0).at(1).toInt(), 3);
    EXPECT_EQ(erbij.at(0).at(2).toInt(), 4);
    EXPECT_EQ(aantal.count(), 2);
    EXPECT_EQ(lijst.count(), 5);
    EXPECT_EQ(lijst.at(4), QVariant(QStringLiteral("q")));
    lijst.VoegToe({});
    EXPECT_EQ(erbij.count(), 1);

    lijst.Wis();
    EXPECT_EQ(lijst.count(), 0);
    EXPECT_EQ(aantal.count(), 3);
    EXPECT_TRUE(toets.Bevindingen().isEmpty()) << Bevindingen(toets);
}

} // namespace
} // namespace vdv
