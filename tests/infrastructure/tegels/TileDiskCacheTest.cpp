// The tile folder: file format (PNG bytes, then the expiry as 8 little-endian bytes of
// ticks), lifetimes from the server's headers, and the upkeep of every 50th write.
#include "infrastructure/tegels/TileDiskCache.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace vdv {
namespace {

namespace fs = std::filesystem;
constexpr std::int64_t Tps = TegelCacheHeaders::TicksPerSeconde;

// Gives each test a folder of its own and a clock that stands still until the test moves it.
class TileDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps runs apart and the test's name keeps tests apart, so no test
        // finds another's tiles.
        map_ = fs::temp_directory_path() / ("tegels-" + std::to_string(std::random_device{}()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(map_); }
    fs::path map_;
    std::int64_t nu_ = 638'000'000'000'000'000LL;
    // The lambda reads nu_ at every call, so raising nu_ also moves the time for a cache that was
    // built earlier. It holds this, so the cache must not outlive the fixture.
    TileDiskCache::Klok Klok()
    {
        return [this] { return nu_; };
    }
};

const std::vector<std::uint8_t> Png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};

TEST_F(TileDiskCacheTest, EenTegelLeeftZolangDeServerZegt)
{
    TileDiskCache cache(map_.string(), Klok());
    cache.Schrijf(5, 16, 10, Png, TegelCacheHeaders::UitKoppen("max-age=3600", std::nullopt));
    EXPECT_TRUE(fs::exists(map_ / "5_16_10.tile"));
    EXPECT_EQ(fs::file_size(map_ / "5_16_10.tile"), Png.size() + 8);
    // The last 8 bytes: now + 3600 s, little-endian.
    EXPECT_EQ(TileDiskCache::LeesVervalTicks((map_ / "5_16_10.tile").string()), nu_ + 3600 * Tps);
    nu_ += 3599 * Tps;
    // At 3599 s the tile has one second left. Two seconds later, at 3601 s, it has expired, and
    // the read that finds this also deletes the file.
    EXPECT_EQ(cache.ProbeerLezen(5, 16, 10), Png);
    nu_ += 2 * Tps;
    EXPECT_EQ(cache.ProbeerLezen(5, 16, 10), std::nullopt);
    EXPECT_FALSE(fs::exists(map_ / "5_16_10.tile"));

    // Without lifetime headers a tile is kept for seven days; it is read here one second before
    // that time is up.
    cache.Schrijf(1, 0, 0, Png, {});
    nu_ += TegelCacheHeaders::ZevenDagenTicks - Tps;
    EXPECT_EQ(cache.ProbeerLezen(1, 0, 0), Png);
}

TEST_F(TileDiskCacheTest, EenVerouderdAntwoordWordtNietBewaard)
{
    TileDiskCache cache(map_.string(), Klok());
    cache.Schrijf(3, 1, 1, Png, TegelCacheHeaders::UitKoppen("max-age=0", std::nullopt));
    cache.Schrijf(3, 1, 2, Png, TegelCacheHeaders::UitKoppen(std::nullopt, "Sat, 05 Nov 1994 08:49:37 GMT"));
    cache.Schrijf(3, 1, 3, Png, TegelCacheHeaders::UitKoppen("no-store", std::nullopt));
    // is_empty throws on a path that does not exist, so this also needs the folder to have been
    // made although no tile was stored.
    EXPECT_TRUE(fs::is_empty(map_));
}

TEST_F(TileDiskCacheTest, KorteBestandenEnUitgeschakeldeCache)
{
    TileDiskCache cache(map_.string(), Klok());
    // Puts bytes in the folder without going through Schrijf. The folder is there because
    // constructing the cache makes it.
    const auto schrijfRuw = [&](const std::string& naam, std::vector<std::uint8_t> bytes) {
        std::ofstream(map_ / naam, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    std::vector<std::uint8_t> acht(8);
    const auto verval = nu_ + Tps;
    // Lowest byte first: byte i holds bits 8i to 8i + 7, so a value of 0x0102 would start with 02,
    // 01.
    for (int i = 0; i < 8; ++i) acht[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(verval >> (8 * i));
    schrijfRuw("2_1_1.tile", acht);
    schrijfRuw("2_1_2.tile", std::vector<std::uint8_t>(7, 1));
    // Eight bytes are a valid expiry with 8 - 8 = 0 image bytes before it: a hit with an empty
    // image, not a miss. Seven bytes cannot hold an expiry, so that file is a miss and is deleted.
    EXPECT_EQ(cache.ProbeerLezen(2, 1, 1), std::vector<std::uint8_t>{});
    EXPECT_EQ(cache.ProbeerLezen(2, 1, 2), std::nullopt);
    EXPECT_FALSE(fs::exists(map_ / "2_1_2.tile"));

    TileDiskCache uit("", Klok());
    uit.Schrijf(1, 1, 1, Png, {});
    EXPECT_EQ(uit.ProbeerLezen(1, 1, 1), std::nullopt);
}

// The clean-up runs in the constructor, so every file has to be in place before the cache is
// built.
TEST_F(TileDiskCacheTest, StartingRemovesOnlyItsOwnLeftoverTemporaryFiles)
{
    fs::create_directories(map_ / "sub");
    // Lies beside the cache folder and is the target of the link made below. TearDown does not
    // reach it, which is why the test removes it itself.
    const fs::path buiten = map_.parent_path() / (map_.filename().string() + "-buiten.tile.tmp.abcdefgh.ijk");
    std::ofstream(buiten) << "x";
    struct Geval {
        std::string Naam;
        bool Weg;
    };
    // A name goes only if it is three numbers, .tile.tmp., eight letters or digits, a dot and
    // three more, with nothing after it. abcdefg is one short, 5_16 lacks a number, and the file
    // in sub is not looked at.
    const std::vector<Geval> gevallen{
        {"5_16_10.tile.tmp.abcdefgh.ijk", true},      {"0_0_0.tile.tmp.a1B2c3D4.x9z", true},
        {"12_2047_1365.tile.tmp.zzzzzzzz.000", true}, {"5_16_10.tile", false},
        {"5_16_10.tile.tmp.abcdefgh.ijk.bak", false}, {"5_16_10.tile.tmp.abcdefg.ijk", false},
        {"5_16_10.tile.tmp.abcdefgh", false},         {"notities.tile.tmp.abcdefgh.ijk", false},
        {"5_16.tile.tmp.abcdefgh.ijk", false},        {"5_16_10.png.tmp.abcdefgh.ijk", false},
        {"sub/5_16_10.tile.tmp.abcdefgh.ijk", false},
    };
    for (const auto& g : gevallen) std::ofstream(map_ / g.Naam) << "x";
    // A folder and a link with a temporary file's name are not the cache's files.
    fs::create_directory(map_ / "1_1_1.tile.tmp.abcdefgh.ijk");
    fs::create_symlink(buiten, map_ / "2_2_2.tile.tmp.abcdefgh.ijk");

    TileDiskCache cache(map_.string(), Klok());
    for (const auto& g : gevallen) EXPECT_EQ(fs::exists(map_ / g.Naam), !g.Weg) << g.Naam;
    EXPECT_TRUE(fs::is_directory(map_ / "1_1_1.tile.tmp.abcdefgh.ijk"));
    // is_symlink looks at the link itself, where exists would follow it to its target. Both the
    // link and the file it points to must survive.
    EXPECT_TRUE(fs::is_symlink(map_ / "2_2_2.tile.tmp.abcdefgh.ijk"));
    EXPECT_TRUE(fs::exists(buiten));
    fs::remove(buiten);

    struct Naam {
        const char* Tekst;
        bool Tijdelijk;
    };
    // The same rule without a disk: a minus sign is no digit, the first number may not be left
    // out, and the last dot cannot be an underscore.
    for (const auto& [tekst, tijdelijk] :
         {Naam{"5_16_10.tile.tmp.abcdefgh.ijk", true}, Naam{"-1_2_3.tile.tmp.abcdefgh.ijk", false},
          Naam{"5_16_10.tile.tmp.abcdefgh.ij", false}, Naam{"_16_10.tile.tmp.abcdefgh.ijk", false},
          Naam{"5_16_10.tile.tmp.abcdefgh_ijk", false}, Naam{"5_16_10.tile.tmp.abc-efgh.ijk", false}})
        EXPECT_EQ(TileDiskCache::IsTijdelijkeNaam(tekst), tijdelijk) << tekst;
}

TEST_F(TileDiskCacheTest, OnderhoudNaVijftigSchrijfbeurten)
{
    // Uses the default clock, since the expiry below comes from SysteemTicks and the write times
    // from the real file clock.
    TileDiskCache cache(map_.string());
    const auto nu = std::chrono::file_clock::now();
    // 5,003 fresh files with increasing write times, one expired file, two temporary files.
    std::vector<std::uint8_t> vers(Png);
    const auto verval = TileDiskCache::SysteemTicks() + 3600 * Tps;
    for (int i = 0; i < 8; ++i) vers.push_back(static_cast<std::uint8_t>(verval >> (8 * i)));
    for (int i = 0; i < 5003; ++i) {
        const auto pad = map_ / ("9_" + std::to_string(i) + "_0.tile");
        std::ofstream(pad, std::ios::binary)
            .write(reinterpret_cast<const char*>(vers.data()), static_cast<std::streamsize>(vers.size()));
        // File i was written i seconds after the point two hours ago, so 0 is the oldest. The
        // last, 5002, is still 7200 - 5002 = 2198 s in the past and so older than the tile written
        // below.
        fs::last_write_time(pad, nu - std::chrono::hours(2) + std::chrono::seconds(i));
    }
    std::vector<std::uint8_t> oud(Png);
    // An expiry of 0 ticks is long past, so upkeep must remove this file for its age and not for
    // the number of files.
    for (int i = 0; i < 8; ++i) oud.push_back(0);
    std::ofstream(map_ / "9_9_9.tile", std::ios::binary)
        .write(reinterpret_cast<const char*>(oud.data()), static_cast<std::streamsize>(oud.size()));
    // One minute on either side of the hour after which a leftover temporary file is removed.
    for (const auto& [naam, minuten] :
         {std::pair{"1_1_1.tile.tmp.abcdefgh.ijk", 59}, {"1_1_2.tile.tmp.abcdefgh.ijk", 61}}) {
        std::ofstream(map_ / naam) << "x";
        fs::last_write_time(map_ / naam, nu - std::chrono::minutes(minuten));
    }
    // 49 writes (of one tile) do no upkeep; the 50th does.
    const auto h = TegelCacheHeaders::UitKoppen("max-age=3600", std::nullopt);
    for (int i = 0; i < 49; ++i) cache.Schrijf(0, 0, 0, Png, h);
    EXPECT_TRUE(fs::exists(map_ / "9_9_9.tile"));
    cache.Schrijf(0, 0, 0, Png, h);
    EXPECT_FALSE(fs::exists(map_ / "9_9_9.tile"));
    // 5,004 fresh files (with 0_0_0, written last): the 4 least recently written go.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(fs::exists(map_ / ("9_" + std::to_string(i) + "_0.tile"))) << i;
    // 5004 - 5000 = 4, so files 0 to 3 go and 4 is the oldest one kept. The expired tile does not
    // count towards the limit; if it did, this file would go too.
    EXPECT_TRUE(fs::exists(map_ / "9_4_0.tile"));
    EXPECT_TRUE(fs::exists(map_ / "0_0_0.tile"));
    EXPECT_TRUE(fs::exists(map_ / "1_1_1.tile.tmp.abcdefgh.ijk"));
    EXPECT_FALSE(fs::exists(map_ / "1_1_2.tile.tmp.abcdefgh.ijk"));
}

} // namespace
} // namespace vdv
