/*
 * Checks linearized output from the bottom up: the packing of bits, the hint tables made of them,
 * the ten-digit numbers patched into a finished buffer, and at last a whole one-page document. The
 * first three tests compare exact bytes, sizes and errors. The last saves a document, follows its
 * offsets from one cross-reference section to the other, and has qpdf check the same bytes from a
 * temporary folder.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/io/linearization/BitWriter.h"
#include "pdf/io/linearization/HintStreamBuilder.h"
#include "pdf/io/linearization/LinearizedCrossReferenceBuilder.h"

#include <gtest/gtest.h>
#include <regex>

namespace vdv::pdf {
namespace {

TEST(BitWriterTest, PacksMostSignificantBitFirst)
{
    BitWriter a;
    // 5 in three bits is 101; Flush fills the byte with zeros on the right, 1010 0000 = 0xA0.
    a.Write(5, 3);
    a.Flush();
    EXPECT_EQ(a.Bytes(), PdfBytes{0xA0});
    BitWriter b;
    for (int i = 0; i < 8; ++i) b.Write(1, 1);
    b.Flush();
    EXPECT_EQ(b.Bytes(), PdfBytes{0xFF});
    BitWriter c;
    // 32 bits is the widest write allowed and ends on a byte boundary, so the bytes are complete
    // without Flush. A width of 0 adds nothing, whatever the value.
    c.Write(0x01020304, 32);
    c.Write(7, 0);
    EXPECT_EQ(c.Bytes(), (PdfBytes{1, 2, 3, 4}));
    EXPECT_THROW(c.Write(0, 33), ArgumentOutOfRangeError);
    EXPECT_THROW(c.Write(0, -1), ArgumentOutOfRangeError);
}

TEST(HintStreamBuilderTest, BitWidthsAndTableOffsets)
{
    // The width changes at each power of two: 255 still fits in 8 bits, 256 takes 9, and 0 needs
    // none at all.
    const std::pair<int, int> widths[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 8}, {256, 9}};
    for (const auto& [value, bits] : widths) EXPECT_EQ(HintStreamBuilder::BitsNeeded(value), bits);
    EXPECT_THROW(HintStreamBuilder::BitsNeeded(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(HintStreamBuilder::Build({}, 0, {}, 0, 0, 0, std::nullopt), ArgumentOutOfRangeError);

    // Equal pages: the header is 5 × 32 + 8 × 16 = 288 bits = 36 bytes, the object counts and
    // lengths are zero bits wide, the shared-object counts and identifiers one bit each (a byte
    // each after alignment); the shared table header is 4 × 32 + 16 + 32 + 16 = 192 bits = 24
    // bytes, plus one byte of MD5 flags for its one entry.
    const std::vector<PageHint> pages = {{3, 100, {}}, {3, 100, {0}}};
    const auto tables = HintStreamBuilder::Build(pages, 500, {{40}}, 1, 0, 0, std::nullopt);
    EXPECT_EQ(tables.S, 36 + 1 + 1);
    EXPECT_EQ(tables.Bytes.size(), static_cast<std::size_t>(tables.S + 24 + 1));
    EXPECT_EQ(tables.O, 0);
    const std::string object = test::Text(HintStreamBuilder::BuildObject(9, tables, false));
    // O is 0 here, and the dictionary then has no /O entry.
    EXPECT_EQ(object.find("/O "), std::string::npos);
    EXPECT_EQ(object.substr(0, 39), "9 0 obj\n<< /Filter /FlateDecode /S 38 /");
}

TEST(LinearizedCrossReferenceBuilderTest, PatchesTenDigitValuesAndRefusesOverflow)
{
    PdfBytes buffer(12, ' ');
    // The ten digits fill positions 1 to 10; the spaces at both ends show that Patch overwrites in
    // place and shifts nothing.
    LinearizedCrossReferenceBuilder::Patch(buffer, 1, 42);
    EXPECT_EQ(test::Text(buffer), " 0000000042 ");
    EXPECT_THROW(LinearizedCrossReferenceBuilder::Patch(buffer, 0, -1), ArgumentOutOfRangeError);
    try {
        // The smallest value with eleven digits.
        LinearizedCrossReferenceBuilder::Patch(buffer, 0, 10'000'000'000LL);
        FAIL();
    } catch (const NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "Byte offset 10000000000 exceeds 9,999,999,999 \u2014 cannot fit in 10 digits.");
    }
}

TEST(LinearizedFileTest, OnePageFileHasItsPartsWhereTheFormatPutsThem)
{
    PdfDocument document;
    document.Linearize = true;
    auto page = document.AddPage();
    PdfCanvas(*page).MoveTo(0, 0).LineTo(5, 5).Stroke().Finish();
    const PdfBytes bytes = test::SaveToBytes(document);
    const std::string file = test::Text(bytes);
    // The + 1 steps over the LF to the "x" of xref. The second search starts there, past that LF,
    // so it can't find the same section again.
    const auto firstXref = file.find("\nxref\n") + 1;
    const auto mainXref = file.find("\nxref\n", firstXref) + 1;
    ASSERT_NE(mainXref, std::string::npos);
    EXPECT_NE(file.find("startxref\n0\n"), std::string::npos);
    EXPECT_EQ(file.substr(file.rfind("startxref\n") + 10), std::to_string(firstXref) + "\n%%EOF\n");
    // /Prev is padded to ten digits: an offset of 1234 would stand as 0000001234.
    EXPECT_NE(file.find("/Prev " + std::string(10 - std::to_string(mainXref).size(), '0') + std::to_string(mainXref)),
              std::string::npos);
    EXPECT_EQ(file.substr(mainXref, 9), "xref\n0 1\n"); // no object beyond the first page
    std::smatch t;
    ASSERT_TRUE(std::regex_search(file, t, std::regex(R"(/T (\d{10}))")));
    // "xref\n" is 5 bytes and "0 1" is 3, hence the 8.
    EXPECT_EQ(std::stoll(t[1]), static_cast<long long>(mainXref + 8)); // the LF after "0 1"
    test::TempFolder folder;
    const auto path = folder.Write("one.pdf", bytes);
    const auto check = test::Run("qpdf --check-linearization " + test::Quoted(path));
    EXPECT_NE(check.Output.find("no linearization errors"), std::string::npos) << check.Output;
}

} // namespace
} // namespace vdv::pdf
