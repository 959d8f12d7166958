/*
 * Encodes the index of a file as a compressed stream of fixed-width binary rows, and packs plain
 * objects into the body of an object stream. Rows are filled in any order through the setters;
 * Write then adds the row of the index stream itself, picks the offset width, encodes and
 * compresses. ObjectStreamBuilder keeps its objects in the order they were added, and that order
 * gives the index each one must have in its row.
 */
#include "pdf/io/CrossReferenceStreamBuilder.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfStream.h"
#include "pdf/io/CrossReferenceBuilder.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdf/io/PdfWriter.h"

#include <algorithm>
#include <string>

namespace vdv::pdf {

// The row position is the object number. Setting number 3 when just row 0 exists adds rows 1 to 3
// as free entries, and a number that is never set stays free.
void CrossReferenceStreamBuilder::EnsureRow(std::int32_t number)
{
    while (static_cast<std::int64_t>(rows_.size()) <= number) rows_.push_back({0, 0, 0});
}

void CrossReferenceStreamBuilder::SetInUse(std::int32_t number, std::int64_t offset)
{
    EnsureRow(number);
    rows_[static_cast<std::size_t>(number)] = {1, offset, 0};
}

void CrossReferenceStreamBuilder::SetInObjectStream(std::int32_t number, std::int32_t streamNumber, std::int32_t index)
{
    // EncodeRows gives the index two bytes, so a larger one would lose its high bits.
    if (index < 0 || index > 0xFFFF) {
        throw ArgumentOutOfRangeError("An object stream holds at most 65,536 objects.", "index");
    }
    EnsureRow(number);
    rows_[static_cast<std::size_t>(number)] = {2, streamNumber, index};
}

int CrossReferenceStreamBuilder::ComputeOffsetWidth() const
{
    // One width serves the whole column, so the stream numbers of type 2 rows count too. A maximum
    // of 4,294,967,295 still gives 4; 4,294,967,296 gives 5.
    std::int64_t maximum = 0;
    for (const auto& row : rows_) maximum = std::max(maximum, row.Field2);
    if (maximum < (1LL << 32)) return 4;
    if (maximum <= (1LL << 40) - 1) return 5;
    throw NotSupportedError("Maximum byte offset " + std::to_string(maximum) +
                            " requires more than 5 bytes in the xref stream W2 field; "
                            "files larger than ~1 TB are not supported.");
}

PdfBytes CrossReferenceStreamBuilder::EncodeRows(int offsetWidth) const
{
    PdfBytes out;
    out.reserve(rows_.size() * static_cast<std::size_t>(offsetWidth + 3));
    for (const auto& row : rows_) {
        out.push_back(row.Type);
        // High byte first: an in-use row at offset 1000 (0x3E8) with width 4 becomes 01 00 00 03
        // E8 00 00.
        for (int shift = 8 * (offsetWidth - 1); shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(row.Field2) >> shift));
        }
        out.push_back(static_cast<std::uint8_t>((row.Field3 >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>(row.Field3 & 0xFF));
    }
    return out;
}

std::int64_t CrossReferenceStreamBuilder::Write(PdfWriter& writer, std::int32_t xrefNumber, const PdfReference& root,
                                                const PdfReference& info, PdfByteSpan id)
{
    const std::int64_t position = writer.Position();
    // The stream's own row must be set before the width is computed: its offset is normally the
    // largest and may be the one that needs a fifth byte.
    SetInUse(xrefNumber, position);
    const int width = ComputeOffsetWidth();
    const PdfBytes data = PdfStream::Compress(EncodeRows(width));
    writer.WriteInt(xrefNumber);
    writer.WriteAscii(" 0 obj\n<<\n/Type /XRef\n/Size ");
    // No /Index is written, so a reader takes the rows as objects 0 to /Size - 1; this holds
    // because EnsureRow leaves no gaps.
    writer.WriteLong(static_cast<std::int64_t>(rows_.size()));
    writer.WriteAscii("\n/W [1 ");
    writer.WriteInt(width);
    writer.WriteAscii(" 2]\n/Root ");
    root->WriteTo(writer);
    writer.WriteAscii("\n/Filter /FlateDecode\n/Length ");
    writer.WriteLong(static_cast<std::int64_t>(data.size()));
    if (info) {
        writer.WriteAscii("\n/Info ");
        info->WriteTo(writer);
    }
    if (id.size() == 16) {
        writer.WriteAscii("\n/ID ");
        MakeFileIdentifierArray(id)->WriteTo(writer);
    }
    writer.WriteAscii("\n>>\nstream\n");
    writer.Write(data);
    writer.WriteAscii("\nendstream\nendobj\nstartxref\n");
    writer.WriteLong(position);
    writer.WriteAscii("\n%%EOF\n");
    return position;
}

ObjectStreamBuilder::Built ObjectStreamBuilder::Build() const
{
    std::string header;
    PdfBytes bodies;
    std::int64_t offset = 0;
    for (const auto& [object, number] : objects_) {
        // Each object is written through its own writer, which counts from 0 and has no encryptor.
        MemoryOutputStream out;
        PdfWriter writer(out);
        object->WriteTo(writer);
        header += std::to_string(number);
        header += ' ';
        header += std::to_string(offset);
        header += ' ';
        bodies.insert(bodies.end(), out.Bytes().begin(), out.Bytes().end());
        bodies.push_back('\n');
        // Offsets count from the first body, not from the start of the header, and include the
        // separating LF. Objects 5 and 8 with bodies of 4 and 2 bytes give the header "5 0 8 5 "
        // and First = 8.
        offset += static_cast<std::int64_t>(out.Bytes().size()) + 1;
    }
    PdfBytes body(header.begin(), header.end());
    body.insert(body.end(), bodies.begin(), bodies.end());
    Built built;
    built.Compressed = PdfStream::Compress(body);
    built.N = static_cast<std::int32_t>(objects_.size());
    built.First = static_cast<std::int32_t>(header.size());
    return built;
}

} // namespace vdv::pdf
