/*
 * Checks how a TrueType font is cut down to a set of glyphs and written back as a file. A case
 * builds a tiny font with MiniTrueType, parses it with SfntFont and hands it to GlyfSubsetter,
 * which closes the set over composite components and rebuilds glyf and loca; SfntAssembler then
 * wraps these into a complete font. Glyph numbers stay as they were, so the new loca still has one
 * entry per original glyph plus a closing one.
 */
#include "pdf/core/PdfErrors.h"
#include "pdf/fonts/FontFixtures.h"
#include "pdf/fonts/sfnt/GlyfSubsetter.h"
#include "pdf/fonts/sfnt/SfntAssembler.h"

#include <gtest/gtest.h>

namespace vdv::pdf {
namespace {

using namespace test;

// Reads a big-endian value; at + 3 must lie inside b, as nothing here checks it. Each high byte is
// widened first because a byte promotes to signed int, where a shift by 24 can reach the sign bit.
std::uint32_t At32(const PdfBytes& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::set<int> AsSet(const GlyphSet& glyphs)
{
    return {glyphs.InOrder().begin(), glyphs.InOrder().end()};
}

TEST(GlyfSubsetTest, KeptGlyphsKeepTheirNumbersAndOthersBecomeEmpty)
{
    MiniTrueType mini;
    mini.NumGlyphs = 10;
    for (unsigned g = 0; g < 10; ++g) mini.Glyphs.push_back(SimpleGlyph(16 * g, g == 0 ? 3 : 5)); // 13 and 15 bytes
    const PdfBytes file = mini.Build();
    const SfntFont font = SfntFont::Parse(file);
    const GlyfSubsetter subsetter(font);
    const auto [glyf, loca] = subsetter.BuildGlyfAndLoca(GlyphSet{0, 5});

    PdfBytes expected = SimpleGlyph(0, 3);
    expected.resize(16, 0);
    Append(expected, SimpleGlyph(80, 5));
    expected.resize(32, 0);
    EXPECT_EQ(glyf, expected);
    ASSERT_EQ(loca.size(), 11u * 4);
    // Glyph 0 has 13 bytes padded to 16, glyph 5 has 15 padded to end at 32. A dropped glyph has
    // equal start and end offsets, so entries 1 to 5 repeat 16 and entries 6 to 10 repeat 32.
    const std::uint32_t offsets[11] = {0, 16, 16, 16, 16, 16, 32, 32, 32, 32, 32};
    for (std::size_t j = 0; j < 11; ++j) EXPECT_EQ(At32(loca, 4 * j), offsets[j]) << j;
}

TEST(GlyfSubsetTest, CompositeGlyphsBringTheirComponentsWhateverTheirRecordLayout)
{
    // Glyph 7: components 3 (word arguments and a 2×2 matrix: a 16-byte record) and 4 (byte
    // arguments, no scale: 6 bytes); glyph 4: component 9. Glyph 6: components 2 (one scale)
    // and 1 (x and y scale, word arguments). A record read at the wrong length would land on
    // filler bytes that read as glyph 0x0B0B.
    MiniTrueType mini;
    mini.NumGlyphs = 10;
    mini.Glyphs.resize(10);
    for (unsigned g : {1, 2, 3, 8, 9}) mini.Glyphs[g] = SimpleGlyph(g);
    mini.Glyphs[7] = CompositeGlyph({{3, 0x0001 | 0x0080}, {4, 0}});
    mini.Glyphs[4] = CompositeGlyph({{9, 0}});
    mini.Glyphs[6] = CompositeGlyph({{2, 0x0008}, {1, 0x0040 | 0x0001}});
    // Glyph 5: one record for glyph 8 without MORE_COMPONENTS, then bytes of a record for
    // glyph 1 that must not be read.
    mini.Glyphs[5] = CompositeGlyph({{8, 0}});
    // Flags 0, glyph 1 and two argument bytes form a well-formed record, so a walk that ran on
    // past the last component would add glyph 1 and break the {5, 8} case.
    for (unsigned v : {0u, 1u, 0u}) U16(mini.Glyphs[5], v);
    const PdfBytes file = mini.Build();
    const SfntFont font = SfntFont::Parse(file);
    const GlyfSubsetter subsetter(font);
    EXPECT_EQ(mini.Glyphs[7].size(), 10u + 16 + 6);

    struct Case {
        std::initializer_list<int> start;
        std::set<int> closed;
    };
    // Starting from 7 also shows that the closure is transitive: 9 is reached only through 4.
    const Case cases[] = {
        {{7}, {7, 3, 4, 9}}, {{6}, {6, 2, 1}}, {{6, 7}, {6, 7, 1, 2, 3, 4, 9}},
        {{5}, {5, 8}},       {{0, 3}, {0, 3}}, // simple and empty glyphs bring nothing
    };
    for (const auto& c : cases) {
        GlyphSet glyphs(c.start);
        subsetter.AddCompositeComponents(glyphs);
        EXPECT_EQ(AsSet(glyphs), c.closed);
    }
}

TEST(GlyfSubsetTest, ABadLocaRangeFailsOnlyForAGlyphThatIsKept)
{
    MiniTrueType mini;
    mini.NumGlyphs = 3;
    mini.Glyphs = {SimpleGlyph(1), SimpleGlyph(2), SimpleGlyph(3)};
    PdfBytes file = mini.Build();
    // Glyph 1's end offset (loca entry 2, long format) set far past glyf.
    const SfntFont parsed = SfntFont::Parse(file);
    // The record's offset counts from the start of the file, so it can index the bytes directly.
    // Entry 2 starts at 2 × 4 = 8 and becomes 0x00010000, which is 65536.
    const std::size_t locaAt = static_cast<std::size_t>(parsed.GetTableRecord(Tag("loca")).Offset);
    file[locaAt + 8] = 0x00;
    file[locaAt + 9] = 0x01;
    file[locaAt + 10] = 0x00;
    file[locaAt + 11] = 0x00;
    const SfntFont font = SfntFont::Parse(file);
    const GlyfSubsetter subsetter(font);
    const std::int64_t glyfLength = font.GetTableRecord(Tag("glyf")).Length;
    // Glyph 0 spans [0, 16), which the patch leaves alone, so neither the constructor nor this
    // call may object to glyph 1.
    EXPECT_NO_THROW(subsetter.BuildGlyfAndLoca(GlyphSet{0}));
    try {
        subsetter.BuildGlyfAndLoca(GlyphSet{0, 1});
        ADD_FAILURE();
    } catch (const InvalidDataError& e) {
        EXPECT_EQ(std::string(e.what()), "Malformed font: glyph 1 loca range [16, 65536) is outside the " +
                                             std::to_string(glyfLength) + "-byte glyf table.");
    }
    EXPECT_TRUE(subsetter.GetGlyphData(3).empty()); // beyond the glyph count: no data, no error
}

TEST(GlyfSubsetTest, RebuiltFileHasASortedDirectoryFreshChecksumsAndLongLoca)
{
    MiniTrueType mini;
    mini.NumGlyphs = 4;
    mini.ShortLoca = true;
    mini.Glyphs = {SimpleGlyph(1, 4), SimpleGlyph(2, 4), SimpleGlyph(3, 4), SimpleGlyph(4, 4)};
    const PdfBytes file = mini.Build();
    const SfntFont font = SfntFont::Parse(file);
    const GlyfSubsetter subsetter(font);
    // Each glyph has 14 bytes, so entry 2 is stored as 14 and must be doubled on reading.
    EXPECT_EQ(subsetter.Loca()[2], 28); // short offsets are halved
    const auto [glyf, loca] = subsetter.BuildGlyfAndLoca(GlyphSet{0, 2});
    const PdfBytes rebuilt = SfntAssembler::AssembleTrueTypeFont(font, glyf, loca);

    // n = 10: searchRange 16 × 8, entrySelector 3, rangeShift 16 × 10 − 128.
    EXPECT_EQ(At32(rebuilt, 0), 0x00010000u);
    // Each comparison covers two 16-bit fields: table count and searchRange here, then
    // entrySelector and rangeShift, 160 − 128 = 32.
    EXPECT_EQ(At32(rebuilt, 4), (10u << 16) | 128u);
    EXPECT_EQ(At32(rebuilt, 8), (3u << 16) | 32u);
    std::vector<std::string> tags;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::size_t record = 12 + 16 * i;
        tags.emplace_back(rebuilt.begin() + static_cast<std::ptrdiff_t>(record),
                          rebuilt.begin() + static_cast<std::ptrdiff_t>(record + 4));
        const std::uint32_t offset = At32(rebuilt, record + 8);
        const std::uint32_t length = At32(rebuilt, record + 12);
        EXPECT_EQ(offset % 4, 0u);
        // Each table's checksum, summed here word by word (head counts with a zero adjustment).
        std::uint32_t sum = 0;
        for (std::uint32_t k = 0; k < length; k += 4) {
            std::uint32_t word = 0;
            for (std::uint32_t b = 0; b < 4; ++b) {
                const std::uint8_t byte = k + b < length ? rebuilt[offset + k + b] : 0;
                word |= std::uint32_t{byte} << (24 - 8 * b);
            }
            // This word is checkSumAdjustment, which depends on the finished file and so counts as
            // 0 in the table's own sum. Sfnt writes 0 for every directory checksum, so values
            // copied from the source font would fail below.
            if (tags.back() == "head" && k == 8) word = 0;
            sum += word;
        }
        EXPECT_EQ(At32(rebuilt, record + 4), sum) << tags.back();
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"OS/2", "cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "name",
                                              "post"}));
    // With the adjustment filled in, the words of the whole file add up to the constant OpenType
    // prescribes. At32 reads full words, so the file length must be a multiple of 4.
    std::uint32_t total = 0;
    for (std::size_t k = 0; k < rebuilt.size(); k += 4) total += At32(rebuilt, k);
    EXPECT_EQ(total, 0xB1B0AFBAu);

    const SfntFont again = SfntFont::Parse(rebuilt);
    // The source head said 0, for short offsets. Left at that, a reader would take the new 4-byte
    // entries for halved 2-byte ones.
    EXPECT_EQ(HeadTable::Read(again).IndexToLocFormat, 1);
    const GlyfSubsetter reread(again);
    EXPECT_EQ(reread.Loca(), (std::vector<std::int64_t>{0, 16, 16, 32, 32}));
    // The 14-byte glyph comes back with two padding bytes, because loca records the padded range,
    // 16 to 32.
    PdfBytes padded = SimpleGlyph(3, 4);
    padded.resize(16, 0);
    EXPECT_EQ(PdfBytes(reread.GetGlyphData(2).begin(), reread.GetGlyphData(2).end()), padded);
}

TEST(GlyfSubsetTest, ChecksumPadsTheLastWordWithZeros)
{
    EXPECT_EQ(SfntAssembler::CalculateChecksum(PdfBytes{}), 0u);
    EXPECT_EQ(SfntAssembler::CalculateChecksum(PdfBytes{0x01}), 0x01000000u);
    EXPECT_EQ(SfntAssembler::CalculateChecksum(PdfBytes{0, 0, 0, 5, 0xAB, 0xCD, 0xEF}), 5u + 0xABCDEF00u);
    EXPECT_EQ(SfntAssembler::CalculateChecksum(PdfBytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}), 1u); // modulo 2^32
}

} // namespace
} // namespace vdv::pdf
