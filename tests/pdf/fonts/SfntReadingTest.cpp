/*
 * Checks the readers of font files, from the table directory through the single tables to whole
 * faces of a collection. Small files made by the fixtures pin down field positions, fallbacks and
 * the exact error messages for damaged input. Real fonts are then read twice, by these readers and
 * by fontTools in a Python process, and the results compared. The table readers take a parsed
 * SfntFont, and HmtxTable also needs the hhea table and the glyph count, so those are read first.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/fonts/FontFixtures.h"
#include "pdf/fonts/sfnt/CmapTable.h"
#include "pdf/fonts/sfnt/HeadTable.h"
#include "pdf/fonts/sfnt/HheaTable.h"
#include "pdf/fonts/sfnt/HmtxTable.h"
#include "pdf/fonts/sfnt/MaxpTable.h"
#include "pdf/fonts/sfnt/NameTable.h"
#include "pdf/fonts/sfnt/Os2Table.h"
#include "pdf/fonts/sfnt/PostTable.h"
#include "pdf/fonts/sfnt/SfntCollection.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vdv::pdf {
namespace {

using namespace test;

// Runs f and returns the message of the Error it throws. Any other standard exception gets a
// prefix and a normal return gives a fixed text, so one string comparison checks both the type and
// the wording. The handler for Error must stay first, or the general one would catch it.
template <typename Error, typename F> std::string MessageOf(F&& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("other error: ") + e.what();
    }
    return "no error";
}

TEST(SfntReadingTest, TagsAreFourCharactersOrderedByTheirBytes)
{
    EXPECT_EQ(Tag("OS/2").Value(), 0x4F532F32u);
    EXPECT_EQ(Tag("cmap").ToString(), "cmap");
    EXPECT_LT(Tag("OS/2"), Tag("cmap")); // upper case before lower case
    EXPECT_LT(Tag("CFF "), Tag("GSUB"));
    EXPECT_EQ(Tag("head"), Tag(0x68656164u));
    // A tag shorter than four characters is refused, not padded: "CFF" does not stand for "CFF ".
    for (const char* bad : {"CFF", "heads", ""}) {
        EXPECT_EQ(MessageOf<ArgumentError>([&] { Tag{std::string_view(bad)}; }),
                  "Tag must be 4 chars. (Parameter 's')");
    }
}

TEST(SfntReadingTest, DirectoryAndTableRangesOutsideTheFileAreRefusedWithTheirNumbers)
{
    struct Case {
        PdfBytes file;
        std::string message;
    };
    // Without tables Sfnt yields just the 12-byte header. Raising the count to 1 makes the
    // directory need 12 + 16 = 28 bytes.
    PdfBytes twelveBytesOneTable = Sfnt(0x00010000, {});
    Put16(twelveBytesOneTable, 4, 1);
    PdfBytes pastEnd = Sfnt(0x00010000, {{"head", HeadTableBytes(1000)}});
    // head, the only table, lies at 28 with 54 bytes (padded to 56, so the file has 84):
    // a length of 57 reaches one byte past the end.
    pastEnd[12 + 12 + 3] = 57;
    // The table count occupies bytes 4 and 5, so a 5-byte file fails on that read. With 11 bytes
    // the count reads as 0, and it is the incomplete header that fails.
    const Case cases[] = {
        {PdfBytes(5, 0), "Malformed font: cannot read 2 byte(s) at offset 4; buffer length is 5."},
        {PdfBytes(11, 0), "Malformed font: table directory of 0 record(s) exceeds the 11-byte font."},
        {twelveBytesOneTable, "Malformed font: table directory of 1 record(s) exceeds the 12-byte font."},
        {pastEnd, "Malformed font: table 'head' range [28, 85) is outside the 84-byte font."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf<InvalidDataError>([&] { SfntFont::Parse(c.file); }), c.message);
    }
}

TEST(SfntReadingTest, TheLaterOfTwoRecordsWithOneTagWinsAndMissingTablesAreNamed)
{
    const PdfBytes file = Sfnt(0x00010000, {{"maxp", MaxpTableBytes(7)}, {"maxp", MaxpTableBytes(9)}});
    const SfntFont font = SfntFont::Parse(file);
    EXPECT_EQ(font.Tables().size(), 1u);
    EXPECT_EQ(MaxpTable::Read(font).NumGlyphs, 9);
    EXPECT_FALSE(font.IsCff());
    // A table that is absent raises a different error type from one that is malformed.
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { HeadTable::Read(font); }),
              "Font is missing required table 'head'.");
    // This file has no tables at all, so the version number alone makes it a CFF font.
    EXPECT_TRUE(SfntFont::Parse(Sfnt(0x4F54544F, {})).IsCff());
}

TEST(SfntReadingTest, TableFieldsReadAsLaidOut)
{
    // hmtx: 3 long metrics of 9 glyphs; glyphs 3..8 share the last advance, 9 and on have none.
    const PdfBytes file = Sfnt(0x00010000, {
                                               {"OS/2", Os2TableBytes(1, 900, -300)},
                                               {"hhea", HheaTableBytes(1100, -400, 3)},
                                               {"hmtx", HmtxTableBytes({500, 600, 700})},
                                               {"name", NameTableBytes({{1, 0, 0, 6, u"MacOnly"}})},
                                               {"post", PostTableBytes(static_cast<std::int32_t>(0xFFF40000u), true)},
                                           });
    const SfntFont font = SfntFont::Parse(file);
    const HheaTable hhea = HheaTable::Read(font);
    EXPECT_EQ(hhea.Ascender, 1100);
    EXPECT_EQ(hhea.Descender, -400);
    // The table ends after its three 4-byte metrics, without the side bearings that may follow for
    // glyphs 3 to 8, and must still be accepted.
    const HmtxTable hmtx = HmtxTable::Read(font, hhea, 9);
    const std::pair<int, int> advances[] = {{0, 500}, {2, 700}, {3, 700}, {8, 700}, {9, 0}, {-1, 0}};
    for (const auto& [glyph, advance] : advances) EXPECT_EQ(hmtx.GetAdvanceWidth(glyph), advance) << glyph;
    // Version 1: no cap height of its own (the ascender stands in), no x-height.
    const Os2Table os2 = Os2Table::Read(font);
    // 900 is the typographic ascender of OS/2; hhea has 1100, so a value taken from the wrong
    // table would show.
    EXPECT_EQ(os2.CapHeight, 900);
    EXPECT_EQ(os2.XHeight, 0);
    // FF F4 00 00 is −12 in 16.16 fixed point.
    const PostTable post = PostTable::Read(font);
    EXPECT_EQ(post.ItalicAngle, -12.0);
    EXPECT_TRUE(post.IsFixedPitch);
    const NameTable names = NameTable::Read(font);
    // The only record has platform 1 and encoding 0, and the reader does not take a name from it.
    EXPECT_FALSE(names.PostScriptName || names.FamilyName || names.FullName);

    const HheaTable noMetrics{0, 0, 0, 0};
    EXPECT_EQ(MessageOf<InvalidDataError>([&] { HmtxTable::Read(font, noMetrics, 9); }),
              "hmtx: numberOfHMetrics must be >= 1.");
    // A version-2 table needs 90 bytes.
    PdfBytes shortOs2 = Os2TableBytes(2, 1, 1);
    // Cap height takes bytes 88 and 89. The file itself is 116 bytes long, so the message also
    // shows that reads are bounded by the table and not by the file.
    shortOs2.resize(88);
    const PdfBytes file2 = Sfnt(0x00010000, {{"OS/2", shortOs2}});
    EXPECT_EQ(MessageOf<InvalidDataError>([&] { Os2Table::Read(SfntFont::Parse(file2)); }),
              "Malformed font: cannot read 2 byte(s) at offset 88; buffer length is 88.");
}

// The wheel's three fonts and a CFF font from Debian, read by our readers and by fontTools.
class RealFontTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RealFontTest, FieldsAndCharacterMapAgreeWithFontTools)
{
    const std::string path = GetParam();
    const auto run = test::Run("/usr/bin/python3 '" + std::string(VDV_SOURCE_DIR) +
                               "/tests/pdf/fonts/data/font_facts.py' '" + path + "' 2>/dev/null");
    // The output is parsed as JSON next, which would throw on anything else, so a failed script
    // has to stop the test here.
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const auto facts = nlohmann::json::parse(run.Output);
    const PdfBytes bytes = ReadFile(path);
    const SfntFont font = SfntFont::Parse(bytes);

    const HeadTable head = HeadTable::Read(font);
    EXPECT_EQ(head.UnitsPerEm, facts["unitsPerEm"]);
    EXPECT_EQ(head.IndexToLocFormat, facts["indexToLocFormat"]);
    const HheaTable hhea = HheaTable::Read(font);
    EXPECT_EQ(hhea.Ascender, facts["ascender"]);
    EXPECT_EQ(hhea.Descender, facts["descender"]);
    EXPECT_EQ(hhea.LineGap, facts["lineGap"]);
    EXPECT_EQ(hhea.NumberOfHMetrics, facts["numberOfHMetrics"]);
    const MaxpTable maxp = MaxpTable::Read(font);
    EXPECT_EQ(maxp.NumGlyphs, facts["numGlyphs"]);
    const Os2Table os2 = Os2Table::Read(font);
    EXPECT_EQ(os2.FsType, facts["fsType"]);
    EXPECT_EQ(os2.TypoAscender, facts["typoAscender"]);
    EXPECT_EQ(os2.TypoDescender, facts["typoDescender"]);
    EXPECT_EQ(os2.TypoLineGap, facts["typoLineGap"]);
    // OS/2 has these two fields only from version 2 on.
    if (facts["os2Version"] > 1) {
        EXPECT_EQ(os2.CapHeight, facts["capHeight"]);
        EXPECT_EQ(os2.XHeight, facts["xHeight"]);
    }
    const PostTable post = PostTable::Read(font);
    EXPECT_EQ(post.ItalicAngle, facts["italicAngle"].get<double>());
    EXPECT_EQ(post.IsFixedPitch, facts["isFixedPitch"] != 0);
    const NameTable names = NameTable::Read(font);
    const auto& expectedNames = facts["names"];
    // A name must be absent on our side exactly when fontTools has none. The key is tested with
    // contains first, because indexing a const JSON object with a missing key is undefined;
    // value_or turns a missing name into a readable mismatch.
    const auto checkName = [&](const std::optional<std::string>& ours, const char* id) {
        if (expectedNames.contains(id)) {
            EXPECT_EQ(ours.value_or("<none>"), expectedNames[id].get<std::string>()) << id;
        } else {
            EXPECT_FALSE(ours.has_value()) << id;
        }
    };
    checkName(names.FamilyName, "1");
    checkName(names.FullName, "4");
    checkName(names.PostScriptName, "6");

    const HmtxTable hmtx = HmtxTable::Read(font, hhea, maxp.NumGlyphs);
    const auto& advances = facts["advances"];
    // Checked before the loop, since indexing the const JSON array past its end is not guarded.
    ASSERT_EQ(advances.size(), static_cast<std::size_t>(maxp.NumGlyphs));
    for (int g = 0; g < maxp.NumGlyphs; ++g) ASSERT_EQ(hmtx.GetAdvanceWidth(g), advances[g]) << "glyph " << g;

    // All four fonts have a Windows Unicode BMP format-4 subtable, which the reader prefers.
    const CmapTable cmap = CmapTable::Parse(font);
    // Both sides are copied into ordered maps of one type so that they can be compared whole. The
    // size check gives numbers on a mismatch, where the comparison after it reports only true or
    // false.
    std::map<char32_t, std::uint16_t> ours(cmap.Map().begin(), cmap.Map().end());
    std::map<char32_t, std::uint16_t> theirs;
    for (const auto& pair : facts["cmap"]) theirs[pair[0].get<char32_t>()] = pair[1].get<std::uint16_t>();
    EXPECT_EQ(ours.size(), theirs.size());
    EXPECT_TRUE(ours == theirs);
}

INSTANTIATE_TEST_SUITE_P(Fonts, RealFontTest, ::testing::Values(kDejaVu, kNoto, kSternwald, kTexGyreHeros));

// A face copied out of a font collection is a font file of its own: fontTools reads each face
// of the CJK collection that scripts/bootstrap installs with the PostScript name fc-query gives
// for it; a plain font file is its own face 0, and a face the file lacks is refused.
TEST(SfntCollectionTest, EachFaceOfACollectionReadsAsAFontOfItsOwn)
{
    const std::string wqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    const PdfBytes collectie = ReadFile(wqy);
    // ReadFile returns no bytes for a file it cannot open, so a machine without this font should
    // stop here and not in Face.
    ASSERT_TRUE(SfntCollection::IsCollection(collectie));
    TempFolder folder;
    const char* namen[] = {"WenQuanYiMicroHei", "WenQuanYiMicroHeiMono"};
    for (int face = 0; face < 2; ++face) {
        const PdfBytes bytes = SfntCollection::Face(collectie, face);
        EXPECT_EQ(SfntFont::Parse(bytes).SfntVersion(), 0x00010000u);
        const auto path = folder.Write("face" + std::to_string(face) + ".ttf", bytes);
        // The glyf access matters: fontTools loads tables on demand, so reading the name alone
        // would not touch the glyph data of the extracted face. The script sits in double quotes
        // for the shell and therefore uses single quotes inside.
        const auto run = test::Run("/usr/bin/python3 -c \"import sys; from fontTools.ttLib import TTFont; "
                                   "f = TTFont(sys.argv[1]); f['glyf']; print(f['name'].getDebugName(6))\" " +
                                   Quoted(path));
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        EXPECT_EQ(run.Output, std::string(namen[face]) + "\n");
    }
    EXPECT_EQ(MessageOf<InvalidDataError>([&] { SfntCollection::Face(collectie, 2); }),
              "Font collection has 2 face(s); face 2 does not exist.");
    const PdfBytes plain = ReadFile(kDejaVu);
    EXPECT_FALSE(SfntCollection::IsCollection(plain));
    // A plain font comes back byte for byte, not reassembled.
    EXPECT_EQ(SfntCollection::Face(plain, 0), plain);
    EXPECT_EQ(MessageOf<InvalidDataError>([&] { SfntCollection::Face(plain, 1); }),
              "A font file that is no collection has face 0 only.");
}

} // namespace
} // namespace vdv::pdf
