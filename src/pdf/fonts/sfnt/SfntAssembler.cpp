/*
 * Writes a complete font file from the tables of an existing font and replacement outline tables.
 * Both public assembly methods go through Assemble, which gathers the tables in a map sorted by
 * tag, clears the checksum adjustment in a private copy of head, and writes the directory followed
 * by the data. The adjustment is filled in last, because it depends on every other byte of the
 * output.
 */
#include "pdf/fonts/sfnt/SfntAssembler.h"

#include "pdf/fonts/sfnt/HeadTable.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace vdv::pdf {

namespace {

constexpr Tag kHead("head");

void PutUInt16(PdfBytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutUInt32(PdfBytes& out, std::uint32_t value)
{
    PutUInt16(out, static_cast<std::uint16_t>(value >> 16));
    PutUInt16(out, static_cast<std::uint16_t>(value));
}

void SetUInt32(PdfBytes& out, std::size_t at, std::uint32_t value)
{
    out[at] = static_cast<std::uint8_t>(value >> 24);
    out[at + 1] = static_cast<std::uint8_t>(value >> 16);
    out[at + 2] = static_cast<std::uint8_t>(value >> 8);
    out[at + 3] = static_cast<std::uint8_t>(value);
}

// The tables in tag order: a map from tag to its bytes (copied tables are views of the font,
// the new tables and the changed head are owned).
struct Table {
    // What gets written; for head it points into Owned of the same entry, so an entry must not be
    // copied or moved once that is set.
    PdfByteSpan Bytes;
    PdfBytes Owned;
};

PdfBytes Assemble(const SfntFont& font, std::uint32_t version, std::initializer_list<Tag> replaced,
                  std::initializer_list<std::pair<Tag, PdfByteSpan>> added, bool longLoca)
{
    HeadTable::Read(font); // a head too short for the fields changed below fails here
    std::map<Tag, Table> tables;
    for (const auto& [tag, record] : font.Tables()) {
        if (std::find(replaced.begin(), replaced.end(), tag) != replaced.end()) continue;
        tables[tag].Bytes = font.GetTableData(tag);
    }
    // The head table is required (the embedder reads it at construction); its checksum
    // adjustment is zero while the checksums are computed.
    Table& head = tables.at(kHead);
    // Changed in a copy, since Bytes still refers to the caller's font.
    head.Owned.assign(head.Bytes.begin(), head.Bytes.end());
    SetUInt32(head.Owned, 8, 0);
    // The new loca has 4-byte offsets, so IndexToLocFormat at offset 50 must be 1 or readers would
    // take them for halved 16-bit ones.
    if (longLoca) {
        head.Owned[50] = 0;
        head.Owned[51] = 1;
    }
    head.Bytes = head.Owned;
    for (const auto& [tag, bytes] : added) tables[tag].Bytes = bytes;

    const auto n = static_cast<std::uint16_t>(tables.size());
    // Search fields for the directory, from the largest power of two not above n: 10 tables give
    // power 8, searchRange 128, entrySelector 3 and rangeShift 160 - 128 = 32.
    const std::uint16_t power = static_cast<std::uint16_t>(std::bit_floor(unsigned{n}));
    const auto searchRange = static_cast<std::uint16_t>(16 * power);
    const auto entrySelector = static_cast<std::uint16_t>(std::bit_width(unsigned{power}) - 1);
    const auto rangeShift = static_cast<std::uint16_t>(16 * n - searchRange);

    std::size_t total = 12 + 16 * std::size_t{n};
    // Each table is padded to a multiple of 4: 10 bytes take 12.
    for (const auto& [tag, table] : tables) total += (table.Bytes.size() + 3) & ~std::size_t{3};
    PdfBytes out;
    out.reserve(total);
    PutUInt32(out, version);
    PutUInt16(out, n);
    PutUInt16(out, searchRange);
    PutUInt16(out, entrySelector);
    PutUInt16(out, rangeShift);
    std::size_t offset = 12 + 16 * std::size_t{n};
    std::size_t headOffset = 0;
    // Offsets are predicted here, before the data is written; the loop below must keep the same
    // order and padding.
    for (const auto& [tag, table] : tables) {
        if (tag == kHead) headOffset = offset;
        PutUInt32(out, tag.Value());
        PutUInt32(out, SfntAssembler::CalculateChecksum(table.Bytes));
        PutUInt32(out, static_cast<std::uint32_t>(offset));
        // The directory records the length without padding.
        PutUInt32(out, static_cast<std::uint32_t>(table.Bytes.size()));
        offset += (table.Bytes.size() + 3) & ~std::size_t{3};
    }
    for (const auto& [tag, table] : tables) {
        out.insert(out.end(), table.Bytes.begin(), table.Bytes.end());
        while (out.size() % 4 != 0) out.push_back(0);
    }
    // The sum covers the whole file while the adjustment is still zero, and the unsigned
    // subtraction wraps modulo 2^32. The checksum recorded for head stays the one taken with a
    // zero adjustment.
    SetUInt32(out, headOffset + 8, 0xB1B0AFBAu - SfntAssembler::CalculateChecksum(out));
    return out;
}

} // namespace

// The two tables must come from the same build, since loca holds offsets into glyf.
PdfBytes SfntAssembler::AssembleTrueTypeFont(const SfntFont& font, PdfByteSpan glyf, PdfByteSpan loca)
{
    return Assemble(font, 0x00010000u, {Tag("glyf"), Tag("loca")}, {{Tag("glyf"), glyf}, {Tag("loca"), loca}}, true);
}

PdfBytes SfntAssembler::AssembleOpenTypeFont(const SfntFont& font, PdfByteSpan cff)
{
    return Assemble(font, 0x4F54544Fu, {Tag("CFF ")}, {{Tag("CFF "), cff}}, false);
}

std::uint32_t SfntAssembler::CalculateChecksum(PdfByteSpan bytes) noexcept
{
    std::uint32_t sum = 0;
    const std::size_t whole = bytes.size() & ~std::size_t{3};
    for (std::size_t i = 0; i < whole; i += 4) {
        sum += (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
               (std::uint32_t{bytes[i + 2]} << 8) | bytes[i + 3];
    }
    std::uint32_t last = 0;
    // Left-aligned in the word: a single trailing byte 0xAB adds 0xAB000000.
    for (std::size_t i = whole; i < bytes.size(); ++i) last |= std::uint32_t{bytes[i]} << (24 - 8 * (i - whole));
    return sum + last;
}

} // namespace vdv::pdf
