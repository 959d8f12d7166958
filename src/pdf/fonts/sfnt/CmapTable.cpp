/*
 * Turns the best cmap subtable of a font into a map from code point to glyph. Parse scores each
 * encoding record, remembers the offset and format of the winner and hands only that subtable to
 * the matching reader. The readers take offsets relative to the whole cmap table and leave out
 * glyph 0, so a character missing from the map has no glyph. Subtables are not merged: what the
 * winner lacks is not looked up in another.
 */
#include "pdf/fonts/sfnt/CmapTable.h"

#include "pdf/core/PdfErrors.h"

#include <vector>

namespace vdv::pdf {

namespace {

// A record's rank: format 4 before formats 0 and 6 whatever the platform, then Windows
// Unicode BMP, the Unicode platform, Windows symbol and the rest. -1: not a candidate.
int Score(std::uint16_t platform, std::uint16_t encoding, std::uint16_t format)
{
    const bool windowsUnicode = platform == 3 && encoding == 1;
    const bool windowsSymbol = platform == 3 && encoding == 0;
    // Format 4 scores at least 3 and the others at most 2, so a format 4 record on any platform
    // beats a Windows Unicode record in format 6.
    if (format == 4) return windowsUnicode ? 5 : platform == 0 ? 4 : 3;
    if (format == 0 || format == 6) return windowsUnicode ? 2 : (windowsSymbol || platform == 0) ? 1 : 0;
    return -1;
}

// One glyph byte per code follows the 6-byte header. The codes 0 to 255 are used as code points
// unchanged, whatever the record's platform.
void ReadFormat0(const SfntReader& r, std::int64_t at, std::unordered_map<char32_t, std::uint16_t>& map)
{
    for (char32_t c = 0; c < 256; ++c) {
        const std::uint8_t glyph = r.ReadUInt8(at + 6 + c);
        if (glyph != 0) map[c] = glyph;
    }
}

void ReadFormat6(const SfntReader& r, std::int64_t at, std::unordered_map<char32_t, std::uint16_t>& map)
{
    const std::uint16_t first = r.ReadUInt16(at + 6);
    const std::uint16_t count = r.ReadUInt16(at + 8);
    // The sum may equal 65536: first 65535 with a count of 1 still ends at the last BMP code.
    if (std::int64_t{first} + count > 65536) throw InvalidDataError("cmap format 6: range exceeds BMP.");
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint16_t glyph = r.ReadUInt16(at + 10 + 2 * i);
        if (glyph != 0) map[static_cast<char32_t>(first + i)] = glyph;
    }
}

// Reads the four parallel segment arrays, then expands each segment code by code. When segments
// overlap, a later nonzero glyph replaces an earlier one.
void ReadFormat4(const SfntReader& r, std::int64_t at, std::unordered_map<char32_t, std::uint16_t>& map)
{
    const std::uint16_t segCountX2 = r.ReadUInt16(at + 6);
    const std::int64_t segments = segCountX2 / 2;
    const std::int64_t endCodes = at + 14;
    // Two padding bytes separate the end codes from the start codes. For a doubled count of 8
    // there are 4 segments, and the arrays start at 14, 24, 32 and 40. Clearing the lowest bit
    // keeps an odd value in step with the halved count.
    const std::int64_t startCodes = at + 16 + (segCountX2 & ~1);
    const std::int64_t deltas = at + 16 + 4 * segments;
    const std::int64_t rangeOffsets = at + 16 + 6 * segments;
    struct Segment {
        std::uint16_t End, Start, Delta, RangeOffset;
    };
    std::vector<Segment> table(static_cast<std::size_t>(segments));
    for (std::int64_t i = 0; i < segments; ++i) {
        table[static_cast<std::size_t>(i)] = {r.ReadUInt16(endCodes + 2 * i), r.ReadUInt16(startCodes + 2 * i),
                                              r.ReadUInt16(deltas + 2 * i), r.ReadUInt16(rangeOffsets + 2 * i)};
    }
    // Twice the BMP: enough for any sound table, and a bound on what overlapping or huge
    // segments of a malformed one can cost.
    std::int64_t budget = 131072;
    const auto tableLength = static_cast<std::int64_t>(r.Length());
    for (std::int64_t i = 0; i < segments; ++i) {
        const Segment& s = table[static_cast<std::size_t>(i)];
        // The closing segment marks the end of the list and maps nothing.
        if (s.Start == 0xFFFF && s.End == 0xFFFF) break;
        // The counter is wider than 16 bits, so a segment ending at 0xFFFF still terminates; a
        // start above the end yields no codes.
        for (std::int64_t c = s.Start; c <= s.End; ++c) {
            if (--budget < 0) {
                throw InvalidDataError(
                    "Malformed font: cmap format-4 subtable describes more code points than the BMP allows.");
            }
            std::uint16_t glyph;
            if (s.RangeOffset == 0) {
                // The sum wraps at 65536, which lets a delta act as negative: code 65 with delta
                // 65507 gives 65572, stored as glyph 36.
                glyph = static_cast<std::uint16_t>(c + s.Delta);
            } else {
                // The range offset counts bytes from its own position in the array. For segment 1
                // with range offset 6, the third code is read at rangeOffsets + 2 + 6 + 4.
                const std::int64_t p = rangeOffsets + 2 * i + s.RangeOffset + 2 * (c - s.Start);
                // A position outside the cmap table leaves just this code unmapped, though it has
                // already used up budget.
                if (p < 0 || p + 2 > tableLength) continue;
                const std::uint16_t g = r.ReadUInt16(p);
                // A stored 0 means no glyph and must not get the delta, which would turn it into a
                // real one.
                glyph = g == 0 ? 0 : static_cast<std::uint16_t>(g + s.Delta);
            }
            if (glyph != 0) map[static_cast<char32_t>(c)] = glyph;
        }
    }
}

} // namespace

CmapTable CmapTable::Parse(const SfntFont& font)
{
    const SfntReader r = font.OpenTable(Tag("cmap"));
    const std::uint16_t count = r.ReadUInt16(2);
    if (count > 16384) throw InvalidDataError("cmap: implausible subtable count.");
    int best = -1;
    std::int64_t bestOffset = 0;
    std::uint16_t bestFormat = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint16_t platform = r.ReadUInt16(4 + 8 * i);
        const std::uint16_t encoding = r.ReadUInt16(6 + 8 * i);
        const std::uint32_t offset = r.ReadUInt32(8 + 8 * i);
        const std::uint16_t format = r.ReadUInt16(offset);
        const int score = Score(platform, encoding, format);
        // Only a strictly higher score replaces the choice, so the first of equal records wins.
        if (score > best) {
            best = score;
            bestOffset = offset;
            bestFormat = format;
        }
    }
    // Reached when there are no records or each has another format, since every supported one
    // scores at least 0.
    if (best < 0) throw NotSupportedError("font has no supported (format 0, 4, or 6) Unicode cmap subtable");
    CmapTable table;
    if (bestFormat == 4) {
        ReadFormat4(r, bestOffset, table.map_);
    } else if (bestFormat == 6) {
        ReadFormat6(r, bestOffset, table.map_);
    } else {
        ReadFormat0(r, bestOffset, table.map_);
    }
    return table;
}

} // namespace vdv::pdf
