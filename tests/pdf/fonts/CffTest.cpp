#include "pdf/core/PdfErrors.h"
#include "pdf/fonts/FontFixtures.h"
#include "pdf/fonts/cff/CffFont.h"
#include "pdf/fonts/cff/CffSubsetter.h"

#include <gtest/gtest.h>

namespace vdv::pdf {
namespace {

using namespace test;

// Header, Name INDEX, the given Top DICT, empty String and Global Subr INDEXes.
PdfBytes CffWithTopDict(const PdfBytes& topDict)
{
    PdfBytes cff = {1, 0, 4, 4};
    Append(cff, CffIndex({BytesOf("X")}));
    Append(cff, CffIndex({topDict}));
    Append(cff, CffIndex({}));
    Append(cff, CffIndex({}));
    return cff;
}

template <typename Error> std::string FailureOf(const std::function<void()>& f)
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

std::string ParseFailure(const PdfBytes& cff)
{
    return FailureOf<InvalidDataError>([&] { CffFont::Parse(cff); });
}

TEST(CffTest, MalformedHeadersIndexesAndTopDictsAreRefused)
{
    PdfBytes offSize5 = {1, 0, 4, 4, 0, 1, 5};
    offSize5.resize(20, 0);
    struct Case {
        PdfBytes cff;
        std::string message;
    };
    const Case cases[] = {
        {{1, 0, 4}, "CFF data too short for header."},
        {{2, 0, 4, 4, 0, 0}, "Unsupported CFF major version 2; only version 1 is supported."},
        // The absolute offset size of the header is 1 to 4 (readers refuse any other).
        {{1, 0, 4, 0, 0, 0}, "CFF header: invalid offSize 0."},
        {{1, 0, 4, 5, 0, 0}, "CFF header: invalid offSize 5."},
        {{1, 0, 3, 4, 0, 0}, "CFF header: hdrSize 3 is below 4."},
        {offSize5, "CFF INDEX at offset 4: invalid offSize 5."},
        {{1, 0, 4, 4, 0}, "CFF INDEX at offset 4: insufficient data for count."},
        {CffWithTopDict({139, 17}), "CFF Top DICT missing CharStrings offset (op 17)."}, // 0
        {CffWithTopDict({138, 17}), "CFF Top DICT missing CharStrings offset (op 17)."}, // −1
        {CffWithTopDict({248, 200, 17}), "CFF CharStrings offset 564 exceeds data length 34."},
        {CffWithTopDict({28, 1}), "CFF Top DICT: truncated 2-byte integer (b0=28)."},
        {CffWithTopDict({12}), "CFF Top DICT: truncated two-byte operator."},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFailure(c.cff), c.message);
}

TEST(CffTest, TopDictOperandsLocateTheStructures)
{
    // A real number (2.5: nibbles 2 A 5 F) before the charset operator counts as 0; a Private
    // operator with one operand is ignored.
    MiniCff real;
    real.TopDictExtra = {30, 0x2A, 0x5F, 15, 139 + 5, 18};
    real.WithPrivate = false;
    const PdfBytes realBytes = real.Build();
    const CffFont a = CffFont::Parse(realBytes);
    EXPECT_EQ(a.CharsetOffset(), 0);
    EXPECT_EQ(a.PrivateDictSize(), 0);
    EXPECT_EQ(a.LocalSubrCount(), 0);
    EXPECT_FALSE(a.IsCidKeyed());
    EXPECT_EQ(a.Name(), "MiniCff");
    EXPECT_EQ(a.GlyphCount(), 1);

    // The ROS operator (12 30) makes the font CID-keyed wherever it stands.
    MiniCff cid;
    cid.TopDictExtra = {139, 139, 139, 12, 30};
    const PdfBytes cidBytes = cid.Build();
    EXPECT_TRUE(CffFont::Parse(cidBytes).IsCidKeyed());

    // A Subrs operand that points at the last byte of the data: no room for an INDEX.
    MiniCff nearEnd;
    DictInt32(nearEnd.PrivateExtra, 5);
    nearEnd.PrivateExtra.push_back(19);
    const PdfBytes nearEndBytes = nearEnd.Build();
    const CffFont b = CffFont::Parse(nearEndBytes);
    EXPECT_EQ(b.PrivateDictSize(), 6);
    EXPECT_EQ(b.PrivateDictOffset() + 6, static_cast<std::int64_t>(nearEndBytes.size()));
    EXPECT_EQ(b.LocalSubrCount(), 0);

    const std::pair<int, int> biases[] = {{0, 107}, {1239, 107}, {1240, 1131}, {33899, 1131}, {33900, 32768}};
    for (const auto& [count, bias] : biases) EXPECT_EQ(CffFont::GetSubrBias(count), bias) << count;
}

TEST(CffTest, LookupsOutsideTheIndexesNameWhatWasAsked)
{
    MiniCff mini;
    mini.CharStrings = {{14}, {139, 14}, {14}};
    mini.GlobalSubrs = {{11}, {11}};
    const PdfBytes bytes = mini.Build();
    const CffFont font = CffFont::Parse(bytes);
    EXPECT_EQ(PdfBytes(font.GetCharString(1).begin(), font.GetCharString(1).end()), (PdfBytes{139, 14}));
    for (const int gid : {3, -1}) {
        try {
            font.GetCharString(gid);
            ADD_FAILURE();
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "gid");
            EXPECT_EQ(e.Message(), "GID " + std::to_string(gid) + " is out of range [0, 3).");
        }
    }
    try {
        font.GetGlobalSubr(2);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "entryIndex");
        EXPECT_EQ(e.Message(), "Subr index 2 out of range [0, 2).");
    }
    EXPECT_EQ(FailureOf<InvalidOperationError>([&] { font.GetLocalSubr(0); }), "Font has no Local Subr INDEX.");
}

// A font of ten glyphs: glyph i is "i−107-ish rmoveto endchar" with distinct bytes; glyph 5
// calls global subroutine 0 and glyph 2 global subroutine 3 (biased numbers −107 and −104).
PdfBytes TenGlyphs()
{
    MiniCff mini;
    mini.CharStrings.clear();
    for (int g = 0; g < 10; ++g) {
        PdfBytes cs;
        CsNumber(cs, g);
        CsNumber(cs, g + 1);
        cs.push_back(21); // rmoveto
        if (g == 5) {
            CsNumber(cs, 0 - 107);
            cs.push_back(29);
        }
        if (g == 2) {
            CsNumber(cs, 3 - 107);
            cs.push_back(29);
        }
        cs.push_back(14);
        mini.CharStrings.push_back(cs);
    }
    mini.GlobalSubrs = {{139, 139, 5, 11}, {11}, {11}, {140, 140, 5, 11}};
    return mini.Build();
}

PdfBytes Bytes(PdfByteSpan span)
{
    return {span.begin(), span.end()};
}

TEST(CffSubsetTest, KeptGlyphsAndTheirSubroutinesStayEverythingElseIsEmptiedInPlace)
{
    const PdfBytes bytes = TenGlyphs();
    const CffFont font = CffFont::Parse(bytes);
    const PdfBytes subset = CffSubsetter::Subset(font, GlyphSet{5});
    const CffFont result = CffFont::Parse(subset);
    ASSERT_EQ(result.GlyphCount(), 10);
    for (int g = 0; g < 10; ++g) {
        const PdfBytes expected = g == 0 || g == 5 ? Bytes(font.GetCharString(g)) : PdfBytes{14};
        EXPECT_EQ(Bytes(result.GetCharString(g)), expected) << g;
    }
    ASSERT_EQ(result.GlobalSubrCount(), 4); // the numbering of the subroutines stays
    EXPECT_EQ(Bytes(result.GetGlobalSubr(0)), (PdfBytes{139, 139, 5, 11}));
    for (const int s : {1, 2, 3}) EXPECT_EQ(Bytes(result.GetGlobalSubr(s)), PdfBytes{11}) << s;
    // The name carries the subset tag.
    ASSERT_EQ(result.Name().size(), 7u + 7u);
    EXPECT_EQ(result.Name().substr(6), "+MiniCff");
}

// A font whose single glyph calls local subroutine 0, with `subrs` local subroutines.
PdfBytes CallingLocal(std::vector<PdfBytes> subrs, PdfBytes glyph)
{
    MiniCff mini;
    mini.CharStrings = {std::move(glyph)};
    mini.LocalSubrs = std::move(subrs);
    return mini.Build();
}

PdfBytes Call(int subr, std::uint8_t op = 10)
{
    PdfBytes b;
    CsNumber(b, subr - 107);
    b.push_back(op);
    return b;
}

TEST(CffSubsetTest, SubroutinesAreWalkedOnceAndNestingIsBounded)
{
    // Subroutine 0 calls itself: visited once, no error.
    PdfBytes self = Call(0);
    self.push_back(11);
    const PdfBytes recursive = CallingLocal({self}, Call(0));
    const CffFont a = CffFont::Parse(recursive);
    EXPECT_EQ(CffSubsetter::CollectSubrs(a, GlyphSet{0}).LocalUsed, (std::set<int>{0}));

    // A chain of n distinct subroutines, each calling the next: 60 nested calls pass, 61 do not.
    for (const int n : {60, 61}) {
        std::vector<PdfBytes> chain;
        for (int i = 0; i < n; ++i) {
            PdfBytes s = i + 1 < n ? Call(i + 1) : PdfBytes{};
            s.push_back(11);
            chain.push_back(s);
        }
        const PdfBytes bytes = CallingLocal(chain, Call(0));
        const CffFont font = CffFont::Parse(bytes);
        const std::string outcome = FailureOf<NotSupportedError>([&] { CffSubsetter::Subset(font, GlyphSet{0}); });
        EXPECT_EQ(outcome, n == 60 ? "no error" : "Charstring subroutine nesting too deep; embedding whole font.") << n;
    }

    // 64 numbers fit the operand stack; the 65th does not.
    for (const int n : {64, 65}) {
        PdfBytes glyph;
        for (int i = 0; i < n; ++i) CsNumber(glyph, 1);
        glyph.push_back(14);
        MiniCff mini;
        mini.CharStrings = {glyph};
        const PdfBytes bytes = mini.Build();
        const CffFont font = CffFont::Parse(bytes);
        const std::string outcome = FailureOf<NotSupportedError>([&] { CffSubsetter::Subset(font, GlyphSet{0}); });
        EXPECT_EQ(outcome, n == 64 ? "no error" : "Type2 charstring operand stack overflow; embedding whole font.");
    }
}

TEST(CffSubsetTest, HintMasksAreSkippedByTheNumberOfStemsCounted)
{
    // Stems: hstem with 5 operands counts 2 (the odd width is dropped), then n more pairs
    // with vstem. The hintmask's bytes follow: a return byte (11) for each byte the walker
    // should skip, then a call of subroutine 0. A walker that skips too few bytes meets a
    // return and never reaches the call; one that skips too many loses the call's operand.
    struct Case {
        int vstemPairs;
        int maskBytes; // (hints + 7) / 8
    };
    const Case cases[] = {{6, 1}, {7, 2}, {0, 1}};
    for (const auto& c : cases) {
        PdfBytes glyph;
        for (int i = 0; i < 5; ++i) CsNumber(glyph, 10);
        glyph.push_back(1); // hstem
        for (int i = 0; i < 2 * c.vstemPairs; ++i) CsNumber(glyph, 10);
        if (c.vstemPairs > 0) glyph.push_back(3); // vstem
        glyph.push_back(19);                      // hintmask
        for (int i = 0; i < c.maskBytes; ++i) glyph.push_back(11);
        Append(glyph, Call(0));
        glyph.push_back(14);
        const PdfBytes bytes = CallingLocal({{11}}, glyph);
        const CffFont font = CffFont::Parse(bytes);
        EXPECT_EQ(CffSubsetter::CollectSubrs(font, GlyphSet{0}).LocalUsed, (std::set<int>{0}))
            << 2 + c.vstemPairs << " hints";
    }
}

TEST(CffSubsetTest, PrivateDictGetsASubrsOperandEqualToItsOwnLength)
{
    // 40 bytes once its Subrs entry is gone: the operand 42 is the single byte 42 + 139.
    PdfBytes dict(39, 139); // 39 operands …
    dict.push_back(10);     // … of one operator (StdHW)
    PdfBytes withSubrs = dict;
    DictInt32(withSubrs, 1234);
    withSubrs.push_back(19);
    const PdfBytes removed = CffSubsetter::RemoveSubrsOperator(withSubrs);
    EXPECT_EQ(removed, dict);
    const PdfBytes appended = CffSubsetter::AppendSubrsOperator(removed);
    ASSERT_EQ(appended.size(), 42u);
    EXPECT_EQ(appended[40], 42 + 139);
    EXPECT_EQ(appended[41], 19);
    // A trailing run of operands without an operator stays when the Subrs entry goes, but
    // must not become the operands of the new Subrs entry: its first operand is the offset.
    EXPECT_EQ(CffSubsetter::RemoveSubrsOperator(PdfBytes{139, 19, 140, 141}), (PdfBytes{140, 141}));
    EXPECT_EQ(CffSubsetter::AppendSubrsOperator(PdfBytes{139, 10, 140, 141}), (PdfBytes{139, 10, 143, 19}));
}

TEST(CffSubsetTest, DictIntegersAndIndexesTakeTheirShortestForms)
{
    struct Case {
        std::int64_t value;
        PdfBytes bytes;
    };
    // From the DICT number encodings of the CFF format: b0 − 139; (b0 − 247) × 256 + b1 + 108;
    // −(b0 − 251) × 256 − b1 − 108; 28 + int16; 29 + int32.
    const Case cases[] = {
        {0, {139}},
        {107, {246}},
        {-107, {32}},
        {108, {247, 0}},
        {1131, {250, 255}},
        {-108, {251, 0}},
        {-1131, {254, 255}},
        {1132, {28, 0x04, 0x6C}},
        {-32768, {28, 0x80, 0}},
        {32768, {29, 0, 0, 0x80, 0}},
        {-40000, {29, 0xFF, 0xFF, 0x63, 0xC0}},
    };
    for (const auto& c : cases) {
        PdfBytes out;
        CffSubsetter::WriteDictInteger(out, c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
    EXPECT_EQ(CffSubsetter::BuildIndex(std::vector<PdfBytes>{}), (PdfBytes{0, 0}));
    EXPECT_EQ(CffSubsetter::BuildIndex(std::vector<PdfBytes>{{7}, {8, 9}}), (PdfBytes{0, 2, 1, 1, 2, 4, 7, 8, 9}));
    // 255 bytes of data end at offset 256: two-byte offsets.
    EXPECT_EQ(CffSubsetter::BuildIndex(std::vector<PdfBytes>{PdfBytes(254, 0)})[2], 1);
    EXPECT_EQ(CffSubsetter::BuildIndex(std::vector<PdfBytes>{PdfBytes(255, 0)})[2], 2);
}

// Encoding at 480, charset at 500, CharStrings at 900, Private DICT at 1000.
PdfBytes FixedLayout()
{
    PdfBytes top;
    DictInt32(top, 500);
    top.push_back(15);
    DictInt32(top, 480);
    top.push_back(16);
    DictInt32(top, 900);
    top.push_back(17);
    DictInt32(top, 2);
    DictInt32(top, 1000);
    top.push_back(18);
    PdfBytes cff = CffWithTopDict(top);
    cff.resize(480, 0);
    for (int i = 0; i < 420; ++i) cff.push_back(static_cast<std::uint8_t>(i)); // encoding, then charset
    Append(cff, CffIndex({{14}}));
    cff.resize(1000, 0);
    Append(cff, {139, 10}); // Private DICT: one StdHW entry
    return cff;
}

TEST(CffSubsetTest, CustomCharsetAndEncodingAreCopiedUpToTheNextStructure)
{
    const PdfBytes bytes = FixedLayout();
    const CffFont font = CffFont::Parse(bytes);
    EXPECT_EQ(CffSubsetter::FindCharsetEnd(font), 900);
    EXPECT_EQ(CffSubsetter::FindEncodingEnd(font), 900); // the charset is no candidate
    const PdfBytes subset = CffSubsetter::Subset(font, GlyphSet{0});
    const CffFont result = CffFont::Parse(subset);
    // Layout: CharStrings, the 400 charset bytes, the 420 encoding bytes, Private DICT.
    EXPECT_EQ(result.CharsetOffset(), result.CharStringsOffset() + 6); // a 6-byte CharStrings INDEX
    EXPECT_EQ(result.EncodingOffset() - result.CharsetOffset(), 400);
    EXPECT_EQ(result.PrivateDictOffset() - result.EncodingOffset(), 420);
    EXPECT_EQ(Bytes(result.Data().subspan(static_cast<std::size_t>(result.CharsetOffset()), 400)),
              PdfBytes(bytes.begin() + 500, bytes.begin() + 900));
    EXPECT_EQ(Bytes(result.PrivateDictData()), (PdfBytes{139, 10}));
    EXPECT_EQ(result.PrivateDictOffset() + 2 + 2, static_cast<std::int64_t>(subset.size())); // + empty Subrs INDEX
}

TEST(CffSubsetTest, CidKeyedFontsAreLeftToWholeEmbedding)
{
    MiniCff cid;
    cid.TopDictExtra = {139, 139, 139, 12, 30};
    const PdfBytes bytes = cid.Build();
    const CffFont font = CffFont::Parse(bytes);
    EXPECT_EQ(FailureOf<NotSupportedError>([&] { CffSubsetter::Subset(font, GlyphSet{0}); }),
              "CFF subroutine-closure subsetting is not supported for CID-keyed fonts.");
}

} // namespace
} // namespace vdv::pdf
