// The finished count of a parallel transit search, raised from one worker thread per point.
#include "core/models/technieken/TransitVoortgangTeller.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace vdv {
namespace {

TEST(TransitVoortgangTeller, EveryWorkerGetsADistinctCountAndTheLastReportsTheTotal)
{
    constexpr int kWerkers = 16;
    constexpr int kPerWerker = 500; // many reports per thread so the increments really interleave
    constexpr std::int32_t kTotaal = kWerkers * kPerWerker;
    TransitVoortgangTeller teller(kTotaal);

    // The outer vector gets its full size before any thread starts, and each worker appends only
    // to its own inner vector. The reports therefore need no lock, and the counter is the only
    // object the threads compete for.
    std::vector<std::vector<TransitVoortgang>> meldingen(kWerkers);
    std::vector<std::thread> draden;
    for (int w = 0; w < kWerkers; ++w) {
        // The worker number is captured by value because the loop changes it while threads are
        // running. The other captures are references and stay valid until the joins below.
        draden.emplace_back([&, w] {
            for (int i = 0; i < kPerWerker; ++i)
                meldingen[static_cast<std::size_t>(w)].push_back(teller.PuntKlaar(static_cast<AstroPoint>(w % 10)));
        });
    }
    // Every thread must be joined before the reports are read. Destroying a thread that is still
    // joinable would also end the program.
    for (auto& d : draden) d.join();

    std::vector<std::int32_t> getallen;
    for (int w = 0; w < kWerkers; ++w) {
        std::int32_t vorige = 0;
        for (const TransitVoortgang& m : meldingen[static_cast<std::size_t>(w)]) {
            EXPECT_EQ(m.Totaal, kTotaal);
            EXPECT_EQ(m.HuidigePlaneet, static_cast<AstroPoint>(w % 10));
            EXPECT_GT(m.Voltooid, vorige) << "one worker's reports rise";
            vorige = m.Voltooid;
            getallen.push_back(m.Voltooid);
        }
    }
    // Counts from different workers interleave, so order holds only within one worker. After
    // sorting they must read exactly 1 to 8000: a repeated 5 would show up where 6 is expected.
    std::sort(getallen.begin(), getallen.end());
    ASSERT_EQ(getallen.size(), static_cast<std::size_t>(kTotaal));
    for (std::int32_t i = 0; i < kTotaal; ++i)
        ASSERT_EQ(getallen[static_cast<std::size_t>(i)], i + 1) << "no count lost or repeated";
    EXPECT_EQ(teller.Voltooid(), kTotaal);
}

TEST(TransitVoortgangTeller, FirstReportCountsOne)
{
    TransitVoortgangTeller teller(3);
    EXPECT_EQ(teller.Voltooid(), 0);
    EXPECT_EQ(teller.PuntKlaar(AstroPoint::Mars),
              (TransitVoortgang{.Voltooid = 1, .Totaal = 3, .HuidigePlaneet = AstroPoint::Mars}));
    // A report without a point still raises the count, from 1 to 2, and leaves the current point
    // absent.
    EXPECT_EQ(teller.PuntKlaar(std::nullopt), (TransitVoortgang{.Voltooid = 2, .Totaal = 3}));
}

} // namespace
} // namespace vdv
