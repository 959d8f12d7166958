#include "pdf/text/LineLayout.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/fonts/FontFixtures.h"
#include "pdf/fonts/sfnt/CmapTable.h"
#include "pdf/fonts/sfnt/SfntFont.h"

#include <gtest/gtest.h>
#include <regex>

namespace vdv::pdf {
namespace {

using namespace test;

std::vector<EmbeddedFontHandle*> AllIn(EmbeddedFontHandle& font, std::u32string_view text)
{
    return std::vector<EmbeddedFontHandle*>(text.size(), &font);
}

// The glyphs of a line left to right, all runs together.
std::vector<std::uint16_t> Visual(const std::vector<GlyphRun>& runs)
{
    std::vector<std::uint16_t> glyphs;
    for (const auto& run : runs)
        for (const auto& g : run.Glyphs) glyphs.push_back(g.Glyph);
    return glyphs;
}

// The font's own cmap, read apart from the embedder: the contextual forms of DejaVu Sans are
// also mapped from their Unicode presentation-form code points (U+FB50 … U+FEFF), so the
// form Unicode's Arabic charts give for a letter in a position names the glyph to expect.
std::vector<std::uint16_t> CmapGlyphs(std::u32string_view codePoints)
{
    static const PdfBytes bytes = ReadFile(kDejaVu);
    static const SfntFont font = SfntFont::Parse(bytes);
    static const CmapTable cmap = CmapTable::Parse(font);
    std::vector<std::uint16_t> glyphs;
    for (const char32_t c : codePoints) {
        glyphs.push_back(cmap.Lookup(c));
        EXPECT_NE(glyphs.back(), 0) << std::hex << static_cast<unsigned>(c);
    }
    return glyphs;
}

// Each case: a line in reading order, and the characters whose glyphs stand on the page from
// left to right: the Arabic letters in the joined forms of Unicode's presentation-form charts,
// the right-to-left runs reversed and the runs ordered by the bidirectional algorithm (worked
// out by hand from its rules, noted per case).
TEST(LineLayoutTest, RightToLeftScriptsAreJoinedAndOrderedByTheBidirectionalAlgorithm)
{
    const struct {
        const char* name;
        std::u32string logical;
        std::u32string visual;
    } cases[] = {
        // meem initial, hah medial, meem medial, dal final; drawn from the right.
        {"Muhammad", U"\u0645\u062D\u0645\u062F", U"\uFEAA\uFEE4\uFEA4\uFEE3"},
        // ain initial, lam medial, yeh final.
        {"Ali", U"\u0639\u0644\u064A", U"\uFEF2\uFEE0\uFECB"},
        // lam and alef become the one ligature lam-alef.
        {"lam-alef", U"\u0644\u0627", U"\uFEFB"},
        // Fatima: feh initial, alef final; alef does not join to the next letter, so tah starts
        // anew: tah initial, meem medial, teh marbuta final.
        {"Fatima", U"\u0641\u0627\u0637\u0645\u0629", U"\uFE94\uFEE4\uFEC3\uFE8E\uFED3"},
        // Hebrew has no joining: Sarah's three letters from the right.
        {"Sarah", U"\u05E9\u05E8\u05D4", U"\u05D4\u05E8\u05E9"},
        // A Latin line (its first strong letter): "Name: " at level 0, the name at level 1,
        // the digits after an Arabic letter Arabic numbers (W2) at level 2 and the space
        // between them level 1 (N1); reversing from level 2 down keeps 1990 in its order.
        {"label, name and year", U"Name: \u0645\u062D\u0645\u062F 1990", U"Name: 1990 \uFEAA\uFEE4\uFEA4\uFEE3"},
        // A Hebrew line (its first strong letter): the Latin word at level 2 keeps its order
        // and stands left of the Hebrew one.
        {"Hebrew line with a Latin word", U"\u05E9\u05E8\u05D4 Cohen", U"Cohen \u05D4\u05E8\u05E9"},
    };
    PdfDocument document;
    const auto font = document.EmbedFont(ReadFile(kDejaVu));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = LineLayout::LayOut(c.logical, AllIn(*font, c.logical));
        EXPECT_EQ(Visual(runs), CmapGlyphs(c.visual));
        // The width is the sum of the placed advances.
        double width = 0;
        for (const auto& run : runs)
            for (const auto& g : run.Glyphs) width += g.Advance;
        EXPECT_DOUBLE_EQ(LineLayout::Width(runs), width);
    }
}

// The glyphs that take room on the line, left to right: what a reader sees of it (the explicit
// direction controls draw nothing).
std::vector<std::uint16_t> Seen(const std::vector<GlyphRun>& runs)
{
    std::vector<std::uint16_t> glyphs;
    for (const auto& run : runs)
        for (const auto& g : run.Glyphs)
            if (g.Advance > 0) glyphs.push_back(g.Glyph);
    return glyphs;
}

// Explicit embeddings, overrides and isolates as anyone may type them into a name: nested past
// the algorithm's depth of 125 levels, left open, or closing what was never opened. FriBidi
// 1.0.8 read memory it never wrote on such lines and could crash (the first case is the one a
// fuzz run found); the line is laid out as the bidirectional algorithm orders it (worked out by
// hand from its rules, noted per case), every character in exactly one run.
TEST(LineLayoutTest, DirectionControlsOfAnyDepthOrBalanceAreOrderedAsTheAlgorithmSays)
{
    const std::u32string diep = std::u32string(84, U'\u202A');
    const struct {
        const char* name;
        std::u32string logical;
        std::u32string seen; // left to right, the controls left out
    } cases[] = {
        // An override, a PDI without an isolate, 84 embeddings, an isolate, a bracket, closers
        // out of order and two Hebrew letters. The first strong letter (isolates skipped) is
        // Hebrew: the line runs right to left (level 1). The override takes level 3, the
        // embeddings climb to the depth limit (even levels, left to right) and the isolate finds
        // no room: the bracket is a neutral of that deepest even level, resolved left to right
        // (no mirroring), and the letters rise one level above it. Reversed from the highest
        // level down, the letters turn once more than the bracket's block: "(" stands left.
        {"overflow, then a PDI",
         U"\u202E\u2069" + diep + U"\u2069\u2067\u202A(\u202A\u202A\u2069\u2069\u2069\u05D0\u05D1", U"(\u05D1\u05D0"},
        // 130 right-to-left embeddings: at every depth the Hebrew word reads from the right.
        {"embeddings past the depth",
         std::u32string(130, U'\u202B') + U"\u05E9\u05E8\u05D4" + std::u32string(130, U'\u202C'),
         U"\u05D4\u05E8\u05E9"},
        // A Latin line with the name isolated right to left: "Name: ", the joined name from the
        // right, " 1990" (the isolate is one neutral of the outer line).
        {"an isolated name", U"Name: \u2067\u0645\u062D\u0645\u062F\u2069 1990",
         U"Name: \uFEAA\uFEE4\uFEA4\uFEE3 1990"},
        // Closers with nothing to close, then an override never closed: "abc " at level 0, the
        // two Hebrew letters forced right to left at level 1.
        {"closers first, an override left open", U"\u2069\u202Cabc \u2069\u202E\u05D0\u05D1", U"abc \u05D1\u05D0"},
        // 70 isolates around a Latin letter, none closed, then Hebrew: the isolates are skipped
        // when the line's direction is sought, so it is the Hebrew's, right to left; the isolate
        // run stands rightmost, the Hebrew word reversed left of it.
        {"isolates past the depth",
         std::u32string(70, U'\u2067') + U"a" + std::u32string(70, U'\u2069') + U"\u05D0\u05D1", U"\u05D1\u05D0a"},
    };
    PdfDocument document;
    const auto font = document.EmbedFont(ReadFile(kDejaVu));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto runs = LineLayout::LayOut(c.logical, AllIn(*font, c.logical));
        EXPECT_EQ(Seen(runs), CmapGlyphs(c.seen));
        std::vector<int> covered(c.logical.size(), 0);
        for (const auto& run : runs)
            for (std::size_t i = run.Begin; i < run.End; ++i) ++covered[i];
        EXPECT_EQ(covered, std::vector<int>(c.logical.size(), 1));
    }
}

TEST(LineLayoutTest, LatinAndCjkTakeTheCmapGlyphsAtTheirWidthsInOneRunPerFont)
{
    PdfDocument document;
    const auto dejaVu = document.EmbedFont(ReadFile(kDejaVu));
    const auto noto = document.EmbedFont(ReadFile(kNoto));
    const std::u32string text = U"Zon \u2BF0 \u00E9";
    std::vector<EmbeddedFontHandle*> fonts = AllIn(*dejaVu, text);
    fonts[4] = noto.get();
    EXPECT_FALSE(LineLayout::NeedsShaping(text));
    const auto runs = LineLayout::LayOut(text, fonts);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Font, dejaVu.get());
    EXPECT_EQ(runs[1].Font, noto.get());
    EXPECT_EQ(runs[2].Font, dejaVu.get());
    EXPECT_EQ(runs[0].Begin, 0u);
    EXPECT_EQ(runs[0].End, 4u);
    // DejaVu Sans (fontTools): 'Z' 1403, 'o' 1253, 'n' 1298, space 651 of 2048 units per em,
    // in thousandths rounded: 685.06, 611.82, 633.79, 317.87.
    std::vector<double> widths;
    for (const auto& g : runs[0].Glyphs) {
        EXPECT_EQ(g.Advance, g.Width);
        EXPECT_EQ(g.XOffset, 0);
        widths.push_back(g.Width);
    }
    EXPECT_EQ(widths, (std::vector<double>{685, 612, 634, 318}));
    EXPECT_EQ(Visual({runs[0]}), CmapGlyphs(U"Zon "));
}

TEST(LineLayoutTest, EveryCharacterNeedsAFont)
{
    PdfDocument document;
    const auto font = document.EmbedFont(ReadFile(kDejaVu));
    const std::u32string text = U"ab";
    std::vector<EmbeddedFontHandle*> one{font.get()};
    EXPECT_THROW(LineLayout::LayOut(text, one), ArgumentError);
    std::vector<EmbeddedFontHandle*> withNull{font.get(), nullptr};
    EXPECT_THROW(LineLayout::LayOut(text, withNull), ArgumentNullError);
}

// Drawn into a file, the joined forms stand from right to left and a reader gets the names
// back in reading order through the ToUnicode map: the forms and the ligature map to the
// letters they stand for (poppler marks each right-to-left line with U+202B … U+202C around
// it, which the search ignores).
TEST(LineLayoutTest, ExtractedTextComesBackInReadingOrder)
{
    const std::u32string lines[] = {
        U"\u0645\u062D\u0645\u062F",                          // محمد
        U"\u0641\u0627\u0637\u0645\u0629 \u0639\u0644\u064A", // فاطمة علي
        U"\u0633\u0644\u0627\u0645",                          // سلام, with lam-alef
        U"\u05E9\u05E8\u05D4 \u05DB\u05D4\u05DF",             // שרה כהן
    };
    const char* expected[] = {"محمد", "فاطمة علي", "سلام", "שרה כהן"};
    PdfDocument document;
    auto page = document.AddPage();
    const auto font = document.EmbedFont(ReadFile(kDejaVu));
    document.AddPageFont(*page, *font);
    PdfCanvas canvas(*page);
    double y = 760;
    for (const auto& line : lines) {
        LineLayout::Draw(canvas, LineLayout::LayOut(line, AllIn(*font, line)), 14, 60, y);
        y -= 40;
    }
    canvas.Finish();
    TempFolder folder;
    const auto file = folder.Write("rtl.pdf", SaveToBytes(document));
    const auto check = QpdfCheck(file);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string text = PdfToText(file);
    for (const char* name : expected) EXPECT_NE(text.find(name), std::string::npos) << name << " in\n" << text;

    // The ligature stands for lam and alef; drawn right to left, its characters are held in
    // the order they stand (alef left of lam), which pdftotext turns back into lam, alef
    // ("سلام" above, not "سالم").
    const std::string toUnicode = Text(font->Embedder().BuildToUnicodeStream()->Data());
    const auto lamAlef = CmapGlyphs(U"\uFEFC")[0]; // lam-alef final, after the seen
    char entry[32];
    std::snprintf(entry, sizeof entry, "<%04X> <06270644>", lamAlef);
    EXPECT_NE(toUnicode.find(entry), std::string::npos) << toUnicode;
}

// A right-to-left name is drawn from the right: in the content stream, the glyph of its first
// letter stands last (rightmost) and that of its last letter first.
TEST(LineLayoutTest, TheFirstLetterOfARightToLeftNameStandsRightmost)
{
    PdfDocument document;
    auto page = document.AddPage();
    const auto font = document.EmbedFont(ReadFile(kDejaVu));
    document.AddPageFont(*page, *font);
    PdfCanvas canvas(*page);
    const std::u32string name = U"\u0645\u062D\u0645\u062F";
    LineLayout::Draw(canvas, LineLayout::LayOut(name, AllIn(*font, name)), 10, 100, 700);
    const std::string content = Text(canvas.Finish());
    const auto glyphs = CmapGlyphs(U"\uFEAA\uFEE4\uFEA4\uFEE3");
    char expected[40];
    std::snprintf(expected, sizeof expected, "<%04X%04X%04X%04X> Tj", glyphs[0], glyphs[1], glyphs[2], glyphs[3]);
    EXPECT_NE(content.find(expected), std::string::npos) << content;
}

} // namespace
} // namespace vdv::pdf
