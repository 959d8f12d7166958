// The pacing of a finder's progress: a report once a tenth of a second has passed since the
// start or the report before (exactly a tenth included), the last one always, and the tenth
// counted again from the last one that went out.
#include "desktop/locatiezoeker/VoortgangsRem.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vdv {
namespace {

using namespace std::chrono_literals;

TEST(VoortgangsRem, EenMeldingPerTiendeSecondeEnDeLaatsteAltijd)
{
    struct Blik {
        std::chrono::milliseconds Op;
        bool Laatste;
        bool Door;
    };
    // From the start at 0 ms.
    const std::vector<Blik> blikken = {
        {50ms, false, false},  {99ms, false, false}, {100ms, false, true}, {150ms, false, false},
        {199ms, false, false}, {200ms, false, true}, {210ms, true, true},  {260ms, false, false},
        {309ms, false, false}, {310ms, false, true}, {311ms, true, true},
    };
    auto nu = std::make_shared<std::atomic<std::chrono::milliseconds::rep>>(0);
    VoortgangsRem rem([nu] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(nu->load())); });
    for (const Blik& b : blikken) {
        nu->store(b.Op.count());
        EXPECT_EQ(rem.Laat(b.Laatste), b.Door) << b.Op.count() << " ms" << (b.Laatste ? ", the last" : "");
    }
}

} // namespace
} // namespace vdv
