#include "pdf/fonts/sfnt/CmapTable.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/fonts/FontFixtures.h"

#include <gtest/gtest.h>

namespace vdv::pdf {
namespace {

using namespace test;

PdfBytes Format0(std::initializer_list<std::pair<unsigned, unsigned>> map)
{
    PdfBytes t;
    U16(t, 0);
    U16(t, 262);
    U16(t, 0);
    t.resize(262, 0);
    for (const auto& [code, glyph] : map) t[6 + code] = static_cast<std::uint8_t>(glyph);
    return t;
}

PdfBytes Format6(unsigned first, unsigned count, unsigned glyphBase = 1)
{
    PdfBytes t;
    U16(t, 6);
    U16(t, 10 + 2 * count);
    U16(t, 0);
    U16(t, first);
    U16(t, count);
    for (unsigned i = 0; i < count; ++i) U16(t, glyphBase + i);
    return t;
}

PdfBytes Format12()
{
    PdfBytes t;
    U16(t, 12);
    U16(t, 0);
    U32(t, 28);
    U32(t, 0);
    U32(t, 1);
    U32(t, 0x41);
    U32(t, 0x5A);
    U32(t, 5);
    return t;
}

CmapTable ParseCmap(const std::vector<CmapRecord>& records)
{
    static std::vector<PdfBytes> keep; // the font refers to its bytes
    keep.push_back(Sfnt(0x00010000, {{"cmap", CmapTableBytes(records)}}));
    return CmapTable::Parse(SfntFont::Parse(keep.back()));
}

std::string FailureOfTable(const PdfBytes& table)
{
    const PdfBytes file = Sfnt(0x00010000, {{"cmap", table}});
    try {
        CmapTable::Parse(SfntFont::Parse(file));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

std::string Failure(const std::vector<CmapRecord>& records)
{
    return FailureOfTable(CmapTableBytes(records));
}

TEST(CmapTableTest, TheBestSubtableIsChosenByFormatThenPlatform)
{
    // Each subtable maps 'A' to a glyph of its own, so the glyph tells which one was read.
    const PdfBytes windows = Cmap4For({{0x41, 1}});
    const PdfBytes unicode = Cmap4For({{0x41, 2}});
    struct Case {
        std::vector<CmapRecord> records;
        std::uint16_t glyphOfA;
    };
    const Case cases[] = {
        {{{0, 3, unicode}, {3, 1, windows}}, 1},              // Windows Unicode BMP first
        {{{3, 1, windows}, {0, 3, unicode}}, 1},              // whatever the record order
        {{{1, 0, Format0({{0x41, 3}})}, {0, 3, unicode}}, 2}, // format 4 before format 0
        {{{1, 0, Format0({{0x41, 3}})}}, 3},                  // a Macintosh format 0 is still a candidate
        {{{0, 3, unicode}, {3, 0, windows}}, 2},              // Unicode platform before Windows symbol
        {{{3, 0, windows}, {1, 0, unicode}}, 1},              // equal scores: the first record
        {{{3, 10, Format12()}, {3, 1, Format6(0x41, 1, 4)}}, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCmap(c.records).Lookup(0x41), c.glyphOfA);

    PdfBytes format14 = {0, 14, 0, 0, 0, 10, 0, 0, 0, 0};
    EXPECT_EQ(Failure({{0, 4, Format12()}, {0, 5, format14}}),
              "font has no supported (format 0, 4, or 6) Unicode cmap subtable");
    // The count alone decides: 17,000 records are refused before any is read.
    PdfBytes table;
    U16(table, 0);
    U16(table, 17000);
    EXPECT_EQ(FailureOfTable(table), "cmap: implausible subtable count.");
}

TEST(CmapTableTest, FormatFourSegmentsMapByDeltaOrByTheGlyphArray)
{
    // A–Z with delta −29 (0xFFE3): A (65) → 36, Z (90) → 61. 'a'–'c' through the glyph array
    // with delta 2; 'x' with an idRangeOffset far past the table. After the closing segment a
    // stray segment for '0' must be ignored.
    const std::vector<Cmap4Segment> segments = {
        {0x41, 0x5A, -29, 0},    {0x61, 0x63, 2, 0}, // range offset patched below
        {0x78, 0x78, 0, 0x7000}, {0xFFFF, 0xFFFF, 1, 0}, {0x30, 0x30, 5, 0},
    };
    // The glyph array follows the five idRangeOffset entries; segment 1's entry is the
    // second, so its offset to the array is 2 × (5 − 1) bytes.
    std::vector<Cmap4Segment> patched = segments;
    patched[1].RangeOffset = 2 * (5 - 1);
    const CmapTable cmap = ParseCmap({{3, 1, Cmap4Subtable(patched, {10, 0, 12})}});
    EXPECT_EQ(cmap.Lookup(U'A'), 36);
    EXPECT_EQ(cmap.Lookup(U'Z'), 61);
    EXPECT_EQ(cmap.Lookup(U'a'), 12); // 10 + 2
    EXPECT_EQ(cmap.Lookup(U'b'), 0);  // array value 0 stays 0
    EXPECT_EQ(cmap.Lookup(U'c'), 14);
    EXPECT_EQ(cmap.Lookup(U'x'), 0);
    EXPECT_EQ(cmap.Lookup(U'0'), 0);
    EXPECT_EQ(cmap.Lookup(0xFFFF), 0);
    EXPECT_EQ(cmap.Map().size(), 26u + 2u);
    EXPECT_EQ(cmap.Lookup(0x1F600), 0); // beyond the BMP nothing is mapped

    // Overlapping segments describing 65,535 + 65,535 + 3 code points: one more than twice
    // the BMP.
    EXPECT_EQ(Failure({{3, 1, Cmap4Subtable({{0, 0xFFFE, 1}, {0, 0xFFFE, 1}, {0, 2, 1}, {0xFFFF, 0xFFFF, 1}})}}),
              "Malformed font: cmap format-4 subtable describes more code points than the BMP allows.");
}

TEST(CmapTableTest, FormatSixMustEndWithinTheBmp)
{
    const CmapTable last = ParseCmap({{3, 1, Format6(0xFF00, 256)}});
    EXPECT_EQ(last.Lookup(0xFFFF), 256);
    EXPECT_EQ(last.Map().size(), 256u);
    EXPECT_EQ(Failure({{3, 1, Format6(0xFF00, 257)}}), "cmap format 6: range exceeds BMP.");
    // A subtable offset past the table is a read outside it.
    PdfBytes table;
    U16(table, 0);
    U16(table, 1);
    U16(table, 3);
    U16(table, 1);
    U32(table, 500);
    EXPECT_EQ(FailureOfTable(table), "Malformed font: cannot read 2 byte(s) at offset 500; buffer length is 12.");
}

} // namespace
} // namespace vdv::pdf
