/*
 * Rebuilds a CFF table around a set of kept glyphs. Subset first walks the kept charstrings to
 * find the subroutines they reach, then writes new CharStrings and subroutine INDEXes with stubs
 * in the unused slots. The DICT helpers copy the old Top and Private DICTs entry by entry, leaving
 * out the operators whose offsets change, and append fresh ones. Because the Top DICT precedes the
 * structures it points to, its INDEX is sized in rounds before the bytes are joined. Sources are
 * passed as views into the font's data, so the font must stay alive throughout the call.
 */
#include "pdf/fonts/cff/CffSubsetter.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/fonts/SubsetTag.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace vdv::pdf {

namespace {

constexpr std::uint8_t kEndChar = 14;
constexpr std::uint8_t kReturn = 11;
constexpr int kMaxDepth = 60;
constexpr std::size_t kStackLimit = 64;

// State shared by the nested walks of one CollectSubrs call. The used sets belong to the caller's
// result; the visited sets live here and carry over from glyph to glyph, so a subroutine's body is
// walked once per call.
struct Walk {
    const CffFont& Font;
    std::set<int>& LocalUsed;
    std::set<int>& GlobalUsed;
    std::set<int> LocalVisited;
    std::set<int> GlobalVisited;
};

// Follows one charstring or subroutine, tracking just enough of the operand stack to know the
// subroutine numbers and the stem count. The count is passed by reference, so stems met inside a
// nested walk are included in mask lengths after it returns. A truncated operand or mask ends the
// walk of this body without an error.
void WalkCharString(Walk& walk, PdfByteSpan s, int& hints, int depth)
{
    // The visited sets already stop recursion through a cycle; this bounds long chains of distinct
    // subroutines. The outermost charstring has depth 0.
    if (depth > kMaxDepth) throw NotSupportedError("Charstring subroutine nesting too deep; embedding whole font.");
    std::array<double, kStackLimit> stack{};
    std::size_t height = 0;
    const auto push = [&](double value) {
        if (height == kStackLimit)
            throw NotSupportedError("Type2 charstring operand stack overflow; embedding whole font.");
        stack[height++] = value;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint8_t b0 = s[i];
        const std::size_t left = s.size() - i - 1;
        if (b0 >= 32 && b0 <= 246) {
            // One-byte operands cover -107 to 107: byte 32 gives -107, byte 139 gives 0.
            push(b0 - 139);
            i += 1;
        } else if (b0 >= 247 && b0 <= 250) {
            if (left < 1) return;
            // Two-byte positives continue at 108: bytes 247, 0 give 108 and bytes 250, 255 give
            // 1131. The next branch mirrors this for -108 to -1131.
            push((b0 - 247) * 256 + s[i + 1] + 108);
            i += 2;
        } else if (b0 >= 251 && b0 <= 254) {
            if (left < 1) return;
            push(-(b0 - 251) * 256 - s[i + 1] - 108);
            i += 2;
        } else if (b0 == 28) {
            if (left < 2) return;
            // The cast to 16 bits restores the sign: bytes 0xFF, 0xFE give -2.
            push(static_cast<std::int16_t>((s[i + 1] << 8) | s[i + 2]));
            i += 3;
        } else if (b0 == 255) {
            if (left < 4) return;
            const auto fixed =
                static_cast<std::int32_t>((std::uint32_t{s[i + 1]} << 24) | (std::uint32_t{s[i + 2]} << 16) |
                                          (std::uint32_t{s[i + 3]} << 8) | s[i + 4]);
            // A 16.16 fixed-point number: 0x00018000 is 98304, and 98304 / 65536 gives 1.5.
            push(fixed / 65536.0);
            i += 5;
        } else if (b0 == 1 || b0 == 3 || b0 == 18 || b0 == 23) { // stem hints
            // Each stem takes two operands. Integer division drops an odd one, which is the glyph
            // width that may precede the first hints: five operands count as two stems.
            hints += static_cast<int>(height / 2);
            height = 0;
            i += 1;
        } else if (b0 == 19 || b0 == 20) { // hintmask, cntrmask
            // Operands still on the stack before a mask are vertical stems whose operator was
            // omitted, so they must be counted before the mask length is known.
            hints += static_cast<int>(height / 2);
            height = 0;
            // One bit per stem, rounded up to bytes: 9 stems need 2 bytes. The mask has to be
            // stepped over exactly, or its bytes would be read as operators.
            const std::size_t mask = (static_cast<std::size_t>(hints) + 7) / 8;
            if (left < mask) return;
            i += 1 + mask;
        } else if (b0 == 10 || b0 == 29) { // callsubr, callgsubr
            i += 1;
            const bool local = b0 == 10;
            const int count = local ? walk.Font.LocalSubrCount() : walk.Font.GlobalSubrCount();
            // Without an operand or without subroutines of this kind the call is passed over, and
            // the walk goes on behind it.
            if (height == 0 || count == 0) continue;
            const double top = stack[--height];
            // The operand is stored minus the bias. With 500 subroutines the bias is 107, so an
            // operand of -7 means subroutine 100.
            const double number = static_cast<double>(static_cast<std::int64_t>(top)) +
                                  (local ? walk.Font.LocalSubrBias() : walk.Font.GlobalSubrBias());
            // Numbers outside the INDEX are ignored here, before the cast to int and before the
            // font's getters could raise a range error.
            if (number < 0 || number >= count) continue;
            const int subr = static_cast<int>(number);
            (local ? walk.LocalUsed : walk.GlobalUsed).insert(subr);
            // Marking the subroutine before descending makes a direct or indirect self-call end
            // here instead of recursing.
            if (!(local ? walk.LocalVisited : walk.GlobalVisited).insert(subr).second) continue;
            WalkCharString(walk, local ? walk.Font.GetLocalSubr(subr) : walk.Font.GetGlobalSubr(subr), hints,
                           depth + 1);
        } else if (b0 == kReturn || b0 == kEndChar) {
            return;
        } else if (b0 == 12) {
            if (left < 1) return;
            // Two-byte operators are not evaluated. The second byte is skipped with the escape so
            // that it is not taken for an operand or operator of its own.
            height = 0;
            i += 2;
        } else {
            height = 0;
            i += 1;
        }
    }
}

bool IsOperator(std::uint8_t b) noexcept
{
    // In DICT data, bytes 0 to 21 are operators, with 12 as the escape; higher values start
    // operands.
    return b <= 21;
}

// The length of the operand that starts at i (Top and Private DICT rules), at most the rest.
std::size_t OperandLength(PdfByteSpan d, std::size_t i) noexcept
{
    const std::uint8_t b0 = d[i];
    std::size_t n = 1;
    if (b0 == 28) {
        n = 3;
    } else if (b0 == 29) {
        n = 5;
    } else if (b0 == 30) {
        // A real number packs two nibbles per byte and ends at the first nibble 0xF. Bytes 30,
        // 0x1A, 0x5F encode 1.5, so the length is 3.
        n = 1;
        while (i + n < d.size()) {
            const std::uint8_t b = d[i + n++];
            if ((b & 0x0F) == 0x0F || (b >> 4) == 0x0F) break;
        }
    } else if (b0 >= 247 && b0 <= 254) {
        n = 2;
    }
    // A truncated operand is cut to what is left, so the DICT walk ends exactly at the end of the
    // data.
    return std::min(n, d.size() - i);
}

// Walks a DICT as (operands, operator) entries; `keep` decides per operator (one byte, or
// 1200 + the second byte of an escape) whether the entry is copied. A run of operands
// without an operator at the end is copied when `keepTrailing`.
template <typename Keep> PdfBytes CopyDict(PdfByteSpan d, bool keepTrailing, Keep keep)
{
    // Entries are copied whole or dropped, so the result is never longer than the input and one
    // reservation is enough.
    PdfBytes out;
    out.reserve(d.size());
    std::size_t entryStart = 0;
    std::size_t i = 0;
    while (i < d.size()) {
        if (!IsOperator(d[i])) {
            i += OperandLength(d, i);
            continue;
        }
        int op = d[i];
        std::size_t length = 1;
        if (op == 12) {
            if (i + 1 >= d.size()) return out; // an escape at the very end ends the copy
            op = 1200 + d[i + 1];
            length = 2;
        }
        i += length;
        if (keep(op))
            out.insert(out.end(), d.begin() + static_cast<std::ptrdiff_t>(entryStart),
                       d.begin() + static_cast<std::ptrdiff_t>(i));
        // Moves on even when the entry was dropped, so its operands disappear together with its
        // operator.
        entryStart = i;
    }
    if (keepTrailing) out.insert(out.end(), d.begin() + static_cast<std::ptrdiff_t>(entryStart), d.end());
    return out;
}

// A view of the font's bytes in [start, end). Reversed, empty or out-of-bounds ranges give an
// empty view, which Subset treats as a structure that is absent.
PdfByteSpan Range(const CffFont& font, std::int64_t start, std::int64_t end)
{
    const auto length = static_cast<std::int64_t>(font.Data().size());
    if (start < 0 || end <= start || end > length) return {};
    return font.Data().subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

// The nearest candidate strictly above the floor, or -1 when there is none. Callers pass -1 for an
// absent structure; as their floors are offsets of 0 or more, it is never chosen.
std::int64_t SmallestAbove(std::int64_t floor, std::initializer_list<std::int64_t> candidates)
{
    std::int64_t best = -1;
    for (const std::int64_t c : candidates) {
        if (c > floor && (best < 0 || c < best)) best = c;
    }
    return best;
}

void Append(PdfBytes& out, PdfByteSpan bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace

// Walks the glyphs one after another with shared visited sets. The stem count starts again at 0
// for each glyph, because hints belong to a single charstring.
CffSubsetter::Subrs CffSubsetter::CollectSubrs(const CffFont& font, const GlyphSet& glyphs)
{
    Subrs subrs;
    Walk walk{font, subrs.LocalUsed, subrs.GlobalUsed, {}, {}};
    for (const int glyph : glyphs.InOrder()) {
        int hints = 0;
        WalkCharString(walk, font.GetCharString(glyph), hints, 0);
    }
    return subrs;
}

int CffSubsetter::GetOffSize(std::int64_t largestOffset) noexcept
{
    return largestOffset < 256 ? 1 : largestOffset < 65536 ? 2 : largestOffset < 16777216 ? 3 : 4;
}

// The spans point into the items, which outlive the nested call; the bytes are copied only into
// the finished INDEX.
PdfBytes CffSubsetter::BuildIndex(const std::vector<PdfBytes>& items)
{
    std::vector<PdfByteSpan> spans(items.begin(), items.end());
    return BuildIndex(spans);
}

// Writes the count, the offset size, one offset more than there are items, and then the data. The
// count field has two bytes, so callers must not pass more than 65535 items.
PdfBytes CffSubsetter::BuildIndex(const std::vector<PdfByteSpan>& items)
{
    // An empty INDEX is just its zero count, with neither offset size nor offsets.
    if (items.empty()) return {0, 0};
    std::int64_t total = 0;
    for (const auto& item : items) total += static_cast<std::int64_t>(item.size());
    // Offsets start at 1, so the last one is the total plus 1: 255 bytes of data end at offset 256
    // and already need two-byte offsets.
    const int offSize = GetOffSize(total + 1);
    PdfBytes out;
    out.reserve(3 + static_cast<std::size_t>(offSize) * (items.size() + 1) + static_cast<std::size_t>(total));
    out.push_back(static_cast<std::uint8_t>(items.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(items.size()));
    out.push_back(static_cast<std::uint8_t>(offSize));
    const auto offset = [&](std::int64_t value) {
        for (int k = offSize - 1; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    };
    std::int64_t position = 1;
    offset(position);
    for (const auto& item : items) {
        position += static_cast<std::int64_t>(item.size());
        offset(position);
    }
    for (const auto& item : items) Append(out, item);
    return out;
}

// The ranges meet without gaps, so the first match is the shortest form. 107 is the single byte
// 246; 1000 becomes 250, 124, since 892 = 3 * 256 + 124; -200 becomes 251, 92. The last form keeps
// the low 32 bits, so larger values must not be passed.
void CffSubsetter::WriteDictInteger(PdfBytes& out, std::int64_t v)
{
    if (v >= -107 && v <= 107) {
        out.push_back(static_cast<std::uint8_t>(v + 139));
    } else if (v >= 108 && v <= 1131) {
        out.push_back(static_cast<std::uint8_t>(247 + (v - 108) / 256));
        out.push_back(static_cast<std::uint8_t>((v - 108) % 256));
    } else if (v >= -1131 && v <= -108) {
        out.push_back(static_cast<std::uint8_t>(251 + (-v - 108) / 256));
        out.push_back(static_cast<std::uint8_t>((-v - 108) % 256));
    } else if (v >= -32768 && v <= 32767) {
        out.push_back(28);
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
    } else {
        out.push_back(29);
        for (int k = 3; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    }
}

// Predefined charset and encoding numbers are not offsets, so their entries can stay as they are;
// custom ones point into the old layout and must go. Trailing operands are dropped too, as they
// would otherwise join the first operator BuildTopDict appends.
PdfBytes CffSubsetter::FilterTopDict(const CffFont& font, PdfByteSpan topDict, bool customCharset, bool customEncoding)
{
    const bool fdArray = font.FDArrayOffset() > 0;
    const bool fdSelect = font.FDSelectOffset() > 0;
    return CopyDict(topDict, false, [&](int op) {
        if (op == 17 || op == 18) return false;
        if (op == 15) return !customCharset;
        if (op == 16) return !customEncoding;
        if (op == 1236) return !fdArray;
        if (op == 1237) return !fdSelect;
        return true;
    });
}

// Appends the new offsets behind the filtered entries. CharStrings is always written, while a zero
// offset leaves out the charset, Encoding or Private entry. The length varies with the offsets,
// which is why Subset calls this repeatedly.
PdfBytes CffSubsetter::BuildTopDict(const CffFont& font, std::int64_t charStrings, std::int64_t charset,
                                    std::int64_t encoding, std::int64_t privateOffset, std::int64_t privateSize,
                                    bool customCharset, bool customEncoding)
{
    PdfBytes dict = FilterTopDict(font, font.TopDictData(), customCharset, customEncoding);
    WriteDictInteger(dict, charStrings);
    dict.push_back(17);
    if (customCharset && charset > 0) {
        WriteDictInteger(dict, charset);
        dict.push_back(15);
    }
    if (customEncoding && encoding > 0) {
        WriteDictInteger(dict, encoding);
        dict.push_back(16);
    }
    if (privateSize > 0 && privateOffset > 0) {
        // Private takes two operands, the size first and then the offset.
        WriteDictInteger(dict, privateSize);
        WriteDictInteger(dict, privateOffset);
        dict.push_back(18);
    }
    return dict;
}

// Drops an old Subrs entry, whose offset would no longer be right, so that AppendSubrsOperator can
// add the only one.
PdfBytes CffSubsetter::RemoveSubrsOperator(PdfByteSpan privateDict)
{
    return CopyDict(privateDict, true, [](int op) { return op != 19; });
}

PdfBytes CffSubsetter::AppendSubrsOperator(PdfByteSpan privateDict)
{
    // Operands after the last operator (a malformed DICT) would become operands of Subrs and
    // the first of them its offset: they are dropped.
    const PdfBytes entries = CopyDict(privateDict, false, [](int) { return true; });
    // Starts from the longest form, a five-byte operand plus the operator, and shrinks. For 103
    // bytes of entries the guess 109 gives 106 bytes, 106 gives 105, and 105 gives 105, which
    // settles in the third attempt.
    std::int64_t guess = static_cast<std::int64_t>(entries.size()) + 6;
    PdfBytes dict;
    for (int attempt = 0; attempt < 3; ++attempt) {
        dict.assign(entries.begin(), entries.end());
        WriteDictInteger(dict, guess);
        dict.push_back(19);
        if (static_cast<std::int64_t>(dict.size()) == guess) break;
        guess = static_cast<std::int64_t>(dict.size());
    }
    return dict;
}

// The charset's own length is not parsed; it is taken to reach up to the next known structure or
// the end of the data. The range can therefore include bytes behind the charset itself.
std::int64_t CffSubsetter::FindCharsetEnd(const CffFont& font) noexcept
{
    const auto length = static_cast<std::int64_t>(font.Data().size());
    const auto above0 = [](std::int64_t v) { return v > 0 ? v : -1; };
    return SmallestAbove(font.CharsetOffset(),
                         {font.EncodingOffset() > 2 ? font.EncodingOffset() : -1, above0(font.CharStringsOffset()),
                          above0(font.FDArrayOffset()), above0(font.FDSelectOffset()), above0(font.PrivateDictOffset()),
                          above0(font.LocalSubrIndexOffset()), length});
}

// Finds the end in the same way as FindCharsetEnd, from the offsets of the structures listed here.
std::int64_t CffSubsetter::FindEncodingEnd(const CffFont& font) noexcept
{
    const auto length = static_cast<std::int64_t>(font.Data().size());
    const auto above0 = [](std::int64_t v) { return v > 0 ? v : -1; };
    return SmallestAbove(font.EncodingOffset(),
                         {above0(font.CharStringsOffset()), above0(font.FDArrayOffset()), above0(font.FDSelectOffset()),
                          above0(font.PrivateDictOffset()), above0(font.LocalSubrIndexOffset()), length});
}

PdfBytes CffSubsetter::Subset(const CffFont& font, const GlyphSet& glyphs)
{
    if (font.IsCidKeyed()) {
        throw NotSupportedError("CFF subroutine-closure subsetting is not supported for CID-keyed fonts.");
    }
    // Works on a copy, so the caller's set stays unchanged. Glyph 0 is the required .notdef glyph
    // and keeps its outline even when not requested.
    GlyphSet kept = glyphs;
    kept.Add(0);
    const Subrs subrs = CollectSubrs(font, kept);

    // Static storage, because the item spans refer to these bytes until BuildIndex has copied
    // them.
    static constexpr std::uint8_t kEndCharBytes[] = {kEndChar};
    static constexpr std::uint8_t kReturnBytes[] = {kReturn};
    std::vector<PdfByteSpan> items;
    items.reserve(static_cast<std::size_t>(font.GlyphCount()));
    for (int g = 0; g < font.GlyphCount(); ++g)
        items.push_back(kept.Contains(g) ? font.GetCharString(g) : PdfByteSpan(kEndCharBytes));
    const PdfBytes charStrings = BuildIndex(items);

    items.clear();
    for (int s = 0; s < font.GlobalSubrCount(); ++s) {
        items.push_back(subrs.GlobalUsed.contains(s) ? font.GetGlobalSubr(s) : PdfByteSpan(kReturnBytes));
    }
    const PdfBytes globalSubrs = BuildIndex(items);

    PdfBytes privateDict;
    PdfBytes localSubrs;
    if (font.LocalSubrCount() > 0) {
        items.clear();
        for (int s = 0; s < font.LocalSubrCount(); ++s) {
            items.push_back(subrs.LocalUsed.contains(s) ? font.GetLocalSubr(s) : PdfByteSpan(kReturnBytes));
        }
        localSubrs = BuildIndex(items);
        privateDict = AppendSubrsOperator(RemoveSubrsOperator(font.PrivateDictData()));
    } else {
        privateDict = RemoveSubrsOperator(font.PrivateDictData());
        localSubrs = {0, 0};
    }

    // The tag is computed from the kept set including glyph 0, so asking for glyph 0 explicitly
    // does not change the name.
    const std::string name = ComputeSubsetTag(kept) + "+" + font.Name();
    const PdfBytes nameIndex = BuildIndex(std::vector<PdfBytes>{PdfBytes(name.begin(), name.end())});
    const PdfByteSpan header =
        font.Data().first(std::min<std::size_t>(static_cast<std::size_t>(font.HeaderSize()), font.Data().size()));
    // The String INDEX is copied whole, since string numbers in the Top DICT and the charset refer
    // to positions in it.
    const PdfByteSpan strings =
        Range(font, font.StringIndexOffset(), font.StringIndexOffset() + font.StringIndexSize());

    // Charset values 0 to 2 and encoding values 0 and 1 name predefined tables; anything higher is
    // an offset.
    const bool customCharset = font.CharsetOffset() >= 3;
    const bool customEncoding = font.EncodingOffset() >= 2;
    const PdfByteSpan charset = customCharset ? Range(font, font.CharsetOffset(), FindCharsetEnd(font)) : PdfByteSpan{};
    const PdfByteSpan encoding =
        customEncoding ? Range(font, font.EncodingOffset(), FindEncodingEnd(font)) : PdfByteSpan{};

    // The Top DICT holds offsets that depend on its own size: rebuild it until its INDEX no
    // longer grows (offsets only grow, so this settles within a few rounds).
    const auto before = [&](std::size_t topIndexSize) {
        return static_cast<std::int64_t>(header.size() + nameIndex.size() + topIndexSize + strings.size() +
                                         globalSubrs.size());
    };
    // A first version with zero offsets, used only for its size.
    PdfBytes topIndex =
        BuildIndex(std::vector<PdfBytes>{BuildTopDict(font, 0, 0, 0, 0, 0, customCharset, customEncoding)});
    std::int64_t charStringsAt = 0, charsetAt = 0, encodingAt = 0, privateAt = 0;
    for (int round = 0; round < 16; ++round) {
        // Offsets follow the order in which the parts are appended below; a change to one order
        // must be made in the other.
        charStringsAt = before(topIndex.size());
        charsetAt = charStringsAt + static_cast<std::int64_t>(charStrings.size());
        encodingAt = charsetAt + static_cast<std::int64_t>(charset.size());
        privateAt = encodingAt + static_cast<std::int64_t>(encoding.size());
        PdfBytes next = BuildIndex(std::vector<PdfBytes>{
            BuildTopDict(font, charStringsAt, charset.empty() ? 0 : charsetAt, encoding.empty() ? 0 : encodingAt,
                         privateDict.empty() ? 0 : privateAt, static_cast<std::int64_t>(privateDict.size()),
                         customCharset, customEncoding)});
        // The offsets were computed from the previous size, so they hold only if the new INDEX has
        // the same size. Growth from 40 to 46 bytes would move everything behind it by 6 and needs
        // another round.
        const bool settled = next.size() == topIndex.size();
        topIndex = std::move(next);
        if (settled) break;
    }

    PdfBytes out;
    out.reserve(static_cast<std::size_t>(privateAt) + privateDict.size() + localSubrs.size());
    Append(out, header);
    Append(out, nameIndex);
    Append(out, topIndex);
    Append(out, strings);
    Append(out, globalSubrs);
    Append(out, charStrings);
    Append(out, charset);
    Append(out, encoding);
    // The local subroutines must follow the Private DICT directly, because its Subrs operand is
    // the DICT's own length, counted from its start.
    if (!privateDict.empty()) {
        Append(out, privateDict);
        Append(out, localSubrs);
    }
    return out;
}

} // namespace vdv::pdf
