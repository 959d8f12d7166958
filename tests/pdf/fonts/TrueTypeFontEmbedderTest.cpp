/*
 * Drives the embedder that turns a font file into the objects of a composite PDF font, from single
 * lookups up to saved documents. Looking up or measuring a character records its glyph, and the
 * font program, widths, ToUnicode map and subset tag are then built from what was recorded, so
 * each test does its lookups before it builds or saves. Small synthetic fonts make the expected
 * numbers computable by hand and let single bytes be damaged. The last tests put real fonts
 * through a page and a save, and have outside tools judge the result.
 */
#include "pdf/fonts/TrueTypeFontEmbedder.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/Utf8.h"
#include "pdf/fonts/FontFixtures.h"
#include "pdf/fonts/cff/CffFont.h"
#include "pdf/fonts/sfnt/GlyfSubsetter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace vdv::pdf {
namespace {

using namespace test;

std::shared_ptr<const PdfBytes> Shared(PdfBytes bytes)
{
    return std::make_shared<const PdfBytes>(std::move(bytes));
}

// 2048 units per em; 'A' (glyph 1) advances 1366 and 'B' (glyph 2) 1229, glyphs 3 to 9 for
// the code points U+0033 … U+0039 ('3' … '9') with advances 100 × glyph.
MiniTrueType Mini2048()
{
    MiniTrueType mini;
    mini.UnitsPerEm = 2048;
    mini.NumGlyphs = 10;
    // Indexed by glyph: a new glyph needs an entry here, a higher NumGlyphs and an outline below.
    mini.Advances = {1000, 1366, 1229, 300, 400, 500, 600, 700, 800, 900};
    mini.Cmap = {{'A', 1}, {'B', 2}};
    for (unsigned g = 3; g < 10; ++g) mini.Cmap[0x30 + g] = g;
    // Each glyph gets an outline, so an empty glyph in a subset means that it was dropped.
    for (unsigned g = 0; g < 10; ++g) mini.Glyphs.push_back(SimpleGlyph(g));
    return mini;
}

std::string Written(const PdfObjectPtr& object)
{
    // The qualified name is needed: inside this namespace the overload for pointers hides the one
    // in test.
    return test::Written(*object);
}

std::string ToUnicode(TrueTypeFontEmbedder& embedder)
{
    return Text(embedder.BuildToUnicodeStream()->Data());
}

std::string WidthsOf(TrueTypeFontEmbedder& embedder)
{
    // Any object number will do for the reference, because just the W array is read.
    const auto cid = embedder.BuildCidFont(MakeReference(3));
    return Written(cid->Get("W"));
}

TEST(TrueTypeFontEmbedderTest, AFreshEmbedderKeepsGlyphZeroOnly)
{
    TrueTypeFontEmbedder embedder(Shared(Mini2048().Build()), "TT1");
    const PdfBytes file = embedder.BuildFontFileStream()->Data();
    const SfntFont subset = SfntFont::Parse(file);
    // The subsetter serves as a reader here, giving the bytes of each glyph in the finished
    // subset.
    const GlyfSubsetter glyphs(subset);
    EXPECT_EQ(PdfBytes(glyphs.GetGlyphData(0).begin(), glyphs.GetGlyphData(0).end()), SimpleGlyph(0));
    // Dropped glyphs stay as empty entries, so the kept ones hold on to their glyph ids and text
    // already written with those ids remains right.
    for (int g = 1; g < 10; ++g) EXPECT_TRUE(glyphs.GetGlyphData(g).empty()) << g;
    EXPECT_EQ(WidthsOf(embedder), "[0 [488]]"); // 1000 × 1000 / 2048 = 488.28
    EXPECT_EQ(ToUnicode(embedder).find("beginbfchar"), std::string::npos);
    // SHA-256 of the bytes 00 00 (glyph 0) begins 96 A2 96 D2 24 F2; mod 26: 20 6 20 2 10 8.
    EXPECT_EQ(embedder.GetBaseFontName(), "UGUCKI+Mini-Regular");
    // The same kept glyphs under another font name give the same tag: it depends on the glyph ids,
    // not on the name.
    MiniTrueType other = Mini2048();
    other.Names = WindowsNames(u"Other", u"Other-Bold");
    TrueTypeFontEmbedder second(Shared(other.Build()), "TT2");
    EXPECT_EQ(second.GetBaseFontName(), "UGUCKI+Other-Bold");
}

TEST(TrueTypeFontEmbedderTest, LookupsEnterTheSubsetTheWidthsAndTheToUnicodeMap)
{
    TrueTypeFontEmbedder embedder(Shared(Mini2048().Build()), "TT1");
    EXPECT_EQ(embedder.GetGlyphId(U'A'), 1);
    // A repeated lookup must not add a second entry to the map checked below.
    EXPECT_EQ(embedder.GetGlyphId(U'A'), 1);
    // The character is still recorded, under glyph 0, and so appears in the ToUnicode map as
    // <0000> <007A>.
    EXPECT_EQ(embedder.GetGlyphId(U'z'), 0); // not in the font
    EXPECT_EQ(embedder.GetGlyphId(0x1F600), 0);
    const std::string cmap = ToUnicode(embedder);
    // Sorted by glyph, the first lookup first among equal glyphs.
    EXPECT_NE(cmap.find("endcodespacerange\n3 beginbfchar\n<0000> <007A>\n<0000> <D83DDE00>\n<0001> <0041>\n"
                        "endbfchar\nendcmap\n"),
              std::string::npos)
        << cmap;
    EXPECT_EQ(cmap.substr(0, 37), "/CIDInit /ProcSet findresource begin\n");

    // Measuring enters its characters too: 'B' and '5' (glyph 5) … and gives
    // (667 + 600) / 1000 × 10 for "AB" (1366 and 1229 of 2048 units).
    EXPECT_DOUBLE_EQ(embedder.MeasureText("AB", 10), 12.67);
    EXPECT_DOUBLE_EQ(embedder.MeasureText("", 10), 0);
    // Called for its side effect: glyphs 3, 4, 5 and 9 join the subset. Glyph 9 gets 900 × 1000 /
    // 2048 = 439.45, so 439.
    embedder.MeasureText("3459", 1);
    // Runs of consecutive glyphs: 0–5 (0, A, B, 3, 4, 5) and 9, without range forms.
    EXPECT_EQ(WidthsOf(embedder), "[0 [488 667 600 146 195 244] 9 [439]]");
    const PdfBytes file = embedder.BuildFontFileStream()->Data();
    const SfntFont subset = SfntFont::Parse(file);
    const GlyfSubsetter glyphs(subset);
    // Glyphs 6 to 8 were not looked up, so they are the empty ones.
    for (int g = 0; g < 10; ++g) EXPECT_EQ(glyphs.GetGlyphData(g).empty(), g >= 6 && g <= 8) << g;
}

TEST(TrueTypeFontEmbedderTest, ToUnicodeBlocksHoldAtMostAHundredEntries)
{
    TrueTypeFontEmbedder embedder(Shared(Mini2048().Build()), "TT1");
    // None of these 150 characters is in the font. They all map to glyph 0 and still keep an entry
    // each, in the order of the lookups.
    for (char32_t c = 0x100; c < 0x100 + 150; ++c) embedder.GetGlyphId(c);
    const std::string cmap = ToUnicode(embedder);
    const auto first = cmap.find("100 beginbfchar\n");
    const auto second = cmap.find("50 beginbfchar\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // The first block ends with its hundredth entry, 0x100 + 99 = 0x163, and the second goes on
    // with 0x164 without a gap or a repeat.
    EXPECT_NE(cmap.find("<0000> <0163>\nendbfchar\n50 beginbfchar\n<0000> <0164>\n"), std::string::npos);
}

TEST(TrueTypeFontEmbedderTest, MetricsAreThousandthsOfAnEmRoundedHalfToEven)
{
    MiniTrueType mini;
    // With 2000 units per em an odd value falls exactly on a half, the case in which rounding to
    // even differs from rounding up: 0.5 gives 0 and 2.5 gives 2, but 1.5 gives 2.
    mini.UnitsPerEm = 2000;
    mini.NumGlyphs = 4;
    mini.Advances = {1, 3, 5, 2001}; // 0.5, 1.5, 2.5, 1000.5
    mini.Ascender = 1557;            // 778.5
    mini.Descender = -443;           // −221.5
    TrueTypeFontEmbedder embedder(Shared(mini.Build()), "TT1");
    const int expected[] = {0, 2, 2, 1000};
    for (int g = 0; g < 4; ++g) EXPECT_EQ(embedder.GetAdvanceWidth(g), expected[g]) << g;
    EXPECT_EQ(embedder.GetAdvanceWidth(4), 0); // outside the font
    const auto descriptor = embedder.BuildFontDescriptor(MakeReference(7));
    // The same rounding holds for both signs: −221.5 becomes −222 and 778.5 becomes 778.
    EXPECT_EQ(Written(descriptor->Get("FontBBox")), "[0 -222 1000 778]");
    // OS/2 of the fixture: typo ascender 1557 and descender −443, cap height 700 (350).
    EXPECT_EQ(Written(descriptor->Get("Ascent")), "778");
    EXPECT_EQ(Written(descriptor->Get("CapHeight")), "350");
    EXPECT_EQ(Written(descriptor->Get("FontFile2")), "7 0 R");
    EXPECT_EQ(Written(descriptor->Get("Flags")), "32");
}

TEST(TrueTypeFontEmbedderTest, ItalicMonospacedAndNamelessFontsAreDescribedSo)
{
    struct Case {
        // The angle as the post table stores it, a signed 16.16 fixed-point number of degrees.
        std::int32_t italicFixed;
        bool fixedPitch;
        std::string flags, angle;
    };
    // The flags add up 1 for fixed pitch, 32 for nonsymbolic and 64 for italic, so 97 is all
    // three. 0xFFF40000 is −12 × 65536 and 0x00058000 is 5.5 × 65536; an angle of either sign
    // counts as italic.
    const Case cases[] = {
        {static_cast<std::int32_t>(0xFFF40000u), false, "96", "-12"},
        {static_cast<std::int32_t>(0xFFF40000u), true, "97", "-12"},
        {0, true, "33", "0"},
        {0x00058000, false, "96", "5.5"},
    };
    for (const auto& c : cases) {
        MiniTrueType mini;
        mini.ItalicAngleFixed = c.italicFixed;
        mini.FixedPitch = c.fixedPitch;
        TrueTypeFontEmbedder embedder(Shared(mini.Build()), "TT1");
        const auto descriptor = embedder.BuildFontDescriptor(MakeReference(1));
        EXPECT_EQ(Written(descriptor->Get("Flags")), c.flags);
        EXPECT_EQ(Written(descriptor->Get("ItalicAngle")), c.angle);
    }
    MiniTrueType nameless;
    nameless.Names = {{1, 0, 0, 6, u"MacName"}, {3, 1, 0x407, 1, u"German"}};
    TrueTypeFontEmbedder embedder(Shared(nameless.Build()), "TT1");
    EXPECT_EQ(embedder.GetBaseFontName(), "UGUCKI+Unknown");
    // Empty name records are no names: the next one stands in, and a whole-font name is
    // never empty.
    MiniTrueType emptyNames;
    emptyNames.Names = {{3, 1, 0x409, 6, u""}, {3, 1, 0x409, 1, u"Fam"}};
    EXPECT_EQ(TrueTypeFontEmbedder(Shared(emptyNames.Build()), "TT1").GetBaseFontName(), "UGUCKI+Fam");
    MiniCff cid;
    // Three operands of 0, each encoded as 139, and then the two-byte ROS operator 12 30, which
    // makes the font CID-keyed and so embedded whole.
    cid.TopDictExtra = {139, 139, 139, 12, 30};
    TrueTypeFontEmbedder whole(Shared(MiniOpenType(cid.Build(), 1, {}, {{3, 1, 0x409, 6, u""}})), "TT1");
    // The returned stream is dropped. The call keeps the order of the other whole-font test, where
    // the font program is built before names are asked for.
    whole.BuildFontFileStream();
    EXPECT_EQ(Written(whole.BuildFontDescriptor(MakeReference(1))->Get("FontName")), "/Unknown");
    MiniTrueType familyOnly;
    // Without a PostScript name the family name is used. Its space may not stand in a PDF name as
    // it is, so it is written as #20.
    familyOnly.Names = {{3, 1, 0x409, 1, u"Family Name"}};
    TrueTypeFontEmbedder family(Shared(familyOnly.Build()), "TT1");
    EXPECT_EQ(Written(family.BuildType0Font(MakeReference(1), MakeReference(2))->Get("BaseFont")),
              "/UGUCKI+Family#20Name");
}

TEST(TrueTypeFontEmbedderTest, TextMustBeWellFormedAndAFontNeedsAnEm)
{
    TrueTypeFontEmbedder embedder(Shared(Mini2048().Build()), "TT1");
    // In turn: a byte that starts no sequence, a sequence cut short, a lone high and a lone low
    // surrogate, and a high surrogate followed by a letter. That last literal is split because
    // "\xBDA" would read the A as another hex digit.
    for (const std::string text : {"\xFF", "A\xE2\x98", "\xED\xA0\x80", "\xED\xB0\x80",
                                   "\xED\xA0\xBD"
                                   "A"}) {
        try {
            embedder.MeasureText(text, 10);
            ADD_FAILURE() << text;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.ParamName(), "s");
        }
    }
    // A surrogate pair spelt as two encoded surrogates is the supplementary character.
    embedder.MeasureText("\xED\xA0\xBD\xED\xB8\x80", 10);
    EXPECT_NE(ToUnicode(embedder).find("<0000> <D83DDE00>"), std::string::npos);

    MiniTrueType noEm;
    noEm.UnitsPerEm = 0;
    try {
        // The refusal comes from the constructor, before any width has to be divided by the em.
        TrueTypeFontEmbedder refused(Shared(noEm.Build()), "TT1");
        ADD_FAILURE();
    } catch (const InvalidDataError& e) {
        EXPECT_STREQ(e.what(), "Malformed font: head unitsPerEm is 0; the font cannot be scaled.");
    }
    MiniTrueType noPost = Mini2048();
    PdfBytes file = noPost.Build();
    // Renaming post to "xost" leaves the embedder without a table it needs.
    std::size_t record = 12;
    while (std::string(file.begin() + static_cast<std::ptrdiff_t>(record),
                       file.begin() + static_cast<std::ptrdiff_t>(record + 4)) != "post")
        record += 16;
    file[record] = 'x';
    try {
        TrueTypeFontEmbedder refused(Shared(file), "TT1");
        ADD_FAILURE();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Font is missing required table 'post'.");
    }
}

TEST(TrueTypeFontEmbedderTest, SoundCffFontsTheSubsetterDoesNotHandleAreEmbeddedWhole)
{
    // CID-keyed (the ROS operator in the Top DICT), and a glyph whose subroutines nest 61 deep.
    MiniCff cid;
    cid.TopDictExtra = {139, 139, 139, 12, 30};
    MiniCff deep;
    // Subroutine i does nothing but call subroutine i + 1, and number 60 just returns, so calling
    // number 0 goes through all 61.
    for (int i = 0; i < 61; ++i) {
        PdfBytes call;
        if (i < 60) {
            // The interpreter adds the bias of 107, which holds for fewer than 1240 subroutines,
            // to the operand. Subroutine 0 thus pushes −106 to reach subroutine 1.
            CsNumber(call, i + 1 - 107); // unbiased number i + 1 (bias 107)
            U8(call, 10);                // callsubr
        }
        U8(call, 11); // return
        deep.LocalSubrs.push_back(call);
    }
    PdfBytes calls;
    CsNumber(calls, -107); // subroutine 0
    U8(calls, 10);
    // endchar, which closes the glyph once the chain has returned.
    U8(calls, 14);
    // Glyph 0 is a bare endchar; glyph 1, mapped from 'A' below, enters the chain.
    deep.CharStrings = {{14}, calls};
    for (const PdfBytes& cff : {cid.Build(), deep.Build()}) {
        const PdfBytes font = MiniOpenType(cff, 2, {{'A', 1}});
        TrueTypeFontEmbedder embedder(Shared(font), "TT1");
        embedder.GetGlyphId(U'A');
        const PdfStreamPtr stream = embedder.BuildFontFileStream();
        EXPECT_TRUE(embedder.EmbedsWholeFont());
        // The stream holds the input byte for byte, although a single character was looked up.
        EXPECT_EQ(stream->Data(), font);
        EXPECT_EQ(Written(stream->Dictionary().Get("Subtype")), "/OpenType");
        // A whole font carries no tag of six letters, since the tag marks a subset.
        EXPECT_EQ(embedder.GetBaseFontName(), "MiniCff-Regular");
        EXPECT_EQ(Written(embedder.BuildFontDescriptor(MakeReference(1))->Get("FontName")), "/MiniCff-Regular");
        EXPECT_EQ(Written(embedder.BuildFontDescriptor(MakeReference(1))->Get("FontFile3")), "1 0 R");
        EXPECT_EQ(Written(embedder.BuildCidFont(MakeReference(1))->Get("Subtype")), "/CIDFontType0");
        // CIDToGIDMap belongs to CID fonts with TrueType outlines, so it must be absent here.
        EXPECT_FALSE(embedder.BuildCidFont(MakeReference(1))->Contains("CIDToGIDMap"));
    }
    // A CFF font that subsets keeps its tag, in the PDF names and inside the CFF alike.
    MiniCff plain;
    // Glyph 1 moves by (0, 0) and ends: a charstring simple enough to be subset.
    plain.CharStrings = {{14}, {139, 139, 21, 14}};
    TrueTypeFontEmbedder embedder(Shared(MiniOpenType(plain.Build(), 2, {{'A', 1}})), "TT1");
    embedder.GetGlyphId(U'A');
    const PdfBytes file = embedder.BuildFontFileStream()->Data();
    EXPECT_FALSE(embedder.EmbedsWholeFont());
    const std::string name = embedder.GetBaseFontName();
    // The first six characters are the tag, which this test leaves open; it checks what follows
    // them.
    EXPECT_EQ(name.substr(6), "+MiniCff-Regular");
    // Seven characters are the tag and its plus sign. The name inside the CFF must begin with the
    // same ones as the PDF name.
    EXPECT_NE(Text(file).find(name.substr(0, 7) + "MiniCff"), std::string::npos);
}

// A malformed CFF table, found while parsing it or while walking the kept glyphs, fails the
// save with the reader's own error and leaves the destination empty. The messages are the
// readers' fixed texts for these faults.
TEST(TrueTypeFontEmbedderTest, MalformedCffFontsFailTheSave)
{
    MiniCff version2;
    version2.MajorVersion = 2;

    MiniCff base;
    base.CharStrings = {{14}, {139, 139, 21, 14}};
    const PdfBytes sound = base.Build();
    // Where the CharStrings INDEX starts in the undamaged table. The damaged copies below are all
    // made from that table, so the position holds for them too.
    const auto at = static_cast<std::size_t>(CffFont::Parse(sound).CharStringsOffset());
    // The Top DICT's CharStrings operand, in its five-byte form, points far past the table.
    PdfBytes farOffset = sound;
    // 29 introduces a four-byte big-endian integer and 17 is the CharStrings operator. The two
    // zeros assume an offset below 65536, which this small table meets.
    const PdfBytes operand = {29, 0, 0, static_cast<std::uint8_t>(at >> 8), static_cast<std::uint8_t>(at), 17};
    const auto found = std::search(farOffset.begin(), farOffset.end(), operand.begin(), operand.end());
    ASSERT_NE(found, farOffset.end());
    // The two low bytes become 0x7FFF = 32767, the offset named in the expected message.
    found[3] = 0x7F;
    found[4] = 0xFF;
    // The CharStrings INDEX (count 2, offSize 4) with offsets 1, 6, 5: glyph 1 ends before it
    // starts.
    PdfBytes backwards = sound;
    // The offsets start after three bytes of count and offSize. Each has four bytes with the low
    // one last, hence + 4 + 3 for the second and + 8 + 3 for the third.
    backwards[at + 3 + 4 + 3] = 6;
    backwards[at + 3 + 8 + 3] = 5;
    // A header whose absolute offset size is 0 (the subset would carry it, and readers refuse
    // such a font program).
    PdfBytes offSize0 = sound;
    // The header's fourth byte, after the major version, the minor version and the header size.
    offSize0[3] = 0;

    struct Case {
        const char* name;
        PdfBytes cff;
        std::string message;
    };
    const Case cases[] = {
        {"version 2", version2.Build(), "Unsupported CFF major version 2; only version 1 is supported."},
        {"CharStrings past the end", farOffset,
         "CFF CharStrings offset 32767 exceeds data length " + std::to_string(sound.size()) + "."},
        {"charstring outside its INDEX", backwards, "CFF CharStrings INDEX: GID 1 data out of range."},
        {"header offSize 0", offSize0, "CFF header: invalid offSize 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdfDocument document;
        auto page = document.AddPage();
        // Embedding accepts the damaged table; the error is expected from the save.
        auto handle = document.EmbedFont(MiniOpenType(c.cff, 2, {{'A', 1}}));
        document.AddPageFont(*page, *handle);
        PdfCanvas canvas(*page);
        const std::uint16_t glyph = static_cast<std::uint16_t>(handle->Embedder().GetGlyphId(U'A'));
        // A font that the canvas does not select is left out of the file, so a glyph has to be
        // shown for the save to reach the font program.
        canvas.BeginText().SetEmbeddedFont(handle->ResourceName(), 12).ShowGlyphs({&glyph, 1}).EndText().Finish();
        MemoryOutputStream out;
        try {
            document.Save(out);
            ADD_FAILURE() << "saved";
        } catch (const InvalidDataError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // A malformed font must not be taken for one that is sound but unsupported, which would be
        // embedded whole.
        EXPECT_FALSE(handle->Embedder().EmbedsWholeFont());
        EXPECT_TRUE(out.Bytes().empty());
    }
}

TEST(TrueTypeFontEmbedderTest, TrueTypeSubsetErrorsReachTheSave)
{
    MiniTrueType mini = Mini2048();
    PdfBytes file = mini.Build();
    const SfntFont font = SfntFont::Parse(file);
    const auto loca = static_cast<std::size_t>(font.GetTableRecord(Tag("loca")).Offset);
    // The loca table has four bytes per offset here, so byte 8 is the high byte of entry 2, which
    // is the end of glyph 1.
    file[loca + 8] = 0x7F; // glyph 1 ('A') ends far past glyf
    PdfDocument document;
    auto page = document.AddPage();
    auto handle = document.EmbedFont(file);
    document.AddPageFont(*page, *handle);
    // The lookup puts glyph 1 into the subset, so the subsetter has to read the damaged range.
    handle->Embedder().GetGlyphId(U'A');
    EXPECT_THROW(SaveToBytes(document), InvalidDataError);
}

// ---- real fonts through the whole writer, checked by qpdf, poppler and fontTools ----------

std::vector<std::uint16_t> GlyphsOf(TrueTypeFontEmbedder& embedder, std::string_view text)
{
    std::vector<std::uint16_t> glyphs;
    for (std::size_t i = 0; i < text.size();) {
        // Decoding goes by code point, and the step's length moves the index past all bytes of the
        // character.
        const utf8::Step step = utf8::Decode(text, i);
        i += step.Length;
        // The lookup also records the glyph in the embedder. Glyph ids obtained here are thereby
        // kept in the subset when the document is saved.
        glyphs.push_back(static_cast<std::uint16_t>(embedder.GetGlyphId(step.CodePoint)));
    }
    return glyphs;
}

// A font file with the text to draw in it. The text has to come back unchanged from pdftotext, and
// the PostScript name is the one expected after the subset tag.
struct RealFont {
    std::string path;
    std::string text;
    std::string postScriptName;
};

TEST(TrueTypeFontEmbedderTest, RealFontsEmbedAsSubsetsThatQpdfPopplerAndFontToolsAccept)
{
    const RealFont fonts[] = {
        {kDejaVu, "Zon \u2609 in Ram 12\u00B0 \u2014 \u00E9 \u00C5 fi \u26B3\u2647", "DejaVuSans"},
        {kNoto, "\u2BF0\u2BD3", "NotoSansSymbols2-Regular"},
        {kSternwald, "\uE101\uE102", "VivorEdirezi-Regular"},
        {kTexGyreHeros, "Hello, TeX Gyre Heros \u2014 fi \u00E9", "TeXGyreHeros-Regular"},
    };
    PdfDocument document;
    auto page = document.AddPage();
    PdfCanvas canvas(*page);
    double y = 780;
    for (const auto& font : fonts) {
        auto handle = document.EmbedFont(ReadFile(font.path));
        // Reading the file again gives a new buffer with equal bytes, so the match cannot rest on
        // the buffer's address.
        EXPECT_EQ(document.EmbedFont(ReadFile(font.path)), handle); // one embedder per font file
        document.AddPageFont(*page, *handle);
        canvas.BeginText()
            .SetEmbeddedFont(handle->ResourceName(), 18)
            .SetTextMatrix(1, 0, 0, 1, 50, y)
            .ShowGlyphs(GlyphsOf(handle->Embedder(), font.text))
            .EndText();
        // Each font gets its own line, 40 points lower, so that the extracted texts do not run
        // into each other.
        y -= 40;
    }
    canvas.Finish();
    TempFolder folder;
    // Saving comes after the lookups of all four fonts, as the subsets are made from them.
    const PdfBytes bytes = SaveToBytes(document);
    const auto file = folder.Write("fonts.pdf", bytes);

    const auto check = QpdfCheck(file);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string listing = test::Run("pdffonts " + Quoted(file)).Output;
    const std::string text = PdfToText(file);
    const std::string pdf = Text(bytes);
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.path);
        // name, type, encoding, embedded, subset, ToUnicode
        const std::regex row("[A-Z]{6}\\+" + font.postScriptName +
                             " +CID (TrueType|Type 0C \\(OT\\)) +Identity-H +yes yes yes");
        // The row accepts both outline kinds and requires a six-letter tag and a yes in all three
        // columns.
        EXPECT_TRUE(std::regex_search(listing, row)) << listing;
        EXPECT_NE(text.find(font.text), std::string::npos) << text;

        std::smatch m;
        // [^>]* cannot cross the end of a dictionary, so the font file reference captured belongs
        // to the same descriptor as the name.
        ASSERT_TRUE(std::regex_search(
            pdf, m, std::regex("/FontName /[A-Z]{6}\\+" + font.postScriptName + "\n[^>]*/FontFile[23] (\\d+) 0 R")));
        const auto extracted = folder.Path() / (font.postScriptName + ".font");
        // qpdf undoes the stream's filters, which leaves the bare font program in the extracted
        // file.
        const auto show = test::Run("qpdf --show-object=" + m[1].str() + " --filtered-stream-data " + Quoted(file) +
                                    " > " + Quoted(extracted));
        ASSERT_EQ(show.ExitCode, 0) << show.Output;
        // The script receives the original font, the extracted subset and the text that was drawn.
        const auto verdict =
            test::Run("/usr/bin/python3 '" + std::string(VDV_SOURCE_DIR) + "/tests/pdf/fonts/data/check_subset.py' '" +
                      font.path + "' " + Quoted(extracted) + " '" + font.text + "'");
        EXPECT_EQ(verdict.ExitCode, 0) << verdict.Output;
        EXPECT_EQ(verdict.Output, "OK\n");
    }
}

// A font that was embedded and registered on the page to look glyphs up, but that the page's
// canvas never selected, is not written: pdffonts lists the one font the page draws with, and
// the file holds one font program.
TEST(TrueTypeFontEmbedderTest, AFontNoPageDrawsWithIsNotWritten)
{
    PdfDocument document;
    auto page = document.AddPage();
    auto dejaVu = document.EmbedFont(ReadFile(kDejaVu));
    auto noto = document.EmbedFont(ReadFile(kNoto));
    // The lookup records a character in this embedder, so the font is left out for not being drawn
    // with, not for lack of lookups.
    EXPECT_EQ(noto->Embedder().GetGlyphId(U'A'), 0); // asked, but it has no Latin letters
    document.AddPageFont(*page, *dejaVu);
    document.AddPageFont(*page, *noto);
    PdfCanvas canvas(*page);
    canvas.BeginText()
        .SetEmbeddedFont(dejaVu->ResourceName(), 12)
        .SetTextMatrix(1, 0, 0, 1, 50, 700)
        .ShowGlyphs(GlyphsOf(dejaVu->Embedder(), "Zon"))
        .EndText()
        .Finish();
    TempFolder folder;
    const PdfBytes bytes = SaveToBytes(document);
    const auto file = folder.Write("one-font.pdf", bytes);
    const auto check = QpdfCheck(file);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string listing = test::Run("pdffonts " + Quoted(file)).Output;
    EXPECT_NE(listing.find("+DejaVuSans "), std::string::npos) << listing;
    EXPECT_EQ(listing.find("NotoSansSymbols2"), std::string::npos) << listing;
    const std::string pdf = Text(bytes);
    // The first and the last occurrence are the same, so there is no second TrueType font program.
    EXPECT_EQ(pdf.find("/FontFile2 "), pdf.rfind("/FontFile2 "));
    EXPECT_EQ(pdf.find("/TT2"), std::string::npos);
}

} // namespace
} // namespace vdv::pdf
