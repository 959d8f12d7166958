/*
 * Checks how PDF objects get their numbers, are written, and are found again through a
 * cross-reference table or stream. A registry hands out numbers and writes its objects through a
 * PdfWriter, whose position supplies the offsets that the cross-reference builders then encode.
 * The tests share no state: each builds its own registry, writer and output, and mostly compares
 * exact bytes, since one byte too many would move every later offset. The last test saves a large
 * document and lets qpdf read it.
 */
#include "pdf/PdfTestSupport.h"
#include "pdf/core/PdfBoolean.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfStream.h"
#include "pdf/io/CrossReferenceBuilder.h"
#include "pdf/io/CrossReferenceStreamBuilder.h"
#include "pdf/io/PdfObjectRegistry.h"

#include <gtest/gtest.h>
#include <limits>
#include <zlib.h>

namespace vdv::pdf {
namespace {

using test::Text;

TEST(PdfWriterTest, CountsWhatPassesThroughFromItsInitialPosition)
{
    MemoryOutputStream out;
    out.Bytes().assign(7, 'x'); // the stream's own content does not matter
    PdfWriter writer(out, 100);
    writer.WriteAscii("abcd");
    writer.WriteByte('e');
    EXPECT_EQ(writer.Position(), 105);
    // The smallest 32-bit value has no positive counterpart in its type. It takes 11 characters
    // and the 0 after it one more, so the position goes from 105 to 117.
    writer.WriteInt(std::numeric_limits<std::int32_t>::min());
    writer.WriteLong(0);
    EXPECT_EQ(Text(out.Bytes()).substr(7), "abcde-21474836480");
    EXPECT_EQ(writer.Position(), 117);

    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    EXPECT_THROW(PdfWriter(broken, 0), ArgumentError);
    EXPECT_THROW(PdfWriter(out, -1), ArgumentOutOfRangeError);
}

TEST(PdfObjectRegistryTest, ReservesConsecutiveNumbersAndChecksAssignments)
{
    PdfObjectRegistry registry;
    EXPECT_EQ(test::Written(*registry.Reserve()), "1 0 R");
    EXPECT_EQ(test::Written(*registry.Reserve()), "2 0 R");
    const auto third = registry.Reserve();
    EXPECT_EQ(registry.Count(), 3);
    // Numbers 1 to 3 are reserved; 0 and 4 are the nearest on either side.
    for (const int number : {0, 4}) {
        try {
            registry.Assign(MakeReference(number), MakeInteger(1));
            ADD_FAILURE() << number;
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.Message(), "Reference was not allocated by this registry.");
            EXPECT_EQ(error.ParamName(), "reference");
        }
    }
    registry.Assign(third, MakeInteger(1));
    // A second assignment is allowed and replaces the first value.
    registry.Assign(third, MakeInteger(2));
    EXPECT_EQ(test::Written(*registry.ValueOf(3)), "2");
}

TEST(PdfObjectRegistryTest, WriteAllFramesObjectsAndStopsAtAnUnassignedSlot)
{
    PdfObjectRegistry registry;
    registry.Register(MakeInteger(42));
    registry.Reserve();
    registry.Register(PdfBoolean::True());
    MemoryOutputStream out;
    PdfWriter writer(out);
    CrossReferenceBuilder xref;
    try {
        registry.WriteAll(writer, xref);
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Object 2 was reserved but never assigned a value.");
    }
    // Objects are written as they are reached, so object 1 is already out, with its offset
    // recorded, when slot 2 stops the run. Object 3 never gets its turn.
    EXPECT_EQ(Text(out.Bytes()), "1 0 obj\n42\nendobj\n");
    EXPECT_EQ(xref.Offsets(), std::vector<std::int64_t>{0});
}

TEST(PdfObjectRegistryTest, AHookActionRunsRightAfterItsObject)
{
    PdfObjectRegistry registry;
    for (int i = 1; i <= 4; ++i) registry.Register(MakeInteger(i));
    MemoryOutputStream out;
    PdfWriter writer(out);
    CrossReferenceBuilder xref;
    std::vector<std::int64_t> positions;
    registry.WriteAll(writer, xref, [&](std::int32_t number) -> std::function<void()> {
        // An empty function means there is nothing to run after this object.
        if (number != 3) return {};
        // This action runs after the outer lambda has returned. It may use writer and positions,
        // which live in the test, but not number, which is gone by then.
        return [&] { positions.push_back(writer.Position()); };
    });
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0], xref.Offsets()[3]); // after object 3 and its LF: where object 4 begins
    // Each object takes 17 bytes: "1 0 obj\n" is 8, "1\n" is 2 and "endobj\n" is 7.
    EXPECT_EQ(xref.Offsets(), (std::vector<std::int64_t>{0, 17, 34, 51}));
}

TEST(CrossReferenceBuilderTest, WritesTwentyByteEntriesAndTheTrailer)
{
    MemoryOutputStream out;
    PdfWriter writer(out, 15);
    CrossReferenceBuilder xref;
    // Offsets()[0] belongs to object 1. The free entry for object 0 is added in writing, so two
    // offsets give "0 3" and /Size 3. The second offset is the largest that ten digits hold.
    xref.Offsets() = {15, 9'999'999'999LL};
    const PdfBytes id(16, 0xAB);
    const auto at = xref.Write(writer, MakeReference(2), MakeReference(1), id, nullptr, 0);
    EXPECT_EQ(at, 15);
    const std::string hex(32, 'A');
    std::string idHex;
    for (int i = 0; i < 16; ++i) idHex += "AB";
    EXPECT_EQ(Text(out.Bytes()), "xref\n0 3\n0000000000 65535 f\r\n0000000015 00000 n\r\n9999999999 00000 n\r\n"
                                 "trailer\n<<\n/Size 3\n/Root 2 0 R\n/Info 1 0 R\n/ID [<" +
                                     idHex + "> <" + idHex + ">]\n>>\nstartxref\n15\n%%EOF\n");

    // Only an identifier of exactly 16 bytes gives an /ID; other lengths leave it out without an
    // error, as a null info reference does /Info.
    for (const std::size_t length : {0u, 15u, 17u}) {
        MemoryOutputStream other;
        PdfWriter w(other);
        CrossReferenceBuilder empty;
        empty.Write(w, MakeReference(1), nullptr, PdfBytes(length, 1), nullptr, -5);
        EXPECT_EQ(Text(other.Bytes()), "xref\n0 1\n0000000000 65535 f\r\ntrailer\n<<\n/Size 1\n/Root 1 0 R\n>>\n"
                                       "startxref\n0\n%%EOF\n");
    }
    MemoryOutputStream big;
    PdfWriter w(big);
    try {
        CrossReferenceBuilder::WriteOffset(w, 10'000'000'000LL);
        FAIL();
    } catch (const NotSupportedError& error) {
        EXPECT_NE(std::string(error.what()).find("Byte offset 10000000000 exceeds 9,999,999,999 \u2014"),
                  std::string::npos);
    }
}

PdfBytes Inflate(const PdfBytes& compressed, std::size_t capacity)
{
    PdfBytes out(capacity);
    uLongf size = static_cast<uLongf>(capacity);
    // size goes in as the room available and comes out as the number of bytes inflated, to which
    // the buffer is then cut. The capacity must therefore be at least the full inflated length.
    EXPECT_EQ(uncompress(out.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())), Z_OK);
    out.resize(size);
    return out;
}

TEST(ObjectStreamBuilderTest, HeaderListsNumberAndOffsetPairsEndingInASpace)
{
    ObjectStreamBuilder builder;
    auto dictionary = std::make_shared<PdfDictionary>();
    dictionary->Set("A", MakeInteger(1));
    builder.Add(dictionary, 3);
    builder.Add(PdfBoolean::True(), 5);
    const auto built = builder.Build();
    EXPECT_EQ(built.N, 2);
    // "3 0 5 11 " is 9 bytes, and the object offsets count from there. The dictionary takes 10
    // bytes and its LF one, so object 5 starts at 11.
    EXPECT_EQ(built.First, 9);
    EXPECT_EQ(Text(Inflate(built.Compressed, 100)), "3 0 5 11 <<\n/A 1\n>>\ntrue\n");
}

TEST(CrossReferenceStreamBuilderTest, RowsAndOffsetWidth)
{
    CrossReferenceStreamBuilder rows;
    rows.SetInUse(2, 0x01020304);
    rows.SetInObjectStream(3, 7, 2);
    // Rows are indexed by object number, so setting object 3 makes rows 0 to 3. Row 1 was never
    // set and stays all zero.
    EXPECT_EQ(rows.Rows().size(), 4u);
    EXPECT_EQ(rows.Rows()[1], (CrossReferenceStreamBuilder::XrefRow{0, 0, 0}));
    EXPECT_EQ(rows.ComputeOffsetWidth(), 4);
    // Each row is 1 + 4 + 2 = 7 bytes, big-endian: type, offset or stream number, then generation
    // or index. Row 0 is the free entry with generation 65535; row 3 says type 2, stream 7, index
    // 2.
    EXPECT_EQ(rows.EncodeRows(4),
              (PdfBytes{0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 0, 0, 2, 0, 0, 0, 7, 0, 2}));
    // The largest offset that fits in four bytes; the next one needs a fifth. Each call for object
    // 4 replaces its row.
    rows.SetInUse(4, 4'294'967'295LL);
    EXPECT_EQ(rows.ComputeOffsetWidth(), 4);
    rows.SetInUse(4, 4'294'967'296LL);
    EXPECT_EQ(rows.ComputeOffsetWidth(), 5);
    // 2^40 is the first value that no longer fits in five bytes.
    rows.SetInUse(4, 1LL << 40);
    EXPECT_THROW(rows.ComputeOffsetWidth(), NotSupportedError);
}

TEST(CrossReferenceStreamBuilderTest, ObjectStreamNumbersAreChecked)
{
    PdfObjectRegistry registry;
    for (int i = 0; i < 6; ++i) registry.Register(MakeInteger(i));
    MemoryOutputStream out;
    PdfWriter writer(out);
    try {
        // The registry holds objects 1 to 6, so 5 is already taken.
        registry.WriteWithObjectStreams(writer, 5, 9);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Message(),
                  "objStmObjectNumber and xrefObjNumber must be greater than all registered object numbers.");
    }
    try {
        registry.WriteWithObjectStreams(writer, 8, 8);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Message(), "objStmObjectNumber and xrefObjNumber must be distinct.");
    }
    // Both refusals come before the first byte is written, so the same writer can be used below
    // from position 0.
    EXPECT_TRUE(out.Bytes().empty());

    auto rows = registry.WriteWithObjectStreams(writer, 7, 8);
    rows.Write(writer, 8, MakeReference(1), nullptr, {});
    // Row 0, the six objects, the object stream 7 and the cross-reference stream 8 itself.
    EXPECT_EQ(rows.Rows().size(), 9u);
    // Object 3 is the third in stream 7, and indexes count from 0. The /W below keeps four bytes
    // for offsets even in a file this small.
    EXPECT_EQ(rows.Rows()[3], (CrossReferenceStreamBuilder::XrefRow{2, 7, 2}));
    EXPECT_NE(Text(out.Bytes()).find("/Type /XRef\n/Size 9\n/W [1 4 2]\n/Root 1 0 R"), std::string::npos);

    PdfObjectRegistry streams;
    // A stream object may not lie inside an object stream, so it is written on its own and number
    // 2 goes unused.
    streams.Register(std::make_shared<PdfStream>());
    MemoryOutputStream only;
    PdfWriter w(only);
    const auto streamRows = streams.WriteWithObjectStreams(w, 2, 3);
    EXPECT_EQ(streamRows.Rows().size(), 2u); // no object stream written; row 2 stays absent
    EXPECT_EQ(Text(only.Bytes()).find("/ObjStm"), std::string::npos);
}

// More objects than one object stream can index (its index field has two bytes): the writer
// starts a further stream, and qpdf finds every object.
TEST(CrossReferenceStreamBuilderTest, MoreThan65536ObjectsGoIntoSeveralObjectStreams)
{
    PdfDocument document;
    document.UseObjectStreams = true;
    auto page = document.AddPage();
    for (int i = 0; i < 70000; ++i) {
        document.Outlines.push_back({.Title = "E" + std::to_string(i), .Level = 0, .Page = page.get()});
    }
    const PdfBytes bytes = test::SaveToBytes(document);
    const std::string file = Text(bytes);
    std::size_t streams = 0;
    for (auto at = file.find("/Type /ObjStm"); at != std::string::npos; at = file.find("/Type /ObjStm", at + 1)) {
        ++streams;
    }
    // An index of two bytes runs from 0 to 65535, so one stream holds at most 65536 objects; 70000
    // outline entries need a second but no third.
    EXPECT_EQ(streams, 2u);
    test::TempFolder folder;
    const auto path = folder.Write("many.pdf", bytes);
    const auto check = test::QpdfCheck(path);
    EXPECT_EQ(check.ExitCode, 0) << check.Output.substr(0, 2000);
    // The hex below is the last title, "E69999", in UTF-16BE after its byte order mark: 0045 is E,
    // 0036 is 6 and 0039 is 9.
    const auto last = test::Run("qpdf --show-object=70006 " + test::Quoted(path));
    EXPECT_NE(last.Output.find("feff004500360039003900390039"), std::string::npos) << last.Output.substr(0, 500);
}

} // namespace
} // namespace vdv::pdf
