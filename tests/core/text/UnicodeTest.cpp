/*
 * Checks the text helpers for decomposition, character categories, casing and trimming against
 * fixed code points. The string helpers take and return UTF-8, so expected texts are spelled out
 * as bytes, while the category helpers take one char32_t at a time. The tests share no state and
 * can run in any order.
 */
#include "core/text/Unicode.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(Unicode, NfdDecomposesPrecomposedLetters)
{
    // UnicodeData.txt: 00FC = 0075 0308; 00E9 = 0065 0301; 1EC7 = 1EB9 0302 = 0065 0323 0302.
    EXPECT_EQ(NormaliseerNfd("Z\xC3\xBCrich"), "Zu\xCC\x88rich");
    EXPECT_EQ(NormaliseerNfd("caf\xC3\xA9"), "cafe\xCC\x81");
    // One letter becomes three code points: the first decomposition yields a letter that itself
    // decomposes, so the mapping has to be applied until nothing more splits.
    EXPECT_EQ(NormaliseerNfd("\xE1\xBB\x87"), "e\xCC\xA3\xCC\x82");
    // Canonical ordering: dot below (ccc 220) goes before circumflex (ccc 230).
    EXPECT_EQ(NormaliseerNfd("e\xCC\x82\xCC\xA3"), "e\xCC\xA3\xCC\x82");
    // Compatibility characters stay (form D, not KD): the ligature "ﬁ" U+FB01.
    EXPECT_EQ(NormaliseerNfd("\xEF\xAC\x81"), "\xEF\xAC\x81");
    EXPECT_EQ(NormaliseerNfd(""), "");
    // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, whose bytes are EF BF BD, and
    // the text before it is kept.
    EXPECT_EQ(NormaliseerNfd("a\xFF"), "a\xEF\xBF\xBD");
}

TEST(Unicode, GeneralCategories)
{
    struct Geval {
        // A char32_t can also hold values that are not characters. The table uses this for the
        // surrogate 0xD83D, which no character literal can name, and for 0x110000, one past the
        // last code point.
        char32_t c;
        UnicodeCategory k;
    };
    // Categories from UnicodeData.txt.
    const Geval gevallen[] = {
        {U'A', UnicodeCategory::UppercaseLetter},
        {U'a', UnicodeCategory::LowercaseLetter},
        {U'\u01C5', UnicodeCategory::TitlecaseLetter},
        {U'\u02B0', UnicodeCategory::ModifierLetter},
        {U'\u4E2D', UnicodeCategory::OtherLetter},
        {U'\u0308', UnicodeCategory::NonSpacingMark},
        {U'\u0903', UnicodeCategory::SpacingCombiningMark},
        {U'\u20DD', UnicodeCategory::EnclosingMark},
        {U'7', UnicodeCategory::DecimalDigitNumber},
        {U'\u0663', UnicodeCategory::DecimalDigitNumber},
        {U'\u2163', UnicodeCategory::LetterNumber},
        {U'\u00BD', UnicodeCategory::OtherNumber},
        {U' ', UnicodeCategory::SpaceSeparator},
        {U'\u00A0', UnicodeCategory::SpaceSeparator},
        {U'\u2028', UnicodeCategory::LineSeparator},
        {U'\u2029', UnicodeCategory::ParagraphSeparator},
        {U'\t', UnicodeCategory::Control},
        {U'\u200B', UnicodeCategory::Format},
        {U'\u200D', UnicodeCategory::Format},
        {0xD83D, UnicodeCategory::Surrogate},
        {U'\uE000', UnicodeCategory::PrivateUse},
        {U'_', UnicodeCategory::ConnectorPunctuation},
        {U'-', UnicodeCategory::DashPunctuation},
        {U'(', UnicodeCategory::OpenPunctuation},
        {U')', UnicodeCategory::ClosePunctuation},
        {U'\u201C', UnicodeCategory::InitialQuotePunctuation},
        {U'\u201D', UnicodeCategory::FinalQuotePunctuation},
        {U'!', UnicodeCategory::OtherPunctuation},
        {U'+', UnicodeCategory::MathSymbol},
        {U'\u20AC', UnicodeCategory::CurrencySymbol},
        {U'^', UnicodeCategory::ModifierSymbol},
        {U'\u2648', UnicodeCategory::OtherSymbol},
        {U'\U0001F600', UnicodeCategory::OtherSymbol},
        {U'\u0378', UnicodeCategory::OtherNotAssigned},
        {0x110000, UnicodeCategory::OtherNotAssigned},
    };
    // The cast makes a failure print the code point as a decimal number, since C++20 has no stream
    // output for char32_t.
    for (const auto& g : gevallen) EXPECT_EQ(AlgemeneCategorie(g.c), g.k) << static_cast<unsigned>(g.c);
}

TEST(Unicode, ClassificationHelpers)
{
    EXPECT_TRUE(IsLetter(U'\u01C5'));
    EXPECT_TRUE(IsLetter(U'\u4E2D'));
    EXPECT_FALSE(IsLetter(U'\u0308'));
    EXPECT_TRUE(IsDigit(U'\u0663'));
    EXPECT_FALSE(IsDigit(U'\u00BD'));
    // Newline and U+0085 are control characters by category, so white space cannot be decided from
    // the separator categories alone.
    EXPECT_TRUE(IsWhiteSpace(U'\n'));
    EXPECT_TRUE(IsWhiteSpace(U'\u0085'));
    EXPECT_TRUE(IsWhiteSpace(U'\u202F'));
    EXPECT_FALSE(IsWhiteSpace(U'\u200B')); // zero-width space is a format character
    EXPECT_TRUE(IsControl(U'\x7F'));
    EXPECT_FALSE(IsControl(U'\u200D'));
}

TEST(Unicode, InvariantCasing)
{
    // The literals are split because a hex escape takes in every hex digit that follows; without
    // the break, the B and E of BER would become part of the escape.
    EXPECT_EQ(NaarKleineLetters("\xC3\x84rger \xC3\x9C"
                                "BER Stra\xC3\x9F"
                                "e"),
              "\xC3\xA4rger \xC3\xBC"
              "ber stra\xC3\x9F"
              "e");
    // Casing maps one code point to one code point, so ß stays as it is instead of growing into
    // SS.
    EXPECT_EQ(NaarHoofdletters("stra\xC3\x9F"
                               "e \xC3\xA9t\xC3\xA9"),
              "STRA\xC3\x9F"
              "E \xC3\x89T\xC3\x89"); // ß has no one-letter capital
    EXPECT_EQ(NaarKleineLetters("\xCE\xA3\xCE\x9F\xCE\xA6"),
              "\xCF\x83\xCE\xBF\xCF\x86");                // ΣΟΦ -> σοφ, no final-sigma rule
    // The dotted capital and the dotless small i are left alone, so they do not merge with the
    // plain i and I.
    EXPECT_EQ(NaarKleineLetters("\xC4\xB0"), "\xC4\xB0"); // U+0130 stays
    EXPECT_EQ(NaarHoofdletters("\xC4\xB1"), "\xC4\xB1");  // U+0131 stays
    EXPECT_EQ(NaarHoofdletters("i"), "I");
    // This letter takes four bytes in UTF-8, so casing must work on whole code points beyond
    // U+FFFF as well.
    EXPECT_EQ(NaarKleineLetters("\xF0\x90\x90\x80"), "\xF0\x90\x90\xA8"); // Deseret U+10400 -> U+10428
}

TEST(Unicode, TrimRemovesUnicodeWhiteSpace)
{
    // The white space here mixes one-byte, two-byte and three-byte characters, so trimming has to
    // step by code point and not by byte.
    EXPECT_EQ(Trim(" \t\xC2\xA0Naam\xE2\x80\xAF \n"), "Naam");
    EXPECT_EQ(Trim("\xE2\x80\x8BNaam"), "\xE2\x80\x8BNaam"); // U+200B is not white space
    // The one-sided forms leave the other end alone, and the space between the letters stays.
    EXPECT_EQ(TrimStart("  a b  "), "a b  ");
    EXPECT_EQ(TrimEnd("  a b  "), "  a b");
    // A text of nothing but white space trims to the empty string.
    EXPECT_EQ(Trim("   "), "");
}

} // namespace
} // namespace vdv
