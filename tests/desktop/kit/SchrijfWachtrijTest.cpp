// The write queue: one write at a time, a burst of requests becomes one more write of the
// newest state, each request hears of the write that carried it, and a failure goes to
// the handler without stopping the queue.
#include "desktop/kit/SchrijfWachtrij.h"

#include "core/base/Fouten.h"
#include "desktop/support/HandmatigeUitvoerder.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

std::string Bericht(std::exception_ptr e)
{
    if (!e) return "gelukt";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& f) {
        return f.what();
    }
}

// A setting the screen changes and the store it is written to. A write of a negative
// value fails, as a full disk would.
struct Opzet {
    HandmatigeUitvoerder pool;
    int toestand = 0;
    std::vector<int> geschreven; // in the store, in the order written
    std::vector<int> bevestigd;  // the screen's record of what it knows is stored
    std::vector<std::string> fouten;
    std::vector<std::string> daarna;
    SchrijfWachtrij rij{pool, [this](std::exception_ptr e) { fouten.push_back(Bericht(e)); }};

    // Asks for a write of the state as it is when the write begins.
    void Vraag(const std::string& naam)
    {
        rij.Schrijf(
            [this] {
                const int waarde = toestand;
                return achtergrond::ZonderUitslag(
                    [this, waarde](std::stop_token) {
                        if (waarde < 0) throw std::runtime_error("schijf vol");
                        geschreven.push_back(waarde);
                    },
                    [this, waarde] { bevestigd.push_back(waarde); });
            },
            [this, naam](std::exception_ptr e) { daarna.push_back(naam + ": " + Bericht(e)); });
    }
};

TEST(SchrijfWachtrijTest, WritesOneAtATimeAndABurstBecomesOneWriteOfTheNewestState)
{
    Opzet o;
    o.toestand = 1;
    o.Vraag("a");
    o.toestand = 2;
    o.Vraag("b");
    o.toestand = 3;
    o.Vraag("c");
    EXPECT_EQ(o.pool.Wachtend(), 1u) << "the second write waits for the first";
    EXPECT_TRUE(o.rij.IsBezig());
    // The state is read when the write begins, so a change after the last request still
    // goes with it.
    o.toestand = 4;

    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.geschreven, std::vector<int>{1});
    EXPECT_EQ(o.daarna, std::vector<std::string>{"a: gelukt"});
    // States 2 and 3 are never written on their own: the write that follows takes the newest.
    EXPECT_EQ(o.pool.Wachtend(), 1u);

    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.geschreven, (std::vector<int>{1, 4}));
    EXPECT_EQ(o.bevestigd, (std::vector<int>{1, 4}));
    EXPECT_EQ(o.daarna, (std::vector<std::string>{"a: gelukt", "b: gelukt", "c: gelukt"}));
    EXPECT_TRUE(o.fouten.empty());
    EXPECT_FALSE(o.rij.IsBezig());
    EXPECT_EQ(o.pool.Wachtend(), 0u);
}

TEST(SchrijfWachtrijTest, AFailedWriteReachesTheHandlerAndTheQueueGoesOnWithTheNewerState)
{
    Opzet o;
    o.toestand = -1;
    o.Vraag("a");
    o.toestand = 5;
    o.Vraag("b");
    o.pool.VoerUitTotRust();
    EXPECT_EQ(o.fouten, std::vector<std::string>{"schijf vol"});
    EXPECT_EQ(o.geschreven, std::vector<int>{5});
    EXPECT_EQ(o.bevestigd, std::vector<int>{5}) << "a failed write confirms nothing";
    EXPECT_EQ(o.daarna, (std::vector<std::string>{"a: schijf vol", "b: gelukt"}));
    EXPECT_FALSE(o.rij.IsBezig());
}

TEST(SchrijfWachtrijTest, AFailureWhileTheWriteIsPreparedIsHandledLikeAFailedWrite)
{
    Opzet o;
    o.rij.Schrijf([]() -> achtergrond::Werk { throw std::runtime_error("geen verschil te maken"); },
                  [&o](std::exception_ptr e) { o.daarna.push_back(Bericht(e)); });
    EXPECT_EQ(o.fouten, std::vector<std::string>{"geen verschil te maken"});
    EXPECT_EQ(o.daarna, std::vector<std::string>{"geen verschil te maken"});
    EXPECT_FALSE(o.rij.IsBezig());
    o.toestand = 6;
    o.Vraag("b");
    o.pool.VoerUitEnLever();
    EXPECT_EQ(o.geschreven, std::vector<int>{6});
}

TEST(SchrijfWachtrijTest, AfterTheQueueWentNothingIsHandedBackAndTheWaitingStateIsNotWritten)
{
    HandmatigeUitvoerder pool;
    std::vector<std::string> gehoord;
    int geschreven = 0;
    {
        SchrijfWachtrij rij(pool, [&](std::exception_ptr) { gehoord.push_back("fout"); });
        const auto vraag = [&] {
            rij.Schrijf(
                [&] {
                    return achtergrond::ZonderUitslag([&geschreven](std::stop_token) { ++geschreven; },
                                                      [&] { gehoord.push_back("bevestigd"); });
                },
                [&](std::exception_ptr) { gehoord.push_back("daarna"); });
        };
        vraag();
        vraag();
        pool.VoerUit(); // the first write is done, its answer on its way
    }
    pool.VoerUitEnLever();
    EXPECT_EQ(geschreven, 1);
    EXPECT_TRUE(gehoord.empty());
}

TEST(SchrijfWachtrijTest, AQueueWithoutAnErrorHandlerIsRefused)
{
    HandmatigeUitvoerder pool;
    EXPECT_THROW(SchrijfWachtrij(pool, {}), ArgumentNullFout);
}

} // namespace
} // namespace vdv
