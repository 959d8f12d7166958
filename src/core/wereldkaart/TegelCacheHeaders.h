#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vdv {

// What a tile server's answer says about keeping the tile: the max-age of its
// Cache-Control header (seconds), its Expires header (100-nanosecond ticks since
// 0001-01-01 UTC; an Expires that cannot be read counts as already past, as HTTP
// prescribes), and whether Cache-Control forbids storing (no-store).
struct TegelCacheHeaders {
    std::optional<std::int64_t> MaxAgeSeconden;
    std::optional<std::int64_t> ExpiresTicks;
    bool GeenOpslaan = false;
    bool operator==(const TegelCacheHeaders&) const = default;

    static constexpr std::int64_t TicksPerSeconde = 10'000'000;
    static constexpr std::int64_t ZevenDagenTicks = 7LL * 24 * 3600 * TicksPerSeconde;

    // From the raw header values (absent when the answer has no such header).
    static TegelCacheHeaders UitKoppen(std::optional<std::string_view> cacheControl,
                                       std::optional<std::string_view> expires);

    // How long the tile may be kept, in ticks from `nuTicks`: the max-age when there is
    // one (it overrides Expires), else the time left until Expires, else 7 days. Zero
    // means the tile must not be kept (max-age=0, an Expires not in the future, no-store).
    std::int64_t Bewaartermijn(std::int64_t nuTicks) const;

    // An IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT") as ticks, or nothing.
    static std::optional<std::int64_t> LeesHttpDatum(std::string_view tekst);
};

} // namespace vdv
