#pragma once

#include "core/wereldkaart/TegelCacheHeaders.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class IPlatformService;

// The process's folder of map tiles: one file per tile, named "<z>_<x>_<y>.tile", holding
// the PNG bytes as received followed by the expiry moment (signed 64-bit little-endian,
// 100-nanosecond ticks since 0001-01-01 UTC). A tile is written atomically (a temporary
// file moved over the final name) and only for as long as the server allows. Every 50th
// write removes expired files, the least recently used beyond 5,000 and temporary files
// older than an hour; the start of a cache removes every temporary file its folder holds
// (the writes of an earlier run that was killed). Safe for concurrent use; failures are
// logged ("[TileFetcher]") and never thrown.
class TileDiskCache {
public:
    using Klok = std::function<std::int64_t()>;

    static constexpr int MaxBestanden = 5000;
    static constexpr int OnderhoudElke = 50;

    // An empty folder switches the disk cache off. `klok` gives the current UTC time in
    // ticks (the system clock when not given). Removes the temporary files left in the
    // folder (one program has the folder at a time).
    explicit TileDiskCache(std::string map, Klok klok = {});

    // The user data folder's "tilecache", or "Sternwald/tilecache" in the per-user data
    // folder when there is no platform service or it cannot say.
    static std::string BepaalStandaardMap(IPlatformService* platform);

    const std::string& Map() const { return map_; }
    std::optional<std::vector<std::uint8_t>> ProbeerLezen(int z, int x, int y);
    void Schrijf(int z, int x, int y, const std::vector<std::uint8_t>& png, const TegelCacheHeaders& headers);
    void Verwijder(int z, int x, int y);
    void RuimVerlopenEnOverschotOp();
    std::string Bestandspad(int z, int x, int y) const;

    static std::optional<std::int64_t> LeesVervalTicks(const std::string& pad);
    // Whether a file name is one of this cache's temporary files:
    // "<z>_<x>_<y>.tile.tmp.<8 letters or digits>.<3 letters or digits>".
    static bool IsTijdelijkeNaam(std::string_view naam);
    static std::int64_t SysteemTicks();

private:
    void VerwijderTijdelijkeBestanden();

    std::string map_;
    Klok klok_;
    std::atomic<int> schrijfteller_{0};
};

} // namespace vdv
