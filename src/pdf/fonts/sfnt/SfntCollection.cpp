/*
 * Extracts one face of a font collection as a standalone font file. Face looks up the face's
 * directory, checks all its table ranges against the file, and then writes a new header, the
 * directory and the table data. Tables shared with other faces are copied, so the result does not
 * depend on the input bytes. U32 and U16 check their bounds, which turns a truncated header or
 * directory into an error.
 */
#include "pdf/fonts/sfnt/SfntCollection.h"

#include "pdf/core/PdfErrors.h"

#include <string>
#include <vector>

namespace vdv::pdf {

namespace {

std::uint32_t U32(PdfByteSpan b, std::size_t at)
{
    if (at + 4 > b.size()) {
        throw InvalidDataError("Malformed font collection: cannot read 4 byte(s) at offset " + std::to_string(at) +
                               "; buffer length is " + std::to_string(b.size()) + ".");
    }
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

std::uint16_t U16(PdfByteSpan b, std::size_t at)
{
    if (at + 2 > b.size()) {
        throw InvalidDataError("Malformed font collection: cannot read 2 byte(s) at offset " + std::to_string(at) +
                               "; buffer length is " + std::to_string(b.size()) + ".");
    }
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

void Put32(PdfBytes& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Put16(PdfBytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}

} // namespace

bool SfntCollection::IsCollection(PdfByteSpan file) noexcept
{
    return file.size() >= 4 && file[0] == 't' && file[1] == 't' && file[2] == 'c' && file[3] == 'f';
}

PdfBytes SfntCollection::Face(PdfByteSpan file, int index)
{
    if (!IsCollection(file)) {
        if (index != 0) throw InvalidDataError("A font file that is no collection has face 0 only.");
        return PdfBytes(file.begin(), file.end());
    }
    // The face count is at 8 and the list of face offsets starts at 12, so the entry of face 2 is
    // at 20.
    const std::uint32_t faces = U32(file, 8);
    // The negative test comes first, because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::uint32_t>(index) >= faces) {
        throw InvalidDataError("Font collection has " + std::to_string(faces) + " face(s); face " +
                               std::to_string(index) + " does not exist.");
    }
    // Counted from the start of the file, as are the table offsets in the face's directory.
    const std::size_t face = U32(file, 12 + 4 * static_cast<std::size_t>(index));
    const std::uint32_t version = U32(file, face);
    const std::uint16_t count = U16(file, face + 4);
    struct Table {
        std::uint32_t Tag, Checksum, Offset, Length;
    };
    std::vector<Table> tables;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t record = face + 12 + 16 * i;
        const Table t{U32(file, record), U32(file, record + 4), U32(file, record + 8), U32(file, record + 12)};
        // Added in 64 bits, since two 32-bit values could wrap around and pass the test.
        if (std::uint64_t{t.Offset} + t.Length > file.size()) {
            throw InvalidDataError("Malformed font collection: a table of face " + std::to_string(index) +
                                   " lies outside the " + std::to_string(file.size()) + "-byte file.");
        }
        tables.push_back(t);
    }
    PdfBytes out;
    Put32(out, version);
    Put16(out, count);
    // searchRange, entrySelector and rangeShift copied from the face's own header.
    Put16(out, U16(file, face + 6));
    Put16(out, U16(file, face + 8));
    Put16(out, U16(file, face + 10));
    // Data starts right after the header and the directory: at 172 for 10 tables.
    std::uint32_t at = 12 + 16 * static_cast<std::uint32_t>(count);
    for (const Table& t : tables) {
        Put32(out, t.Tag);
        Put32(out, t.Checksum);
        // The new position replaces the recorded one; t.Offset is still needed to find the source
        // bytes below.
        Put32(out, at);
        Put32(out, t.Length);
        at += (t.Length + 3) & ~3u;
    }
    // Same order and padding as in the loop above, or the offsets just written would point to the
    // wrong data.
    for (const Table& t : tables) {
        out.insert(out.end(), file.begin() + t.Offset, file.begin() + t.Offset + t.Length);
        // The header and directory are a multiple of 4 long, so padding the whole output also
        // aligns each table.
        out.resize((out.size() + 3) & ~std::size_t{3}, 0);
    }
    return out;
}

} // namespace vdv::pdf
