// A list field that is read from its store when first asked for: once, on the thread that
// asks, also when many ask at once; copies made before that read read for themselves; a
// failed read leaves it in the store.
#include "core/base/UitgesteldeLijst.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using Veld = UitgesteldeLijst<int>;

// A store of one list per key: key 7 holds {3, 1, 4}, key 8 holds none; it counts its reads
// and fails while `faalt` is set.
class Bron final : public Veld::IBron {
public:
    Veld::Waarde Lees(int sleutel) const override
    {
        ++lezingen;
        if (faalt) throw std::runtime_error("schijf weg");
        if (sleutel == 7) return Lijst<int>({3, 1, 4});
        return std::nullopt;
    }
    mutable std::atomic<int> lezingen{0};
    std::atomic<bool> faalt{false};
};

TEST(UitgesteldeLijstTest, TheStoreIsReadOnceWhenTheValueIsFirstAskedFor)
{
    const auto bron = std::make_shared<Bron>();
    const Veld veld = Veld::InBron(bron, 7);
    EXPECT_FALSE(veld.IsGelezen());
    EXPECT_EQ(bron->lezingen, 0);

    ASSERT_TRUE(veld.has_value());
    EXPECT_TRUE(veld.IsGelezen());
    EXPECT_EQ(veld->Vector(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ((*veld)[2], 4);
    // Every later read gives the list that was read, not a new one.
    EXPECT_EQ(veld->Instantie(), veld.value().Instantie());
    EXPECT_EQ(bron->lezingen, 1);

    const Veld leeg = Veld::InBron(bron, 8);
    EXPECT_FALSE(leeg.has_value());
    EXPECT_TRUE(leeg == std::nullopt);
    EXPECT_FALSE(leeg.has_value());
    EXPECT_EQ(bron->lezingen, 2);
}

TEST(UitgesteldeLijstTest, WritesReplaceWhatIsInTheStoreWithoutReadingIt)
{
    const auto bron = std::make_shared<Bron>();
    struct Geval {
        const char* naam;
        void (*schrijf)(Veld&);
        std::optional<std::vector<int>> verwacht;
    };
    const Geval gevallen[] = {
        {"reset", [](Veld& v) { v.reset(); }, std::nullopt},
        {"nullopt", [](Veld& v) { v = std::nullopt; }, std::nullopt},
        {"list", [](Veld& v) { v = Lijst<int>({9}); }, std::vector<int>{9}},
        {"vector",
         [](Veld& v) {
             v = std::vector<int>{2, 7};
         },
         std::vector<int>{2, 7}},
        {"held field", [](Veld& v) { v = Veld(Lijst<int>({5})); }, std::vector<int>{5}},
    };
    for (const auto& g : gevallen) {
        Veld veld = Veld::InBron(bron, 7);
        g.schrijf(veld);
        EXPECT_TRUE(veld.IsGelezen()) << g.naam;
        ASSERT_EQ(veld.has_value(), g.verwacht.has_value()) << g.naam;
        if (g.verwacht) {
            EXPECT_EQ(veld->Vector(), *g.verwacht) << g.naam;
        }
    }
    EXPECT_EQ(bron->lezingen, 0);
}

TEST(UitgesteldeLijstTest, ACopyKeepsTheStoreOrTheValueItWasMadeFrom)
{
    const auto bron = std::make_shared<Bron>();
    Veld origineel = Veld::InBron(bron, 7);
    const Veld voor = origineel; // made before the read: it reads for itself
    Veld toegewezen;
    toegewezen = origineel;
    EXPECT_FALSE(voor.IsGelezen());
    EXPECT_FALSE(toegewezen.IsGelezen());
    EXPECT_EQ(bron->lezingen, 0);

    const auto* gelezen = origineel->Instantie();
    const Veld na = origineel; // made after: it holds the same list
    EXPECT_TRUE(na.IsGelezen());
    EXPECT_EQ(na->Instantie(), gelezen);
    EXPECT_EQ(bron->lezingen, 1);

    EXPECT_EQ(voor->Vector(), origineel->Vector());
    EXPECT_EQ(toegewezen->Vector(), origineel->Vector());
    EXPECT_EQ(bron->lezingen, 3);

    // Writing the copy leaves the original alone.
    toegewezen.reset();
    EXPECT_EQ(origineel->Instantie(), gelezen);
}

TEST(UitgesteldeLijstTest, AFailedReadReachesTheReaderAndIsTriedAgain)
{
    const auto bron = std::make_shared<Bron>();
    const Veld veld = Veld::InBron(bron, 7);
    bron->faalt = true;
    EXPECT_THROW((void)veld.has_value(), std::runtime_error);
    EXPECT_FALSE(veld.IsGelezen());
    bron->faalt = false;
    ASSERT_TRUE(veld.has_value());
    EXPECT_EQ(veld->size(), 3u);
    EXPECT_EQ(bron->lezingen, 2);
}

TEST(UitgesteldeLijstTest, ManyThreadsAskingAtOnceShareOneRead)
{
    const auto bron = std::make_shared<Bron>();
    const Veld veld = Veld::InBron(bron, 7);
    constexpr int Draden = 16;
    std::vector<const void*> gezien(Draden);
    std::vector<Veld> kopieen(Draden);
    std::atomic<bool> start{false};
    {
        std::vector<std::jthread> draden;
        for (int i = 0; i < Draden; ++i) {
            draden.emplace_back([&, i] {
                while (!start) std::this_thread::yield();
                // Half of them copy the field while the others read it.
                if (i % 2 == 0) {
                    gezien[static_cast<std::size_t>(i)] = veld->Instantie();
                } else {
                    kopieen[static_cast<std::size_t>(i)] = veld;
                }
            });
        }
        start = true;
    }
    const void* een = veld->Instantie();
    EXPECT_EQ(bron->lezingen, 1);
    for (int i = 0; i < Draden; i += 2) EXPECT_EQ(gezien[static_cast<std::size_t>(i)], een);
    for (int i = 1; i < Draden; i += 2) EXPECT_EQ(kopieen[static_cast<std::size_t>(i)]->Vector().size(), 3u);
}

} // namespace
} // namespace vdv
