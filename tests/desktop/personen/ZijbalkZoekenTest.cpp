// The side bar's search beneath its view model: which names hold a key, whatever way the key
// was typed (letter by letter, a letter taken back, another key), and the search results taking
// new finds in place under Qt's model checks.
#include "desktop/personen/NaamZoeker.h"
#include "desktop/personen/ZoekresultatenLijst.h"
#include "desktop/support/ModelToets.h"

#include <QObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

using Plekken = std::vector<std::uint32_t>;

TEST(NaamZoekerTest, AKeyFindsTheNamesThatHoldItWhateverWayItWasTyped)
{
    const std::vector<QString> namen = {
        QStringLiteral("Jan de Vries"),     QStringLiteral("Johanna Jansen"), QStringLiteral("Piet Bakker"),
        QStringLiteral("Émile Ørsted"),     QStringLiteral("Hans Groot"),     QStringLiteral("JANNEKE"),
        QStringLiteral("Marije van Dijk"),  QStringLiteral("Anja"),           QStringLiteral(""),
        QStringLiteral("Sanne de Jan-Smit")};
    // Each key's finds, read off the names above in this order: case-folded on both sides ("É"
    // is "é"), never across two names ("…Vries" and "Johanna…" do not make "riesjoh").
    struct Geval {
        const char* sleutel;
        Plekken verwacht;
    };
    const Geval reeks[] = {
        {"j", {0, 1, 5, 6, 7, 9}},
        {"ja", {0, 1, 5, 7, 9}},
        {"jan", {0, 1, 5, 9}},
        {"jann", {5}},
        {"jan", {0, 1, 5, 9}},
        {"ja", {0, 1, 5, 7, 9}},
        {"JA", {0, 1, 5, 7, 9}},
        {"an", {0, 1, 4, 5, 6, 7, 9}},
        {"n d", {0, 6}},
        {"ØRSTED", {3}},
        {"GROOT", {4}},
        {"émile", {3}},
        {"ÉMILE ø", {3}},
        {"riesjoh", {}},
        {"e", {0, 1, 2, 3, 5, 6, 9}},
    };
    NaamZoeker zoeker(namen);
    for (const Geval& g : reeks) {
        const auto gevonden = zoeker.Zoek(QString::fromUtf8(g.sleutel));
        EXPECT_EQ(*gevonden, g.verwacht) << g.sleutel;
    }
    // A fresh search of the same keys, each on its own, finds the same.
    for (const Geval& g : reeks)
        EXPECT_EQ(*NaamZoeker(namen).Zoek(QString::fromUtf8(g.sleutel)), g.verwacht) << g.sleutel;
    EXPECT_EQ(zoeker.Zoek(QString())->size(), namen.size());
}

// Rows that stand for places; a view model's rows would be its persons'.
struct Rijen {
    std::vector<std::unique_ptr<QObject>> objecten;
    QObject* Rij(std::uint32_t plek)
    {
        if (objecten.size() <= plek) objecten.resize(plek + 1);
        if (!objecten[plek]) {
            objecten[plek] = std::make_unique<QObject>();
            objecten[plek]->setObjectName(QString::number(plek));
        }
        return objecten[plek].get();
    }
};

Plekken Getoond(const ZoekresultatenLijst& lijst)
{
    Plekken uit;
    for (int i = 0; i < lijst.count(); ++i) {
        const QObject* rij = lijst.data(lijst.index(i), Qt::UserRole).value<QObject*>();
        uit.push_back(rij->objectName().toUInt());
    }
    return uit;
}

TEST(ZoekresultatenLijstTest, NewFindsAreTakenInPlaceAndManyChangesRowByPlace)
{
    Rijen rijen;
    ZoekresultatenLijst lijst([&rijen](std::uint32_t plek) { return rijen.Rij(plek); });
    test::ModelToets toets(lijst);
    QSignalSpy weg(&lijst, &QAbstractItemModel::rowsRemoved);
    QSignalSpy erbij(&lijst, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&lijst, &QAbstractItemModel::modelReset);
    QSignalSpy anders(&lijst, &QAbstractItemModel::dataChanged);

    Plekken veel;
    for (std::uint32_t i = 0; i < 100; ++i) veel.push_back(i);
    Plekken om; // every other one of `veel`: 50 runs of one row leave
    for (std::size_t i = 0; i < veel.size(); i += 2) om.push_back(veel[i]);
    struct Stap {
        const char* naam;
        Plekken plekken;
        int weg, erbij, anders;
    };
    const Stap stappen[] = {
        {"the first finds", {2, 5, 7, 11}, 0, 1, 0},
        {"a narrower key", {5, 11}, 2, 0, 0},
        {"rows on both sides", {1, 5, 8, 9, 11, 40}, 0, 3, 0},
        {"one leaves, one comes", {1, 5, 8, 9, 12, 40}, 1, 1, 0},
        {"the same", {1, 5, 8, 9, 12, 40}, 0, 0, 0},
        // 0, 2-4, 6-7, 10-11, 13-39 and 41-99 come.
        {"many finds", veel, 0, 6, 0},
        // Beyond 16 runs: each place its new row, the rest at the end.
        {"more runs than a view handles one by one", om, 1, 0, 1},
        {"and back", veel, 0, 1, 1},
        {"nothing found", {}, 1, 0, 0},
    };
    for (const Stap& s : stappen) {
        weg.clear();
        erbij.clear();
        anders.clear();
        lijst.Zet(s.plekken);
        EXPECT_EQ(Getoond(lijst), s.plekken) << s.naam;
        EXPECT_EQ(lijst.Plekken(), s.plekken) << s.naam;
        EXPECT_EQ(weg.count(), s.weg) << s.naam;
        EXPECT_EQ(erbij.count(), s.erbij) << s.naam;
        EXPECT_EQ(anders.count(), s.anders) << s.naam;
    }
    EXPECT_EQ(reset.count(), 0);
    EXPECT_TRUE(toets.Bevindingen().isEmpty()) << toets.Bevindingen().join('\n').toStdString();
    // Places that mean other persons (a reload) reset the list.
    lijst.Vervang({4, 7});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(Getoond(lijst), (Plekken{4, 7}));
    // The rows a view asked for stay the same objects.
    lijst.Zet({1, 5});
    QObject* vijf = lijst.at(1);
    lijst.Zet({5, 9});
    EXPECT_EQ(lijst.at(0), vijf);
    EXPECT_EQ(lijst.at(2), nullptr);
}

} // namespace
} // namespace vdv
