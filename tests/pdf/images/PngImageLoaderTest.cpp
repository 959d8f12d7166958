#include "pdf/images/PngImageLoader.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <zlib.h>

namespace vdv::pdf {
namespace {

using namespace test;

// ---- PNG files written here, chunk by chunk ------------------------------------------------

void Be32(PdfBytes& b, std::uint32_t v)
{
    for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

struct Chunk {
    std::string Type;
    PdfBytes Data;
};

PdfBytes PngFile(const std::vector<Chunk>& chunks)
{
    PdfBytes png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    for (const auto& chunk : chunks) {
        Be32(png, static_cast<std::uint32_t>(chunk.Data.size()));
        PdfBytes typed(chunk.Type.begin(), chunk.Type.end());
        typed.insert(typed.end(), chunk.Data.begin(), chunk.Data.end());
        png.insert(png.end(), typed.begin(), typed.end());
        Be32(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    }
    return png;
}

Chunk Ihdr(std::uint32_t width, std::uint32_t height, int depth, int colourType, int interlace = 0)
{
    PdfBytes d;
    Be32(d, width);
    Be32(d, height);
    for (const int v : {depth, colourType, 0, 0, interlace}) d.push_back(static_cast<std::uint8_t>(v));
    return {"IHDR", d};
}

Chunk Idat(const PdfBytes& filteredRows)
{
    uLongf size = compressBound(static_cast<uLong>(filteredRows.size()));
    PdfBytes out(size);
    compress(out.data(), &size, filteredRows.data(), static_cast<uLong>(filteredRows.size()));
    out.resize(size);
    return {"IDAT", out};
}

const Chunk kIend{"IEND", {}};

PdfImageXObjectPtr Load(const PdfBytes& png, ImageBitDepth depth = ImageBitDepth::Source)
{
    return PngImageLoader::Load(png, ImageLoadOptions{depth, ImageDecodeMode::Default});
}

std::string LoadFailure(const PdfBytes& png)
{
    try {
        Load(png);
    } catch (const InvalidDataError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("other error: ") + e.what();
    }
    return "no error";
}

std::string Written(const PdfObjectPtr& object)
{
    return object ? test::Written(*object) : "<none>";
}

TEST(PngImageLoaderTest, MalformedFilesAreRefusedWithTheirReason)
{
    const PdfBytes signature = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    PdfBytes truncated = PngFile({Ihdr(1, 1, 8, 0), Idat({0, 7}), kIend});
    truncated.resize(8 + 12 + 13 + 10); // into the IDAT chunk
    PdfBytes hugeChunk = signature;
    Be32(hugeChunk, 0x80000000u);
    hugeChunk.resize(hugeChunk.size() + 20, 0);
    struct Case {
        PdfBytes png;
        std::string message;
    };
    const Case cases[] = {
        {PdfBytes(signature.begin(), signature.begin() + 7), "Not a PNG file."},
        {PdfBytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x00, 0, 0, 0, 0}, "Not a PNG file."},
        {truncated, "PNG file is truncated: chunk extends beyond end of file."},
        {hugeChunk, "PNG chunk length 2147483648 exceeds int.MaxValue."},
        {PngFile({{"IHDR", PdfBytes(12, 0)}, kIend}), "PNG IHDR chunk length must be 13; found 12."},
        {PngFile({Idat({0, 7}), kIend}), "PNG dimensions 0\u00D70 are invalid."},
        {PngFile({Ihdr(0x80000000u, 1, 8, 0), kIend}), "PNG dimensions -2147483648\u00D71 are invalid."},
        {PngFile({Ihdr(10000, 10001, 8, 0), kIend}),
         "PNG dimensions 10000\u00D710001 exceed the 100M pixel safety limit."},
        // 2^16 × 2^16 is 0 in 32-bit arithmetic.
        {PngFile({Ihdr(65536, 65536, 8, 0), kIend}),
         "PNG dimensions 65536\u00D765536 exceed the 100M pixel safety limit."},
        {PngFile({Ihdr(1, 1, 3, 0), kIend}), "PNG has invalid bit depth 3."},
        {PngFile({Ihdr(1, 1, 8, 5), kIend}), "PNG has invalid colour type 5."},
        {PngFile({Ihdr(1, 1, 8, 0, 2), kIend}), "PNG has invalid interlace method 2."},
        {PngFile({Ihdr(1, 1, 4, 2), kIend}), "PNG colour type 2 requires bit depth 8 or 16; found 4."},
        {PngFile({Ihdr(1, 1, 16, 3), kIend}), "PNG colour type 3 (Indexed) does not support bit depth 16."},
        {PngFile({Ihdr(1, 1, 8, 0), Idat({0}), kIend}),
         "PNG image data is truncated: fewer bytes than the declared dimensions require."},
        {PngFile({Ihdr(1, 1, 8, 0), {"IDAT", {0x78, 0x9C, 0xFF, 0xFF, 0xFF}}, kIend}),
         "PNG image data could not be inflated: invalid block type."},
        {PngFile({Ihdr(1, 1, 8, 3), Idat({0, 0}), kIend}), "PNG indexed image (colour type 3) has no PLTE chunk."},
        {PngFile({Ihdr(1, 1, 8, 3), {"PLTE", {1, 2, 3, 4, 5}}, Idat({0, 0}), kIend}),
         "PNG PLTE chunk length 5 is not a multiple of 3 or is empty."},
        {PngFile({Ihdr(1, 1, 8, 3), {"PLTE", {}}, Idat({0, 0}), kIend}),
         "PNG PLTE chunk length 0 is not a multiple of 3 or is empty."},
        {PngFile({Ihdr(1, 1, 8, 3), {"PLTE", PdfBytes(18, 9)}, Idat({0, 6}), kIend}),
         "PNG palette index 6 out of range for 6-entry PLTE."},
        // Row 3 (the fourth) of a 1×5 grey image carries filter type 5.
        {PngFile({Ihdr(1, 5, 8, 0), Idat({0, 1, 0, 2, 0, 3, 5, 4, 0, 5}), kIend}),
         "PNG row 3: unsupported filter type 5."},
        // An interlaced 3 × 3 indexed image with indices 9 at (2, 0) and 7 at (1, 0): the
        // passes bring (2, 0) first (pass 4), but the first bad pixel in raster order is
        // reported. Passes 1, 4, 5, 6, 7 hold (0,0) | (2,0) | (0,2) (2,2) | (1,0), (1,2) |
        // (0,1) (1,1) (2,1), each row behind its filter byte 0.
        {PngFile(
             {Ihdr(3, 3, 8, 3, 1), {"PLTE", {1, 2, 3}}, Idat({0, 0, 0, 9, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0}), kIend}),
         "PNG palette index 7 out of range for 1-entry PLTE."},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadFailure(c.png), c.message);
}

TEST(PngImageLoaderTest, TheSizeLimitsHoldAgainstCraftedFiles)
{
    EXPECT_NO_THROW(PngImageLoader::CheckDimensions("PNG", 10000, 10000)); // exactly 100M pixels
    // A decompression bomb: 1 × 1 pixel declared (2 bytes of image data), 64 MB of zeros
    // compressed into some 64 KB. Inflation stops at the limit.
    const PdfBytes bomb = PngFile({Ihdr(1, 1, 8, 0), Idat(PdfBytes(64 << 20, 0)), kIend});
    EXPECT_LT(bomb.size(), 100'000u);
    EXPECT_EQ(LoadFailure(bomb), "PNG image data decompresses to more bytes than its declared dimensions allow.");
    // Up to 16 bytes more than the rows need are ignored.
    EXPECT_EQ(LoadFailure(PngFile({Ihdr(1, 1, 8, 0), Idat(PdfBytes(2 + 16, 0)), kIend})), "no error");
    EXPECT_NE(LoadFailure(PngFile({Ihdr(1, 1, 8, 0), Idat(PdfBytes(2 + 17, 0)), kIend})), "no error");
    // 100 million grey pixels of 8 bits in one row, and of 16 bits in 10,000 rows: the few
    // bytes of data are short of the 100 MB and 200 MB; nothing of that size is filled.
    const std::string truncated = "PNG image data is truncated: fewer bytes than the declared dimensions require.";
    EXPECT_EQ(LoadFailure(PngFile({Ihdr(100'000'000, 1, 8, 0), Idat(PdfBytes(100, 0)), kIend})), truncated);
    EXPECT_EQ(LoadFailure(PngFile({Ihdr(10'000, 10'000, 16, 0), Idat(PdfBytes(100, 0)), kIend})), truncated);
}

// What a file decodes to (its samples and soft mask together) is bounded, 256 MiB =
// 268,435,456 bytes unless the caller gives another limit, and checked from the header before
// anything is inflated. The sizes by hand: pixels × (colour samples + alpha) × bytes per
// sample. Under the limit, the few bytes of data are then too short.
TEST(PngImageLoaderTest, TheDecodedSizeIsBoundedBeforeAnythingIsInflated)
{
    const std::string truncated = "PNG image data is truncated: fewer bytes than the declared dimensions require.";
    const auto refused = [](const char* size, const char* bytes) {
        return std::string("PNG dimensions ") + size + " decode to " + bytes +
               " bytes, more than the limit of 268435456 bytes.";
    };
    struct Case {
        PdfBytes png;
        ImageBitDepth depth;
        std::string message;
    };
    const PdfBytes palette = {1, 2, 3};
    const Case cases[] = {
        // 10^8 pixels × 4 samples × 2 bytes, the 16 bits kept or cut to 8.
        {PngFile({Ihdr(10'000, 10'000, 16, 6), Idat({0}), kIend}), ImageBitDepth::Source,
         refused("10000\u00D710000", "800000000")},
        {PngFile({Ihdr(10'000, 10'000, 16, 6), Idat({0}), kIend}), ImageBitDepth::EightBit,
         refused("10000\u00D710000", "400000000")},
        // 8192² × 4 is the limit itself; one more row passes it.
        {PngFile({Ihdr(8192, 8192, 8, 6), Idat({0}), kIend}), ImageBitDepth::Source, truncated},
        {PngFile({Ihdr(8192, 8193, 8, 6), Idat({0}), kIend}), ImageBitDepth::Source,
         refused("8192\u00D78193", "268468224")},
        // An indexed image becomes RGB, and its tRNS a soft mask: 9000² × 3, and × 4.
        {PngFile({Ihdr(9000, 9000, 8, 3), {"PLTE", palette}, Idat({0}), kIend}), ImageBitDepth::Source, truncated},
        {PngFile({Ihdr(9000, 9000, 8, 3), {"PLTE", palette}, {"tRNS", {0}}, Idat({0}), kIend}), ImageBitDepth::Source,
         refused("9000\u00D79000", "324000000")},
        // 16-bit grey: 10^8 × 2.
        {PngFile({Ihdr(10'000, 10'000, 16, 0), Idat({0}), kIend}), ImageBitDepth::Source, truncated},
    };
    for (const auto& c : cases) {
        std::string message = "no error";
        try {
            PngImageLoader::Load(c.png, {c.depth});
        } catch (const InvalidDataError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
    }

    // A limit of the caller's own: a 16 × 16 RGBA image of 8 bits holds 1,024 bytes.
    PdfBytes rows;
    for (int y = 0; y < 16; ++y) {
        rows.push_back(0);
        for (int x = 0; x < 16 * 4; ++x) rows.push_back(static_cast<std::uint8_t>(x + y));
    }
    const PdfBytes small = PngFile({Ihdr(16, 16, 8, 6), Idat(rows), kIend});
    EXPECT_EQ(PngImageLoader::Load(small, {}, 1024)->Data().size(), 768u);
    try {
        PngImageLoader::Load(small, {}, 1023);
        ADD_FAILURE();
    } catch (const InvalidDataError& e) {
        EXPECT_STREQ(e.what(), "PNG dimensions 16\u00D716 decode to 1024 bytes, more than the limit of 1023 bytes.");
    }
}

// The samples a load returns are the ones the save writes: the image's stream shares them.
TEST(PngImageLoaderTest, TheImageStreamSharesTheSamplesInsteadOfCopyingThem)
{
    const auto image = Load(PngFile({Ihdr(2, 1, 8, 2), Idat({0, 1, 2, 3, 4, 5, 6}), kIend}));
    const PdfStreamPtr stream = image->ToStream(nullptr, nullptr);
    const PdfStream& written = *stream;
    EXPECT_EQ(written.Data().data(), image->Data().data());
    EXPECT_EQ(written.Data(), (PdfBytes{1, 2, 3, 4, 5, 6}));
    // Changing the stream's data changes its own copy, never the image.
    stream->Data()[0] = 99;
    EXPECT_EQ(image->Data()[0], 1);
    EXPECT_EQ(written.Data()[0], 99);
}

TEST(PngImageLoaderTest, RowFiltersReconstructTheSamples)
{
    // A 3 × 4 grey image, one filter per row after the first (None). Row 0: 10 20 30.
    // Sub:     x = 5 5 5        → 5, 10, 15
    // Up:      x = 1 1 1        → 6, 11, 16
    // Average: x = 0 0 0        → 6/2 = 3, (3 + 11)/2 = 7, (7 + 16)/2 = 11
    // Paeth:   x = 1 1 1; above-left 0 for the first byte → 1 + 3 (b), then predictor of
    //          a = 4, b = 7, c = 3: p = 8, pa 4, pb 1, pc 5 → b (7) → 8; then a = 8, b = 11,
    //          c = 7: p = 12, pa 4, pb 1, pc 5 → 11 → 12.
    const PdfBytes rows = {0, 10, 20, 30, 1, 5, 5, 5, 2, 1, 1, 1, 3, 0, 0, 0, 4, 1, 1, 1};
    const PdfBytes png = PngFile({Ihdr(3, 5, 8, 0), Idat(rows), kIend});
    const auto image = Load(png);
    EXPECT_EQ(image->Data(), (PdfBytes{10, 20, 30, 5, 10, 15, 6, 11, 16, 3, 7, 11, 4, 8, 12}));
    EXPECT_EQ(image->ColorSpace(), ImageColorSpace::Gray);
    EXPECT_EQ(image->BitsPerComponent(), 8);
    EXPECT_EQ(image->Filter()->Value(), "FlateDecode");
    EXPECT_FALSE(image->SoftMask);
    EXPECT_FALSE(image->Mask);
}

TEST(PngImageLoaderTest, SmallCasesOfEachColourType)
{
    // 1 × 1 RGBA: 3 colour bytes and 1 alpha byte. A file without IEND but with its data.
    const auto rgba = Load(PngFile({Ihdr(1, 1, 8, 6), Idat({0, 10, 20, 30, 40})}));
    EXPECT_EQ(rgba->Data(), (PdfBytes{10, 20, 30}));
    ASSERT_TRUE(rgba->SoftMask);
    EXPECT_EQ(rgba->SoftMask->Data(), PdfBytes{40});
    EXPECT_EQ(rgba->SoftMaskBitsPerComponent, 8);

    // 2 × 1 grey of 1 bit: 0 and 255.
    EXPECT_EQ(Load(PngFile({Ihdr(2, 1, 1, 0), Idat({0, 0b01000000}), kIend}))->Data(), (PdfBytes{0, 255}));
    // 16-bit grey: two bytes per sample, or their high bytes.
    const PdfBytes grey16 = PngFile({Ihdr(2, 1, 16, 0), Idat({0, 0x12, 0x34, 0xAB, 0xCD}), kIend});
    EXPECT_EQ(Load(grey16)->Data(), (PdfBytes{0x12, 0x34, 0xAB, 0xCD}));
    EXPECT_EQ(Load(grey16)->BitsPerComponent(), 16);
    EXPECT_EQ(Load(grey16, ImageBitDepth::EightBit)->Data(), (PdfBytes{0x12, 0xAB}));
    EXPECT_EQ(Load(grey16, ImageBitDepth::EightBit)->BitsPerComponent(), 8);

    // Palette of 3 entries, tRNS for the first 2: index 2 is opaque.
    const auto indexed = Load(PngFile(
        {Ihdr(3, 1, 2, 3), {"PLTE", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"tRNS", {0, 128}}, Idat({0, 0b00011000}), kIend}));
    EXPECT_EQ(indexed->Data(), (PdfBytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(indexed->ColorSpace(), ImageColorSpace::Rgb);
    ASSERT_TRUE(indexed->SoftMask);
    EXPECT_EQ(indexed->SoftMask->Data(), (PdfBytes{0, 128, 255}));

    // Colour keys: 8-bit grey 0x0080 → [128 128]; 2-bit grey 1 → 85 (as the samples are
    // scaled); 16-bit RGB reduced to 8 bits → the high bytes; a short tRNS is ignored.
    struct KeyCase {
        PdfBytes png;
        ImageBitDepth depth;
        std::string mask;
    };
    const KeyCase keys[] = {
        {PngFile({Ihdr(1, 1, 8, 0), {"tRNS", {0x00, 0x80}}, Idat({0, 0}), kIend}), ImageBitDepth::Source, "[128 128]"},
        {PngFile({Ihdr(4, 1, 2, 0), {"tRNS", {0x00, 0x01}}, Idat({0, 0}), kIend}), ImageBitDepth::Source, "[85 85]"},
        {PngFile({Ihdr(1, 1, 16, 2), {"tRNS", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}}, Idat(PdfBytes(7, 0)), kIend}),
         ImageBitDepth::EightBit, "[18 18 86 86 154 154]"},
        {PngFile({Ihdr(1, 1, 16, 2), {"tRNS", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}}, Idat(PdfBytes(7, 0)), kIend}),
         ImageBitDepth::Source, "[4660 4660 22136 22136 39612 39612]"},
        {PngFile({Ihdr(1, 1, 8, 2), {"tRNS", {0, 1, 0, 2}}, Idat(PdfBytes(4, 0)), kIend}), ImageBitDepth::Source,
         "<none>"},
    };
    for (const auto& k : keys) EXPECT_EQ(Written(Load(k.png, k.depth)->Mask), k.mask);

    // An interlaced 1 × 1 image has data in the first pass only.
    EXPECT_EQ(Load(PngFile({Ihdr(1, 1, 8, 0, 1), Idat({0, 77}), kIend}))->Data(), PdfBytes{77});
    EXPECT_EQ(ImageLoadOptions{}.ToString(), "ImageLoadOptions { BitDepth = Source, DecodeMode = Default }");
    EXPECT_NE(ImageLoadOptions{}, (ImageLoadOptions{ImageBitDepth::EightBit, ImageDecodeMode::Default}));
}

// ---- ImageMagick-made files against Pillow -------------------------------------------------

struct Fixture {
    const char* name;
    const char* arguments; // for ImageMagick's convert, before the output file
    int depth, colourType, interlace;
};

// Gradients, plasma noise and flat shapes at 37 × 23, which leaves partial bytes at the end
// of every row of every depth below 8 and partial Adam7 passes.
const Fixture kFixtures[] = {
    {"g1", "-size 37x23 gradient:black-white -define png:color-type=0 -define png:bit-depth=1", 1, 0, 0},
    {"g2", "-size 37x23 gradient:black-white -define png:color-type=0 -define png:bit-depth=2", 2, 0, 0},
    {"g4", "-size 37x23 gradient:black-white -define png:color-type=0 -define png:bit-depth=4", 4, 0, 0},
    {"g8", "-size 37x23 gradient:black-white -define png:color-type=0 -define png:bit-depth=8", 8, 0, 0},
    {"g16", "-size 37x23 -depth 16 gradient:black-white -define png:color-type=0 -define png:bit-depth=16", 16, 0, 0},
    {"g2i", "-size 37x23 gradient:black-white -interlace PNG -define png:color-type=0 -define png:bit-depth=2", 2, 0,
     1},
    {"g16i",
     "-size 37x23 -depth 16 gradient:black-white -interlace PNG -define png:color-type=0 -define png:bit-depth=16", 16,
     0, 1},
    {"g8t",
     "-size 37x23 gradient:black-white -depth 8 -fill \"#808080\" -draw \"rectangle 0,0 10,10\" -transparent "
     "\"#808080\" "
     "-define png:color-type=0 -define png:bit-depth=8",
     8, 0, 0},
    {"rgb8", "-size 37x23 -seed 3 plasma:red-blue -define png:color-type=2 -define png:bit-depth=8", 8, 2, 0},
    {"rgb16", "-size 37x23 -seed 3 -depth 16 plasma:red-blue -define png:color-type=2 -define png:bit-depth=16", 16, 2,
     0},
    {"rgb16i",
     "-size 37x23 -seed 3 -depth 16 plasma:red-blue -interlace PNG -define png:color-type=2 -define png:bit-depth=16",
     16, 2, 1},
    {"rgbt",
     "-size 37x23 xc:red +antialias -fill blue -draw \"rectangle 5,5 20,15\" -transparent blue "
     "-define png:color-type=2",
     8, 2, 0},
    {"p1",
     "-size 37x23 xc:red -background red +antialias -fill blue -draw \"circle 18,11 18,2\" "
     "-define png:color-type=3 -define png:bit-depth=1",
     1, 3, 0},
    {"p2",
     "-size 37x23 xc:red -background red +antialias -fill blue -draw \"circle 18,11 18,2\" -fill lime "
     "-draw \"rectangle 0,0 8,8\" -fill yellow -draw \"rectangle 28,14 36,22\" -define png:color-type=3 "
     "-define png:bit-depth=2",
     2, 3, 0},
    {"p4", "-size 37x23 -seed 3 plasma: +dither -colors 14 -define png:color-type=3 -define png:bit-depth=4", 4, 3, 0},
    {"p8", "-size 37x23 -seed 3 plasma: -colors 200 -define png:color-type=3 -define png:bit-depth=8", 8, 3, 0},
    {"p4i",
     "-size 37x23 -seed 3 plasma: +dither -colors 14 -interlace PNG -define png:color-type=3 -define png:bit-depth=4",
     4, 3, 1},
    // A palette with transparency: an opaque, a half-transparent and a transparent area
    // (its tRNS is shorter than the palette); and one with a single transparent entry.
    {"pa",
     "-size 37x23 xc:red -background red +antialias -fill blue -draw \"circle 18,11 18,2\" -fill lime "
     "-draw \"rectangle 0,0 8,8\" ( -size 37x23 xc:white -fill black -draw \"rectangle 28,14 36,22\" -fill gray50 "
     "-draw \"rectangle 0,0 4,22\" ) -alpha off -compose copy-opacity -composite -type PaletteAlpha",
     4, 3, 0},
    {"pai",
     "-size 37x23 xc:red -background red +antialias -fill blue -draw \"circle 18,11 18,2\" -fill lime "
     "-draw \"rectangle 0,0 8,8\" ( -size 37x23 xc:white -fill black -draw \"rectangle 28,14 36,22\" -fill gray50 "
     "-draw \"rectangle 0,0 4,22\" ) -alpha off -compose copy-opacity -composite -type PaletteAlpha -interlace PNG",
     4, 3, 1},
    {"p8t",
     "-size 37x23 xc:red -background red +antialias -fill blue -draw \"circle 18,11 18,2\" ( -size 37x23 "
     "xc:white -fill black -draw \"rectangle 28,14 36,22\" ) -alpha off -compose copy-opacity -composite PNG8:",
     8, 3, 0},
    {"ga8",
     "-size 37x23 gradient:black-white ( -size 23x37 gradient:white-black -rotate 90 ) -alpha off "
     "-compose copy-opacity -composite -define png:color-type=4 -define png:bit-depth=8",
     8, 4, 0},
    {"ga16",
     "-size 37x23 -depth 16 gradient:black-white ( -size 23x37 gradient:white-black -rotate 90 ) -alpha off "
     "-compose copy-opacity -composite -define png:color-type=4 -define png:bit-depth=16",
     16, 4, 0},
    {"rgba8",
     "-size 37x23 -seed 3 plasma: ( -size 37x23 gradient:white-black ) -alpha off -compose copy-opacity "
     "-composite -define png:color-type=6 -define png:bit-depth=8",
     8, 6, 0},
    {"rgba16",
     "-size 37x23 -seed 3 -depth 16 plasma: ( -size 37x23 -depth 16 gradient:white-black ) -alpha off "
     "-compose copy-opacity -composite -define png:color-type=6 -define png:bit-depth=16",
     16, 6, 0},
    {"rgba8i",
     "-size 37x23 -seed 3 plasma: ( -size 37x23 gradient:white-black ) -alpha off -compose copy-opacity "
     "-composite -interlace PNG -define png:color-type=6 -define png:bit-depth=8",
     8, 6, 1},
};

// The image as 8-bit RGBA the way a viewer composes it: colour samples, alpha from the soft
// mask, 0 where the colour-key mask matches.
PdfBytes AsRgba(const PdfImageXObject& image)
{
    const std::size_t pixels = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
    const std::size_t colours = image.ColorSpace() == ImageColorSpace::Gray ? 1 : 3;
    std::vector<std::int64_t> keys;
    if (image.Mask) {
        for (const auto& item : std::dynamic_pointer_cast<PdfArray>(image.Mask)->Items()) {
            keys.push_back(std::dynamic_pointer_cast<PdfInteger>(item)->Value());
        }
    }
    PdfBytes rgba;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* c = image.Data().data() + i * colours;
        std::uint8_t alpha = image.SoftMask ? image.SoftMask->Data()[i] : 255;
        if (!keys.empty()) {
            bool match = true;
            for (std::size_t k = 0; k < colours; ++k) match = match && c[k] == keys[2 * k];
            if (match) alpha = 0;
        }
        for (int k = 0; k < 3; ++k) rgba.push_back(c[colours == 1 ? 0 : k]);
        rgba.push_back(alpha);
    }
    return rgba;
}

PdfBytes FromHex(const std::string& hex)
{
    PdfBytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

class ImageMagickPng : public ::testing::TestWithParam<Fixture> {};

TEST_P(ImageMagickPng, DecodesAsPillowDoes)
{
    const Fixture& f = GetParam();
    TempFolder folder;
    const auto file = folder.Path() / (std::string(f.name) + ".png");
    const std::string arguments = std::regex_replace(std::string(f.arguments), std::regex(R"(([()]))"), R"(\$1)");
    // An argument list that ends in a format prefix ("PNG8:") takes the file name right after it.
    const auto made = test::Run("/usr/bin/convert " + arguments + (arguments.ends_with(":") ? "" : " ") + Quoted(file));
    ASSERT_EQ(made.ExitCode, 0) << made.Output;
    std::ifstream in(file, std::ios::binary);
    const PdfBytes png(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(png.size(), 29u);
    // The file is of the kind the case is about.
    EXPECT_EQ(png[24], f.depth);
    EXPECT_EQ(png[25], f.colourType);
    EXPECT_EQ(png[28], f.interlace);

    const auto decoded = test::Run("/usr/bin/python3 '" + std::string(VDV_SOURCE_DIR) +
                                   "/tests/pdf/images/data/pil_decode.py' " + Quoted(file));
    ASSERT_EQ(decoded.ExitCode, 0) << decoded.Output;
    const auto pillow = nlohmann::json::parse(decoded.Output);
    const auto eight = Load(png, ImageBitDepth::EightBit);
    EXPECT_EQ(eight->Width(), pillow["width"]);
    EXPECT_EQ(eight->Height(), pillow["height"]);
    EXPECT_EQ(eight->BitsPerComponent(), 8);
    if (pillow.contains("gray16")) {
        // 16-bit grey: Pillow keeps the full samples.
        const auto source = Load(png, ImageBitDepth::Source);
        ASSERT_EQ(source->BitsPerComponent(), 16);
        const auto& values = pillow["gray16"];
        ASSERT_EQ(source->Data().size(), 2 * values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int ours = (source->Data()[2 * i] << 8) | source->Data()[2 * i + 1];
            ASSERT_EQ(ours, values[i].get<int>()) << "sample " << i;
            ASSERT_EQ(eight->Data()[i], ours >> 8) << "sample " << i;
        }
        return;
    }
    // Pillow reads 16-bit colour samples as their high bytes, as the eight-bit option does.
    EXPECT_EQ(AsRgba(*eight), FromHex(pillow["rgba"].get<std::string>()));

    if (f.depth == 16) {
        // The full 16-bit samples against ImageMagick's own raw dump (high byte first).
        const char* layout = f.colourType == 4 ? "graya" : f.colourType == 6 ? "rgba" : "rgb";
        const auto raw = folder.Path() / "raw";
        ASSERT_EQ(test::Run("/usr/bin/convert " + Quoted(file) + " -endian MSB -depth 16 " + layout + ":" + Quoted(raw))
                      .ExitCode,
                  0);
        std::ifstream rawIn(raw, std::ios::binary);
        const PdfBytes expected(std::istreambuf_iterator<char>(rawIn), {});
        const auto source = Load(png, ImageBitDepth::Source);
        ASSERT_EQ(source->BitsPerComponent(), 16);
        PdfBytes ours;
        const std::size_t colourBytes = f.colourType == 4 ? 2 : 6;
        const std::size_t pixels = static_cast<std::size_t>(source->Width() * source->Height());
        for (std::size_t i = 0; i < pixels; ++i) {
            const auto* c = source->Data().data() + i * colourBytes;
            ours.insert(ours.end(), c, c + colourBytes);
            if (source->SoftMask) {
                ASSERT_EQ(source->SoftMaskBitsPerComponent, 16);
                ours.insert(ours.end(), source->SoftMask->Data().begin() + static_cast<std::ptrdiff_t>(2 * i),
                            source->SoftMask->Data().begin() + static_cast<std::ptrdiff_t>(2 * i + 2));
            }
        }
        EXPECT_EQ(ours, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ImageMagickPng, ::testing::ValuesIn(kFixtures),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PngImageLoaderTest, PlacedImagesWithMasksRenderAsPillowComposesThem)
{
    // An RGBA image (soft mask) and a grey one with a colour key, one point per pixel on a
    // page of their size, rendered by poppler over white at 720 dpi; the centre of each
    // 10 × 10 block is that pixel, away from poppler's smoothing at pixel edges.
    TempFolder folder;
    struct Placed {
        const char* name;
        const char* arguments;
    };
    const Placed images[] = {
        {"rgba", "-size 37x23 -seed 3 plasma: ( -size 37x23 gradient:white-black ) -alpha off -compose copy-opacity "
                 "-composite -define png:color-type=6"},
        {"key", "-size 37x23 gradient:black-white -depth 8 -fill \"#808080\" -draw \"rectangle 0,0 10,10\" "
                "-transparent \"#808080\" -define png:color-type=0 -define png:bit-depth=8"},
    };
    for (const auto& placed : images) {
        SCOPED_TRACE(placed.name);
        const auto png = folder.Path() / (std::string(placed.name) + ".png");
        const std::string arguments =
            std::regex_replace(std::string(placed.arguments), std::regex(R"(([()]))"), R"(\$1)");
        ASSERT_EQ(test::Run("/usr/bin/convert " + arguments + " " + Quoted(png)).ExitCode, 0);
        std::ifstream in(png, std::ios::binary);
        const auto image = Load(PdfBytes(std::istreambuf_iterator<char>(in), {}));
        PdfDocument document;
        auto page = document.AddPage(PdfRectangle{0, 0, 37, 23});
        const std::string name = document.AddPageImage(*page, image, "Im1");
        PdfCanvas canvas(*page);
        canvas.SaveState().ConcatMatrix(37, 0, 0, 23, 0, 0).DrawXObject(name).RestoreState();
        canvas.Finish();
        const auto pdf = folder.Write(std::string(placed.name) + ".pdf", SaveToBytes(document));
        const auto check = QpdfCheck(pdf);
        EXPECT_EQ(check.ExitCode, 0) << check.Output;
        ASSERT_EQ(test::Run("pdftoppm -r 720 -png " + Quoted(pdf) + " " + Quoted(folder.Path() / placed.name)).ExitCode,
                  0);
        const auto rendered = folder.Path() / (std::string(placed.name) + "-1.png");
        // Pillow composes the PNG over white and compares with poppler's page.
        const auto verdict = test::Run(
            "/usr/bin/python3 -c \"import sys; from PIL import Image, ImageChops; "
            "a = Image.open(sys.argv[1]).convert('RGBA'); w = Image.new('RGBA', a.size, 'white'); "
            "e = Image.alpha_composite(w, a).convert('RGB'); r = Image.open(sys.argv[2]).convert('RGB'); "
            "c = Image.new('RGB', e.size); [c.putpixel((x, y), r.getpixel((10 * x + 5, 10 * y + 5))) "
            "for y in range(e.height) for x in range(e.width)]; "
            "print(max(b[1] for b in ImageChops.difference(e, c).getextrema()) if r.size == (10 * e.width, 10 * "
            "e.height) else 999)\" " +
            Quoted(png) + " " + Quoted(rendered));
        ASSERT_EQ(verdict.ExitCode, 0) << verdict.Output;
        EXPECT_LE(std::stoi(verdict.Output), 2) << "largest channel difference";
    }
}

} // namespace
} // namespace vdv::pdf
