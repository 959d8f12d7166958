/*
 * Loads one advance width per long metric and answers lookups for the remaining glyphs from the
 * last one.
 */
#include "pdf/fonts/sfnt/HmtxTable.h"

#include "pdf/core/PdfErrors.h"

#include <algorithm>

namespace vdv::pdf {

HmtxTable HmtxTable::Read(const SfntFont& font, const HheaTable& hhea, int numGlyphs)
{
    const SfntReader r = font.OpenTable(Tag("hmtx"));
    if (hhea.NumberOfHMetrics == 0) throw InvalidDataError("hmtx: numberOfHMetrics must be >= 1.");
    HmtxTable hmtx;
    hmtx.NumGlyphs = numGlyphs;
    hmtx.AdvanceWidths.resize(static_cast<std::size_t>(hhea.NumberOfHMetrics));
    for (int i = 0; i < hhea.NumberOfHMetrics; ++i) {
        // A long metric is 4 bytes, advance first, so metric 3 is read at 12.
        hmtx.AdvanceWidths[static_cast<std::size_t>(i)] = r.ReadUInt16(4 * std::int64_t{i});
    }
    return hmtx;
}

int HmtxTable::GetAdvanceWidth(int glyph) const noexcept
{
    if (AdvanceWidths.empty() || glyph < 0 || glyph >= NumGlyphs) return 0;
    // With 3 widths and 10 glyphs, glyph 7 uses index min(7, 2) = 2.
    const auto index = std::min(static_cast<std::size_t>(glyph), AdvanceWidths.size() - 1);
    return AdvanceWidths[index];
}

} // namespace vdv::pdf
