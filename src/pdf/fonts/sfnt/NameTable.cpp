/*
 * Walks the records of the name table, skips those of other platforms, encodings or languages, and
 * converts the text of the wanted name ids to UTF-8. A name without a matching record stays unset,
 * and a later matching record replaces an earlier one.
 */
#include "pdf/fonts/sfnt/NameTable.h"

#include "pdf/core/Utf8.h"

namespace vdv::pdf {

namespace {

// UTF-16 big-endian to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string FromUtf16BigEndian(PdfByteSpan bytes)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    // An odd last byte is ignored: 5 bytes give 2 units.
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t i) { return static_cast<char32_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]); };
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = unit(i);
        if (utf8::IsHighSurrogate(c) && i + 1 < units && utf8::IsLowSurrogate(unit(i + 1))) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (utf8::IsHighSurrogate(c) || utf8::IsLowSurrogate(c)) {
            c = 0xFFFD;
        }
        utf8::Append(out, c);
    }
    return out;
}

} // namespace

NameTable NameTable::Read(const SfntFont& font)
{
    const SfntReader r = font.OpenTable(Tag("name"));
    NameTable names;
    const std::uint16_t count = r.ReadUInt16(2);
    const std::uint16_t storage = r.ReadUInt16(4);
    for (std::int64_t i = 0; i < count; ++i) {
        // Records of 12 bytes follow a 6-byte header.
        const std::int64_t at = 6 + 12 * i;
        const std::uint16_t platform = r.ReadUInt16(at);
        const std::uint16_t encoding = r.ReadUInt16(at + 2);
        const std::uint16_t language = r.ReadUInt16(at + 4);
        const std::uint16_t nameId = r.ReadUInt16(at + 6);
        if (platform != 3 || encoding != 1 || language != 0x0409) continue;
        const std::uint16_t length = r.ReadUInt16(at + 8);
        const std::uint16_t offset = r.ReadUInt16(at + 10);
        std::optional<std::string>* target = nameId == 1   ? &names.FamilyName
                                             : nameId == 4 ? &names.FullName
                                             : nameId == 6 ? &names.PostScriptName
                                                           : nullptr;
        // Text offsets count from the storage area, itself relative to the table start. The slice
        // is taken before the target is tested, so a bad range throws even for a name id that is
        // not kept.
        const PdfByteSpan text = r.Slice(std::int64_t{storage} + offset, length);
        if (target) *target = FromUtf16BigEndian(text);
    }
    return names;
}

} // namespace vdv::pdf
