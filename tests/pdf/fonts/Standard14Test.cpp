/*
 * Pins the metrics, character encoding and font dictionaries of the built-in PDF faces to fixed
 * values. Widths are looked up character by character first; the measuring cases then reuse the
 * same numbers as hand sums, so a wrong width can show up in both places. The tests share no state
 * and need no font file.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/fonts/PdfFontResource.h"
#include "pdf/fonts/Standard14Metrics.h"
#include "pdf/fonts/WinAnsiEncoding.h"

#include <gtest/gtest.h>

namespace vdv::pdf {
namespace {

TEST(Standard14Test, WidthsMatchThePublishedMetricsAtTellingCodes)
{
    // Values of the published AFM files of the standard faces.
    struct Case {
        Standard14 font;
        // Widths in thousandths of the font size, one for each character queried in the loop
        // below.
        int space, zero, question, a, w, i, euro, bullet;
    };
    const Case cases[] = {
        {Standard14::Helvetica, 278, 556, 556, 667, 944, 222, 556, 350},
        {Standard14::HelveticaBold, 278, 556, 611, 722, 944, 278, 556, 350},
        {Standard14::TimesRoman, 250, 500, 444, 722, 944, 278, 500, 350},
        {Standard14::TimesBold, 250, 500, 500, 722, 1000, 278, 500, 350},
        {Standard14::TimesItalic, 250, 500, 500, 611, 833, 278, 500, 350},
        {Standard14::TimesBoldItalic, 250, 500, 500, 667, 889, 278, 500, 350},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u' '), c.space);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'0'), c.zero);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'?'), c.question);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'A'), c.a);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'W'), c.w);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'i'), c.i);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'\u20AC'), c.euro);
        EXPECT_EQ(Standard14Metrics::GetWidth(c.font, u'\u2022'), c.bullet);
    }
}

TEST(Standard14Test, MeasuringFollowsTheEncodingOfTheCanvas)
{
    struct Case {
        Standard14 font;
        std::string text;
        double size;
        double expected; // hand sums of the widths above
    };
    // A width counts in thousandths of the size: "AW" in Times Bold at size 1 is (722 + 1000) /
    // 1000 = 1.722, and a Courier character at 12 is 0.6 × 12 = 7.2. The accented "été" counts as
    // three characters, not five bytes. Control characters, code points without a place in the
    // encoding's gaps, and text in the two symbol faces add nothing.
    const Case cases[] = {
        {Standard14::Helvetica, "A", 10, 6.67},
        {Standard14::TimesBold, "AW", 1, 1.722},
        {Standard14::Courier, "Hello, world", 12, 7.2 * 12},
        {Standard14::CourierBoldOblique, "\xC3\xA9t\xC3\xA9", 12, 7.2 * 3},
        {Standard14::TimesRoman, "\xE2\x82\xAC", 1, 0.5},
        {Standard14::Helvetica, "\xE2\x82\xAC", 1, 0.556},
        {Standard14::Helvetica, "\xE2\x9C\x93", 1, 0.556},         // U+2713 measures as "?"
        {Standard14::TimesRoman, "\xD0\x96", 1, 0.444},            // Cyrillic Zhe measures as "?"
        {Standard14::Helvetica, "\xF0\x9F\x98\x80", 1, 2 * 0.556}, // an emoji: "??"
        {Standard14::Helvetica, "\t\n\x7F\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", 10, 0},
        {Standard14::Helvetica, "\xC2\xA0\xC2\xAD", 1, 0.278 + 0.333}, // no-break space, soft hyphen
        {Standard14::Symbol, "abc", 10, 0},
        {Standard14::ZapfDingbats, "abc", 10, 0},
        {Standard14::Helvetica, "", 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Standard14Metrics::MeasureText(c.font, c.text, c.size), c.expected, 1e-9) << c.text;
    }
    // Slanted faces have the widths of their upright ones, so exact equality is asked, without a
    // tolerance.
    EXPECT_EQ(Standard14Metrics::MeasureText(Standard14::HelveticaOblique, "Quartz", 9),
              Standard14Metrics::MeasureText(Standard14::Helvetica, "Quartz", 9));
    EXPECT_EQ(Standard14Metrics::MeasureText(Standard14::HelveticaBoldOblique, "Quartz", 9),
              Standard14Metrics::MeasureText(Standard14::HelveticaBold, "Quartz", 9));
}

TEST(Standard14Test, WinAnsiEncodingMapsLatin1AndTheCodePage1252Extras)
{
    std::uint8_t code = 0;
    EXPECT_TRUE(WinAnsiEncoding::TryEncode(u'\u00E9', code));
    EXPECT_EQ(code, 0xE9);
    // Unlike U+00E9, whose code equals its code point, this one has to come from the extra
    // characters at 0x80 to 0x9F.
    EXPECT_TRUE(WinAnsiEncoding::TryEncode(u'\u2014', code));
    EXPECT_EQ(code, 0x97);
    EXPECT_TRUE(WinAnsiEncoding::TryEncode(u'\u0178', code));
    EXPECT_EQ(code, 0x9F);
    // The variable still holds 0x9F from the call before, so the 0 shows that a failed call resets
    // its output.
    EXPECT_FALSE(WinAnsiEncoding::TryEncode(u'\u0100', code));
    EXPECT_EQ(code, 0);
}

TEST(Standard14Test, FontDictionariesNameTheBaseFontAndTheEncoding)
{
    // Symbol gets no /Encoding entry, unlike the text face after it.
    EXPECT_EQ(test::Written(*PdfFontResource("F1", Standard14::Symbol).ToFontDictionary()),
              "<<\n/Type /Font\n/Subtype /Type1\n/BaseFont /Symbol\n>>");
    EXPECT_EQ(test::Written(*PdfFontResource("F2", Standard14::TimesRoman).ToFontDictionary()),
              "<<\n/Type /Font\n/Subtype /Type1\n/BaseFont /Times-Roman\n/Encoding /WinAnsiEncoding\n>>");
    // The name table is indexed by the enum's value, so both must keep the same order.
    EXPECT_EQ(PdfFontResource::BaseFontNames[static_cast<int>(Standard14::CourierBoldOblique)], "Courier-BoldOblique");
}

} // namespace
} // namespace vdv::pdf
