// The kit's list models keep Qt's model contract through every change (Qt's own checks,
// QAbstractItemModelTester, watch each step), and tell a view what it needs: a value list
// replaced whole resets once and announces a new count only when it differs, appended rows
// arrive as one insertion at the end; rows taken in place announce only the rows that show
// something else, and rows that go or come at the end.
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

// The spans [first, last] of the rows announced as changed.
std::vector<std::pair<int, int>> Gewijzigd(const QSignalSpy& spy)
{
    std::vector<std::pair<int, int>> uit;
    for (const QList<QVariant>& s : spy)
        uit.emplace_back(s.at(0).value<QModelIndex>().row(), s.at(1).value<QModelIndex>().row());
    return uit;
}

TEST(WaardeLijst, RowsTakenInPlaceAnnounceOnlyWhatShowsSomethingElse)
{
    WaardeLijst lijst;
    test::ModelToets toets(lijst);
    lijst.Vervang(Rijen({"a", "b", "c", "d", "e"}));
    QSignalSpy reset(&lijst, &QAbstractItemModel::modelReset);
    QSignalSpy anders(&lijst, &QAbstractItemModel::dataChanged);
    QSignalSpy weg(&lijst, &QAbstractItemModel::rowsRemoved);
    QSignalSpy erbij(&lijst, &QAbstractItemModel::rowsInserted);
    QSignalSpy aantal(&lijst, &WaardeLijst::countChanged);
    const auto tekst = [](std::initializer_list<const char*> t) { return std::vector<QString>(t.begin(), t.end()); };

    lijst.WerkBij(tekst({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(anders.count() + reset.count() + aantal.count(), 0);

    // Two neighbours are one notice, a row apart another.
    lijst.WerkBij(tekst({"a", "B", "C", "d", "E"}));
    EXPECT_EQ(Gewijzigd(anders), (std::vector<std::pair<int, int>>{{1, 2}, {4, 4}}));
    EXPECT_EQ(lijst.at(2), QVariant(QStringLiteral("C")));

    // Shorter: the rows at the end go; longer: new ones come at the end.
    anders.clear();
    lijst.WerkBij(tekst({"a", "B", "x"}));
    EXPECT_EQ(Gewijzigd(anders), (std::vector<std::pair<int, int>>{{2, 2}}));
    ASSERT_EQ(weg.count(), 1);
    EXPECT_EQ(weg.at(0).at(1).toInt(), 3);
    EXPECT_EQ(weg.at(0).at(2).toInt(), 4);
    lijst.WerkBij(tekst({"a", "B", "x", "y"}));
    ASSERT_EQ(erbij.count(), 1);
    EXPECT_EQ(erbij.at(0).at(1).toInt(), 3);
    EXPECT_EQ(aantal.count(), 2);

    // A row that shows the same by the caller's measure is taken without a notice.
    anders.clear();
    const auto zonderHoofdletters = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    lijst.WerkBij(tekst({"A", "b", "x", "z"}), zonderHoofdletters);
    EXPECT_EQ(Gewijzigd(anders), (std::vector<std::pair<int, int>>{{3, 3}}));
    EXPECT_EQ(lijst.at(0), QVariant(QStringLiteral("A")));
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(toets.Bevindingen().isEmpty()) << Bevindingen(toets);
}

} // namespace
} // namespace vdv
