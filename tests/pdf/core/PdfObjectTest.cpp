/*
 * Checks the PDF object types by writing each one to memory and comparing the bytes with text
 * worked out by hand. The cases move from simple values through strings and names to dictionaries,
 * streams and the renumbering of references. Besides the bytes they pin down behaviour that
 * callers rely on: which arguments are refused, what a repeated key does, and whether an operation
 * changes an object or returns a new one. For compression zlib itself serves as the independent
 * reference.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfBoolean.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfHexString.h"
#include "pdf/core/PdfIndirectObject.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfName.h"
#include "pdf/core/PdfNull.h"
#include "pdf/core/PdfReal.h"
#include "pdf/core/PdfStream.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <zlib.h>

namespace vdv::pdf {
namespace {

using test::Written;

TEST(PdfObjectTest, EachKindWritesItsExactBytes)
{
    struct Case {
        PdfObjectPtr object;
        std::string expected;
    };
    // The smallest 64-bit integer is included because it has no positive counterpart, so a writer
    // that negates first would overflow. Arrays stay on one line with single spaces, dictionaries
    // put each entry on its own line, and a hex string keeps leading zeros.
    const std::vector<Case> cases = {
        {PdfNull::Instance(), "null"},
        {PdfBoolean::True(), "true"},
        {std::make_shared<PdfBoolean>(false), "false"},
        {MakeInteger(-42), "-42"},
        {MakeInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {std::make_shared<PdfArray>(), "[]"},
        {std::make_shared<PdfArray>(
             std::initializer_list<PdfObjectPtr>{MakeInteger(1), PdfNull::Instance(), MakeName("A")}),
         "[1 null /A]"},
        {std::make_shared<PdfDictionary>(), "<<\n>>"},
        {MakeReference(12), "12 0 R"},
        {std::make_shared<PdfIndirectObject>(MakeInteger(42), 7, 0), "7 0 obj\n42\nendobj"},
        {std::make_shared<PdfHexString>(PdfBytes{0x00, 0xAB, 0x5F}), "<00AB5F>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(*c.object), c.expected);

    auto dictionary = std::make_shared<PdfDictionary>();
    // Set returns the dictionary so that calls can be chained, and the entries are written in the
    // order in which they were first set.
    dictionary->Set(PdfName::Type(), PdfName::Page()).Set("Kids", std::make_shared<PdfArray>());
    EXPECT_EQ(Written(*dictionary), "<<\n/Type /Page\n/Kids []\n>>");
}

TEST(PdfObjectTest, RealsHaveAtMostFiveDecimalsAndNoExponent)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Hand-rounded to five places, half away from zero.
    const Case cases[] = {{1.5, "1.5"},
                          {2.0, "2"},
                          {0.123456, "0.12346"},
                          {0.000001, "0"},
                          {0.000004, "0"},
                          {12345.678901, "12345.6789"},
                          {-1.25, "-1.25"},
                          {-0.000001, "0"},
                          {0.015625, "0.01563"},
                          {1e20, "100000000000000000000"},
                          {595.275590551, "595.27559"},
                          {-3.0, "-3"},
                          {0.1, "0.1"},
                          {1e-5, "0.00001"}};
    // The value 0.015625 is an exact tie in binary, so rounding half to even would give 0.01562
    // and fail here. A negative value that rounds to zero loses its sign, trailing zeros are
    // dropped, and 1e20 lies beyond the 64-bit integers yet has to appear with all its digits.
    for (const auto& c : cases) EXPECT_EQ(Written(*MakeReal(c.value)), c.expected) << c.value;
}

TEST(PdfObjectTest, NonFiniteRealsAreRefused)
{
    for (const double value :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        try {
            // The constructor refuses the value, so a real that exists can be written without a
            // further check.
            PdfReal real(value);
            FAIL() << "accepted " << value;
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.ParamName(), "value");
            EXPECT_NE(error.Message().find("PDF does not support NaN or Infinity as a real number value. Got: "),
                      std::string::npos);
        }
    }
}

TEST(PdfObjectTest, NamesEscapeDelimitersSpacesAndNonLatinCharacters)
{
    struct Case {
        std::string value;
        std::string expected;
    };
    // Characters are judged by code point, not by UTF-8 byte: Ç takes two bytes in the source but
    // becomes the single byte C7, and the euro sign, outside Latin-1, becomes a question mark. The
    // marks ! and ~ are the two ends of the range that may stand unescaped. The # is escaped
    // because it introduces an escape itself.
    const Case cases[] = {
        {"A B", "/A#20B"},   {"A#B", "/A#23B"},
        {"a/b", "/a#2Fb"},   {"\xC3\x87", "/#C7"},
        {"~!", "/~!"},       {"\xE2\x82\xAC", "/?"},
        {"(x)", "/#28x#29"}, {"tab\t", "/tab#09"},
        {"\x7F", "/#7F"},    {"%[]{}<>", "/#25#5B#5D#7B#7D#3C#3E"},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(*MakeName(c.value)), c.expected) << c.value;
    EXPECT_THROW(PdfName(""), ArgumentError);
    // Names compare by value, so a freshly made name equals the shared one.
    EXPECT_EQ(*MakeName("Type"), *PdfName::Type());
}

TEST(PdfObjectTest, LiteralStringsEscapeOnlyLineEndsParenthesesAndBackslash)
{
    // The parentheses are escaped although they balance, and the bytes 0x01 and 0xFF go out raw,
    // since a literal string may hold arbitrary bytes.
    const PdfBytes content = {'a', '(', 'b', ')', 'c', '\\', 'd', '\n', '\r', 0x01, 0xFF};
    EXPECT_EQ(Written(PdfLiteralString(content)), std::string("(a\\(b\\)c\\\\d\\n\\r\x01\xFF)"));
}

TEST(PdfObjectTest, TextStringsAreUtf16BigEndianWithByteOrderMark)
{
    // "é€😀" → FE FF 00 E9 20 AC D8 3D DE 00 (UTF-16 by hand).
    const auto text = PdfLiteralString::FromText("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(text->Bytes(), (PdfBytes{0xFE, 0xFF, 0x00, 0xE9, 0x20, 0xAC, 0xD8, 0x3D, 0xDE, 0x00}));
    // FromLatin1 writes one byte per character without a byte order mark, so the three UTF-8 bytes
    // of the euro sign become one question mark.
    EXPECT_EQ(PdfLiteralString::FromLatin1("\xE2\x82\xAC x")->Bytes(), (PdfBytes{'?', ' ', 'x'}));
}

TEST(PdfObjectTest, DictionaryKeepsFirstPositionAndLastValueAcrossTheIndexThreshold)
{
    PdfDictionary dictionary;
    for (int i = 0; i < 20; ++i) dictionary.Set("K" + std::to_string(i), MakeInteger(i));
    dictionary.Set("K3", MakeInteger(300));   // set before the index existed
    dictionary.Set("K18", MakeInteger(1800)); // set after
    // Setting a key again replaces its value in place: the count stays at 20 and K3 keeps position
    // 3.
    ASSERT_EQ(dictionary.Count(), 20u);
    EXPECT_EQ(dictionary.Entries()[3].first->Value(), "K3");
    EXPECT_EQ(static_cast<const PdfInteger&>(*dictionary.Get("K3")).Value(), 300);
    EXPECT_EQ(static_cast<const PdfInteger&>(*dictionary.Get("K18")).Value(), 1800);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(dictionary.Contains("K" + std::to_string(i)));
    EXPECT_FALSE(dictionary.Contains("K20"));

    // The clone must have entries and a lookup of its own, or the key added to it would show up in
    // the original.
    const auto copy = dictionary.Clone();
    copy->Set("K21", MakeInteger(21));
    EXPECT_TRUE(copy->Contains("K21"));
    EXPECT_FALSE(dictionary.Contains("K21"));
}

TEST(PdfObjectTest, DictionaryRefusesNullKeysAndNullValues)
{
    PdfDictionary dictionary;
    try {
        // The typed null selects the overload that takes a name object; a bare nullptr could also
        // match the one that takes a string.
        dictionary.Set(PdfNamePtr{}, MakeInteger(1));
        FAIL();
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "key");
    }
    try {
        dictionary.Set("A", nullptr);
        FAIL();
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "value");
    }
    // A refused Set leaves no entry behind, neither for the null key nor for the null value.
    EXPECT_EQ(dictionary.Count(), 0u);
    EXPECT_THROW(PdfArray().Add(nullptr), ArgumentNullError);
}

TEST(PdfObjectTest, StreamsWriteCompressedDataUnderACopyOfTheirDictionary)
{
    PdfStream stream(BytesOf("BT /F1 12 Tf (Hello) Tj ET"));
    // The length is wrong on purpose: the writer has to replace it with the compressed size, and
    // it does so in a copy, so the stream's own dictionary still says 999 afterwards.
    stream.Dictionary().Set(PdfName::Length(), MakeInteger(999)).Set("X", MakeInteger(1));
    const std::string written = Written(stream);
    // /Length keeps its position and gets the real length; /Filter is appended after X.
    const auto header = written.substr(0, written.find("stream\n"));
    const auto lengthAt = header.find("/Length ");
    ASSERT_NE(lengthAt, std::string::npos);
    EXPECT_LT(lengthAt, header.find("/X 1"));
    EXPECT_LT(header.find("/X 1"), header.find("/Filter /FlateDecode"));
    EXPECT_EQ(static_cast<const PdfInteger&>(*stream.Dictionary().Get("Length")).Value(), 999);

    // The data starts right after the keyword and its line end, which are 7 characters together.
    const auto body = written.substr(written.find("stream\n") + 7);
    // The number starts 8 characters after the start of "/Length ", and stoul stops at the line
    // end behind it.
    const auto length = std::stoul(header.substr(lengthAt + 8));
    ASSERT_EQ(body.substr(length), "\nendstream");
    // zlib's own inflate gives the data back.
    std::vector<unsigned char> inflated(256);
    // On the way in this is the capacity of the buffer; uncompress sets it to the number of bytes
    // it produced, here 26.
    uLongf size = static_cast<uLongf>(inflated.size());
    ASSERT_EQ(uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(body.data()), length), Z_OK);
    EXPECT_EQ(std::string(inflated.begin(), inflated.begin() + static_cast<long>(size)), "BT /F1 12 Tf (Hello) Tj ET");

    UncompressedPdfStream metadata(BytesOf("<x/>"));
    EXPECT_EQ(Written(metadata), "<<\n/Length 4\n>>\nstream\n<x/>\nendstream");
    // Raw data counts as encoded already: the bytes go out unchanged under the filter named here,
    // and just the length is added.
    RawPdfStream raw(PdfBytes{1, 2}, MakeName("DCTDecode"));
    EXPECT_EQ(Written(raw), std::string("<<\n/Filter /DCTDecode\n/Length 2\n>>\nstream\n\x01\x02\nendstream"));
}

// Compression works block by block, yet its bytes are zlib's one-shot compress2 at the
// default level: for empty data, a little, and data whose output spans several blocks.
TEST(PdfObjectTest, CompressionGivesTheBytesOfZlibsOneShotCompression)
{
    // A fixed seed makes the data the same on each run. The unsigned arithmetic wraps around,
    // which the generator relies on.
    std::uint32_t seed = 12345;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65537}, std::size_t{300000}}) {
        PdfBytes data(size);
        for (std::size_t i = 0; i < size; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Every third byte is pseudo-random and the others change slowly, so the data shrinks
            // but still leaves a large output.
            data[i] = i % 3 == 0 ? static_cast<std::uint8_t>(seed >> 24) : static_cast<std::uint8_t>(i / 7);
        }
        // The bound is the worst case for this size. After compress2 the variable holds the real
        // length, and the buffer is cut to it before the comparison.
        uLongf length = compressBound(static_cast<uLong>(size));
        PdfBytes expected(length);
        ASSERT_EQ(compress2(expected.data(), &length, data.data(), static_cast<uLong>(size), Z_DEFAULT_COMPRESSION),
                  Z_OK);
        expected.resize(length);
        EXPECT_EQ(PdfStream::Compress(data), expected) << size;
    }
}

TEST(PdfObjectTest, RemappingRenumbersReferencesAndKeepsOtherObjects)
{
    // The map leads from old numbers to new ones; 9 is not in it and must keep its number.
    const PdfRenumbering map = {{5, 1}, {6, 2}};
    const auto untouched = MakeReference(9);
    // Pointers are compared here: an object that needs no change is returned itself, not as a
    // copy.
    EXPECT_EQ(PdfObject::RemapReferences(untouched, map), untouched);

    auto dictionary = std::make_shared<PdfDictionary>();
    dictionary->Set("A", MakeReference(5))
        .Set("B", std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{MakeReference(6), untouched}));
    // A dictionary with a mapped reference anywhere inside, here also in a nested array, comes
    // back as a new object, and the original keeps its old numbers.
    const auto remapped = PdfObject::RemapReferences(dictionary, map);
    EXPECT_NE(remapped, dictionary);
    EXPECT_EQ(Written(*remapped), "<<\n/A 1 0 R\n/B [2 0 R 9 0 R]\n>>");
    EXPECT_EQ(Written(*dictionary), "<<\n/A 5 0 R\n/B [6 0 R 9 0 R]\n>>");

    auto stream = std::make_shared<PdfStream>();
    stream->Dictionary().Set("Font", MakeReference(6));
    // A stream behaves differently: the same object comes back and its own dictionary has been
    // changed, so its old numbers are gone after the call.
    EXPECT_EQ(PdfObject::RemapReferences(stream, map), stream);
    EXPECT_EQ(Written(*stream->Dictionary().Get("Font")), "2 0 R");

    EXPECT_TRUE(*MakeReference(3, 0) == *MakeReference(3, 0));
    // The hash is the number times 397, XOR the generation: 3 × 397 = 1191, and 1191 XOR 1 = 1190.
    EXPECT_EQ(MakeReference(3, 1)->Hash(), static_cast<std::size_t>((3 * 397) ^ 1));
}

} // namespace
} // namespace vdv::pdf
