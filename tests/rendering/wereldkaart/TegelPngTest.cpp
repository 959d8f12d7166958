// What counts as a tile: the PNG signature (89 50 4E 47 0D 0A 1A 0A), the media type
// image/png and the size limits.
#include "rendering/wereldkaart/TegelPng.h"

#include "rendering/wereldkaart/TileCache.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Encodes a solid blue image of w by h in memory with Qt's own PNG writer, so the tests start from
// real PNG bytes and can then damage them.
std::vector<std::uint8_t> Png(int w, int h)
{
    QImage beeld(w, h, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

std::vector<std::uint8_t> Tekst(std::string_view s)
{
    return {s.begin(), s.end()};
}

TEST(TegelPngTest, AlleenEenPngWordtAanvaard)
{
    const auto png = Png(256, 256);
    const auto html = Tekst("<html><body>Log in to the hotel wifi</body></html>");
    struct Geval {
        std::optional<std::string_view> Soort;
        const std::vector<std::uint8_t>* Bytes;
        bool Afkeuren;
    };
    // One byte short of the eight-byte signature: the right media type alone is not enough.
    const std::vector<std::uint8_t> zeven(png.begin(), png.begin() + 7);
    // The type is compared without regard to case, and a missing type leaves the decision to the
    // bytes. A stated type other than image/png refuses even a real PNG.
    const std::vector<Geval> gevallen{
        {"image/png", &png, false},  {"IMAGE/PNG", &png, false},  {std::nullopt, &png, false},
        {"text/html", &html, true},  {std::nullopt, &html, true}, {"text/html", &png, true},
        {"image/png", &zeven, true}, {"image/jpeg", &png, true},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TegelPng::MoetTegelAfkeuren(g.Soort, *g.Bytes), g.Afkeuren) << g.Soort.value_or("-");
    // The same bytes accepted above, padded with zeros to one past the limit, so only the length
    // can cause the refusal.
    std::vector<std::uint8_t> groot(png);
    groot.resize(TegelPng::MaxBytes + 1);
    EXPECT_TRUE(TegelPng::MoetTegelAfkeuren("image/png", groot));
}

TEST(TegelPngTest, DecoderenBinnenDeGrenzen)
{
    const auto beeld = TegelPng::Decodeer(Png(256, 256));
    ASSERT_TRUE(beeld);
    EXPECT_EQ(beeld->width(), 256);
    // The limit holds per side: 1025 × 8 is 8200 pixels, far fewer than the 65536 accepted above.
    EXPECT_FALSE(TegelPng::Decodeer(Png(1025, 8)));
    // A header that claims 100000 × 100000 pixels (IHDR width at bytes 16..19) is refused
    // before anything is decoded.
    auto bom = Png(8, 8);
    // Big-endian 00 01 86 A0 is 65536 + 34304 + 160 = 100000; bytes 20..23 give the height the
    // same value.
    bom[16] = 0x00;
    bom[17] = 0x01;
    bom[18] = 0x86;
    bom[19] = 0xA0;
    bom[20] = 0x00;
    bom[21] = 0x01;
    bom[22] = 0x86;
    bom[23] = 0xA0;
    EXPECT_FALSE(TegelPng::Decodeer(bom));
    // The signature followed by garbage.
    auto stuk = Png(8, 8);
    // Forty bytes keep the signature (8) and the IHDR chunk (25), so the header still reads 8 × 8
    // and the image data is missing.
    stuk.resize(40);
    EXPECT_FALSE(TegelPng::Decodeer(stuk));
    EXPECT_FALSE(TegelPng::Decodeer(Tekst("<html>")));
}

TEST(TileCacheTest, HoogstensVierhonderdEnNaDisposeNiets)
{
    TileCache cache;
    // Markers count towards the limit just as images do.
    for (int i = 0; i < 400; ++i) cache.Markeer(10, i, 0);
    QImage beeld(1, 1, QImage::Format_RGB32);
    cache.Sla(10, 400, 0, beeld); // the 401st entry
    EXPECT_EQ(cache.Aantal(), 400U);
    EXPECT_FALSE(cache.IsAangevraagd(10, 0, 0)); // the oldest went
    EXPECT_TRUE(cache.IsAangevraagd(10, 1, 0));
    // Probeer finds only stored images, whereas IsAangevraagd is also true for a bare marker.
    EXPECT_TRUE(cache.Probeer(10, 400, 0));
    EXPECT_FALSE(cache.Probeer(10, 1, 0)); // a marker only
    cache.VerwijderMarkering(10, 1, 0);
    EXPECT_FALSE(cache.IsAangevraagd(10, 1, 0));

    cache.Dispose();
    EXPECT_EQ(cache.Aantal(), 0U);
    // Once disposed, the cache reports even a tile never marked as requested, and later writes are
    // dropped.
    EXPECT_TRUE(cache.IsAangevraagd(3, 3, 3));
    cache.Sla(3, 3, 3, beeld);
    cache.Markeer(4, 4, 4);
    EXPECT_EQ(cache.Aantal(), 0U);
}

} // namespace
} // namespace vdv
