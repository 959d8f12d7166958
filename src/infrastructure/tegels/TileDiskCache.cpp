/*
 * Keeps map tiles on disk, with the expiry moment stored in the last eight bytes of each file.
 * Schrijf turns the server's term into an absolute moment and appends it; ProbeerLezen and the
 * periodic tidying compare that moment with the same clock. A successful read also resets the
 * file's write time, which is how the tidying knows which tiles were used longest ago. An empty
 * map_ is the off switch that reading, writing, deleting and tidying test first.
 */
#include "infrastructure/tegels/TileDiskCache.h"

#include "core/bestanden/PriveOpslag.h"
#include "core/interfaces/IPlatformService.h"
#include "platform/log/SternwaldLog.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// The tick count from 0001-01-01 to 1970-01-01, added to or taken from system clock times to
// convert between the two scales.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
constexpr std::int64_t UurTicks = 3600LL * TegelCacheHeaders::TicksPerSeconde;
// A tile file larger than this is not a tile (tiles are a few tens of kilobytes).
constexpr std::uintmax_t MaxBestandGrootte = 4U * 1024U * 1024U;

// Gives eight characters, a dot and three more, such as "k3f9a0zq.x7b". IsTijdelijkeNaam must
// accept this form, or files left behind would never be cleaned up.
std::string WillekeurigeNaam()
{
    static constexpr char tekens[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Each thread has its own generator, so concurrent writers need no lock here.
    thread_local std::mt19937_64 rng{std::random_device{}()};
    std::uniform_int_distribution<int> kies(0, 35);
    std::string naam;
    for (int i = 0; i < 12; ++i) naam.push_back(i == 8 ? '.' : tekens[kies(rng)]);
    return naam;
}

// A file's last-write time as ticks of the same clock as the expiry.
std::int64_t SchrijfTicks(const fs::path& pad, std::error_code& fout)
{
    // On failure the result is 0, which looks like a very old file, so callers must test fout
    // before using it.
    const auto t = fs::last_write_time(pad, fout);
    if (fout) return 0;
    const auto sys = fs::file_time_type::clock::to_sys(t);
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sys.time_since_epoch()).count() / 100;
}

void ZetSchrijfTicks(const fs::path& pad, std::int64_t ticks)
{
    // The inverse of SchrijfTicks: one tick is 100 nanoseconds.
    const std::chrono::system_clock::time_point sys{std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::nanoseconds{(ticks - UnixEpochTicks) * 100})};
    // A failure is ignored: the write time only ranks tiles by use, and the tile itself can still
    // be served.
    std::error_code fout;
    fs::last_write_time(pad, fs::file_time_type::clock::from_sys(sys), fout);
}

void TryDelete(const fs::path& pad)
{
    std::error_code fout;
    fs::remove(pad, fout);
}

} // namespace

std::int64_t TileDiskCache::SysteemTicks()
{
    const auto nu = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(nu).count() / 100;
}

TileDiskCache::TileDiskCache(std::string map, Klok klok) : map_(std::move(map)), klok_(std::move(klok))
{
    if (!klok_) klok_ = &SysteemTicks;
    if (map_.empty()) return;
    try {
        PriveOpslag::MaakMap(map_);
    } catch (const std::exception& e) {
        SternwaldLog::Warn(std::string("[TileFetcher] Schijfcache-map kon niet worden aangemaakt: ") + e.what());
        // The other methods see the empty folder and do nothing, so a failure here costs the cache
        // but not the program.
        map_.clear();
        return;
    }
    VerwijderTijdelijkeBestanden();
}

// Eats the name from the front, piece by piece. "12_2100_1345.tile.tmp.k3f9a0zq.x7b" loses "12_",
// "2100_" and "1345.", then "tile.tmp.", then the eight characters, the dot and the last three,
// and must end up empty.
bool TileDiskCache::IsTijdelijkeNaam(std::string_view naam)
{
    const auto cijfers = [&](char scheiding) {
        std::size_t n = 0;
        while (n < naam.size() && naam[n] >= '0' && naam[n] <= '9') ++n;
        // At least one digit is required, and the separator must follow the digits directly.
        if (n == 0 || n >= naam.size() || naam[n] != scheiding) return false;
        naam.remove_prefix(n + 1);
        return true;
    };
    const auto tekens = [&](std::size_t aantal) {
        if (naam.size() < aantal) return false;
        for (std::size_t i = 0; i < aantal; ++i) {
            const char c = naam[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
        }
        naam.remove_prefix(aantal);
        return true;
    };
    constexpr std::string_view midden = "tile.tmp.";
    if (!cijfers('_') || !cijfers('_') || !cijfers('.')) return false;
    if (!naam.starts_with(midden)) return false;
    naam.remove_prefix(midden.size());
    if (!tekens(8) || naam.empty() || naam.front() != '.') return false;
    naam.remove_prefix(1);
    return tekens(3) && naam.empty();
}

void TileDiskCache::VerwijderTijdelijkeBestanden()
{
    std::error_code fout;
    // The error_code forms end the loop at the first folder error instead of throwing out of the
    // constructor.
    for (fs::directory_iterator it(map_, fout), einde; !fout && it != einde; it.increment(fout)) {
        std::error_code soort;
        // Only the cache's own files: no folders, no links (to somewhere else).
        if (!it->is_regular_file(soort) || it->is_symlink(soort)) continue;
        if (IsTijdelijkeNaam(it->path().filename().string())) TryDelete(it->path());
    }
}

std::string TileDiskCache::BepaalStandaardMap(IPlatformService* platform)
{
    if (platform != nullptr) {
        try {
            const auto pad = platform->GetUserDataPath();
            // An empty path or an exception falls through to the environment variables below.
            if (!pad.empty()) return (fs::path(pad) / "tilecache").string();
        } catch (const std::exception& e) {
            SternwaldLog::Warn(std::string("[TileFetcher] IPlatformService niet bereikbaar voor schijfcache-pad: ") +
                               e.what());
        }
    }
    fs::path basis;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        basis = xdg;
    } else if (const char* thuis = std::getenv("HOME"); thuis != nullptr && *thuis != '\0') {
        basis = fs::path(thuis) / ".local" / "share";
    } else {
        // With neither variable set the result is empty, which switches the cache off when passed
        // to the constructor.
        return {};
    }
    return (basis / "Sternwald" / "tilecache").string();
}

std::string TileDiskCache::Bestandspad(int z, int x, int y) const
{
    return (fs::path(map_) / (std::to_string(z) + "_" + std::to_string(x) + "_" + std::to_string(y) + ".tile"))
        .string();
}

std::optional<std::vector<std::uint8_t>> TileDiskCache::ProbeerLezen(int z, int x, int y)
{
    if (map_.empty()) return std::nullopt;
    try {
        const fs::path pad = Bestandspad(z, x, y);
        std::error_code fout;
        const auto grootte = fs::file_size(pad, fout);
        // A tile that was never stored ends here, as an ordinary miss without a log line.
        if (fout) return std::nullopt;
        // Tested before the buffer is allocated, so an oversized file cannot claim that much
        // memory.
        if (grootte > MaxBestandGrootte) {
            TryDelete(pad);
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(grootte));
        {
            // The inner block closes the stream before the file is touched or deleted below.
            std::ifstream in(pad, std::ios::binary);
            if (!in) return std::nullopt;
            in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
        }
        const auto nu = klok_();
        if (bytes.size() >= 8) {
            std::int64_t verval = 0;
            // The lowest byte is stored first, so the loop runs from the last byte back. Trailing
            // bytes 10 27 00 00 00 00 00 00 (hexadecimal) give 0x2710, or 10,000.
            for (int i = 7; i >= 0; --i) verval = (verval << 8) | bytes[bytes.size() - 8 + static_cast<std::size_t>(i)];
            if (nu < verval) {
                // Marks the tile as just used, which moves it to the back of the queue for
                // removal.
                ZetSchrijfTicks(pad, nu);
                bytes.resize(bytes.size() - 8);
                return bytes;
            }
        }
        // Reached by a file too short to hold an expiry and by one whose moment has come; a tile
        // expiring exactly now is already expired.
        TryDelete(pad);
        return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

void TileDiskCache::Schrijf(int z, int x, int y, const std::vector<std::uint8_t>& png, const TegelCacheHeaders& headers)
{
    if (map_.empty() || headers.GeenOpslaan) return;
    const auto nu = klok_();
    const auto termijn = headers.Bewaartermijn(nu);
    // A tile the server says is stale already (max-age=0, an Expires in the past) is
    // shown but not kept.
    if (termijn <= 0) return;
    try {
        const auto doel = Bestandspad(z, x, y);
        // The temporary file stands in the same folder as its target, so the rename stays within
        // one file system. The random part keeps two threads writing the same tile out of each
        // other's file.
        const auto tijdelijk = doel + ".tmp." + WillekeurigeNaam();
        const std::int64_t verval = nu + termijn;
        std::vector<std::uint8_t> buffer(png);
        for (int i = 0; i < 8; ++i)
            buffer.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(verval) >> (8 * i)) & 0xFF));
        {
            PriveOpslag::MaakBestand(tijdelijk);
            std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
            uit.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
            // Pushes the buffered bytes out before the state is tested; a full disk might
            // otherwise show only at the close, after the check.
            uit.flush();
            if (!uit) {
                uit.close();
                TryDelete(tijdelijk);
                throw std::runtime_error("schrijven naar " + tijdelijk + " mislukt");
            }
        }
        std::error_code fout;
        // The stream is closed by now, so the target name only ever receives a completely written
        // file.
        fs::rename(tijdelijk, doel, fout);
        if (fout) {
            TryDelete(tijdelijk);
            throw std::system_error(fout);
        }
    } catch (const std::exception& e) {
        SternwaldLog::Warn("[TileFetcher] Tegel op zoomniveau " + std::to_string(z) +
                           " kon niet naar schijf geschreven worden: " + e.what());
        return;
    }
    // fetch_add returns the old value: the 50th successful write gets 49, plus 1 makes 50, and the
    // tidying starts. Failed or skipped writes return earlier and do not count.
    if (schrijfteller_.fetch_add(1) + 1 >= OnderhoudElke) {
        schrijfteller_.store(0);
        RuimVerlopenEnOverschotOp();
    }
}

void TileDiskCache::Verwijder(int z, int x, int y)
{
    if (!map_.empty()) TryDelete(Bestandspad(z, x, y));
}

std::optional<std::int64_t> TileDiskCache::LeesVervalTicks(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto lengte = static_cast<std::int64_t>(in.tellg());
    // Also catches a failed tellg, which gives -1.
    if (lengte < 8) return std::nullopt;
    // Only the last eight bytes are read, so tidying a full folder does not load the images.
    in.seekg(lengte - 8);
    unsigned char b[8] = {};
    in.read(reinterpret_cast<char*>(b), 8);
    if (in.gcount() != 8) return std::nullopt;
    std::int64_t verval = 0;
    for (int i = 7; i >= 0; --i) verval = (verval << 8) | b[i];
    return verval;
}

void TileDiskCache::RuimVerlopenEnOverschotOp()
{
    if (map_.empty()) return;
    try {
        const auto nu = klok_();
        struct Vers {
            fs::path Pad;
            std::int64_t Geschreven;
        };
        std::vector<Vers> vers;
        std::vector<fs::path> tijdelijk;
        for (const auto& item : fs::directory_iterator(map_)) {
            std::error_code fout;
            if (!item.is_regular_file(fout)) continue;
            const auto naam = item.path().filename().string();
            if (naam.ends_with(".tile")) {
                const auto verval = LeesVervalTicks(item.path().string());
                if (verval && nu < *verval) {
                    const auto geschreven = SchrijfTicks(item.path(), fout);
                    // A file whose write time cannot be read, for instance because it has just
                    // vanished, is left out of the ranking.
                    if (!fout) vers.push_back({item.path(), geschreven});
                } else {
                    TryDelete(item.path());
                }
            } else if (IsTijdelijkeNaam(naam)) {
                tijdelijk.push_back(item.path());
            }
        }
        if (vers.size() > static_cast<std::size_t>(MaxBestanden)) {
            // Sorts the longest unused first, so the surplus is at the front: with 5,003 unexpired
            // tiles the first three go.
            std::stable_sort(vers.begin(), vers.end(),
                             [](const Vers& a, const Vers& b) { return a.Geschreven < b.Geschreven; });
            const auto teVeel = vers.size() - static_cast<std::size_t>(MaxBestanden);
            for (std::size_t i = 0; i < teVeel; ++i) TryDelete(vers[i].Pad);
        }
        for (const auto& pad : tijdelijk) {
            std::error_code fout;
            const auto geschreven = SchrijfTicks(pad, fout);
            // A younger temporary file may belong to a write still under way in another thread, so
            // it stays.
            if (!fout && nu - geschreven > UurTicks) TryDelete(pad);
        }
    } catch (const std::exception& e) {
        SternwaldLog::Warn(std::string("[TileFetcher] Onderhoud van de schijfcache mislukte: ") + e.what());
    }
}

} // namespace vdv
