/*
 * Locates the structures of a CFF font program and hands out slices of it by glyph or subroutine
 * number. Parse walks the header and the four INDEXes that follow one another, each starting where
 * the one before it ends, then jumps to the CharStrings and local subroutines through offsets
 * found in the Top and Private DICTs. It records positions, sizes and counts, which the getters
 * later use to find single entries. Slices point into the caller's bytes, so those must outlive
 * the font object.
 */
#include "pdf/fonts/cff/CffFont.h"

#include "pdf/core/PdfErrors.h"

#include <string>

namespace vdv::pdf {

namespace {

std::int64_t Size(PdfByteSpan data)
{
    return static_cast<std::int64_t>(data.size());
}

// Reads a big-endian number of up to four bytes, so 01 02 gives 258. It does no bounds check: the
// caller must have proved that at + size lies inside the data.
std::uint32_t Unsigned(PdfByteSpan data, std::int64_t at, int size)
{
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k) value = (value << 8) | data[static_cast<std::size_t>(at + k)];
    return value;
}

std::string IndexMessage(std::int64_t position, const std::string& what)
{
    return "CFF INDEX at offset " + std::to_string(position) + ": " + what;
}

// The count, offSize and data start of an INDEX with the checks of ReadIndex, without
// reading its offsets.
struct IndexHeader {
    int Count = 0;
    // Stays 0 for an empty INDEX, which has neither an offSize byte nor offsets.
    int OffSize = 0;
    // Position of the first object byte. Stored offsets count from 1, so an object begins at
    // DataStart + offset - 1.
    std::int64_t DataStart = 0;
};

// Checks that the count, the offSize byte and the whole offset array end by the limit, which is
// what lets OffsetAt read without checks of its own. The values of the offsets are not examined
// here; code that slices an entry has to check its range.
IndexHeader ReadIndexHeader(PdfByteSpan data, std::int64_t p, std::int64_t limit)
{
    if (p < 0 || p + 2 > limit) throw InvalidDataError(IndexMessage(p, "insufficient data for count."));
    IndexHeader header;
    header.Count = static_cast<int>(Unsigned(data, p, 2));
    if (header.Count == 0) {
        header.DataStart = p + 2;
        return header;
    }
    if (p + 3 > limit) throw InvalidDataError(IndexMessage(p, "insufficient data for offSize."));
    header.OffSize = data[static_cast<std::size_t>(p + 2)];
    if (header.OffSize < 1 || header.OffSize > 4) {
        throw InvalidDataError(IndexMessage(p, "invalid offSize " + std::to_string(header.OffSize) + "."));
    }
    // There is one offset more than there are objects, the last marking the end of the data. An
    // INDEX at 10 with 2 objects and offSize 1 has its offsets at 13 to 15 and its data from 16.
    header.DataStart = p + 3 + std::int64_t{header.OffSize} * (header.Count + 1);
    if (header.DataStart > limit) throw InvalidDataError(IndexMessage(p, "offset array exceeds data."));
    return header;
}

// Valid for i from 0 to Count inclusive, and only with a header of a non-empty INDEX read at the
// same p.
std::int64_t OffsetAt(PdfByteSpan data, std::int64_t p, const IndexHeader& header, int i)
{
    return Unsigned(data, p + 3 + std::int64_t{header.OffSize} * i, header.OffSize);
}

// An INDEX's total size as the parser lays the structures out: 2 when empty, else from its
// position to the end of its last object.
std::int64_t LaidOutSize(std::int64_t position, const CffFont::Index& index)
{
    if (index.Count == 0) return 2;
    // Continuing the INDEX at 10 with DataStart 16: a last offset of 5 means 4 data bytes, so the
    // size is 16 + 5 - 1 - 10 = 10.
    return index.DataStart + index.Offsets.back() - 1 - position;
}

// The operand bytes of a DICT. `strict`: truncated numbers are errors (Top DICT); otherwise
// they end the scan (Private DICT). Returns false when the scan must end.
template <typename Push> bool ReadOperand(PdfByteSpan d, std::size_t& i, bool strict, Push push)
{
    // Expects i to stand on an operand's first byte and, on success, leaves it on the byte after
    // the operand. Each number found goes to push.
    const std::uint8_t b0 = d[i];
    const std::size_t left = d.size() - i - 1;
    const auto truncated = [&](const char* message) {
        if (strict) throw InvalidDataError(message);
        return false;
    };
    if (b0 == 28) {
        if (left < 2) return truncated("CFF Top DICT: truncated 2-byte integer (b0=28).");
        // The cast to 16 bits restores the sign: FF FE gives -2, not 65534.
        push(static_cast<std::int16_t>((d[i + 1] << 8) | d[i + 2]));
        i += 3;
    } else if (b0 == 29) {
        if (left < 4) return truncated("CFF Top DICT: truncated 4-byte integer (b0=29).");
        push(static_cast<std::int32_t>(Unsigned(d, static_cast<std::int64_t>(i + 1), 4)));
        i += 5;
    } else if (b0 == 30) {
        // A real number: its nibbles run up to the first 0xF; its value is not needed.
        ++i;
        // Either half of a byte can hold the terminator, so both are tested. Without a terminator
        // the number runs to the end of the data, even in strict mode.
        while (i < d.size()) {
            const std::uint8_t b = d[i++];
            if ((b & 0x0F) == 0x0F || (b >> 4) == 0x0F) break;
        }
        // The placeholder keeps the operands after a real number in their places on the stack.
        push(0);
    } else if (b0 >= 32 && b0 <= 246) {
        // One byte covers -107 to 107: 139 stands for 0.
        push(b0 - 139);
        i += 1;
    } else if (b0 >= 247 && b0 <= 250) {
        if (left < 1) return truncated("CFF Top DICT: truncated 2-byte integer (b0=247-250).");
        // Covers 108 to 1131: the bytes 247 0 give 108, and 250 255 give 768 + 255 + 108 = 1131.
        push((b0 - 247) * 256 + d[i + 1] + 108);
        i += 2;
    } else if (b0 >= 251 && b0 <= 254) {
        if (left < 1) return truncated("CFF Top DICT: truncated 2-byte integer (b0=251-254).");
        // The mirror range, -108 to -1131: the bytes 251 0 give -108.
        push(-(b0 - 251) * 256 - d[i + 1] - 108);
        i += 2;
    } else {
        i += 1; // 22–27, 31, 255: reserved, skipped
    }
    return true;
}

} // namespace

// Type 2 charstrings store subroutine numbers less this bias, so it must be added before an INDEX
// lookup. With 1239 subroutines the bias is 107 and the operand -107 means entry 0; from 1240 on
// it is 1131.
int CffFont::GetSubrBias(int count) noexcept
{
    return count < 1240 ? 107 : count < 33900 ? 1131 : 32768;
}

// Loads the whole offset array, Count + 1 values, exactly as stored. Neither their order nor their
// range is checked, so the caller must check an entry's bounds before slicing it. An empty INDEX
// leaves Offsets empty.
CffFont::Index CffFont::ReadIndex(PdfByteSpan data, std::int64_t position, std::int64_t limit)
{
    const IndexHeader header = ReadIndexHeader(data, position, limit);
    Index index;
    index.Count = header.Count;
    index.DataStart = header.DataStart;
    if (header.Count > 0) {
        index.Offsets.resize(static_cast<std::size_t>(header.Count) + 1);
        for (int i = 0; i <= header.Count; ++i) {
            index.Offsets[static_cast<std::size_t>(i)] = OffsetAt(data, position, header, i);
        }
    }
    return index;
}

// Gets the size from the count and the last offset alone, without loading the array in between.
// The result is relative to p, and the end of the object data is not compared with the limit.
std::int64_t CffFont::GetIndexSize(PdfByteSpan data, std::int64_t p, std::int64_t limit)
{
    if (p < 0 || p + 2 > limit) throw InvalidDataError(IndexMessage(p, "insufficient data for count."));
    const auto count = static_cast<int>(Unsigned(data, p, 2));
    if (count == 0) return 2;
    if (p + 3 > limit) throw InvalidDataError(IndexMessage(p, "insufficient data for offSize."));
    const int offSize = data[static_cast<std::size_t>(p + 2)];
    if (offSize < 1 || offSize > 4) {
        throw InvalidDataError(IndexMessage(p, "invalid offSize " + std::to_string(offSize) + "."));
    }
    const std::int64_t lastAt = p + 3 + std::int64_t{offSize} * count;
    if (lastAt + offSize > limit) throw InvalidDataError(IndexMessage(p, "last offset out of range."));
    const std::int64_t last = Unsigned(data, lastAt, offSize);
    // Offsets count from 1, so even an INDEX of empty objects ends with 1.
    if (last == 0) throw InvalidDataError(IndexMessage(p, "invalid zero last offset."));
    // The sum is 3 header bytes, the offsets, and last - 1 data bytes. With 2 objects, offSize 1
    // and a last offset of 5 that is 3 + 3 + 4 = 10.
    return std::int64_t{offSize} * (count + 1) + last + 2;
}

// DICT operands come before their operator, so numbers pile up on the stack until an operator byte
// (0 to 21) consumes them. An operator given twice keeps its later value.
CffFont::TopDict CffFont::ParseTopDict(PdfByteSpan d)
{
    TopDict top;
    std::vector<std::int64_t> stack;
    // An operator without operands reads as 0 instead of touching an empty stack.
    const auto first = [&] { return stack.empty() ? 0 : stack.front(); };
    for (std::size_t i = 0; i < d.size();) {
        const std::uint8_t b0 = d[i];
        if (b0 > 21) {
            ReadOperand(d, i, true, [&](std::int64_t v) { stack.push_back(v); });
            continue;
        }
        int op = b0;
        if (b0 == 12) {
            if (i + 1 >= d.size()) throw InvalidDataError("CFF Top DICT: truncated two-byte operator.");
            // Folds the escape byte 12 and its successor into one number for the switch: 12 30
            // becomes 1230, clear of the one-byte operators.
            op = 1200 + d[i + 1];
            i += 2;
        } else {
            i += 1;
        }
        switch (op) {
        case 15:
            top.Charset = first();
            break;
        case 16:
            top.Encoding = first();
            break;
        case 17:
            top.CharStrings = first();
            break;
        case 18:
            // Private takes two operands, size first and then offset; with fewer, both fields keep
            // their defaults.
            if (stack.size() >= 2) {
                top.PrivateSize = stack[0];
                top.PrivateOffset = stack[1];
            }
            break;
        case 1230:
            // The mere presence of this operator marks the font as CID-keyed; its operands are not
            // kept.
            top.IsCidKeyed = true;
            break;
        case 1236:
            top.FDArray = first();
            break;
        case 1237:
            top.FDSelect = first();
            break;
        default:
            break;
        }
        // Clears after unknown operators too, or their operands would be taken for those of the
        // next one.
        stack.clear();
    }
    return top;
}

// Returns the operand of operator 19 (Subrs), which counts from the start of the Private DICT, not
// of the font. The result is 0 when the operator is absent or has no operand, or when a truncated
// number ends the scan first.
std::int64_t CffFont::FindSubrsOffset(PdfByteSpan d)
{
    std::vector<std::int64_t> stack;
    for (std::size_t i = 0; i < d.size();) {
        const std::uint8_t b0 = d[i];
        if (b0 > 21) {
            if (!ReadOperand(d, i, false, [&](std::int64_t v) { stack.push_back(v); })) return 0;
            continue;
        }
        if (b0 == 12) {
            // Skips both bytes, so the second byte of 12 19 is not mistaken for Subrs. If the
            // second byte is absent, i passes the end and the loop stops.
            i += 2;
        } else {
            if (b0 == 19 && !stack.empty()) return stack.front();
            i += 1;
        }
        stack.clear();
    }
    return 0;
}

CffFont CffFont::Parse(PdfByteSpan data)
{
    if (data.size() < 4) throw InvalidDataError("CFF data too short for header.");
    if (data[0] != 1) {
        throw InvalidDataError("Unsupported CFF major version " + std::to_string(data[0]) +
                               "; only version 1 is supported.");
    }
    // The header is copied into every subset as it stands: an absolute offset size outside
    // 1 to 4, or a header too short for its own four fields, makes readers refuse the font.
    if (data[3] < 1 || data[3] > 4) {
        throw InvalidDataError("CFF header: invalid offSize " + std::to_string(data[3]) + ".");
    }
    if (data[2] < 4) throw InvalidDataError("CFF header: hdrSize " + std::to_string(data[2]) + " is below 4.");
    CffFont font;
    font.data_ = data;
    const std::int64_t length = Size(data);
    font.headerSize_ = data[2];

    // The Name INDEX starts at the header's declared size, which may exceed 4, so extra header
    // bytes are stepped over.
    const std::int64_t namePosition = font.headerSize_;
    const Index names = ReadIndex(data, namePosition, length);
    font.nameIndexSize_ = LaidOutSize(namePosition, names);
    if (font.nameIndexSize_ < 0) throw InvalidDataError("CFF Name INDEX: negative length.");
    if (names.Count > 0) {
        // Only the first entry is used, here and in the Top DICT INDEX below: a file holding
        // several fonts is read as its first one.
        const std::int64_t start = names.DataStart + names.Offsets[0] - 1;
        const std::int64_t end = names.DataStart + names.Offsets[1] - 1;
        if (end < start || start < 0 || end > length) throw InvalidDataError("CFF Name INDEX: name data out of range.");
        font.name_.assign(data.begin() + start, data.begin() + end);
    }

    font.topDictIndexOffset_ = namePosition + font.nameIndexSize_;
    const Index tops = ReadIndex(data, font.topDictIndexOffset_, length);
    font.topDictIndexSize_ = LaidOutSize(font.topDictIndexOffset_, tops);
    if (font.topDictIndexSize_ < 0) throw InvalidDataError("CFF Top DICT INDEX: negative length.");
    if (tops.Count > 0) {
        const std::int64_t start = tops.DataStart + tops.Offsets[0] - 1;
        const std::int64_t end = tops.DataStart + tops.Offsets[1] - 1;
        if (end < start) throw InvalidDataError("CFF Top DICT INDEX: negative entry length.");
        if (start < 0 || end > length) throw InvalidDataError("CFF Top DICT INDEX: data out of range.");
        font.topDictData_ = data.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }

    font.stringIndexOffset_ = font.topDictIndexOffset_ + font.topDictIndexSize_;
    // The String and Global Subr INDEXes are only measured, not loaded; a wrong size here would
    // shift the start of whatever follows.
    font.stringIndexSize_ = GetIndexSize(data, font.stringIndexOffset_, length);
    font.globalSubrIndexOffset_ = font.stringIndexOffset_ + font.stringIndexSize_;
    font.globalSubrIndexSize_ = GetIndexSize(data, font.globalSubrIndexOffset_, length);
    font.globalSubrCount_ = font.globalSubrIndexOffset_ + 2 <= length
                                ? static_cast<int>(Unsigned(data, font.globalSubrIndexOffset_, 2))
                                : 0;

    font.top_ = ParseTopDict(font.topDictData_);
    // CharStrings is counted from the start of the data, where 0 would be the header itself, so 0
    // can stand for a missing operator.
    if (font.top_.CharStrings <= 0) throw InvalidDataError("CFF Top DICT missing CharStrings offset (op 17).");
    if (font.top_.CharStrings > length) {
        throw InvalidDataError("CFF CharStrings offset " + std::to_string(font.top_.CharStrings) +
                               " exceeds data length " + std::to_string(length) + ".");
    }
    font.charStringsOffset_ = font.top_.CharStrings;
    // Reads just the header and the last offset; the offsets of single glyphs are read and checked
    // in GetCharString when asked for.
    const IndexHeader charStrings = ReadIndexHeader(data, font.charStringsOffset_, length);
    font.glyphCount_ = charStrings.Count;
    font.charStringsIndexSize_ = charStrings.Count == 0
                                     ? 2
                                     : charStrings.DataStart +
                                           OffsetAt(data, font.charStringsOffset_, charStrings, charStrings.Count) - 1 -
                                           font.charStringsOffset_;

    const PdfByteSpan privateDict = font.PrivateDictData();
    if (!privateDict.empty()) {
        const std::int64_t subrs = FindSubrsOffset(privateDict);
        if (subrs > 0) {
            // With the Private DICT at 500 and a Subrs operand of 40, the local subroutines start
            // at 540.
            const std::int64_t at = font.top_.PrivateOffset + subrs;
            // An offset past the end leaves the font without local subroutines, whereas a
            // malformed INDEX inside the data throws.
            if (at + 2 <= length) {
                font.localSubrIndexOffset_ = at;
                font.localSubrIndexSize_ = GetIndexSize(data, at, length);
                font.localSubrCount_ = static_cast<int>(Unsigned(data, at, 2));
            }
        }
    }
    return font;
}

PdfByteSpan CffFont::PrivateDictData() const noexcept
{
    const std::int64_t size = top_.PrivateSize;
    const std::int64_t offset = top_.PrivateOffset;
    // A missing, empty or out-of-range Private DICT yields an empty span, not an error; Parse then
    // skips the search for local subroutines.
    if (size <= 0 || offset <= 0 || offset + size > Size(data_)) return {};
    return data_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

PdfByteSpan CffFont::GetCharString(int glyph) const
{
    if (glyph < 0 || glyph >= glyphCount_) {
        throw ArgumentOutOfRangeError(
            "GID " + std::to_string(glyph) + " is out of range [0, " + std::to_string(glyphCount_) + ").", "gid");
    }
    // The header is read again on each call because only the INDEX position is stored.
    const IndexHeader header = ReadIndexHeader(data_, charStringsOffset_, Size(data_));
    const std::int64_t start = header.DataStart + OffsetAt(data_, charStringsOffset_, header, glyph) - 1;
    // The next glyph's offset ends this one; for the last glyph that is the extra closing offset.
    // Equal offsets give an empty charstring.
    const std::int64_t end = header.DataStart + OffsetAt(data_, charStringsOffset_, header, glyph + 1) - 1;
    if (start < 0 || end < start || end > Size(data_)) {
        throw InvalidDataError("CFF CharStrings INDEX: GID " + std::to_string(glyph) + " data out of range.");
    }
    return data_.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

PdfByteSpan CffFont::Subr(std::int64_t indexOffset, int count, int index, const char* missing) const
{
    // Comes before any read, since without subroutines the INDEX offset may never have been set.
    // The text in missing becomes the error message.
    if (count == 0) throw InvalidOperationError(missing);
    const IndexHeader header = ReadIndexHeader(data_, indexOffset, Size(data_));
    // Expects the plain entry number with the bias already added, so a raw negative operand is
    // refused here.
    if (index < 0 || index >= header.Count) {
        throw ArgumentOutOfRangeError("Subr index " + std::to_string(index) + " out of range [0, " +
                                          std::to_string(header.Count) + ").",
                                      "entryIndex");
    }
    const std::int64_t start = header.DataStart + OffsetAt(data_, indexOffset, header, index) - 1;
    const std::int64_t end = header.DataStart + OffsetAt(data_, indexOffset, header, index + 1) - 1;
    if (start < 0 || end < start || end > Size(data_)) {
        throw InvalidDataError("Subr INDEX entry " + std::to_string(index) + " data out of range.");
    }
    return data_.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

PdfByteSpan CffFont::GetGlobalSubr(int index) const
{
    return Subr(globalSubrIndexOffset_, globalSubrCount_, index, "Font has no Global Subr INDEX.");
}

PdfByteSpan CffFont::GetLocalSubr(int index) const
{
    return Subr(localSubrIndexOffset_, localSubrCount_, index, "Font has no Local Subr INDEX.");
}

} // namespace vdv::pdf
