#include "core/text/Utf8.h"

#include "core/base/Fouten.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

TEST(Utf8, Utf16LengthCountsSurrogatePairsAndMarks)
{
    struct Geval {
        const char* tekst;
        std::size_t eenheden;
    };
    const Geval gevallen[] = {
        {"", 0},
        {"Zon", 3},
        {"Z\xC3\xBCrich", 6},    // ü precomposed: one unit
        {"Zu\xCC\x88rich", 7},   // u + U+0308: two units
        {"\xF0\x9F\x98\x80", 2}, // U+1F600 😀: a surrogate pair
        {"a\xF0\x9F\x98\x80z", 4},
        {"\xE2\x99\x88", 1},                     // U+2648 ♈
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4}, // 👍🏽: two supplementary code points
        {"\xFF", 1},                             // an ill-formed byte reads as one U+FFFD
    };
    for (const auto& g : gevallen) EXPECT_EQ(Utf16Lengte(g.tekst), g.eenheden) << g.tekst;
}

TEST(Utf8, Utf16CutsCountUnits)
{
    const std::string tekst = "ab\xF0\x9F\x98\x80"
                              "cd"; // a b 😀 c d = 6 units
    EXPECT_EQ(Utf16Deel(tekst, 0, 2), "ab");
    EXPECT_EQ(Utf16Deel(tekst, 2, 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16Deel(tekst, 4), "cd");
    EXPECT_EQ(Utf16Deel(tekst, 6), "");
    // Half of the pair: the high or low surrogate alone has no UTF-8 form.
    EXPECT_EQ(Utf16Deel(tekst, 0, 3), "ab\xEF\xBF\xBD");
    EXPECT_EQ(Utf16Deel(tekst, 3, 2), "\xEF\xBF\xBD"
                                      "c");
    EXPECT_EQ(Utf16Lengte(Utf16Deel(tekst, 0, 3)), 3u);
    EXPECT_EQ(Utf16Deel(tekst, 3, 0), "");
    EXPECT_THROW(Utf16Deel(tekst, 7), ArgumentBuitenBereikFout);
    EXPECT_THROW(Utf16Deel(tekst, 5, 2), ArgumentBuitenBereikFout);
    EXPECT_EQ(Utf16Begin(tekst, 200), tekst);
    EXPECT_EQ(Utf16Begin(tekst, 4), "ab\xF0\x9F\x98\x80");
}

TEST(Utf8, IllFormedInputBecomesReplacementCharacters)
{
    // One U+FFFD per maximal ill-formed subsequence (Unicode 15, section 3.9):
    // a lone continuation byte, a truncated three-byte sequence, an overlong "/", an
    // encoded surrogate U+D800.
    EXPECT_EQ(DecodeerUtf8("a\x80z"), U"a\uFFFDz");
    EXPECT_EQ(DecodeerUtf8("\xE2\x99z"), U"\uFFFDz");
    EXPECT_EQ(DecodeerUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeerUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
    EXPECT_FALSE(IsGeldigeUtf8("\xED\xA0\x80"));
    EXPECT_TRUE(IsGeldigeUtf8("\xEF\xBF\xBD ok"));
    EXPECT_EQ(HerstelUtf8("x\xFFy"), "x\xEF\xBF\xBDy");
}

TEST(Utf8, Utf16RoundTrip)
{
    const std::string tekst = "K\xC3\xB6ln \xE2\x99\x88 \xF0\x9F\x98\x80";
    const std::u16string utf16 = NaarUtf16(tekst);
    EXPECT_EQ(utf16, u"K\u00F6ln \u2648 \xD83D\xDE00");
    EXPECT_EQ(UitUtf16(utf16), tekst);
    // A lone high surrogate at the end, and a lone low one.
    EXPECT_EQ(UitUtf16(u"a\xD83D"), "a\xEF\xBF\xBD");
    EXPECT_EQ(UitUtf16(u"\xDE00z"), "\xEF\xBF\xBDz");
    EXPECT_EQ(EncodeerUtf8(U"\U0001F600"), "\xF0\x9F\x98\x80");
}

} // namespace
} // namespace vdv
