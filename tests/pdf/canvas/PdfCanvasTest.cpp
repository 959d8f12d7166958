/*
 * Compares the content stream that a PdfCanvas writes with operator text worked out by hand. A
 * test draws on a canvas tied to a page, ends it with Finish and checks the resulting string, so
 * the order, spacing and rounding of the operands all count. Some results land on the page instead
 * of in the string: graphics states, uses of standard fonts and the finished content, which the
 * tests read from the page object. Bad operands must raise an argument error and leave both the
 * stream and the page as they were.
 */
#include "pdf/canvas/PdfCanvas.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/core/PdfErrors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace vdv::pdf {
namespace {

// Ends the canvas through Finish, so it comes after the last drawing call whose output is to be
// compared.
std::string Content(PdfCanvas& canvas)
{
    return test::Text(canvas.Finish());
}

TEST(PdfCanvasTest, OperatorsAreWrittenOneLineEachWithTheirOperands)
{
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    const double dashes[] = {3, 1.5};
    // Colour components are written as given, not clamped to 0..1: 1.5 and -0.2 reach the rg line
    // unchanged, while 0.333333 is rounded to five decimals.
    canvas.SaveState()
        .ConcatMatrix(1, 0, 0, 1, 10.5, 20)
        .SetFillRgb(1.5, -0.2, 0.333333)
        .SetStrokeGray(0.5)
        .SetLineWidth(0.25)
        .SetLineCap(1)
        .SetDashPattern(dashes, 0)
        .ClearDashPattern()
        .MoveTo(1, 2)
        .LineTo(3, 4)
        .Rectangle(0, 0, 10, 20)
        .ClosePath()
        .FillAndStroke()
        .RestoreState();
    const std::uint16_t glyphs[] = {0x00A5, 0x1F};
    // Each glyph takes four hex digits, so 0x1F becomes 001F and the two glyphs run together as
    // 00A5001F. The space in the font name is escaped as #20, and an empty glyph list still writes
    // an empty string with its Tj.
    canvas.BeginText().SetEmbeddedFont("TT 1", 9).ShowGlyphs(glyphs).ShowGlyphs({}).EndText().DrawXObject("Im1");
    EXPECT_EQ(Content(canvas),
              "q\n1 0 0 1 10.5 20 cm\n1.5 -0.2 0.33333 rg\n0.5 G\n0.25 w\n1 J\n[3 1.5] 0 d\n[] 0 d\n"
              "1 2 m\n3 4 l\n0 0 10 20 re\nh\nB\nQ\nBT\n/TT#201 9 Tf\n<00A5001F> Tj\n<> Tj\nET\n/Im1 Do\n");
}

TEST(PdfCanvasTest, AlphaValuesShareOneGraphicsStatePerValueAndKind)
{
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    // The second fill call reuses GS1 but still writes its gs line. The stroke alpha has the same
    // value yet gets GS2, because fill and stroke are set by different keys, /ca and /CA.
    canvas.SetFillAlpha(0.5).SetFillAlpha(0.5).SetStrokeAlpha(0.5);
    EXPECT_EQ(Content(canvas), "/GS1 gs\n/GS1 gs\n/GS2 gs\n");
    EXPECT_TRUE(page.UsesGraphicsStates);
    EXPECT_EQ(page.ExtGStates().Count(), 2u);
    EXPECT_EQ(test::Written(*page.ExtGStates().Get("GS1")), "<<\n/ca 0.5\n>>");
    EXPECT_EQ(test::Written(*page.ExtGStates().Get("GS2")), "<<\n/CA 0.5\n>>");
}

TEST(PdfCanvasTest, ArcsAreQuarterSegmentsThroughTheCircle)
{
    // Arc writes one line per Bézier segment and no line for a starting move, so the number of
    // line ends is the number of segments.
    const auto curveLines = [](double start, double end, double radius = 10) {
        PdfPage page(PdfRectangle::A4);
        PdfCanvas canvas(page);
        canvas.Arc(0, 0, radius, start, end);
        const std::string content = Content(canvas);
        return static_cast<int>(std::count(content.begin(), content.end(), '\n'));
    };
    EXPECT_EQ(curveLines(0, 2 * std::numbers::pi), 4);
    // A segment spans at most 90 degrees, so one degree more needs a second one.
    EXPECT_EQ(curveLines(0, 91 * std::numbers::pi / 180), 2);
    EXPECT_EQ(curveLines(0, -std::numbers::pi / 2), 1);
    // Nothing to draw is not an error: a zero radius, a zero sweep and an infinite end angle each
    // leave the stream empty. A centre that is not a number does throw, as the test of non-finite
    // operands shows.
    EXPECT_EQ(curveLines(0, 1, 0), 0);
    EXPECT_EQ(curveLines(1, 1), 0);
    EXPECT_EQ(curveLines(0, std::numeric_limits<double>::infinity()), 0);

    // A quarter circle of radius 10 from 0 to 90°: k = 4/3·tan(π/8) = 0.55228 by hand.
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    canvas.Arc(0, 0, 10, 0, std::numbers::pi / 2);
    // The curve starts at the current point, taken to be (10, 0), which the caller has to move to
    // first. The first control point lies 10 × k straight above it, the second at (10 × k, 10),
    // and the curve ends at (0, 10).
    EXPECT_EQ(Content(canvas), "10 5.52285 5.52285 10 0 10 c\n");
    EXPECT_THROW(canvas.Arc(0, 0, -1, 0, 1), ArgumentOutOfRangeError);
}

TEST(PdfCanvasTest, ShowTextEscapesAndReplacesWhatTheEncodingLacks)
{
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    canvas.ShowText("a(b)\\");
    canvas.ShowText("\xC3\xA9\xE2\x80\x94"); // é and an em dash: 0xE9 0x97
    canvas.ShowText("\xF0\x9F\x98\x80");     // an emoji: two "?"
    canvas.ShowText("\xED\xB0\x80");         // an encoded lone low surrogate: one "?"
    canvas.ShowText("\xD0\x96");             // Cyrillic Zhe
    EXPECT_EQ(Content(canvas), "(a\\(b\\)\\\\) Tj\n(\xE9\x97) Tj\n(?"
                               "?) Tj\n(?) Tj\n(?) Tj\n");
    // There is one warning per replaced character, not per question mark: the emoji fills two
    // places but is reported once. The lone surrogate is reported as U+FFFD.
    const std::vector<TextEncodingWarning> expected = {{0x1F600}, {0xFFFD}, {0x0416}};
    EXPECT_EQ(canvas.Warnings(), expected);
    // The code point is printed in decimal: 0x0416 is 1046.
    EXPECT_EQ(canvas.Warnings()[2].ToString(), "TextEncodingWarning { Character = \xD0\x96, CodePoint = 1046 }");
}

TEST(PdfCanvasTest, NonFiniteOperandsAreRefusedBeforeAnythingIsWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    EXPECT_THROW(canvas.MoveTo(nan, 0), ArgumentError);
    EXPECT_THROW(canvas.LineTo(0, inf), ArgumentError);
    EXPECT_THROW(canvas.SetFillRgb(0, nan, 0), ArgumentError);
    EXPECT_THROW(canvas.ConcatMatrix(1, 0, 0, 1, 0, -inf), ArgumentError);
    // One bad entry is enough to refuse the whole dash list, although the entry before it is
    // valid.
    EXPECT_THROW(canvas.SetDashPattern({1, nan}, 0), ArgumentError);
    EXPECT_THROW(canvas.SetFillAlpha(nan), ArgumentError);
    EXPECT_THROW(canvas.SetEmbeddedFont("TT1", inf), ArgumentError);
    EXPECT_THROW(canvas.Arc(nan, 0, 5, 0, 1), ArgumentError);
    try {
        canvas.Rectangle(0, 0, nan, 1);
    } catch (const ArgumentError& error) {
        // The message has to name the method that was called and spell the refused value as NaN.
        EXPECT_NE(std::string(error.what()).find("PdfCanvas.Rectangle"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Got: NaN"), std::string::npos);
    }
    EXPECT_EQ(Content(canvas), "");
    // The refused SetFillAlpha must not mark the page as using graphics states, or the page would
    // get an /ExtGState entry for nothing.
    EXPECT_FALSE(page.UsesGraphicsStates);
}

// A TJ number n moves the next glyph by -n/1000 of the size. At size 10: glyph 1 (width 500)
// advances 450, so 50 is taken back before glyph 2; glyph 2 stands 20 to the right and 100
// lower (rise -1 point), so the number before it is 50 - 20 = 30; glyph 3 follows glyph 2's
// advance of 600 from its pen (not from where its offset put it): 20 + 600 - 600 = 20, at
// rise 0 again.
TEST(PdfCanvasTest, PositionedGlyphsMoveByTheirOffsetsAndAdvances)
{
    // The fields of a glyph are its number, its width in the font, the advance wanted, and the
    // offsets to the right and upwards, all but the number in thousandths of the font size.
    const auto content = [](std::initializer_list<PositionedGlyph> glyphs) {
        PdfPage page(PdfRectangle::A4);
        PdfCanvas canvas(page);
        canvas.BeginText().SetEmbeddedFont("TT1", 10);
        canvas.ShowPositionedGlyphs(std::vector<PositionedGlyph>(glyphs)).EndText();
        return test::Text(canvas.Finish());
    };
    EXPECT_EQ(content({{1, 500, 450, 0, 0}, {2, 600, 600, 20, -100}, {3, 700, 700, 0, 0}}),
              "BT\n/TT1 10 Tf\n[<0001>] TJ\n-1 Ts\n[30 <0002>] TJ\n0 Ts\n[20 <0003>] TJ\nET\n");
    // Glyphs that sit where their widths put them are one plain Tj.
    EXPECT_EQ(content({{1, 500, 500, 0, 0}, {2, 600, 600, 0, 0}}), "BT\n/TT1 10 Tf\n<00010002> Tj\nET\n");
    // The advance is 20 more than the width, so the pen has to move 20 further right, which TJ
    // expresses as -20.
    EXPECT_EQ(content({{1, 500, 520, 0, 0}, {2, 600, 600, 0, 0}}), "BT\n/TT1 10 Tf\n[<0001> -20 <0002>] TJ\nET\n");
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    // The operands are checked before the first byte goes out, so an infinite advance leaves no
    // half-written array behind.
    const PositionedGlyph bad[] = {{1, 500, std::numeric_limits<double>::infinity(), 0, 0}};
    EXPECT_THROW(canvas.ShowPositionedGlyphs(bad), ArgumentError);
    EXPECT_EQ(test::Text(canvas.Finish()), "");
}

TEST(PdfCanvasTest, FinishHandsTheStandardFontsAndTheContentToThePage)
{
    PdfPage page(PdfRectangle::A4);
    PdfCanvas canvas(page);
    const auto f1 = std::make_shared<const PdfFontResource>("F1", Standard14::Helvetica);
    const auto f2 = std::make_shared<const PdfFontResource>("F2", Standard14::Courier);
    // F1 is chosen twice but listed once, and the list follows the order of first use.
    canvas.BeginText().SetFont(f1, 12).SetFont(f2, 8).SetFont(f1, 10).ShowText("x").EndText();
    canvas.BeginMarkedContent("P", 3).EndMarkedContent().BeginArtifact().EndMarkedContent();
    // Finish returns the content and also stores it on the page; both must hold the same bytes.
    const PdfBytes content = canvas.Finish();
    ASSERT_EQ(page.StandardFontUses().size(), 2u);
    EXPECT_EQ(page.StandardFontUses()[0].first, "F1");
    EXPECT_EQ(page.StandardFontUses()[1].first, "F2");
    EXPECT_EQ(page.Content(), content);
    EXPECT_NE(test::Text(content).find("/P <</MCID 3>> BDC\nEMC\n/Artifact BMC\nEMC\n"), std::string::npos);
}

} // namespace
} // namespace vdv::pdf
