/*
 * Cuts a font's outlines down to a set of glyphs, using loca offsets loaded once at construction.
 * A set has to pass through AddCompositeComponents before BuildGlyfAndLoca, which writes just what
 * the set contains and does not look for components itself. Both get outline bytes from
 * GetGlyphData, where the loca range is checked against glyf.
 */
#include "pdf/fonts/sfnt/GlyfSubsetter.h"

#include "pdf/core/PdfErrors.h"

#include <string>

namespace vdv::pdf {

namespace {

constexpr std::uint16_t kArg1And2AreWords = 0x0001;
constexpr std::uint16_t kWeHaveAScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kWeHaveAnXAndYScale = 0x0040;
constexpr std::uint16_t kWeHaveATwoByTwo = 0x0080;

void AppendUInt32(PdfBytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

} // namespace

GlyfSubsetter::GlyfSubsetter(const SfntFont& font) : head_(HeadTable::Read(font)), maxp_(MaxpTable::Read(font))
{
    const SfntReader loca = font.OpenTable(Tag("loca"));
    const bool shortOffsets = head_.IndexToLocFormat == 0;
    // One entry more than there are glyphs, because glyph g occupies the bytes from loca_[g] up to
    // loca_[g + 1].
    loca_.resize(static_cast<std::size_t>(maxp_.NumGlyphs) + 1);
    for (std::int64_t j = 0; j <= maxp_.NumGlyphs; ++j) {
        // Short entries hold half the byte offset: a stored 50 means byte 100.
        loca_[static_cast<std::size_t>(j)] =
            shortOffsets ? std::int64_t{loca.ReadUInt16(2 * j)} * 2 : std::int64_t{loca.ReadUInt32(4 * j)};
    }
    // A view, not a copy: the font's bytes must outlive the subsetter.
    glyf_ = font.GetTableData(Tag("glyf"));
}

PdfByteSpan GlyfSubsetter::GetGlyphData(int glyph) const
{
    if (glyph < 0 || glyph >= maxp_.NumGlyphs) return {};
    const std::int64_t start = loca_[static_cast<std::size_t>(glyph)];
    const std::int64_t end = loca_[static_cast<std::size_t>(glyph) + 1];
    const auto length = static_cast<std::int64_t>(glyf_.size());
    if (start >= 0 && end >= start && end <= length) {
        return glyf_.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    throw InvalidDataError("Malformed font: glyph " + std::to_string(glyph) + " loca range [" + std::to_string(start) +
                           ", " + std::to_string(end) + ") is outside the " + std::to_string(glyf_.size()) +
                           "-byte glyf table.");
}

void GlyfSubsetter::AddCompositeComponents(GlyphSet& glyphs) const
{
    std::vector<int> work = glyphs.InOrder();
    while (!work.empty()) {
        const int glyph = work.back();
        work.pop_back();
        const PdfByteSpan data = GetGlyphData(glyph);
        if (data.size() < 2) continue;
        const auto contours = static_cast<std::int16_t>((data[0] << 8) | data[1]);
        if (contours >= 0) continue; // simple glyph
        const auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>((data[at] << 8) | data[at + 1]); };
        // Component records follow the 10-byte glyph header (contour count and bounding box).
        std::size_t at = 10;
        while (at + 4 <= data.size()) {
            const std::uint16_t flags = u16(at);
            const int component = u16(at + 2);
            // Queued only when Add returns true; that is what ends the walk when composites refer
            // to each other.
            if (glyphs.Add(component)) work.push_back(component);
            // The record length depends on the flags: 0x0029 (word arguments, one scale, more to
            // come) takes 4 + 4 + 2 = 10 bytes, so the next record starts at 20.
            at += 4 + ((flags & kArg1And2AreWords) ? 4 : 2);
            if (flags & kWeHaveAScale) {
                at += 2;
            } else if (flags & kWeHaveAnXAndYScale) {
                at += 4;
            } else if (flags & kWeHaveATwoByTwo) {
                at += 8;
            }
            if (!(flags & kMoreComponents)) break;
        }
    }
}

std::pair<PdfBytes, PdfBytes> GlyfSubsetter::BuildGlyfAndLoca(const GlyphSet& glyphs) const
{
    PdfBytes glyf;
    PdfBytes loca;
    loca.reserve((static_cast<std::size_t>(maxp_.NumGlyphs) + 1) * 4);
    for (int g = 0; g < maxp_.NumGlyphs; ++g) {
        // Written before the glyph is tested, so that a dropped glyph still gets an entry and its
        // range is empty. With 10 bytes for glyph 0 and glyph 1 dropped, the offsets run 0, 12,
        // 12.
        AppendUInt32(loca, static_cast<std::uint32_t>(glyf.size()));
        if (!glyphs.Contains(g)) continue;
        const PdfByteSpan data = GetGlyphData(g);
        if (data.empty()) continue;
        glyf.insert(glyf.end(), data.begin(), data.end());
        while (glyf.size() % 4 != 0) glyf.push_back(0);
    }
    // The closing entry gives the last glyph its end.
    AppendUInt32(loca, static_cast<std::uint32_t>(glyf.size()));
    return {std::move(glyf), std::move(loca)};
}

} // namespace vdv::pdf
