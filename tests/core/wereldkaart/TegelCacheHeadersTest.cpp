// How long a tile may be kept, from the server's caching headers as HTTP defines them
// (RFC 9111: max-age overrides Expires; an Expires in the past or unreadable means
// stale; no-store forbids keeping). Dates checked against `date -u -d @<seconds>`.
#include "core/wereldkaart/TegelCacheHeaders.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace vdv {
namespace {

constexpr std::int64_t Tps = TegelCacheHeaders::TicksPerSeconde;
// 1994-11-06 08:49:37 UTC is Unix time 784111777 (date -u -d @784111777).
constexpr std::int64_t Nov1994 = 621'355'968'000'000'000LL + 784'111'777LL * Tps;

TEST(TegelCacheHeadersTest, HttpDatumWordtGelezen)
{
    EXPECT_EQ(TegelCacheHeaders::LeesHttpDatum("Sun, 06 Nov 1994 08:49:37 GMT"), Nov1994);
    EXPECT_EQ(TegelCacheHeaders::LeesHttpDatum("Sun, 06 Nov 1994 08:49:37"), std::nullopt);
    EXPECT_EQ(TegelCacheHeaders::LeesHttpDatum("Sun, 31 Feb 1994 08:49:37 GMT"), std::nullopt);
    EXPECT_EQ(TegelCacheHeaders::LeesHttpDatum("0"), std::nullopt);
}

TEST(TegelCacheHeadersTest, BewaartermijnVolgtDeKoppen)
{
    const std::int64_t nu = Nov1994;
    struct Geval {
        std::optional<std::string_view> CacheControl;
        std::optional<std::string_view> Expires;
        std::int64_t Termijn;
    };
    const std::vector<Geval> gevallen{
        {std::nullopt, std::nullopt, TegelCacheHeaders::ZevenDagenTicks},
        {"max-age=3600", std::nullopt, 3600 * Tps},
        {"public, MAX-AGE=\"60\"", std::nullopt, 60 * Tps},
        // max-age=0: stale at once, even with a later Expires.
        {"max-age=0", "Sun, 13 Nov 1994 08:49:37 GMT", 0},
        {"max-age=0", std::nullopt, 0},
        {"max-age=abc", std::nullopt, 0},
        // Expires one day ahead, and in the past.
        {std::nullopt, "Mon, 07 Nov 1994 08:49:37 GMT", 86400 * Tps},
        {std::nullopt, "Sat, 05 Nov 1994 08:49:37 GMT", 0},
        {std::nullopt, "0", 0},
        {"no-store", std::nullopt, 0},
        {"max-age=600, no-store", std::nullopt, 0},
        {"no-cache", std::nullopt, TegelCacheHeaders::ZevenDagenTicks},
    };
    for (const auto& g : gevallen) {
        const auto h = TegelCacheHeaders::UitKoppen(g.CacheControl, g.Expires);
        EXPECT_EQ(h.Bewaartermijn(nu), g.Termijn) << g.CacheControl.value_or("-") << " | " << g.Expires.value_or("-");
    }
    EXPECT_TRUE(TegelCacheHeaders::UitKoppen("private, no-store", std::nullopt).GeenOpslaan);
}

} // namespace
} // namespace vdv
